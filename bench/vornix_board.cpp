// Times the Vornix stand-in on the work an import gives it: a 100 x 80 mm
// board (10 x 8 cm) with N drilled holes cut through in one call, and an
// assembly of 300 placed parts. Prints the seconds of each step.
//
//   vornix_board [N ...] [--boolean] [--folder DIR]
//
// N defaults to 1000 and 10000. --boolean also times the plain 3-D Boolean
// cut for each N and compares the solids.
#include "TypeLibs/Vornix_TLB.h"
#include "vornix/VornixConnection.h"
#include "vornix/VornixInspect.h"
#include "vornix/VornixModel.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double kPi = 3.141592653589793;

using Clock = std::chrono::steady_clock;

// Timing starts at construction. Done() prints the elapsed seconds since then and flushes stdout,
// so each step shows up while long runs are still going.
class Step {
  public:
    explicit Step(std::string name) : FName(std::move(name)), FStart(Clock::now()) {}
    double Done() {
        const double s = std::chrono::duration<double>(Clock::now() - FStart).count();
        std::printf("  %-44s %9.3f s\n", FName.c_str(), s);
        std::fflush(stdout);
        return s;
    }

  private:
    std::string FName;
    Clock::time_point FStart;
};

// Sketch plane for new outlines: the part's design plane at index 0.
std::shared_ptr<IVXDesignPlane> XyPlane(const std::shared_ptr<IVXPartModel>& part) {
    return Supports<IVXDesignPlane>(Supports<IVXPartDesign>(part)->DesignPlanes()->Item(Variant(0)));
}

// Tests each face of each body by the normal at the surface's parameter midpoint (0.5, 0.5),
// negated when the face is reversed. The first face whose normal is within 1e-4 of (0, 0, 1) is
// returned, or nullptr if none matches. A reversed face whose surface normal is (0, 0, -1)
// therefore counts as a top face.
std::shared_ptr<IVXFace> TopFace(const std::shared_ptr<IVXPartModel>& part) {
    auto bodies = part->Bodies();
    for (int b = 0; b < bodies->Count(); ++b) {
        auto faces = bodies->Item(b)->Faces();
        for (int f = 0; f < faces->Count(); ++f) {
            auto face = Supports<IVXFace>(faces->Item(f));
            auto surface = face->Surface();
            auto normal = surface->NormalAt(surface->PointAt(0.5, 0.5));
            const double z = face->IsReversed() ? -normal->Z() : normal->Z();
            if (std::fabs(normal->X()) <= 1e-4 && std::fabs(normal->Y()) <= 1e-4 && std::fabs(z - 1) <= 1e-4)
                return face;
        }
    }
    return nullptr;
}

struct BoardResult {
    double Volume = 0;
    int Faces = 0;
};

BoardResult Board(const std::shared_ptr<IVXRoot>& root, int n, bool profile, bool edgeHole,
                  const std::string& folder) {
    vornix::EnableProfileCuts(profile);
    std::printf("Board 10 x 8 cm, %d holes%s, %s cut\n", n, edgeHole ? " and one across the edge" : "",
                profile ? "profile" : "3-D Boolean");
    // Board units are centimetres, as in the 10 x 8 outline, so the thickness is 1.6 mm.
    const double thickness = 0.16;
    Step outline("outline sketch and extrusion");
    auto part = root->NewPart("Board" + std::to_string(n), 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "Outline");
    sketch->BeginEdit();
    auto figures = sketch->Figures();
    figures->AddLine(0, 0, 10, 0);
    figures->AddLine(10, 0, 10, 7.5);
    // Rounds the (10, 8) corner with a quarter arc of radius 0.5. The area formula further down
    // accounts for it.
    figures->AddArc(9.5, 7.5, 10, 7.5, 9.5, 8);
    figures->AddLine(9.5, 8, 0, 8);
    figures->AddLine(0, 8, 0, 0);
    sketch->EndEdit();
    part->Features()->AddBoss(sketch, Variant(thickness), vxExtentToDepth, 0LL, 0LL, 0.0, 0, 0LL, 0LL, true,
                              Variant(0), false, "Outline", 0LL, 0LL);
    outline.Done();

    // A grid of holes inside a 0.5 cm margin.
    const int cols = static_cast<int>(std::ceil(std::sqrt(n * 9.0 / 7.0)));
    // cols comes from sqrt(n * 9 / 7), so the grid follows the 9 x 7 area inside the margin. For n
    // = 1000 that gives 36 columns and 28 rows, dx = dy = 0.25 and r = 0.075.
    const int rows = (n + cols - 1) / cols;
    const double dx = 9.0 / cols, dy = 7.0 / rows;
    // Radius is 30% of the smaller pitch, which leaves 40% of the pitch as material between
    // neighbouring holes.
    const double r = std::min(dx, dy) * 0.3;

    Step face("top face look-up");
    auto top = TopFace(part);
    face.Done();

    Step draw("drawing the holes");
    auto holes = part->Sketches()->Add(0, top, "Holes");
    holes->BeginEdit();
    int drawn = 0;
    // Fills column by column and stops at n, so the last column can be partly filled. Each centre
    // is in the middle of its cell, offset by the 0.5 margin.
    for (int i = 0; i < cols && drawn < n; ++i)
        for (int j = 0; j < rows && drawn < n; ++j, ++drawn)
            holes->Figures()->AddCircle(0.5 + dx * (i + 0.5), 0.5 + dy * (j + 0.5), Variant(r));
    // Centred on the x = 10 edge, so half of this circle lies off the board; the expected volume
    // removes only that half, π·0.04/2.
    if (edgeHole) holes->Figures()->AddCircle(10, 4, Variant(0.2));
    holes->EndEdit();
    draw.Done();

    Step closed("IsClosed");
    const bool isClosed = holes->IsClosed();
    closed.Done();
    Step analyse("Analyse");
    auto analysis = holes->Analyse(true, true, -1, true, true, true, 1e-4);
    // Adds up the findings from all five analysis lists; any nonzero total is printed next to the
    // volume.
    const int problems = analysis->DisjointEnds()->Count() + analysis->OpenLoops()->Count() +
                         analysis->Intersections()->Count() + analysis->Overlaps()->Count() +
                         analysis->DegenerateFigures()->Count();
    analyse.Done();

    Step cut("cut through all (one call)");
    // All circles of the sketch go into one through-all cut feature; that single call is what this
    // step times.
    auto feature = part->Features()->AddCut(holes, Variant(1), vxExtentThroughAll, 0LL, 0LL, 0.0, 0, 0LL, 0LL,
                                            true, Variant(0), false, "Holes", 0LL, 0LL);
    cut.Done();

    // Timed again because the cut has added a face wall for every hole that the look-up now has to
    // scan.
    Step again("top face look-up after the cut");
    if (!TopFace(part)) std::printf("  no top face found\n");
    again.Done();

    Step measure("volume");
    BoardResult result{PartVolume(part), PartFaceCount(part)};
    measure.Done();
    // 80 minus the 0.5 x 0.5 corner square plus the quarter disc π·0.5²/4, which gives about
    // 79.946.
    const double area = 10 * 8 - 0.25 + kPi * 0.25 / 4;
    // For n = 1000 with r = 0.075 the holes remove about 17.671, so the expected volume is (79.946
    // − 17.671) × 0.16 ≈ 9.964.
    const double expected = (area - n * kPi * r * r - (edgeHole ? kPi * 0.04 / 2 : 0.0)) * thickness;
    std::printf("  closed %s, analysis findings %d, failed %s, volume %.9g (expected %.9g, rel. error %.2g), "
                "faces %d\n",
                isClosed ? "yes" : "no", problems, feature->Failed() ? "yes" : "no", result.Volume, expected,
                std::fabs(result.Volume - expected) / expected, result.Faces);

    // Only the run given a folder saves. main passes the folder to the first profile run of each
    // size only.
    if (!folder.empty()) {
        Step save("save as STEP");
        Supports<IVXSession>(part)->SaveAs(Variant(folder), "Board" + std::to_string(n));
        save.Done();
        Step place("board placed in an assembly, saved");
        auto assembly = root->NewAssembly("BoardAssembly" + std::to_string(n));
        assembly->RootOccurrence()->Occurrences()->Add(
            Variant(folder + "Board" + std::to_string(n) + ".VX_PRT"), nullptr);
        Supports<IVXSession>(assembly)->SaveAs(Variant(folder), "BoardAssembly" + std::to_string(n));
        Supports<IVXSession>(assembly)->Close(false);
        place.Done();
    }
    Supports<IVXSession>(part)->Close(false);
    vornix::EnableProfileCuts(true);
    return result;
}

// Builds ten package boxes of growing size, saving and closing each one. It then places count
// occurrences that refer to those files, saves the assembly and reads it back.
void Assembly(const std::shared_ptr<IVXRoot>& root, const std::string& folder, int count) {
    std::printf("Assembly of %d placed parts\n", count);
    Step parts("10 part files built and saved");
    const int kinds = 10;
    for (int k = 0; k < kinds; ++k) {
        auto part = root->NewPart("Pkg" + std::to_string(k), 0);
        auto sketch = part->Sketches()->Add(0, XyPlane(part), "Pkg");
        sketch->Figures()->AddRectangle(0, 0, 0.2 + 0.05 * k, 0.1 + 0.02 * k);
        part->Features()->AddBoss(sketch, Variant(0.1 + 0.01 * k), vxExtentToDepth, 0LL, 0LL, 0.0, 0, 0LL,
                                  0LL, false, Variant(0), false, "Pkg", 0LL, 0LL);
        auto session = Supports<IVXSession>(part);
        session->SaveAs(Variant(folder), "Pkg" + std::to_string(k));
        session->Close(false);
    }
    parts.Done();

    Step place("placing (translation, flip, rotation)");
    auto assembly = root->NewAssembly("Assembly");
    auto factory = Supports<IVXSession>(assembly)->GeometryFactory();
    auto occurrences = assembly->RootOccurrence()->Occurrences();
    for (int i = 0; i < count; ++i) {
        // 20 parts per row at a 0.45 pitch. Angles cycle in steps of 45 degrees; for example, i =
        // 3 gives 135 degrees.
        const double x = 0.5 + (i % 20) * 0.45, y = 0.5 + (i / 20) * 0.45, angle = (i * 45 % 360) * kPi / 180;
        // Bottom parts (i % 3 == 0) are moved to z = −0.16 and turned half a revolution about an
        // x-parallel line at that depth. After that, every part is rotated about the vertical line
        // through (x, y).
        const bool top = i % 3 != 0;
        auto occ = occurrences->Add(Variant(folder + "Pkg" + std::to_string(i % kinds) + ".VX_PRT"),
                                    factory->CreateTranslation(x, y, top ? 0 : -0.16));
        auto axisZ = factory->CreateVector(0, 0, 1);
        if (!top)
            occ->ApplyTransformation(factory->CreateRotation(factory->CreateVector(1, 0, 0),
                                                             factory->CreatePoint(0, y, -0.16), kPi));
        occ->ApplyTransformation(factory->CreateRotation(axisZ, factory->CreatePoint(x, y, 0), angle));
        occ->Colour(0x00FFFF & (i * 1234567));
    }
    place.Done();
    Step save("save the assembly as STEP");
    Supports<IVXSession>(assembly)->SaveAs(Variant(folder), "Assembly");
    save.Done();
    Step read("read the assembly back");
    // Reads the saved file back so the printed component and solid counts come from what was
    // written.
    const TVxStepSummary summary = ReadStepSummary(folder + "Assembly.VX_ASM");
    read.Done();
    std::printf("  components %zu, solids %d\n", summary.Components.size(), summary.Solids);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    bool boolean = false;
    std::string folder;
    // --boolean and --folder DIR are flags; any other argument is read with atoi as a hole count.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--boolean")
            boolean = true;
        else if (arg == "--folder" && i + 1 < argc)
            folder = argv[++i];
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {1000, 10000};
    std::filesystem::path temp;
    // Without --folder, a folder named after the process id is created; it is removed at the end
    // on a successful run.
    if (folder.empty()) {
        temp = std::filesystem::temp_directory_path() / ("vornix-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(temp);
        folder = temp.string();
    }
    // Paths further down are built by string concatenation, so the folder must end in a slash.
    if (folder.back() != '/') folder += '/';
    try {
        auto root = Supports<IVXRoot>(CreateVornixStandIn()->Root());
        for (int n : sizes) {
            // For each size: a profile run that saves, then a profile run with the edge hole that
            // does not save, and with --boolean a Boolean run to compare against.
            const BoardResult profile = Board(root, n, true, false, folder);
            Board(root, n, true, true, "");
            if (boolean) {
                const BoardResult plain = Board(root, n, false, false, "");
                std::printf("  profile vs Boolean: volume difference %.3g, faces %d vs %d\n",
                            std::fabs(profile.Volume - plain.Volume), profile.Faces, plain.Faces);
            }
        }
        Assembly(root, folder, 300);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    if (!temp.empty()) std::filesystem::remove_all(temp);
    return 0;
}
