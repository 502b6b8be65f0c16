// Dumps everything the reader and the import produce for a list of board
// files, so that two trees can be compared (scripts/compare-import.sh builds
// it as a bench target inside an exported copy of each tree).
#include <QApplication>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>

#include "CommonObjects/IDFfile.h"
#include "platform/Prompts.h"
#include "tests/runner/ImportRunner.h"
#include "vornix/VornixInspect.h"

namespace fs = std::filesystem;
// Seventeen significant digits print any double so that it reads back to the same value, so two
// dumps differ exactly where the numbers differ.
static std::string D(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// A prompt handler that never shows a dialog. It records message texts and open-dialog titles in
// the caller's vector and answers each question with cancel, false, an empty string or nullopt, so
// a run needs no one at the keyboard.
class Silent : public IPrompts {
  public:
    // Refers to a vector the caller owns, which must outlive this handler.
    std::vector<std::string>& shown;
    explicit Silent(std::vector<std::string>& s) : shown(s) {}
    using IPrompts::MessageDlg;
    TModalResult MessageDlg(const std::string& t, TMsgDlgType, TMsgDlgButtons, const std::string&) override {
        shown.push_back(t);
        return mrCancel;
    }
    void ShowMessage(const std::string& t) override { shown.push_back(t); }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    std::optional<std::string> OpenFile(const TFileDialogOptions& o) override {
        shown.push_back("open:" + o.Title);
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
    std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }
};

// Prints the count, then one entry per line, so two dumps can be compared as text.
static void Log(const char* name, const TSearchStringList& l) {
    std::printf("  [%s] %d\n", name, l.Count());
    for (int i = 0; i < l.Count(); ++i)
        std::printf("    %s\n", l[i].c_str());
}

static void DumpModel(const std::string& board, TUnitsType units) {
    std::vector<std::string> shown;
    // The previous prompts are saved and put back after the read, so the Silent handler sees only
    // the prompts raised while the board is opened.
    auto old = CurrentPrompts();
    SetPrompts(std::make_shared<Silent>(shown));
    TIdfFile idf;
    idf.SetOutputUnits(units);
    bool ok = false;
    std::string raised;
    try {
        ok = idf.OpenIDFfilesNoDialogue(board);
    } catch (const std::exception& e) {
        raised = e.what();
    }
    SetPrompts(old);
    std::printf("MODEL %s units=%d ok=%d raised=%s\n", board.c_str(), (int)units, ok, raised.c_str());
    for (auto& s : shown)
        std::printf("  prompt: %s\n", s.c_str());
    std::printf("  ver=%d lib=%d src=%s created=%s name=%s bunits=%s lname=%s th=%s e=%d m=%d a=%d s=%d "
                "holes=%s parts=%s\n",
                idf.FBrdFileVersion, idf.FLibFileVersion, idf.FSource.c_str(), idf.FCreated.c_str(),
                idf.FIdfBoardName.c_str(), idf.FIdfBoardUnits.c_str(), idf.FIdfLibraryName.c_str(),
                D(idf.FBoardThickness).c_str(), idf.FElecPartCount, idf.FMechPartCount, idf.FAltiumBodyCount,
                idf.FStepModelCount, idf.FDrilledHolesInPCB.c_str(), idf.FPartsOnPCB.c_str());
    TSearchStringList summary;
    for (int i = 0; i < idf.SummaryLog().Count(); ++i)
        if (i != 0 || idf.SummaryLog()[i].rfind("IDF Import Log", 0) != 0) summary.Add(idf.SummaryLog()[i]);
    Log("summary", summary);
    Log("verify", idf.VerifyLog());
    Log("warning", idf.WarningLog());
    Log("error", idf.ErrorLog());
    Log("status", idf.StatusLog());
    Log("board", idf.BoardStrings());
    Log("lib", idf.LibStrings());
    // Prints each section's fields, then its log and properties when they exist, then one R line
    // per data record.
    for (int k = 0; k < idf.SectionList().Count(); ++k) {
        TSection& s = *idf.SectionList()[k];
        std::printf("  SECTION %d type=%d owner=%d name=%s pn=%s units=%d th=%s off=%s col=%d cyl=%s "
                    "layer=%d step=%s,%s,%s,%s,%s,%s n=%d,%d,%d,%d,%d,%d,%d f=%s\n",
                    k, s.FType, s.FOwner, s.FName.c_str(), s.FPartNumber.c_str(), s.FUnits,
                    D(s.FThickness).c_str(), D(s.FOffset).c_str(), s.FBodyColour, s.FCylOrSphereData.c_str(),
                    s.FLayerType, D(s.FXoffset).c_str(), D(s.FYoffset).c_str(), D(s.FZOffset).c_str(),
                    D(s.FXRot).c_str(), D(s.FYRot).c_str(), D(s.FZRot).c_str(), s.FNumLines, s.FNumCircles,
                    s.FNumArcs, s.FNumDrilledHoles, s.FNumLoops, s.FNumNotes, s.FNumPlaceMents,
                    D(s.FUnitFactor).c_str());
        if (s.Log()) Log("slog", *s.Log());
        if (s.Properties()) Log("props", *s.Properties());
        for (int r = 0; r < s.Count(); ++r) {
            const TDataRec& d = *s.Items(r);
            std::printf(
                "    R loop=%d x=%s y=%s des=%s tag=%d rt=%d dir=%d xo=%s yo=%s rad=%s ps=%d ap=%d ht=%d "
                "ho=%d uht=%s pkg=%s pn=%s rd=%d off=%s rot=%s side=%d ua=%d st=%d th=%s tl=%s\n",
                d.Loop, D(d.X).c_str(), D(d.Y).c_str(), d.Designator.c_str(), d.Tag, d.RecType, d.Direction,
                D(d.Xorig).c_str(), D(d.Yorig).c_str(), D(d.Radius).c_str(), d.PlatingStyle, d.AssocPart,
                d.HoleType, d.HoleOwner, d.UserHoleType.c_str(), d.PackageName.c_str(), d.PartNo.c_str(),
                d.RefDesignator, D(d.Offset).c_str(), D(d.Rotation).c_str(), d.Side, d.UpdatePlacementAction,
                d.Status, D(d.TextHeight).c_str(), D(d.TextLength).c_str());
        }
    }
}

static void Box(const TVxBox& b) {
    std::printf(" box=%d %s %s %s %s %s %s", b.IsVoid, D(b.XMin).c_str(), D(b.YMin).c_str(),
                D(b.ZMin).c_str(), D(b.XMax).c_str(), D(b.YMax).c_str(), D(b.ZMax).c_str());
}

static void DumpImport(const std::string& board, bool all, const std::string& out) {
    // Clears the output folder first, so files from the previous run are not listed as output of
    // this one.
    fs::remove_all(out);
    TImportRunOptions o;
    o.BoardFile = board;
    o.OutputFolder = out;
    // all sets AllHoles and AllFeatures together, so each board is imported once with neither and
    // once with both.
    o.AllHoles = all;
    o.AllFeatures = all;
    TImportRunResult r = RunImport(o);
    std::printf("IMPORT %s all=%d read=%d\n", board.c_str(), all, r.Read);
    auto L = [](const char* n, const std::vector<std::string>& v) {
        std::printf("  [%s] %zu\n", n, v.size());
        for (auto& s : v)
            std::printf("    %s\n", s.c_str());
    };
    L("prompts", r.Prompts);
    L("error", r.ErrorLog);
    L("warning", r.WarningLog);
    L("summary", r.SummaryLog);
    L("verify", r.VerifyLog);
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(out))
        for (auto& e : fs::recursive_directory_iterator(out))
            if (e.is_regular_file()) files.push_back(e.path());
    // Sorting the paths makes the FILE lines come in the same order in both trees, whatever order
    // the directory walk gives.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::printf("  FILE %s", fs::relative(f, out).c_str());
        try {
            // A file that ReadStepSummary cannot read is reported as unreadable with the
            // exception's text, and the listing goes on.
            TVxStepSummary s = ReadStepSummary(f.string());
            std::printf(" vol=%.9g solids=%d faces=%d unit=%s", s.Volume, s.Solids, s.Faces,
                        s.LengthUnit.c_str());
            Box(s.Box);
            std::printf("\n");
            for (auto& c : s.Components) {
                std::printf("    C %s col=%d vol=%.9g pl=", c.Name.c_str(), c.Colour, c.Volume);
                for (double p : c.Placement)
                    std::printf("%.9g,", p);
                Box(c.Box);
                std::printf("\n");
            }
        } catch (const std::exception& e) {
            std::printf(" unreadable %s\n", e.what());
        }
    }
}

int main(int argc, char** argv) {
    // The offscreen platform lets QApplication start without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A folder named by the process id holds this run's settings file, which is passed through
    // VORNIX_IDF_SETTINGS, along with the import output; the folder is deleted at the end.
    const fs::path settings = fs::temp_directory_path() / ("compare_" + std::to_string(::getpid()));
    fs::create_directories(settings);
    setenv("VORNIX_IDF_SETTINGS", (settings / "settings.reg").c_str(), 1);
    QApplication app(argc, argv);
    // argv[1] is the mode. "model" dumps the reader's model in three output units, and any other
    // value runs the import twice. Each later argument is a board file.
    const std::string mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        if (mode == "model") {
            DumpModel(argv[i], utCM);
            DumpModel(argv[i], utMETRE);
            DumpModel(argv[i], utTHOU);
        } else {
            // Both imports write into the same folder, which DumpImport empties before each run.
            DumpImport(argv[i], false, (settings / "out").string());
            DumpImport(argv[i], true, (settings / "out").string());
        }
        // Flushes after each board, so everything printed so far is written out even if a later
        // board stops the program.
        std::fflush(stdout);
    }
    fs::remove_all(settings);
}
