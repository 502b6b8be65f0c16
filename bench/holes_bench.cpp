// Drilled holes of one class into the hole list of the board part: a board
// with 10,000 plated pin holes on a 2.54 mm pitch, 200 of them overlapping in
// pairs (centres 0.5 mm apart, 1 mm drills), and the same board without any
// overlap. Lengths in centimetres, as on the import.

#include <benchmark/benchmark.h>

#include <memory>

#include "CommonObjects/IDFfile.h"
#include "geometry/BoardOutlineObjectList.h"

namespace {

constexpr double Pitch = 0.254;
constexpr double Drill = 0.1;

void AddHole(TSection& section, double x, double y) {
    auto rec = std::make_unique<TDataRec>();
    rec->RecType = rtDRILLED_HOLE;
    rec->X = x;
    rec->Y = y;
    rec->Radius = Drill / 2;
    rec->PlatingStyle = psPTH;
    rec->HoleType = htPIN;
    section.Add(std::move(rec));
}

// 10,000 holes: a grid of 9,900 sites, every 99th of which gets a partner
// hole 0.5 mm to its right (100 overlapping pairs); or a plain 100 x 100 grid.
std::shared_ptr<TSection> Board(bool withPairs) {
    auto section = TSection::CreateNew();
    section->SetSectType(stDRILLED_HOLES);
    const int rows = withPairs ? 99 : 100;
    int site = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 100; ++c, ++site) {
            AddHole(*section, c * Pitch, r * Pitch);
            if (withPairs && site % 99 == 0) AddHole(*section, c * Pitch + Drill / 2, r * Pitch);
        }
    return section;
}

void HoleList(benchmark::State& state, bool withPairs) {
    const auto section = Board(withPairs);
    int loops = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TIdfFile idf;
        idf.SetOutputUnits(utCM);
        TBoardOutlineObjectList list;
        list.SetOwnsObjects(true);
        state.ResumeTiming();
        idf.DrilledHolesSectionToOutlineList(section.get(), htPIN, psPTH, false, false, 0, list);
        loops = list.NumLoops;
        state.PauseTiming();
        if (idf.ErrorLog().Count() != 0) state.SkipWithError("the hole list reported an error");
        state.ResumeTiming();
    }
    state.counters["holes"] = section->Count();
    state.counters["loops"] = loops;
}

void BM_HoleListWith100OverlappingPairs(benchmark::State& state) {
    HoleList(state, true);
}
void BM_HoleListWithoutOverlaps(benchmark::State& state) {
    HoleList(state, false);
}

} // namespace

BENCHMARK(BM_HoleListWith100OverlappingPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoleListWithoutOverlaps)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
