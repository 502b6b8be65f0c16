// Misc outlines into sections: grouping by layer and kind, further shapes
// written as loops after the largest, the Mentor Expedition checks.
#include <gtest/gtest.h>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/ThreeDBoardsmithConstants.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

namespace {

void AddSquare(TBoardOutlineObjectList& l, double x, double y, double size) {
    const double pts[][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}, {x, y}};
    for (int i = 0; i < 4; ++i)
        l.AddLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
}

// A misc outline of the kind on the layer: the square of side 10 at the
// origin, then (when withVoid) the square of side 2 at (4, 4).
std::shared_ptr<TBoardOutlineObjectList> Misc(TOutlineType type, const std::string& layer, bool withVoid,
                                              const std::string& comment = "") {
    auto l = std::make_shared<TBoardOutlineObjectList>();
    l->SetOwnsObjects(true);
    if (withVoid) AddSquare(*l, 4, 4, 2); // the void first: the largest shape still leads
    AddSquare(*l, 0, 0, 10);
    l->OutlineType = type;
    l->LayerName = layer;
    l->ListComment = comment;
    l->BodyHeight = 0.5;
    return l;
}

std::vector<int> Loops(const TSection& s) {
    std::vector<int> loops;
    for (int i = 0; i < s.Count(); ++i)
        loops.push_back(s.Items(i)->Loop);
    return loops;
}

} // namespace

TEST(IdfMiscOutlines, GroupedByLayerAndKind) {
    TOutlineLists lists(true);
    lists.Add(Misc(otRouteKeepout, "Bottom", false));
    lists.Add(Misc(otPlaceKeepout, "Top", false));
    lists.Add(Misc(otPlaceKeepout, "TOP", false)); // no layer of the five
    lists.Add(Misc(otRouteKeepout, "Top", false));
    lists.Add(Misc(otBoardOutline, "Top", false)); // no misc kind
    TObjectList<TOutlineLists> byLayer(true);
    TIdfFile::GroupMiscOutlineListsByLayer(lists, byLayer);
    ASSERT_EQ(byLayer.Count(), 2);
    EXPECT_EQ(byLayer[0]->Count(), 3);
    EXPECT_EQ(byLayer[1]->Count(), 1);
    EXPECT_NE((*byLayer[0])[0].get(), lists[1].get()); // copies
    EXPECT_EQ((*byLayer[0])[0]->Count(), 4);

    TObjectList<TOutlineLists> byKind(true);
    TIdfFile::GroupMiscOutlineListsByType(*byLayer[0], byKind);
    ASSERT_EQ(byKind.Count(), 2);
    EXPECT_EQ((*byKind[0])[0]->OutlineType, otRouteKeepout);
    EXPECT_EQ((*byKind[1])[0]->OutlineType, otPlaceKeepout);
    EXPECT_EQ(lists[0]->Count(), 4);
}

TEST(IdfMiscOutlines, FurtherShapesBecomeLoopsAfterTheLargest) {
    TIdfFile idf;
    idf.FXoffset = 1;
    TOutlineLists lists(true);
    lists.Add(Misc(otPlaceKeepout, "Top", true));
    lists.Add(Misc(otRouteOutline, "Bottom", false));
    EXPECT_TRUE(idf.HandleMiscOutlineShapesAndSendToIdf(lists, 3, dtIDF));
    ASSERT_EQ(idf.SectionList().Count(), 2);
    const TSection& keepout = *idf.SectionList()[0];
    EXPECT_EQ(keepout.SectType(), stPLACE_KEEPOUT);
    EXPECT_EQ(keepout.LayerType(), ltTOP);
    EXPECT_EQ(keepout.Units(), utMETRE);
    EXPECT_EQ(keepout.GeometryName(), "");
    EXPECT_EQ(keepout.Thickness(), 0.5);
    EXPECT_EQ(Loops(keepout), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    double xl = 1e9, xh = -1e9;
    for (int i = 0; i < 5; ++i) {
        xl = std::min(xl, keepout.Items(i)->X);
        xh = std::max(xh, keepout.Items(i)->X);
    }
    EXPECT_EQ(xl, -1); // the large square, moved by minus the offset
    EXPECT_EQ(xh, 9);
    EXPECT_EQ(idf.SectionList()[1]->LayerType(), ltBOTTOM);
    EXPECT_EQ(idf.SectionList()[1]->Count(), 5);
    EXPECT_EQ(lists[0]->GetRecord(0)->X1, 4); // the caller's list is not moved
    EXPECT_EQ(idf.WarningLog().Count(), 0);
}

TEST(IdfMiscOutlines, MentorExpeditionDropsVoids) {
    TIdfFile idf;
    TOutlineLists lists(true);
    lists.Add(Misc(otPlaceKeepout, "Top", true));
    lists.Add(Misc(otViaKeepout, "Top", false));
    idf.HandleMiscOutlineShapesAndSendToIdf(lists, 3, dtMENTOREXPEDITION);
    ASSERT_EQ(idf.SectionList().Count(), 2);
    EXPECT_EQ(Loops(*idf.SectionList()[0]), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(idf.WarningLog().ToVector(),
              std::vector<std::string>{"Void removed from outline : Place_Keepout"});

    // A list whose elements close no shape gives no section.
    TOutlineLists open(true);
    auto line = std::make_shared<TBoardOutlineObjectList>();
    line->SetOwnsObjects(true);
    line->AddLine(0, 0, 1, 0);
    line->OutlineType = otRouteKeepout;
    line->LayerName = "Top";
    open.Add(line);
    EXPECT_FALSE(idf.HandleMiscOutlineShapesAndSendToIdf(open, 3, dtIDF));
    EXPECT_EQ(idf.SectionList().Count(), 2);
}

TEST(IdfMiscOutlines, RegionWithVoidKeepsItsGroupThroughWriterAndReader) {
    ScopedDecimalSeparator separator('.');
    ScopedClock clock;
    TIdfFile idf;
    idf.SetOutputUnits(utMETRE);
    idf.AddHeader("Board", utMETRE);
    TOutlineLists lists(true);
    lists.Add(Misc(otPlaceRegion, "Bottom", true, "Power"));
    lists.Add(Misc(otPlaceRegion, "Top", false));
    idf.HandleMiscOutlineShapesAndSendToIdf(lists, 3, dtIDF);

    TStringList board, library;
    ASSERT_TRUE(idf.SaveIdfToLists(3, utMM, 5, board, library)) << idf.ErrorLog().Text();
    TIdfFile back;
    back.SetOutputUnits(utMETRE);
    ASSERT_TRUE(back.LoadFiles(board, library));
    EXPECT_EQ(back.ErrorLog().Count(), 0) << back.ErrorLog().Text();
    TSection* power = back.FindFirstSection(stPLACE_REGION);
    ASSERT_NE(power, nullptr) << board.Text();
    EXPECT_EQ(power->GeometryName(), "Power");
    EXPECT_EQ(power->LayerType(), ltBOTTOM);
    EXPECT_EQ(Loops(*power), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    TSection* unnamed = back.FindNextSection();
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GeometryName(), "PlaceRegion");
}

TEST(IdfMiscOutlines, MentorExpeditionChecks) {
    TIdfFile idf;
    TBoardOutlineObjectList square;
    square.SetOwnsObjects(true);
    AddSquare(square, 0, 0, 1);
    idf.AddOutlineSectionFromOutlineObjectList("", stROUTE_OUTLINE, ltTOP, square, 1, utMM);
    idf.AddOutlineSectionFromOutlineObjectList("", stPLACE_OUTLINE, ltTOP, square, 1, utMM);
    EXPECT_TRUE(idf.CheckIdfData(dtMENTOREXPEDITION));
    idf.AddOutlineSectionFromOutlineObjectList("", stROUTE_OUTLINE, ltTOP, square, 1, utMM);
    EXPECT_FALSE(idf.CheckIdfData(dtALTIUM));
    EXPECT_EQ(idf.WarningLog().Count(), 0);
    EXPECT_FALSE(idf.CheckIdfData(dtMENTOREXPEDITION));
    EXPECT_EQ(idf.WarningLog().ToVector(),
              std::vector<std::string>{
                  "Mentor Expedition only allows one Route Outline, this design contains : 2"});
}
