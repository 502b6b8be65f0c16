// Drawing outline lists into sketches: which figure each element becomes, the
// counts in the status log, the sketch analysis in the detail log, and a
// failure while drawing.
#include <gtest/gtest.h>

#include <QCheckBox>

#include <array>

#include "CommonObjects/IDFfile.h"
#include "cad/VornixPlaneUtils.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "tests/cad/CadTestSupport.h"
#include "tests/support/FaultInjectingVornix.h"
#include "vornix/VornixConnection.h"

namespace {

// An analysis whose collections hold the given numbers of items, in the
// interface's order: disjoint ends, open loops, overlaps, intersections,
// degenerate figures.
class FixedAnalysis : public IVXSketchAnalysis {
  public:
    // Counts is read by index in the order of the five accessors below: disjoint ends, open loops,
    // overlaps, intersections, degenerate figures. A zero entry gives a collection whose Count is
    // 0.
    explicit FixedAnalysis(std::array<int, 5> Counts) : FCounts(Counts) {}
    std::shared_ptr<IVXAnalysisItems> DisjointEnds() override { return Items(0); }
    std::shared_ptr<IVXAnalysisItems> OpenLoops() override { return Items(1); }
    std::shared_ptr<IVXAnalysisItems> Overlaps() override { return Items(2); }
    std::shared_ptr<IVXAnalysisItems> Intersections() override { return Items(3); }
    std::shared_ptr<IVXAnalysisItems> DegenerateFigures() override { return Items(4); }

  private:
    // A collection that reports only a count. N is its whole state, and the analysis output under
    // test depends on nothing else.
    struct TItems : IVXAnalysisItems {
        int N = 0;
        int Count() override { return N; }
    };
    // Each call builds a new collection, so calling one accessor twice gives two separate objects
    // with the same count.
    std::shared_ptr<IVXAnalysisItems> Items(int i) {
        auto Result = std::make_shared<TItems>();
        Result->N = FCounts[i];
        return Result;
    }
    std::array<int, 5> FCounts;
};

// A sketch that records the figures drawn into it.
class RecordingSketch : public IVXSketch,
                        public IVXFigures,
                        public std::enable_shared_from_this<RecordingSketch> {
  public:
    // "S" is the name that heads the status line ("S : Lines : ...") and the analysis heading
    // ("Sketch Analysis Results for : S") checked in the tests below.
    std::string Name() override { return "S"; }
    // The sketch is its own figure collection, so every Add call made through Figures() lands in
    // Calls. shared_from_this needs the sketch to be owned by a shared_ptr, as the fixture's
    // Sketch member is.
    std::shared_ptr<IVXFigures> Figures() override { return shared_from_this(); }
    bool IsClosed() override { return true; }
    // Begins and Ends let a test check that one draw opens one edit and closes it, including after
    // a figure throws.
    void BeginEdit() override { ++Begins; }
    void EndEdit() override { ++Ends; }
    // Ignores every argument and returns Analysis. That is null unless a test sets a
    // FixedAnalysis.
    std::shared_ptr<IVXSketchAnalysis> Analyse(bool, bool, int, bool, bool, bool, double) override {
        return Analysis;
    }

    std::shared_ptr<IVXFigure> AddLine(double X1, double Y1, double X2, double Y2) override {
        return Record("Line", {X1, Y1, X2, Y2});
    }
    std::shared_ptr<IVXFigure> AddCircle(double XC, double YC, const Variant& Radius) override {
        // The radius arrives as a Variant and is recorded as a double. So a pin hole of radius
        // 0.25 reads "Circle 7 7 0.25".
        return Record("Circle", {XC, YC, Radius.AsDouble()});
    }
    std::shared_ptr<IVXFigure> AddArc(double XC, double YC, double XS, double YS, double XE,
                                      double YE) override {
        // Records centre, start and end in that order, so the arc test can see which end the
        // drawing starts from.
        return Record("Arc", {XC, YC, XS, YS, XE, YE});
    }
    std::shared_ptr<IVXFigure> AddRectangle(double X1, double Y1, double X2, double Y2) override {
        return Record("Rectangle", {X1, Y1, X2, Y2});
    }
    // Counts recorded figures only. A refused figure is never pushed, so it is not counted.
    int Count() override { return static_cast<int>(Calls.size()); }

    std::vector<std::string> Calls;
    int Begins = 0, Ends = 0;
    // Index of the figure to refuse; -1 matches no index, so by default every figure is recorded.
    // With FailAt = 1 the first figure is recorded and the second throws.
    int FailAt = -1;
    std::shared_ptr<IVXSketchAnalysis> Analysis;

  private:
    // Each figure becomes its kind followed by its values, each formatted by FloatToStr and
    // separated by spaces. The null return gives the caller no figure object.
    std::shared_ptr<IVXFigure> Record(const std::string& Kind, std::initializer_list<double> Values) {
        // The check comes before the push, so the refused figure leaves no entry in Calls.
        if (static_cast<int>(Calls.size()) == FailAt) throw EOleException("figure refused");
        std::string Text = Kind;
        for (double v : Values)
            Text += " " + FloatToStr(v);
        Calls.push_back(Text);
        return nullptr;
    }
};

class SketchDrawing : public CadImportTest {
  protected:
    // Every test gets a dialog first, because the drawing functions write to that dialog's status,
    // error and detail logs.
    void SetUp() override { CreateDialog(); }
    std::shared_ptr<RecordingSketch> Sketch = std::make_shared<RecordingSketch>();
    TBoardOutlineObjectList List;
    // The last status-log line, or an empty string when the log has no lines.
    std::string LastStatus() const {
        TSearchStringList& Log = Dialog->FImportIDF->StatusLog();
        return Log.Count() ? Log[Log.Count() - 1] : "";
    }
};

TEST_F(SketchDrawing, EachElementKindBecomesItsFigure) {
    List.ListName = "Board";
    List.AddLine(0, 0, 2, 0);
    // Clockwise from (1, 0) to (0, 1) about (0, 0): drawn counter-clockwise
    // from (0, 1) to (1, 0).
    List.AddArcExt(1, 0, 0, 1, 0, 0, 1, 0, 90, true);
    // The same arc with the last flag false is drawn as given, from (1, 0) to (0, 1).
    List.AddArcExt(1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    List.AddCircle(5, 5, 0.5);
    List.AddHole(7, 7, 0.25, true, htIdfPin);
    List.AddText(1, 1, 0, 0.1, "Arial", "T", true, false, false);
    // The text element gives no figure, and the hole gives a circle of its radius, 0.25.
    DrawOutlineListInSketch(*Dialog, Sketch, List, true, false);
    EXPECT_EQ(Sketch->Calls, (std::vector<std::string>{"Line 0 0 2 0", "Arc 0 0 0 1 1 0", "Arc 0 0 1 0 0 1",
                                                       "Circle 5 5 0.5", "Circle 7 7 0.25"}));
    // The hole is counted among the circles, which gives two; the text adds to no count.
    EXPECT_EQ(LastStatus(), "S : Lines : 1; Arcs : 2; Circles : 2; Rectangles : 0");
    EXPECT_EQ(Sketch->Begins, 1);
    EXPECT_EQ(Sketch->Ends, 1);
}

TEST_F(SketchDrawing, AListOfTextsDrawsNothingAndLogsZeroCounts) {
    List.AddText(1, 1, 0, 0.1, "Arial", "T", true, false, false);
    DrawOutlineListInSketch(*Dialog, Sketch, List, false, false);
    EXPECT_TRUE(Sketch->Calls.empty());
    EXPECT_EQ(LastStatus(), "S : Lines : 0; Arcs : 0; Circles : 0; Rectangles : 0");
}

TEST_F(SketchDrawing, AFailureWhileDrawingIsLoggedAndEndsTheEdit) {
    List.ListName = "Holes";
    for (int i = 0; i < 3; ++i)
        List.AddCircle(i, 0, 0.1);
    // The circle at x = 0 is recorded, the one at x = 1 throws, and the one at x = 2 is never
    // tried.
    Sketch->FailAt = 1;
    int StatusLines = Dialog->FImportIDF->StatusLog().Count();
    DrawOutlineListInSketch(*Dialog, Sketch, List, true, true);
    EXPECT_EQ(ErrorLog(), "Error adding Sketch elements : Holes | figure refused\n");
    // No count line is added, so the status line is written only after a draw that completes.
    EXPECT_EQ(Dialog->FImportIDF->StatusLog().Count(), StatusLines);
    // EndEdit still runs once after the exception.
    EXPECT_EQ(Sketch->Ends, 1);
}

TEST_F(SketchDrawing, AnOpenLoopIsReportedByTheAnalysis) {
    auto Part = Root->NewPart("P", 0);
    auto Plane = FindXyDesignPlane(Supports<IVXPartDesign>(Part));
    auto Open = Part->Sketches()->Add(0, Plane, "Open");
    List.AddLine(0, 0, 1, 0);
    List.AddLine(1, 0, 1, 1);
    // Two lines from (0, 0) through (1, 0) to (1, 1) leave the outline open. The last argument set
    // to true asks for the analysis in the detail log.
    DrawOutlineListInSketch(*Dialog, Open, List, false, true);
    TSearchStringList& Verify = Dialog->FImportIDF->VerifyLog();
    int Heading = Verify.IndexOf("Sketch Analysis Results for : Open");
    ASSERT_GE(Heading, 0) << VerifyLog();
    // The open-loop line must come after the heading, not merely somewhere in the log.
    EXPECT_GE(Verify.IndexOf("Open Loops: 1"), Heading + 1) << VerifyLog();

    // A closed outline adds no analysis lines.
    auto Closed = Part->Sketches()->Add(0, Plane, "Closed");
    TBoardOutlineObjectList Square;
    Square.AddLine(0, 0, 1, 0);
    Square.AddLine(1, 0, 1, 1);
    Square.AddLine(1, 1, 0, 1);
    Square.AddLine(0, 1, 0, 0);
    int Lines = Verify.Count();
    DrawOutlineListInSketch(*Dialog, Closed, Square, false, true);
    // The detail log keeps the same line count, so a closed outline gets no heading either.
    EXPECT_EQ(Verify.Count(), Lines);
}

TEST_F(SketchDrawing, AnalysisLinesFollowTheirFixedOrderUnderTheHeading) {
    // Overlaps come after intersections; an empty collection gives no line.
    Sketch->Analysis = std::make_shared<FixedAnalysis>(std::array<int, 5>{1, 0, 3, 4, 5});
    List.AddLine(0, 0, 1, 0);
    DrawOutlineListInSketch(*Dialog, Sketch, List, false, true);
    EXPECT_EQ(VerifyLog(), "Sketch Analysis Results for : S\n"
                           "Disjoint ends: 1\n"
                           "Intersections: 4\n"
                           "Overlaps: 3\n"
                           "Degenerate Figures: 5\n");
}

TEST_F(SketchDrawing, AFailedPartCreationIsNamedByItsVisibility) {
    auto Faults = std::make_shared<TFaultInjector>();
    Faults->FailOn("IVXRoot.NewPart", TFaultMode::Throw, 0, "no part");
    auto Failing = Supports<IVXRoot>(WrapVornix(CreateVornixStandIn(), Faults)->Root());
    Dialog->fVornixRoot = Failing;
    // The first failure happens with the part-creation box unchecked and is named "(invisible)".
    // The second, with it checked, is named as creating the PCB.
    EXPECT_FALSE(CreateNewPart(*Dialog, Failing, "P1"));
    Dialog->ShowPartCreateCb->setChecked(true);
    EXPECT_FALSE(CreateNewPart(*Dialog, Failing, "P2"));
    EXPECT_EQ(ErrorLog(), "Exception : creating new part (invisible) : P1 | no part (IVXRoot.NewPart)\n"
                          "Exception : creating PCB: P2 | no part (IVXRoot.NewPart)\n");
}

} // namespace
