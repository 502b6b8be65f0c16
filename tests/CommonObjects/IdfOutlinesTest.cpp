// From sections to outline lists: elements, list properties, the board shape
// and its cut-outs.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

// Counts the elements whose Element equals kind by adding each comparison's bool as 0 or 1, so an
// empty list gives 0.
int CountKind(const TBoardOutlineObjectList& list, TElementType kind) {
    int n = 0;
    for (int i = 0; i < list.Count(); ++i)
        n += list.GetRecord(i)->Element == kind;
    return n;
}

// Collects each element's LoopLabel in list order, so one assertion can check how a whole list is
// split into loops.
std::vector<int> LoopLabels(const TBoardOutlineObjectList& list) {
    std::vector<int> labels;
    for (int i = 0; i < list.Count(); ++i)
        labels.push_back(list.GetRecord(i)->LoopLabel);
    return labels;
}

// A section of outline records built in code (loop, x, y, kind, extra).
std::shared_ptr<TSection> OutlineSection(TSectionType kind, TLayerType layer,
                                         const std::vector<TDataRec>& records) {
    // Each record is copied into a heap object that the section takes, so the caller's vector may
    // be a temporary.
    auto s = TSection::CreateNew();
    s->SetSectType(kind);
    s->SetLayerType(layer);
    for (const TDataRec& r : records)
        s->Add(std::make_unique<TDataRec>(r));
    return s;
}

// Sets only the loop, position and record type. Arc direction, arc origin and circle radius keep
// TDataRec's defaults, and the caller sets them where a case needs them.
TDataRec Rec(int loop, double x, double y, TRecordType kind) {
    TDataRec r;
    r.Loop = loop;
    r.X = x;
    r.Y = y;
    r.RecType = kind;
    return r;
}

} // namespace

TEST(IdfOutlines, RectangleLoopsCirclesAndArcs) {
    TIdfFile idf;
    // Both arcs of loop 2 share the origin (1,-1). The first runs from (0,0) to (2,0) with
    // Direction -1, and the second runs back to (0,0) with Direction 1.
    TDataRec arcCw = Rec(2, 2, 0, rtARC);
    arcCw.Direction = -1;
    arcCw.Xorig = 1;
    arcCw.Yorig = -1;
    TDataRec arcCcw = Rec(2, 0, 0, rtARC);
    arcCcw.Direction = 1;
    arcCcw.Xorig = 1;
    arcCcw.Yorig = -1;
    // The circle record sits at (8,5), yet the list's circle is expected at the point before it.
    // Its radius of 3 is taken as given.
    TDataRec circle = Rec(1, 8, 5, rtCIRCLE);
    circle.Radius = 3;
    // Loop 0 is five points that close a 10 by 10 square, giving four lines. Loop 1 is a point and
    // a circle, giving one circle. Loop 2 is a point and two arcs. That makes 4 + 1 + 2 = 7
    // elements.
    auto s = OutlineSection(stOTHER_OUTLINE, ltTOP,
                            {Rec(0, 0, 0, rtLINE), Rec(0, 10, 0, rtLINE), Rec(0, 10, 10, rtLINE),
                             Rec(0, 0, 10, rtLINE), Rec(0, 0, 0, rtLINE), Rec(1, 5, 5, rtLINE), circle,
                             Rec(2, 0, 0, rtLINE), arcCw, arcCcw});
    TBoardOutlineObjectList list;
    // A factor of 1 keeps every coordinate as written, so the expectations below read the record
    // values directly.
    ASSERT_TRUE(idf.SectionToOutlineList(*s, list, 1));
    ASSERT_EQ(list.Count(), 7);
    EXPECT_EQ(CountKind(list, etLine), 4);
    EXPECT_EQ(LoopLabels(list), (std::vector<int>{0, 0, 0, 0, 1, 2, 2}));
    // The circle is centred on the point before it; that point adds no line.
    const TOutlineObject& c = *list.GetRecord(4);
    EXPECT_EQ(c.Element, etCircle);
    EXPECT_EQ(c.xc, 5.0);
    EXPECT_EQ(c.yc, 5.0);
    EXPECT_EQ(c.Rad, 3.0);
    const TOutlineObject& cw = *list.GetRecord(5);
    EXPECT_EQ(cw.Element, etArc);
    // Direction -1 is expected to give a clockwise arc, and Direction 1 a counter-clockwise one,
    // as the last element shows.
    EXPECT_TRUE(cw.IsCW);
    // The arc starts at the previous point's x, 0, and ends at its own record's x, 2.
    EXPECT_EQ(cw.X1, 0.0);
    EXPECT_EQ(cw.X2, 2.0);
    EXPECT_EQ(cw.xc, 1.0);
    EXPECT_EQ(cw.yc, -1.0);
    // The radius is the distance from the start (0,0) to the origin (1,-1), which is sqrt(1 + 1).
    EXPECT_NEAR(cw.Rad, std::sqrt(2.0), 1e-12);
    EXPECT_FALSE(list.GetRecord(6)->IsCW);
    const TOutlineObject& first = *list.GetRecord(0);
    // The first line runs from the loop's start point to its second point.
    EXPECT_EQ(first.X1, 0.0);
    EXPECT_EQ(first.X2, 10.0);
}

TEST(IdfOutlines, FactorScalesEveryLength) {
    TIdfFile idf;
    TDataRec circle = Rec(0, 3, 1, rtCIRCLE);
    circle.Radius = 2;
    // The line record only places the circle's centre at (1,1), so the circle is the list's first
    // element.
    auto s = OutlineSection(stPLACE_OUTLINE, ltTOP, {Rec(0, 1, 1, rtLINE), circle});
    s->SetThickness(4);
    TBoardOutlineObjectList list;
    // With factor 10, the centre x of 1 becomes 10, the radius of 2 becomes 20, and the section
    // thickness of 4 becomes a BodyHeight of 40.
    ASSERT_TRUE(idf.SectionToOutlineList(*s, list, 10));
    EXPECT_EQ(list.GetRecord(0)->xc, 10.0);
    EXPECT_EQ(list.GetRecord(0)->Rad, 20.0);
    EXPECT_EQ(list.BodyHeight, 40.0);
}

TEST(IdfOutlines, DrilledHolesBecomeHoleElements) {
    TIdfFile idf;
    // The holes are read from the fixture already converted to centimetres. The list copies each
    // hole's centre and radius from those records.
    idf.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(idf, "thou3.emn", "thou3.emp"));
    TSection* holes = idf.FindFirstSection(stDRILLED_HOLES);
    ASSERT_NE(holes, nullptr);
    TBoardOutlineObjectList list;
    // This overload takes the section by pointer; a later test passes a null pointer to it.
    ASSERT_TRUE(idf.SectionToOutlineList(holes, list, 1));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(CountKind(list, etHole), 4);
    const TOutlineObject& h0 = *list.GetRecord(0);
    EXPECT_EQ(h0.xc, (*holes)[0]->X);
    EXPECT_EQ(h0.Rad, (*holes)[0]->Radius);
    // A hole element spans a full turn, so its end angle is 360.
    EXPECT_EQ(h0.EndAngle, 360.0);
    // The plating style decides Plated, and each hole type maps onto the list's own hole kinds. A
    // user-defined type falls back to the other kind.
    EXPECT_TRUE(h0.Plated);
    EXPECT_EQ(h0.IdfHoleType, htIdfPin);
    EXPECT_FALSE(list.GetRecord(1)->Plated); // NPTH
    EXPECT_EQ(list.GetRecord(1)->IdfHoleType, htIdfMounting);
    EXPECT_EQ(list.GetRecord(2)->IdfHoleType, htIdfOther); // a user hole type
    EXPECT_EQ(list.GetRecord(3)->IdfHoleType, htIdfVia);
    // Each drilled hole counts as a loop of its own, so four holes give four loops.
    EXPECT_EQ(list.NumLoops, 4);
}

TEST(IdfOutlines, SectionWithoutRecordsChangesNothing) {
    TIdfFile idf;
    auto s = OutlineSection(stPLACE_KEEPOUT, ltBOTTOM, {});
    TBoardOutlineObjectList list;
    list.ListName = "kept";
    list.BodyHeight = 7;
    // With no records the call returns false before it sets the list's name or height, so both
    // keep the values written above.
    EXPECT_FALSE(idf.SectionToOutlineList(*s, list, 1));
    EXPECT_EQ(list.ListName, "kept");
    EXPECT_EQ(list.BodyHeight, 7.0);
    // Without records the result is False even when the list holds elements;
    // with no section at all it tells whether the list holds any.
    list.AddLine(0, 0, 1, 0);
    EXPECT_FALSE(idf.SectionToOutlineList(*s, list, 1));
    EXPECT_TRUE(idf.SectionToOutlineList(nullptr, list, 1));
}

TEST(IdfOutlines, KeepoutsAndOutlinesCarryTheirSectionProperties) {
    TIdfFile idf;
    idf.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(idf, "thou3.emn", "thou3.emp"));
    // One row per section kind: the list name, layer text, top flag and outline type the list
    // should take, and how many elements it should get.
    struct Expected {
        TSectionType kind;
        std::string name, layerName;
        bool top;
        TOutlineType type;
        int elements;
    };
    // The first record of each loop only gives a start point, so each section yields one element
    // fewer than it has records. Two records become one element, and four become three.
    const std::vector<Expected> cases = {
        {stROUTE_KEEPOUT, "My Board.brd", "Both", true, otRouteKeepout, 1},
        {stOTHER_OUTLINE, "Logo Area", "Bottom", false, otBoardOutline, 3},
        {stROUTE_OUTLINE, "Logo Area", "All", true, otRouteOutline, 3},
        {stPLACE_OUTLINE, "Logo Area", "Top", true, otPlaceOutline, 3},
        {stVIA_KEEPOUT, "Logo Area", "Top", true, otViaKeepout, 3},
        {stPLACE_KEEPOUT, "Logo Area", "Bottom", false, otPlaceKeepout, 3},
        {stPLACE_REGION, "Place_Region_1", "Top", true, otPlaceRegion, 3},
    };
    for (const Expected& c : cases) {
        // Names the section kind in any failure message, since all cases share the same
        // assertions.
        SCOPED_TRACE(SectionTypeName(c.kind));
        TSection* s = idf.FindFirstSection(c.kind);
        ASSERT_NE(s, nullptr);
        TBoardOutlineObjectList list;
        ASSERT_TRUE(idf.SectionToOutlineList(*s, list, 1));
        EXPECT_EQ(list.Count(), c.elements);
        EXPECT_EQ(list.ListName, c.name);
        EXPECT_EQ(list.LayerName, c.layerName);
        EXPECT_EQ(list.Top, c.top);
        EXPECT_EQ(list.OutlineType, c.type);
        // Height and loop count are compared with the loaded section itself rather than with fixed
        // numbers, so the list must copy them unchanged.
        EXPECT_EQ(list.BodyHeight, s->Thickness());
        EXPECT_EQ(list.NumLoops, s->NumLoops());
    }
    TBoardOutlineObjectList body;
    // The body-element section also hands its colour and offset to the list; the fixture's colour
    // is 255.
    TSection* altium = idf.FindFirstSection(stALTIUMBODYELEMENT);
    ASSERT_TRUE(idf.SectionToOutlineList(*altium, body, 1));
    EXPECT_EQ(body.Colour, static_cast<TColor>(255));
    EXPECT_EQ(body.Offset, altium->Offset());
}

TEST(IdfOutlines, Mappings) {
    const std::vector<std::pair<TLayerType, std::string>> layers = {
        {ltNONE, "None"},   {ltTOP, "Top"}, {ltBOTTOM, "Bottom"},          {ltBOTH, "Both"},
        {ltINNER, "Inner"}, {ltALL, "All"}, {IdfInvalid<TLayerType>(), ""}};
    for (const auto& [layer, text] : layers) {
        EXPECT_EQ(TIdfFile::LayerTypeStringFromLayerType(layer), text);
        // Every layer except ltBOTTOM counts as top. This includes ltNONE and an invalid value,
        // and the invalid value also maps to an empty layer name.
        EXPECT_EQ(TIdfFile::TopOrBottomLayerToBoolean(layer), layer != ltBOTTOM);
    }
    // Only plated-through holes count as plated; NPTH and no style both give false.
    EXPECT_TRUE(TIdfFile::TranslatePlatingStyleToBoolean(psPTH));
    EXPECT_FALSE(TIdfFile::TranslatePlatingStyleToBoolean(psNPTH));
    EXPECT_FALSE(TIdfFile::TranslatePlatingStyleToBoolean(psNONE));
    EXPECT_EQ(HoleTypeToIdfHoleType(htTOOL), htIdfTooling);
    // No hole type and an out-of-range one both fall back to the other kind.
    EXPECT_EQ(HoleTypeToIdfHoleType(htNONE), htIdfOther);
    EXPECT_EQ(HoleTypeToIdfHoleType(IdfInvalid<THoleType>()), htIdfOther);
}

TEST(IdfBoardShape, RectangularBoardWithCircularAndRectangularCutOuts) {
    TIdfFile idf;
    idf.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(idf, "cutouts3.emn"));
    TBoardOutlineObjectList board;
    // At first only the outer loop goes into the list: four lines, all labelled 0, forming one
    // loop, with the thickness in centimetres.
    ASSERT_TRUE(idf.BoardOutlineOrPanelToList(board));
    EXPECT_EQ(board.Count(), 4);
    EXPECT_EQ(CountKind(board, etLine), 4);
    EXPECT_EQ(board.ListName, "BoardOutline");
    EXPECT_DOUBLE_EQ(board.BodyHeight, 0.16);
    EXPECT_EQ(board.NumLoops, 1);
    EXPECT_EQ(LoopLabels(board), (std::vector<int>{0, 0, 0, 0}));
    // No cut-out report exists yet; CutOutsToList writes it.
    EXPECT_EQ(idf.VerifyLog().IndexOf("Cut Outs from IdfFile"), -1);

    // Appends the closed inner loops to the board list, renames the list after the first cut-out,
    // and logs a report for each cut-out.
    idf.CutOutsToList(board);
    // Four board lines, plus the circular cut-out's one circle, plus the rectangular cut-out's
    // four lines, make nine.
    ASSERT_EQ(board.Count(), 9);
    EXPECT_EQ(board.ListName, "CutOut_0");
    EXPECT_EQ(CountKind(board, etCircle), 1);
    // The board's elements keep label 0; cut-out k's get label k.
    EXPECT_EQ(LoopLabels(board), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(board.GetRecord(4)->Element, etCircle);
    // The circle comes first among the cut-outs, right after the board's four lines, with a radius
    // of 0.5 in centimetres.
    EXPECT_DOUBLE_EQ(board.GetRecord(4)->Rad, 0.5);

    const int start = idf.VerifyLog().IndexOf("Cut Outs from IdfFile");
    ASSERT_GE(start, 0);
    // The line after the header names the first cut-out by its loop in the file, 1, and by its
    // index among the cut-outs, 0.
    EXPECT_EQ(idf.VerifyLog()[start + 1], "Loop 1 | Index : 0");
    const int second = idf.VerifyLog().IndexOf("Loop 2 | Index : 1");
    EXPECT_GT(second, start + 2); // the first cut-out's report lies between
}

TEST(IdfBoardShape, CutOutsToListsHandsOutOneNamedListEach) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "cutouts3.emn"));
    // Each cut-out goes into a list of its own rather than into a board list.
    TOutlineLists lists(true);
    idf.CutOutsToLists(lists);
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0]->ListName, "CutOut_0");
    EXPECT_EQ(lists[1]->ListName, "CutOut_1");
    EXPECT_EQ(lists[1]->Count(), 4);
    // In its own list the rectangular cut-out's lines are labelled 0, not 1 as when appended to
    // the board, and the list holds one loop.
    EXPECT_EQ(LoopLabels(*lists[1]), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(lists[1]->NumLoops, 1);
}

TEST(IdfBoardShape, CutOutsThatWouldCrossTheBoardsProfileAreHandedOutToBeCutOnTheirOwn) {
    // A board with a notch over its right edge. Inside: a circle, a square
    // 0.1 mm from the right edge, and an open chain over the edge (no
    // profile): they stay in the board's sketch.
    TempDir dir;
    TIdfFile idf;
    idf.SetOutputUnits(utCM);
    // Loop 1 spans x 45 to 55, over the board's right edge at x 50. Loop 2's two points, with 360
    // in the last field, give the one circle. Loop 3 stops at x 49.9, inside the edge. Loop 4
    // stops at (52,6) without returning to its start.
    ASSERT_TRUE(LoadTexts(idf, dir,
                          Idf3Header() + ".BOARD_OUTLINE UNOWNED\n1.6\n"
                                         "0 0 0 0\n0 50 0 0\n0 50 40 0\n0 0 40 0\n0 0 0 0\n"
                                         "1 45 10 0\n1 55 10 0\n1 55 20 0\n1 45 20 0\n1 45 10 0\n"
                                         "2 10 10 0\n2 12 10 360\n"
                                         "3 40 22 0\n3 49.9 22 0\n3 49.9 27 0\n3 40 27 0\n3 40 22 0\n"
                                         "4 48 5 0\n4 52 5 0\n4 52 6 0\n"
                                         ".END_BOARD_OUTLINE\n"));
    TBoardOutlineObjectList board;
    ASSERT_TRUE(idf.BoardOutlineOrPanelToList(board));
    TOutlineLists separately(true);
    // The second list receives only the cut-outs that must be cut separately; the others still
    // join the board list.
    idf.CutOutsToList(board, separately);
    // Only the notch over the edge is separated. As the first cut-out it takes the name CutOut_0,
    // and it keeps its four lines.
    ASSERT_EQ(separately.Count(), 1);
    EXPECT_EQ(separately[0]->ListName, "CutOut_0");
    EXPECT_EQ(separately[0]->Count(), 4);
    EXPECT_GE(idf.VerifyLog().IndexOf("CutOut_0 meets the board outline or a cut-out : cut on its own"), 0);
    // The board, the circle, the square and the open chain's two lines.
    EXPECT_EQ(board.Count(), 4 + 1 + 4 + 2);
    EXPECT_EQ(CountKind(board, etCircle), 1);
}

TEST(IdfBoardShape, OutlineWithArcsInThou) {
    TIdfFile idf;
    idf.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(idf, "arcs3.emn"));
    TBoardOutlineObjectList board;
    ASSERT_TRUE(idf.BoardOutlineOrPanelToList(board));
    EXPECT_EQ(board.Count(), 8);
    EXPECT_EQ(CountKind(board, etArc), 4);
    EXPECT_EQ(CountKind(board, etLine), 4);
    TUnitsType u;
    // u is filled as an output and not used here; f converts thou into centimetres.
    const double f = IdfUnitFactor("THOU", utCM, u);
    double xl, yl, xh, yh;
    board.GetBoundingRectangle(xl, yl, xh, yh);
    // The outline spans 4000 by 3000 thou, compared in centimetres with a small tolerance.
    EXPECT_NEAR(xh - xl, 4000 * f, 1e-9);
    EXPECT_NEAR(yh - yl, 3000 * f, 1e-9);
    EXPECT_EQ(board.BodyHeight, 62.0 * f);
    // One closed shape: no cut-outs.
    idf.CutOutsToList(board);
    EXPECT_EQ(board.Count(), 8);
    EXPECT_EQ(board.ListName, "BoardOutline");
    EXPECT_EQ(idf.VerifyLog().IndexOf("Cut Outs from IdfFile"), -1);
}

TEST(IdfBoardShape, PanelTakesThePanelOutline) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "panel3.emn"));
    TBoardOutlineObjectList panel;
    // In a panel file the panel outline, not the board outline, becomes the list, and the list is
    // named Panel.
    ASSERT_TRUE(idf.BoardOutlineOrPanelToList(panel));
    EXPECT_EQ(panel.ListName, "Panel");
    EXPECT_EQ(panel.Count(), 4);
    double xl, yl, xh, yh;
    panel.GetBoundingRectangle(xl, yl, xh, yh);
    // No output unit is set, and the 100 mm edge reads as 0.1, so this load works in metres.
    EXPECT_DOUBLE_EQ(xh, 0.1); // the 100 mm panel, not the 20 mm board

    // A panel file without a PANEL_OUTLINE has no board shape.
    TempDir dir;
    // The header marks this as a panel file, yet only a board outline follows it.
    TIdfFile noPanel;
    ASSERT_TRUE(
        LoadTexts(noPanel, dir,
                  ".HEADER\nPANEL_FILE 3.0 x y 1\np MM\n.END_HEADER\n.BOARD_OUTLINE MCAD\n1.0\n0 0 0 0\n"
                  "0 1 0 0\n0 1 1 0\n0 0 0 0\n.END_BOARD_OUTLINE\n"));
    TBoardOutlineObjectList list;
    // Without a PANEL_OUTLINE the call fails and the list stays empty.
    EXPECT_FALSE(noPanel.BoardOutlineOrPanelToList(list));
    EXPECT_EQ(list.Count(), 0);
}

TEST(IdfBoardShape, OpenOuterLoopIsNoBoardEvenWithAClosedCutOut) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "openloop3.emn"));
    TBoardOutlineObjectList board;
    board.ListName = "untouched";
    // An outer loop that does not close makes the call fail before anything is written, so the
    // list keeps its name and has no elements.
    EXPECT_FALSE(idf.BoardOutlineOrPanelToList(board));
    EXPECT_EQ(board.Count(), 0);
    EXPECT_EQ(board.ListName, "untouched");
    // No cut-outs are added either, even though the fixture's inner loop is closed.
    idf.CutOutsToList(board);
    EXPECT_EQ(board.Count(), 0);
    TOutlineLists shapes(true);
    // The call that fills a collection of shape lists fails the same way and adds none.
    EXPECT_FALSE(idf.GetBoardOutlineorPanelData(shapes));
    EXPECT_EQ(shapes.Count(), 0);
}

TEST(IdfBoardShape, NoOutlineSection) {
    TempDir dir;
    TIdfFile idf;
    ASSERT_TRUE(LoadTexts(idf, dir, Idf3Header()));
    TBoardOutlineObjectList board;
    // A file with only a header has no outline section, so the call fails and the cut-out step
    // adds nothing.
    EXPECT_FALSE(idf.BoardOutlineOrPanelToList(board));
    idf.CutOutsToList(board);
    EXPECT_EQ(board.Count(), 0);
}
