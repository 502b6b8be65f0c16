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
    // The fifth corner repeats the first, so line i runs from corner i to corner i+1 and the last
    // line closes the square: for x = y = 0 and size 10 the lines are (0,0)-(10,0),
    // (10,0)-(10,10), (10,10)-(0,10) and (0,10)-(0,0).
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
    // The tests read this height back as the section thickness of 0.5.
    l->BodyHeight = 0.5;
    return l;
}

// One square of the given side on the layer, as its own misc outline list.
std::shared_ptr<TBoardOutlineObjectList> Square(TOutlineType type, const std::string& layer, double x,
                                                double y, double size, const std::string& comment = "") {
    auto l = std::make_shared<TBoardOutlineObjectList>();
    l->SetOwnsObjects(true);
    AddSquare(*l, x, y, size);
    l->OutlineType = type;
    l->LayerName = layer;
    l->ListComment = comment;
    return l;
}

// A closed square of side 1 at (1, 1), then an open chain of three lines at
// (4, 4): both inside the square of side 10 at the origin.
std::shared_ptr<TBoardOutlineObjectList> SquareThenOpenChain() {
    auto l = Square(otPlaceKeepout, "Top", 1, 1, 1);
    // These three lines run from (4,4) to (5,7) and never return to their start, so they close no
    // shape; the tests expect them to add neither a loop nor a section.
    l->AddLine(4, 4, 6, 4);
    l->AddLine(6, 4, 6, 6);
    l->AddLine(6, 6, 5, 7);
    return l;
}

// Collects each section item's Loop number in order. The expectations show that a closed square
// becomes five items, its four corners and the return to its start, so an outline with one void
// reads five 0s and then five 1s.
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
    // This list and the board outline are two of the five Top-side lists.
    lists.Add(Misc(otPlaceKeepout, "TOP", false)); // no layer of the five
    lists.Add(Misc(otRouteKeepout, "Top", false));
    lists.Add(Misc(otBoardOutline, "Top", false)); // no misc kind
    TObjectList<TOutlineLists> byLayer(true);
    TIdfFile::GroupMiscOutlineListsByLayer(lists, byLayer);
    // The first group holds three lists even though the single Bottom list was added first, so the
    // groups do not follow the order of adding.
    ASSERT_EQ(byLayer.Count(), 2);
    EXPECT_EQ(byLayer[0]->Count(), 3);
    EXPECT_EQ(byLayer[1]->Count(), 1);
    // The group holds its own copy of each list: the pointer differs from the added list, and the
    // copy still has the square's four lines.
    EXPECT_NE((*byLayer[0])[0].get(), lists[1].get()); // copies
    EXPECT_EQ((*byLayer[0])[0]->Count(), 4);

    TObjectList<TOutlineLists> byKind(true);
    // Only two kinds come out of the Top group, and route keepout comes before place keepout even
    // though the place keepout list was added first.
    TIdfFile::GroupMiscOutlineListsByType(*byLayer[0], byKind);
    ASSERT_EQ(byKind.Count(), 2);
    EXPECT_EQ((*byKind[0])[0]->OutlineType, otRouteKeepout);
    EXPECT_EQ((*byKind[1])[0]->OutlineType, otPlaceKeepout);
    // Grouping leaves the caller's first list with its four lines.
    EXPECT_EQ(lists[0]->Count(), 4);
}

// Loop labels of an outline list, element by element.
std::vector<int> Loops(const TBoardOutlineObjectList& l) {
    std::vector<int> loops;
    for (int i = 0; i < l.Count(); ++i)
        loops.push_back(l.GetRecord(i)->LoopLabel);
    return loops;
}

// The x extent of the elements of one loop of a section.
std::pair<double, double> LoopXRange(const TSection& s, int loop) {
    // Both bounds start beyond any coordinate, so the first matching item sets both of them. A
    // loop with no items returns the pair unchanged, (1e300, -1e300).
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < s.Count(); ++i)
        if (s.Items(i)->Loop == loop) {
            lo = std::min(lo, s.Items(i)->X);
            hi = std::max(hi, s.Items(i)->X);
        }
    return {lo, hi};
}

TEST(IdfMiscOutlines, VoidsFoundAcrossListsOfOneLayerAndKind) {
    using Range = std::pair<double, double>;
    // one is a single closed square on loop 0. two is that outline followed by one void on loop 1.
    const std::vector<int> one(5, 0);
    const std::vector<int> two = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<TBoardOutlineObjectList>> lists;
        TEcadDataType target;
        // There is one entry per expected section, in the order of the section list.
        std::vector<std::vector<int>> loops; // per section
        // This is checked only when at least one section is expected.
        Range outerX;                        // loop 0 of the first section
        // These are the warning log's lines, in order.
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"square inside",
         {Square(otPlaceKeepout, "Top", 0, 0, 10), Square(otPlaceKeepout, "Top", 4, 4, 2)},
         dtIDF,
         {two},
         {0, 10},
         {}},
        {"square inside listed first: the largest still leads",
         {Square(otPlaceKeepout, "Top", 4, 4, 2), Square(otPlaceKeepout, "Top", 0, 0, 10)},
         dtIDF,
         {two},
         {0, 10},
         {}},
        {"crossing square is a void too",
         {Square(otPlaceKeepout, "Top", 0, 0, 10), Square(otPlaceKeepout, "Top", 9, 4, 2)},
         dtIDF,
         {two},
         {0, 10},
         {}},
        {"Mentor Expedition drops the void",
         {Square(otPlaceKeepout, "Top", 0, 0, 10), Square(otPlaceKeepout, "Top", 4, 4, 2)},
         dtMENTOREXPEDITION,
         {one},
         {0, 10},
         {"Void removed from outline : Place_Keepout"}},
        {"Mentor Expedition, no void, no warning",
         {Square(otRouteOutline, "Top", 0, 0, 10)},
         dtMENTOREXPEDITION,
         {one},
         {0, 10},
         {}},
        {"separate outlines",
         {Square(otPlaceKeepout, "Top", 0, 0, 10), Square(otPlaceKeepout, "Top", 20, 0, 2)},
         dtIDF,
         {one, one},
         {0, 10},
         {}},
        {"other layer and kind are not voids",
         {Square(otPlaceKeepout, "Top", 0, 0, 10), Square(otPlaceKeepout, "Bottom", 4, 4, 2),
          Square(otRouteKeepout, "Top", 4, 4, 2)},
         dtIDF,
         {one, one, one},
         {4, 6},
         {}},
        {"open chain inside an outline is no void and gives no section",
         {Square(otPlaceKeepout, "Top", 0, 0, 10), SquareThenOpenChain()},
         dtIDF,
         {two},
         {0, 10},
         {}},
        {"upper-case layer name ignored", {Square(otPlaceKeepout, "TOP", 0, 0, 10)}, dtIDF, {}, {}, {}},
    };
    // Each case starts from a new file, so its sections and warnings come from that case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIdfFile idf;
        TOutlineLists lists(true);
        for (const auto& l : c.lists)
            lists.Add(l);
        idf.MiscOutlineSectionsToIdfWithVoidHandling(lists, 3, c.target);
        // The upper-case Top case expects no sections at all, so its empty loops vector also skips
        // the x range check below.
        ASSERT_EQ(idf.SectionList().Count(), static_cast<int>(c.loops.size()));
        for (size_t i = 0; i < c.loops.size(); ++i)
            EXPECT_EQ(Loops(*idf.SectionList()[i]), c.loops[i]) << i;
        if (!c.loops.empty()) {
            // In the other layer and kind case this range is 4 to 6, so the first section comes
            // from one of the side-2 squares and not from the side-10 Top place keepout listed
            // first.
            EXPECT_EQ(LoopXRange(*idf.SectionList()[0], 0), c.outerX);
        }
        EXPECT_EQ(idf.WarningLog().ToVector(), c.warnings);
        EXPECT_EQ(lists[0]->Count(), 4); // the caller's lists keep their elements
    }
}

TEST(IdfMiscOutlines, OutlineListsKeepTheOutlinesProperties) {
    TOutlineLists group(true);
    // Sizes in metres, as the clipping grid expects them.
    auto outer = Square(otPlaceRegion, "Top", 0, 0, 0.01, "Power");
    outer->ListName = "Outer";
    outer->BodyHeight = 2;
    // The side-0 square only sets the kind, layer and comment. Its lines are cleared on the next
    // line, so the list holds just the circle.
    auto circle = Square(otPlaceRegion, "Top", 0, 0, 0, "Other"); // a circle void
    circle->Clear();
    circle->AddCircle(0.005, 0.005, 0.001);
    circle->ListName = "Void";
    circle->BodyHeight = 7;
    group.Add(outer);
    group.Add(circle);
    group.Add(Square(otPlaceRegion, "Top", 0.03, 0, 0.001, "Apart"));

    TOutlineLists outlines(true);
    // One outline is expected with the circle as its void, and one more for the square lying
    // apart.
    EXPECT_TRUE(TIdfFile::FindAndAddVoidsToMiscIdfOutlines(group, outlines));
    ASSERT_EQ(outlines.Count(), 2);
    const TBoardOutlineObjectList& first = *outlines[0];
    // The outer square gives four line records on label 0, and the circle a single record on label
    // 1.
    EXPECT_EQ(Loops(first), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(first.GetRecord(4)->Element, etCircle); // the void keeps its arc, not the chords
    // The name, height and comment all come from the outer list; the void's own values of "Void",
    // 7 and "Other" are not used.
    EXPECT_EQ(first.ListName, "Outer");
    EXPECT_EQ(first.BodyHeight, 2);
    EXPECT_EQ(first.ListComment, "Power");
    EXPECT_EQ(outlines[1]->ListComment, "Apart");
    EXPECT_EQ(circle->ListName, "Void"); // the group's lists are not changed
    EXPECT_EQ(circle->GetRecord(0)->Comment, "");

    // A shape off the clipping grid overlaps nothing: it stays an outline.
    TOutlineLists far(true);
    // The first square starts at x = 1e12, and its side-1 square is not counted as a void of the
    // side-10 square at the origin.
    far.Add(Square(otPlaceKeepout, "Top", 1e12, 0, 1));
    far.Add(Square(otPlaceKeepout, "Top", 0, 0, 10));
    TOutlineLists farOutlines(true);
    EXPECT_TRUE(TIdfFile::FindAndAddVoidsToMiscIdfOutlines(far, farOutlines));
    EXPECT_EQ(farOutlines.Count(), 2);

    TOutlineLists none(true);
    // An empty group yields no outline and returns false.
    EXPECT_FALSE(TIdfFile::FindAndAddVoidsToMiscIdfOutlines(TOutlineLists(true), none));
}

TEST(IdfMiscOutlines, FurtherShapesBecomeLoopsAfterTheLargest) {
    TIdfFile idf;
    // An x offset of 1 moves each written x by -1; the tests show 0 to 10 becoming -1 to 9.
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
    // Keepout sections carry an empty geometry name, while place regions get a name; see the later
    // tests.
    EXPECT_EQ(keepout.GeometryName(), "");
    EXPECT_EQ(keepout.Thickness(), 0.5);
    EXPECT_EQ(Loops(keepout), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    // Only the first five items are scanned. They hold loop 0, which is the side-10 square even
    // though Misc added the void first.
    double xl = 1e9, xh = -1e9;
    for (int i = 0; i < 5; ++i) {
        xl = std::min(xl, keepout.Items(i)->X);
        xh = std::max(xh, keepout.Items(i)->X);
    }
    EXPECT_EQ(xl, -1); // the large square, moved by minus the offset
    EXPECT_EQ(xh, 9);
    EXPECT_EQ(idf.SectionList()[1]->LayerType(), ltBOTTOM);
    // The Bottom route outline has no void, so its section holds only the five items of the one
    // square.
    EXPECT_EQ(idf.SectionList()[1]->Count(), 5);
    EXPECT_EQ(lists[0]->GetRecord(0)->X1, 4); // the caller's list is not moved
    EXPECT_EQ(idf.WarningLog().Count(), 0);
}

TEST(IdfMiscOutlines, MentorExpeditionDropsVoids) {
    TIdfFile idf;
    TOutlineLists lists(true);
    lists.Add(Misc(otPlaceKeepout, "Top", true));
    lists.Add(Misc(otViaKeepout, "Top", false));
    // The void of the place keepout is dropped and leaves one warning naming the kind. The via
    // keepout has no void and adds no warning.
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
    // One line closes no shape, so the call returns false. The count stays at the two sections
    // left by the earlier call on the same file.
    EXPECT_FALSE(idf.HandleMiscOutlineShapesAndSendToIdf(open, 3, dtIDF));
    EXPECT_EQ(idf.SectionList().Count(), 2);
}

TEST(IdfMiscOutlines, RegionWithVoidKeepsItsGroupThroughWriterAndReader) {
    // This makes the written numbers use a dot as their decimal separator.
    ScopedDecimalSeparator separator('.');
    ScopedClock clock;
    TIdfFile idf;
    idf.SetOutputUnits(utMETRE);
    idf.AddHeader("Board", utMETRE);
    TOutlineLists lists(true);
    // "Power" and "Other" are the list comments; after the round trip the outline's comment
    // reappears as the geometry name.
    lists.Add(Misc(otPlaceRegion, "Bottom", false, "Power"));
    // This square lies inside the Bottom outline, so it is written as that outline's loop 1 and
    // not as a section of its own.
    lists.Add(Square(otPlaceRegion, "Bottom", 4, 4, 2, "Other")); // its void
    lists.Add(Misc(otPlaceRegion, "Top", false));
    idf.MiscOutlineSectionsToIdfWithVoidHandling(lists, 3, dtIDF);

    TStringList board, library;
    ASSERT_TRUE(idf.SaveIdfToLists(3, utMM, 5, board, library)) << idf.ErrorLog().Text();
    TIdfFile back;
    back.SetOutputUnits(utMETRE);
    ASSERT_TRUE(back.LoadFiles(board, library));
    EXPECT_EQ(back.ErrorLog().Count(), 0) << back.ErrorLog().Text();
    // Layer by layer: Top first.
    TSection* unnamed = back.FindFirstSection(stPLACE_REGION);
    ASSERT_NE(unnamed, nullptr) << board.Text();
    EXPECT_EQ(unnamed->GeometryName(), "PlaceRegion");
    TSection* power = back.FindNextSection();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->GeometryName(), "Power");
    EXPECT_EQ(power->LayerType(), ltBOTTOM);
    EXPECT_EQ(Loops(*power), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    // Only two sections come back, so the void with comment "Other" became no section of its own.
    EXPECT_EQ(back.FindNextSection(), nullptr);
}

TEST(IdfMiscOutlines, PlainMiscListOneSectionPerLoopOrOneRegion) {
    // Two loops: the square of side 10 (label 0) and the square of side 2 (label 1).
    auto twoLoops = [](TOutlineType type, const std::string& comment) {
        // The first four records are the square of side 10 at the origin on label 0. The records
        // from index 4 onwards are the square of side 2 at (4, 4), relabelled to 1 below.
        auto l = Misc(type, "Bottom", false, comment);
        AddSquare(*l, 4, 4, 2);
        for (int i = 4; i < l->Count(); ++i)
            l->GetRecord(i)->LoopLabel = 1;
        l->BodyHeight = 0.3;
        return l;
    };
    TIdfFile idf;
    idf.FXoffset = 1;

    auto keepout = twoLoops(otRouteKeepout, "Group");
    // A route keepout with two loops becomes two sections, one per loop, and each section numbers
    // its only loop 0.
    idf.AddMiscSectionToIdf(*keepout, 3);
    ASSERT_EQ(idf.SectionList().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TSection& s = *idf.SectionList()[i];
        EXPECT_EQ(s.SectType(), stROUTE_KEEPOUT);
        EXPECT_EQ(s.LayerType(), ltBOTTOM);
        EXPECT_EQ(s.GeometryName(), "");
        EXPECT_EQ(s.Units(), utMETRE);
        EXPECT_EQ(s.Thickness(), 0.3);
        EXPECT_EQ(Loops(s), std::vector<int>(5, 0));
    }
    // With the offset of 1, the side-10 square spans x -1 to 9 and the side-2 square spans x 3 to
    // 5.
    EXPECT_EQ(LoopXRange(*idf.SectionList()[0], 0), (std::pair<double, double>{-1, 9}));
    EXPECT_EQ(LoopXRange(*idf.SectionList()[1], 0), (std::pair<double, double>{3, 5}));
    EXPECT_EQ(keepout->GetRecord(0)->X1, 0); // the caller's list is not moved

    auto region = twoLoops(otPlaceRegion, "");
    // A place region keeps both loops in one named section.
    idf.AddMiscSectionToIdf(*region, 3);
    ASSERT_EQ(idf.SectionList().Count(), 3);
    const TSection& r = *idf.SectionList()[2];
    EXPECT_EQ(r.GeometryName(), "PlaceRegion");
    EXPECT_EQ(Loops(r), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    // Unlike the keepout, the region's own list is moved by the offset, so its first X1 drops from
    // 0 to -1.
    EXPECT_EQ(region->GetRecord(0)->X1, -1); // the region list itself is moved

    auto board = twoLoops(otBoardOutline, "");
    // A board outline is not a misc kind, so this call adds no section.
    idf.AddMiscSectionToIdf(*board, 3);
    EXPECT_EQ(idf.SectionList().Count(), 3);
}

TEST(IdfMiscOutlines, MentorExpeditionChecks) {
    TIdfFile idf;
    TBoardOutlineObjectList square;
    square.SetOwnsObjects(true);
    AddSquare(square, 0, 0, 1);
    idf.AddOutlineSectionFromOutlineObjectList("", stROUTE_OUTLINE, ltTOP, square, 1, utMM);
    idf.AddOutlineSectionFromOutlineObjectList("", stPLACE_OUTLINE, ltTOP, square, 1, utMM);
    // One route outline and one place outline pass the Mentor Expedition check.
    EXPECT_TRUE(idf.CheckIdfData(dtMENTOREXPEDITION));
    idf.AddOutlineSectionFromOutlineObjectList("", stROUTE_OUTLINE, ltTOP, square, 1, utMM);
    // With a second route outline added, the Altium check also fails, but it logs nothing.
    EXPECT_FALSE(idf.CheckIdfData(dtALTIUM));
    EXPECT_EQ(idf.WarningLog().Count(), 0);
    // The Mentor Expedition check fails on the second route outline and logs a warning with the
    // count of 2.
    EXPECT_FALSE(idf.CheckIdfData(dtMENTOREXPEDITION));
    EXPECT_EQ(idf.WarningLog().ToVector(),
              std::vector<std::string>{
                  "Mentor Expedition only allows one Route Outline, this design contains : 2"});
}
