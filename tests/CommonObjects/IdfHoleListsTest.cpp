// Hole lists of every class from the DRILLED_HOLES section, found again
// among lists by their names and gathered from circle shapes; sections split
// into shapes and the board outline as a list.
#include <gtest/gtest.h>

#include <vector>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

// Makes an owning list with the given name holding one circle of the given radius at the origin.
// The radius shows which list a lookup copied from.
std::shared_ptr<TBoardOutlineObjectList> Named(const std::string& name, double radius) {
    auto l = std::make_shared<TBoardOutlineObjectList>();
    l->SetOwnsObjects(true);
    l->ListName = name;
    l->AddCircle(0, 0, radius);
    return l;
}

} // namespace

// The fixture is read in millimetres. DrilledHolesToLists adds one list per class in a fixed order
// with vias third, which is not the order the sketch list uses.
TEST(IdfHoleLists, EveryClassMadeAndFoundAgainByItsName) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadFixture(idf, "holeclasses3.emn"));
    TOutlineLists lists(true);
    idf.DrilledHolesToLists(lists);
    EXPECT_EQ(ListNames(lists),
              (std::vector<std::string>{"PlatedPinHoles", "NonPlatedPinHoles", "ViaHoles",
                                        "PlatedMountingHoles", "NonPlatedMountingHoles", "PlatedToolHoles",
                                        "NonPlatedToolHoles", "PlatedOtherHoles", "NonPlatedOtherHoles"}));
    EXPECT_EQ(idf.ErrorLog().Count(), 0) << idf.ErrorLog().Text();
    // The plated pin list holds two holes. The seventh list, non-plated tooling, carries its own
    // attribute name.
    EXPECT_EQ(lists[0]->Count(), 2);
    EXPECT_EQ(lists[6]->AttributeName, "NpthToolingHoleCutAttribute");

    // Each hole of the fixture has its own diameter, so the list found shows
    // which class it holds.
    struct Case {
        THoleType type;
        TPlatingStyle plating;
        double diameter;
    } cases[] = {{htPIN, psPTH, 0.8},   {htPIN, psNPTH, 1.0},  {htVIA, psPTH, 0.3},
                 {htMTG, psPTH, 3.2},   {htMTG, psNPTH, 3.0},  {htTOOL, psPTH, 2.0},
                 {htTOOL, psNPTH, 2.1}, {htOTHER, psPTH, 1.1}, {htOTHER, psNPTH, 1.2}};
    // Each lookup copies the matching list's name and records into an empty list. Twice the first
    // record's Rad must equal the diameter the fixture gave that class.
    for (const Case& c : cases) {
        SCOPED_TRACE(TIdfFile::DrilledHolesListName(c.plating, c.type));
        TBoardOutlineObjectList holes;
        TIdfFile::DrilledHolesFromListsByHoleTypeAndPlatingStyle(c.type, c.plating, lists, holes);
        EXPECT_EQ(holes.ListName, TIdfFile::DrilledHolesListName(c.plating, c.type));
        ASSERT_GE(holes.Count(), 1);
        EXPECT_NEAR(holes.GetRecord(0)->Rad * 2, c.diameter, 1e-9);
        EXPECT_NE(holes.GetRecord(0).get(), lists[0]->GetRecord(0).get()); // copies
    }
    // No non-plated via list: nothing is taken.
    TBoardOutlineObjectList none;
    // The name stays empty as well as the count at zero, because no list name matches this class.
    TIdfFile::DrilledHolesFromListsByHoleTypeAndPlatingStyle(htVIA, psNPTH, lists, none);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.ListName, "");
}

TEST(IdfHoleLists, OnlyClassesHoldingAHoleAreMade) {
    TIdfFile idf;
    // Only pin holes, one plated and one not, are in the section, so just those two lists are made
    // and no others.
    idf.SectionList().Add(HolesSection({{0.1, 1, 1, psPTH, htPIN}, {0.1, 2, 1, psNPTH, htPIN}}));
    TOutlineLists lists(true);
    idf.DrilledHolesToLists(lists);
    EXPECT_EQ(ListNames(lists), (std::vector<std::string>{"PlatedPinHoles", "NonPlatedPinHoles"}));
    EXPECT_EQ(idf.ErrorLog().Count(), 0) << idf.ErrorLog().Text();

    // A section without holes gives nothing.
    TIdfFile empty;
    empty.SectionList().Add(HolesSection({}));
    TOutlineLists none(true);
    empty.DrilledHolesToLists(none);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(empty.ErrorLog().Count(), 0);
}

// An exact class name is looked for before any spelled-out name is read for its type and plating.
// "Plated Pin Hole" is read as plated pin, and "Non Plated Tooling Hole" as non-plated tool.
// Plated tool and via find nothing.
TEST(IdfHoleLists, OtherNamesDecodedOnlyWhenNoClassNameMatches) {
    TOutlineLists lists(true);
    lists.Add(Named("NonPlatedPinHoles", 1)); // a class name: never decoded as plated
    lists.Add(Named("Plated Pin Hole", 2));
    lists.Add(Named("Non Plated Tooling Hole", 3));
    struct Case {
        THoleType type;
        TPlatingStyle plating;
        double radius; // 0: nothing found
    } cases[] = {
        {htPIN, psNPTH, 1}, {htPIN, psPTH, 2}, {htTOOL, psNPTH, 3}, {htTOOL, psPTH, 0}, {htVIA, psPTH, 0}};
    for (const Case& c : cases) {
        TBoardOutlineObjectList holes;
        TIdfFile::DrilledHolesFromListsByHoleTypeAndPlatingStyle(c.type, c.plating, lists, holes);
        if (c.radius == 0) {
            EXPECT_EQ(holes.Count(), 0);
        } else {
            ASSERT_EQ(holes.Count(), 1);
            EXPECT_EQ(holes.GetRecord(0)->Rad, c.radius);
        }
    }
    // The exact class name wins over an earlier list that decodes to the class.
    TOutlineLists both(true);
    both.Add(Named("Plated Pin Hole", 2));
    both.Add(Named("PlatedPinHoles", 5));
    TBoardOutlineObjectList holes;
    // The exact name is listed second, yet its radius 5 is taken and not the 2 of the earlier
    // decoded list.
    TIdfFile::DrilledHolesFromListsByHoleTypeAndPlatingStyle(htPIN, psPTH, both, holes);
    ASSERT_EQ(holes.Count(), 1);
    EXPECT_EQ(holes.GetRecord(0)->Rad, 5);
}

// Every shape after the first is searched for circles. The line shape and the empty shape add
// nothing.
TEST(IdfHoleLists, CircleShapesAfterTheFirstBecomeHoles) {
    TOutlineLists shapes(true);
    shapes.Add(Named("board", 10)); // the first shape is passed over
    auto line = std::make_shared<TBoardOutlineObjectList>();
    line->AddLine(0, 0, 1, 0);
    shapes.Add(line);
    shapes.Add(Named("hole", 0.5));
    shapes.Add(std::make_shared<TBoardOutlineObjectList>()); // empty
    TBoardOutlineObjectList list;
    // The circle is copied as an etHole record. Its plating and IDF hole type come from the
    // arguments, and the list is named after the class.
    TIdfFile::AddDrilledHoleCirclesToList(shapes, htMTG, psNPTH, list);
    EXPECT_EQ(list.ListName, "NonPlatedMountingHoles");
    ASSERT_EQ(list.Count(), 1);
    const TOutlineObject& hole = *list.GetRecord(0);
    EXPECT_EQ(hole.Element, etHole);
    EXPECT_FALSE(hole.Plated);
    EXPECT_EQ(hole.IdfHoleType, htIdfMounting);
    EXPECT_EQ(hole.Rad, 0.5);
    EXPECT_EQ(shapes[2]->GetRecord(0)->Element, etCircle); // the shape keeps its circle

    TBoardOutlineObjectList plated;
    // The same shapes run again give one via hole from the same circle. psPTH sets Plated, and
    // htVIA maps to htIdfVia.
    TIdfFile::AddDrilledHoleCirclesToList(shapes, htVIA, psPTH, plated);
    EXPECT_EQ(plated.ListName, "ViaHoles");
    EXPECT_TRUE(plated.GetRecord(0)->Plated);
    EXPECT_EQ(plated.GetRecord(0)->IdfHoleType, htIdfVia);
}

TEST(IdfHoleLists, SectionsAsShapesAndTheBoardOutlineAsAList) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadFixture(idf, "writer3.emn", "writer3.emp"));
    TOutlineLists shapes(true);
    // The board outline splits into three closed shapes, with the round cut-out kept as one circle
    // record.
    ASSERT_TRUE(idf.SectionToLists(*idf.FindFirstSection(stBOARD_OUTLINE), 1e-5, shapes));
    ASSERT_EQ(shapes.Count(), 3); // the board, the round cut-out, the slot
    EXPECT_TRUE(shapes[0]->Closed && shapes[1]->Closed && shapes[2]->Closed);
    EXPECT_EQ(shapes[1]->GetRecord(0)->Element, etCircle);
    TSection* empty = nullptr;
    idf.AddSection(empty, stOTHER_OUTLINE, "Empty", utMM);
    // A section with no records returns false and adds nothing to the shapes already there.
    EXPECT_FALSE(idf.SectionToLists(*empty, 1e-5, shapes));
    EXPECT_EQ(shapes.Count(), 3);

    TBoardOutlineObjectList board;
    // With false the board outline is read: seven records, and a body height of 1.6 from the
    // fixture thickness. With true a panel outline is asked for; the board file has none, so the
    // call returns false and the list stays empty.
    EXPECT_TRUE(idf.IdfBoardOutlineToList(board, false));
    EXPECT_EQ(board.Count(), 7);
    EXPECT_EQ(board.BodyHeight, 1.6);
    TBoardOutlineObjectList noPanel;
    EXPECT_FALSE(idf.IdfBoardOutlineToList(noPanel, true));
    EXPECT_EQ(noPanel.Count(), 0);

    TIdfFile panel;
    panel.SetOutputUnits(utMM);
    // A panel file does hold a panel outline, so asking for it returns true with records.
    ASSERT_TRUE(LoadFixture(panel, "panel3.emn"));
    TBoardOutlineObjectList panelOutline;
    EXPECT_TRUE(panel.IdfBoardOutlineToList(panelOutline, true));
    EXPECT_GT(panelOutline.Count(), 0);
}
