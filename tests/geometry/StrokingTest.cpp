// Arc to chords, list stroking and the oval polygon.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Degrees are converted to radians with this constant in the helpers below.
constexpr double Pi = 3.141592653589793;

std::shared_ptr<TOutlineObject> MakeArc(double xc, double yc, double r, double a1, double a2,
                                        bool cw = false) {
    // The endpoints are placed on the circle at the two angles. For example, (0, 0, 1, 0, 90)
    // gives (1, 0) to (0, 1).
    const double s = a1 * Pi / 180, e = a2 * Pi / 180;
    return std::make_shared<TOutlineObject>(etArc, xc + r * std::cos(s), yc + r * std::sin(s),
                                            xc + r * std::cos(e), yc + r * std::sin(e), xc, yc, r, a1, a2,
                                            cw);
}

std::shared_ptr<TOutlineObject> MakeCircleLike(TElementType kind, double xc, double yc, double r) {
    // Circle-like records carry zeroed endpoints and angles from 0 to 360. The tests expect the
    // chords to start at angle 0 whatever the endpoints hold.
    return std::make_shared<TOutlineObject>(kind, 0, 0, 0, 0, xc, yc, r, 0, 360, false);
}

void ExpectAllEndsOnRadius(const TBoardOutlineObjectList& list, double xc, double yc, double r,
                           double tol = 1e-9) {
    for (const auto& rec : list) {
        // Both ends of every record must lie on the given radius about the centre.
        EXPECT_NEAR(std::hypot(rec->X1 - xc, rec->Y1 - yc), r, tol);
        EXPECT_NEAR(std::hypot(rec->X2 - xc, rec->Y2 - yc), r, tol);
    }
}

} // namespace

// ---- arc to chords ----

struct ChordCase {
    const char* name;
    double startAngle, endAngle; // degrees, counter-clockwise, radius 1 about the origin
    // sweep is the step between chord ends, in degrees. chords is the number of chords expected
    // from the call.
    double sweep;
    int chords;
};

TEST(ArcToChords, ChordCountsFollowTheSweep) {
    // When the sweep does not divide the arc, the table expects a leftover of more than one degree
    // to get a closing chord of its own, and a smaller leftover to go into the last chord. For
    // example, 6.1 degrees is 5 + 1.1, two chords, while 5.9 gives one. The arc from 200 to 20
    // wraps round through 0 and spans 180 degrees, so it gives 6 chords of 30.
    const ChordCase cases[] = {
        {"quarter, sweep 5", 0, 90, 5, 18},
        {"quarter from 30, sweep 5", 30, 120, 5, 18},
        {"6.5 degrees", 0, 6.5, 5, 2},
        {"5.8 degrees", 0, 5.8, 5, 1},
        {"half, sweep 30", 200, 20, 30, 6},
        {"quarter, sweep 10", 0, 90, 10, 9},
        {"a step and a bit more than a degree", 10, 16.1, 5, 2},
        {"a step and a bit less than a degree", 10, 15.9, 5, 1},
        {"two steps and a bit", 0, 11.5, 5, 3},
        // At most 10,000 chords: a finer sweep is taken as 90 / 10,000.
        {"quarter, sweep 0.001", 0, 90, 0.001, 9889},
        {"quarter, sweep 1e-12", 0, 90, 1e-12, 9889},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto arc = MakeArc(0, 0, 1, c.startAngle, c.endAngle);
        const double x1 = arc->X1, y1 = arc->Y1, x2 = arc->X2, y2 = arc->Y2;
        TOutlineLists lists;
        // The return value is the index of the appended chord list, which is 0 when the list of
        // lists starts empty.
        ASSERT_EQ(arc->ArcObjectToListInObjectList(1e-5, c.sweep, lists), 0);
        const auto& chords = *lists[0];
        EXPECT_EQ(chords.Count(), c.chords);
        EXPECT_TRUE(chords.ContainsLinesOnly());
        // The chords run from the arc's start to its end along the circle.
        EXPECT_NEAR(chords.GetRecord(0)->X1, x1, 1e-9);
        EXPECT_NEAR(chords.GetRecord(0)->Y1, y1, 1e-9);
        EXPECT_NEAR(chords.GetRecord(chords.Count() - 1)->X2, x2, 1e-9);
        EXPECT_NEAR(chords.GetRecord(chords.Count() - 1)->Y2, y2, 1e-9);
        for (int i = 0; i + 1 < chords.Count(); ++i) {
            // Neighbouring chords must share exactly the same point, not just a nearby one.
            EXPECT_DOUBLE_EQ(chords.GetRecord(i)->X2, chords.GetRecord(i + 1)->X1);
            EXPECT_DOUBLE_EQ(chords.GetRecord(i)->Y2, chords.GetRecord(i + 1)->Y1);
        }
        ExpectAllEndsOnRadius(chords, 0, 0, 1);
        // The element is back where it was.
        EXPECT_NEAR(arc->X1, x1, 1e-9);
        EXPECT_NEAR(arc->Y1, y1, 1e-9);
        EXPECT_NEAR(arc->X2, x2, 1e-9);
        EXPECT_NEAR(arc->Y2, y2, 1e-9);
        // The direction flag is also unchanged after the call.
        EXPECT_FALSE(arc->IsCW);
    }
}

TEST(ArcToChords, QuarterArcHasSeventeenFiveDegreeChordsAndAClosingChord) {
    auto arc = MakeArc(0, 0, 1, 0, 90);
    TOutlineLists lists;
    ASSERT_EQ(arc->ArcObjectToListInObjectList(1e-5, 5, lists), 0);
    const auto& chords = *lists[0];
    ASSERT_EQ(chords.Count(), 18);
    const auto& last = chords.GetRecord(17);
    // The last chord runs from the 85 degree point to the arc's end at (0, 1).
    EXPECT_NEAR(last->X1, std::cos(85 * Pi / 180), 1e-12);
    EXPECT_NEAR(last->Y1, std::sin(85 * Pi / 180), 1e-12);
    EXPECT_NEAR(last->X2, 0, 1e-12);
    EXPECT_NEAR(last->Y2, 1, 1e-12);
}

TEST(ArcToChords, CirclesGoAllTheWayRoundFromAngleZero) {
    for (TElementType kind : {etCircle, etHole, etCircularPad}) {
        for (auto [sweep, count] : {std::pair{5.0, 72}, std::pair{10.0, 36}}) {
            auto circle = MakeCircleLike(kind, 3, 4, 1);
            TOutlineLists lists;
            ASSERT_EQ(circle->ArcObjectToListInObjectList(1e-5, sweep, lists), 0);
            const auto& chords = *lists[0];
            // A full turn gives 360 / 5 = 72 or 360 / 10 = 36 chords, for each of the three
            // circle-like kinds.
            EXPECT_EQ(chords.Count(), count) << kind << " sweep " << sweep;
            ExpectClosedChainOfLines(chords, 1e-9);
            // The loop starts and ends at angle 0, at (3 + 1, 4) = (4, 4).
            EXPECT_DOUBLE_EQ(chords.GetRecord(0)->X1, 4);
            EXPECT_DOUBLE_EQ(chords.GetRecord(0)->Y1, 4);
            EXPECT_DOUBLE_EQ(chords.GetRecord(count - 1)->X2, 4);
            EXPECT_DOUBLE_EQ(chords.GetRecord(count - 1)->Y2, 4);
            ExpectAllEndsOnRadius(chords, 3, 4, 1);
        }
    }
}

TEST(ArcToChords, WidthWidensTheRadiusAndChordsCarryTheElementsAttributes) {
    auto circle = MakeCircleLike(etCircle, 0, 0, 1);
    circle->WidthOrHeight = 0.2;
    circle->LayerName = "TOP";
    circle->NetName = "GND";
    circle->Comment = "not copied";
    TOutlineLists lists;
    ASSERT_EQ(circle->ArcObjectToListInObjectList(1e-5, 5, lists), 0);
    const auto& chords = *lists[0];
    // The element's net name becomes the list's net name, and the list owns its chords.
    EXPECT_EQ(chords.ListNetName, "GND");
    EXPECT_TRUE(chords.OwnsObjects());
    // The width adds half of itself to the radius: 1 + 0.2 / 2 = 1.1.
    ExpectAllEndsOnRadius(chords, 0, 0, 1.1);
    for (const auto& chord : chords) {
        EXPECT_EQ(chord->LayerName, "TOP");
        EXPECT_EQ(chord->NetName, "GND");
        EXPECT_DOUBLE_EQ(chord->WidthOrHeight, 0.2);
        // The chords take the layer, net and width of the element, but not its comment.
        EXPECT_EQ(chord->Comment, "");
    }
}

TEST(ArcToChords, ClockwiseArcIsStrokedFromItsEndAndLeftReversed) {
    // Clockwise from 90 degrees down to 0: the same points as the
    // counter-clockwise quarter from 0 to 90.
    auto arc = MakeArc(0, 0, 1, 90, 0, true);
    TOutlineLists lists;
    ASSERT_EQ(arc->ArcObjectToListInObjectList(1e-5, 5, lists), 0);
    const auto& chords = *lists[0];
    EXPECT_EQ(chords.Count(), 18);
    // Stroking starts from the arc's end point (1, 0) and finishes at (0, 1), so the chords run
    // counter-clockwise.
    EXPECT_NEAR(chords.GetRecord(0)->X1, 1, 1e-12);
    EXPECT_NEAR(chords.GetRecord(0)->Y1, 0, 1e-12);
    EXPECT_NEAR(chords.GetRecord(17)->X2, 0, 1e-12);
    EXPECT_NEAR(chords.GetRecord(17)->Y2, 1, 1e-12);
    // Afterwards the record is counter-clockwise, with its start at (1, 0) and its end at (0, 1),
    // so its points are swapped.
    EXPECT_FALSE(arc->IsCW);
    EXPECT_NEAR(arc->X1, 1, 1e-12);
    EXPECT_NEAR(arc->Y2, 1, 1e-12);
}

TEST(ArcToChords, ShortClosingChordMergesIntoTheLastChord) {
    // The closing chord from 85 to 90 degrees is about 0.087 long; with a
    // tolerance of 0.05 it is merged into the chord before it.
    auto arc = MakeArc(0, 0, 1, 0, 90);
    TOutlineLists lists;
    ASSERT_EQ(arc->ArcObjectToListInObjectList(0.05, 5, lists), 0);
    const auto& chords = *lists[0];
    // The merged last chord runs from the 80 degree point straight to (0, 1).
    ASSERT_EQ(chords.Count(), 17);
    EXPECT_NEAR(chords.GetRecord(16)->X1, std::cos(80 * Pi / 180), 1e-12);
    EXPECT_NEAR(chords.GetRecord(16)->X2, 0, 1e-12);
    EXPECT_NEAR(chords.GetRecord(16)->Y2, 1, 1e-12);
}

TEST(ArcToChords, NothingIsAppendedWithoutAChord) {
    TOutlineLists lists;
    lists.Add(NewList());
    // An arc whose start and end coincide.
    auto closedArc = std::make_shared<TOutlineObject>(etArc, 1, 0, 1, 0, 0, 0, 1, 0, 0, false);
    // An arc whose start and end coincide gives -1 and no list.
    EXPECT_EQ(closedArc->ArcObjectToListInObjectList(1e-5, 5, lists), -1);
    // A sweep that is not positive is refused instead of looping for ever.
    auto arc = MakeArc(0, 0, 1, 0, 90);
    EXPECT_EQ(arc->ArcObjectToListInObjectList(1e-5, 0, lists), -1);
    EXPECT_EQ(arc->ArcObjectToListInObjectList(1e-5, -5, lists), -1);
    // None of the three refused calls appended a list.
    EXPECT_EQ(lists.Count(), 1);
    // The refused sweeps also left the arc's end angle as it was.
    EXPECT_DOUBLE_EQ(arc->EndAngle, 90);
}

TEST(ArcToChords, ChordListIsAppendedAfterWhatTheListHeld) {
    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    auto arc = MakeArc(0, 0, 1, 0, 90);
    // The new list's index follows the two lists that were already there.
    EXPECT_EQ(arc->ArcObjectToListInObjectList(1e-5, 5, lists), 2);
    EXPECT_EQ(lists.Count(), 3);
}

// ---- list stroking ----

TEST(StrokeArcs, ListOfLinesIsLeftAsItIs) {
    TBoardOutlineObjectList square;
    square.SetOwnsObjects(true);
    square.AddLine(0, 0, 10, 0);
    square.AddLine(0, 10, 10, 10); // out of order and direction: not re-chained
    square.AddLine(10, 0, 10, 10);
    square.AddLine(0, 10, 0, 0);
    square.GetRecord(1)->LoopLabel = 7;
    // The raw pointer is kept so the test can check that the same record object is still in place
    // after the call.
    const auto* second = square.GetRecord(1).get();
    EXPECT_TRUE(square.StrokeArcs(1e-5));
    ASSERT_EQ(square.Count(), 4);
    // A list of lines only is not rebuilt: the same objects stay in the same order, with their
    // coordinates and loop labels.
    EXPECT_EQ(square.GetRecord(1).get(), second);
    EXPECT_DOUBLE_EQ(square.GetRecord(1)->X1, 0);
    EXPECT_EQ(square.GetRecord(1)->LoopLabel, 7);
}

TEST(StrokeArcs, CircleBecomesOneLoopOfSeventyTwoChords) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    list.ListName = "Board";
    list.AddCircle(5, 6, 10);
    ASSERT_TRUE(list.StrokeArcs(1e-5));
    ASSERT_EQ(list.Count(), 72);
    ExpectClosedChainOfLines(list, 1e-9);
    // The 72 chords of the circle of radius 10 about (5, 6) start and end at (15, 6).
    EXPECT_DOUBLE_EQ(list.GetRecord(0)->X1, 15);
    EXPECT_DOUBLE_EQ(list.GetRecord(0)->Y1, 6);
    EXPECT_DOUBLE_EQ(list.GetRecord(71)->X2, 15);
    EXPECT_DOUBLE_EQ(list.GetRecord(71)->Y2, 6);
    for (const auto& rec : list)
        EXPECT_EQ(rec->LoopLabel, 0);
    // The single loop gets label 0, and the list keeps its name.
    EXPECT_EQ(list.NumLoops, 1);
    EXPECT_EQ(list.ListName, "Board");
}

TEST(StrokeArcs, HoleOnItsRadiusAndWideCircleOnRadiusPlusHalfWidth) {
    TBoardOutlineObjectList holes;
    holes.SetOwnsObjects(true);
    holes.AddHole(0, 0, 0.5, true, htIdfPin);
    ASSERT_TRUE(holes.StrokeArcs(1e-5));
    EXPECT_EQ(holes.Count(), 72);
    // The hole's chords lie on its own radius of 0.5.
    ExpectAllEndsOnRadius(holes, 0, 0, 0.5);

    TBoardOutlineObjectList wide;
    wide.SetOwnsObjects(true);
    wide.AddCircle(0, 0, 3);
    wide.GetRecord(0)->WidthOrHeight = 2;
    ASSERT_TRUE(wide.StrokeArcs(1e-5));
    // A width of 2 moves the chords onto radius 3 + 2 / 2 = 4.
    ExpectAllEndsOnRadius(wide, 0, 0, 4);
}

TEST(StrokeArcs, SlotWithAClockwiseArcChainsIntoOneLoop) {
    // Two straight sides and two half circles; the right-hand one is given
    // clockwise, from its top down to its bottom.
    TBoardOutlineObjectList slot;
    slot.SetOwnsObjects(true);
    slot.AddLine(0, -1, 4, -1);
    // This clockwise arc runs from (4, 1) down to (4, -1), against the direction of the bottom
    // line that ends at (4, -1).
    slot.Add(MakeArc(4, 0, 1, 90, 270, true));
    slot.AddLine(4, 1, 0, 1);
    slot.Add(MakeArc(0, 0, 1, 90, 270));
    // Each half circle gives 180 / 5 = 36 chords. Despite the arc given the wrong way, the result
    // is expected to be one closed chain with label 0.
    ASSERT_TRUE(slot.StrokeArcs(1e-5));
    EXPECT_EQ(slot.Count(), 2 + 36 + 36);
    ExpectClosedChainOfLines(slot, 1e-9);
    for (const auto& rec : slot)
        EXPECT_EQ(rec->LoopLabel, 0);
}

TEST(StrokeArcs, EmptyListFailsAndBatchGoesOnAfterAFailure) {
    TBoardOutlineObjectList empty;
    EXPECT_FALSE(empty.StrokeArcs(1e-5));

    TOutlineLists lists;
    for (int i = 0; i < 3; ++i)
        lists.Add(NewList());
    lists[0]->AddCircle(0, 0, 1);
    lists[2]->AddCircle(5, 5, 2);
    // The empty middle list makes the batch return false, but the lists after it are still
    // stroked.
    EXPECT_FALSE(TBoardOutlineObjectList::StrokeObjectLists(lists, 1e-5));
    EXPECT_EQ(lists[0]->Count(), 72);
    EXPECT_EQ(lists[1]->Count(), 0);
    EXPECT_EQ(lists[2]->Count(), 72);

    TOutlineLists none;
    // An empty batch has nothing to fail and returns true.
    EXPECT_TRUE(TBoardOutlineObjectList::StrokeObjectLists(none, 1e-5));
}

TEST(StrokeArcs, SeparateCirclesBecomeSeparateLoops) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    list.AddCircle(0, 0, 1);
    list.AddHole(10, 0, 1, false, htIdfTooling);
    ASSERT_TRUE(list.StrokeArcs(1e-5));
    // Each circle gives 72 chords, and each keeps its own loop label: 0 for the first, 1 for the
    // second.
    ASSERT_EQ(list.Count(), 144);
    EXPECT_EQ(list.GetRecord(0)->LoopLabel, 0);
    EXPECT_EQ(list.GetRecord(71)->LoopLabel, 0);
    EXPECT_EQ(list.GetRecord(72)->LoopLabel, 1);
    EXPECT_EQ(list.GetRecord(143)->LoopLabel, 1);
    EXPECT_EQ(list.NumLoops, 2);
}

TEST(StrokeArcs, FailureLeavesTheSourceElementsAsTheyWere) {
    // An open clockwise arc and a circle-like pad with odd angles: the chords
    // of the arc cannot close, so nothing may change.
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    // An open clockwise quarter arc. Its chords cannot form a closed loop.
    list.Add(MakeArc(0, 0, 1, 90, 0, true));
    const double x1 = list.GetRecord(0)->X1, y1 = list.GetRecord(0)->Y1;
    EXPECT_FALSE(list.StrokeArcs(1e-5));
    ASSERT_EQ(list.Count(), 1);
    const auto& arc = list.GetRecord(0);
    EXPECT_EQ(arc->Element, etArc);
    EXPECT_TRUE(arc->IsCW);
    EXPECT_DOUBLE_EQ(arc->X1, x1);
    EXPECT_DOUBLE_EQ(arc->Y1, y1);
    // The angles and direction flag are also unchanged after the failed call.
    EXPECT_DOUBLE_EQ(arc->StartAngle, 90);
    EXPECT_DOUBLE_EQ(arc->EndAngle, 0);

    TBoardOutlineObjectList circles;
    circles.SetOwnsObjects(true);
    circles.AddCircle(0, 0, 1);
    // A sweep of 0 is refused, and the circle stays a circle.
    EXPECT_FALSE(circles.StrokeArcsWithSweepAngle(1e-5, 0));
    EXPECT_EQ(circles.Count(), 1);
    EXPECT_EQ(circles.GetRecord(0)->Element, etCircle);
}

TEST(StrokeArcs, OvalContributesItsPolygonAndTextFormsALoopOfItsOwn) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    auto oval = std::make_shared<TOutlineObject>(etOval, 0, 0, 0, 0, 0, 0, 2, 0, 0, false);
    oval->WidthOrHeight = 4;
    list.Add(oval);
    list.AddText(10, 10, 0, 1, "Arial", "U1", true, false, false);
    ASSERT_TRUE(list.StrokeArcs(1e-5));
    // The oval gives two straight edges and 18 chords for each end. The text element is kept as it
    // is, after them.
    ASSERT_EQ(list.Count(), 2 + 18 + 18 + 1);
    EXPECT_EQ(list.GetRecord(list.Count() - 1)->Element, etText);
    // The text forms a second loop with label 1 after the oval's loop 0.
    EXPECT_EQ(list.GetRecord(list.Count() - 1)->LoopLabel, 1);
    EXPECT_EQ(list.GetRecord(0)->LoopLabel, 0);
    EXPECT_EQ(list.NumLoops, 2);
}

// ---- the oval polygon ----

TEST(OvalPolygon, StraightEdgesAndEndArcsOfTheOval) {
    // With centre (1, 2), a radius field of 2 and WidthOrHeight 4, the oval spans x from -1 to 3
    // and y from 1 to 3. Its end circles have radius 1, and its straight edges are 4 - 2 = 2 long.
    auto oval = std::make_shared<TOutlineObject>(etOval, 0, 0, 0, 0, 1, 2, 2, 0, 0, false);
    oval->WidthOrHeight = 4;
    oval->NetName = "N1";
    oval->LayerName = "TOP";
    TOutlineLists lists;
    ASSERT_TRUE(oval->ElementToPolygon(1e-5, lists));
    ASSERT_EQ(lists.Count(), 1);
    const auto& polygon = *lists[0];
    // The polygon list takes a fixed name, the element's net name as its net name, and the
    // element's layer.
    EXPECT_EQ(polygon.ListName, "Oval_Pad");
    EXPECT_EQ(polygon.ListNetName, "N1");
    EXPECT_EQ(polygon.LayerName, "TOP");
    ASSERT_EQ(polygon.Count(), 2 + 18 + 18);
    ExpectClosedChainOfLines(polygon, 1e-9);
    int straight = 0;
    double xl = 1e9, xh = -1e9, yl = 1e9, yh = -1e9;
    for (const auto& rec : polygon) {
        // Only the two straight edges are exactly 2 long. Every chord of the end arcs is shorter.
        if (std::fabs(rec->CalcLineLength() - 2) < 1e-12) ++straight;
        xl = std::min(xl, rec->X1);
        xh = std::max(xh, rec->X1);
        yl = std::min(yl, rec->Y1);
        yh = std::max(yh, rec->Y1);
    }
    EXPECT_EQ(straight, 2);
    EXPECT_NEAR(xl, -1, 1e-12);
    EXPECT_NEAR(xh, 3, 1e-12);
    EXPECT_NEAR(yl, 1, 1e-12);
    EXPECT_NEAR(yh, 3, 1e-12);
}

TEST(OvalPolygon, RotationTurnsTheAppendedOvalOnly) {
    // A value of 90 in the angle field turns the oval so that its long side runs along y.
    auto turned = std::make_shared<TOutlineObject>(etOval, 0, 0, 0, 0, 0, 0, 2, 90, 0, false);
    turned->WidthOrHeight = 4;
    TOutlineLists lists;
    auto before = NewList();
    before->AddLine(5, 0, 6, 0);
    lists.Add(before);
    ASSERT_TRUE(turned->OvalToPolygon(1e-5, lists));
    ASSERT_EQ(lists.Count(), 2);
    // The list that was there before the call keeps its line.
    EXPECT_DOUBLE_EQ(lists[0]->GetRecord(0)->X1, 5);
    EXPECT_DOUBLE_EQ(lists[0]->GetRecord(0)->Y1, 0);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& rec : *lists[1]) {
        minX = std::min(minX, rec->X1);
        maxX = std::max(maxX, rec->X1);
        minY = std::min(minY, rec->Y1);
        maxY = std::max(maxY, rec->Y1);
    }
    EXPECT_NEAR(maxX - minX, 2, 1e-9); // the long side now runs along y
    EXPECT_NEAR(maxY - minY, 4, 1e-9);

    // A turn within 0.1 degrees of 0 is not made.
    auto almost = std::make_shared<TOutlineObject>(etOval, 0, 0, 0, 0, 0, 0, 2, 0.05, 0, false);
    almost->WidthOrHeight = 4;
    TOutlineLists single;
    ASSERT_TRUE(almost->OvalToPolygon(1e-5, single));
    // The first point stays exactly at (1, 1), where even a 0.05 degree turn would have moved it.
    EXPECT_DOUBLE_EQ(single[0]->GetRecord(0)->X1, 1);
    EXPECT_DOUBLE_EQ(single[0]->GetRecord(0)->Y1, 1);
}

TEST(OvalPolygon, TextGivesTrueAndOtherKindsWithoutARoutineGiveFalse) {
    TOutlineLists lists;
    auto text = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, 1, 1, 0, 0, 0, false);
    // Text succeeds without appending anything, while a sphere fails. Neither adds a list.
    EXPECT_TRUE(text->ElementToPolygon(1e-5, lists));
    auto sphere = std::make_shared<TOutlineObject>(etSphere, 0, 0, 0, 0, 1, 1, 1, 0, 0, false);
    EXPECT_FALSE(sphere->ElementToPolygon(1e-5, lists));
    EXPECT_EQ(lists.Count(), 0);
}

// ---- chains that shape building would take as they stand ----

TEST(StrokeArcs, ChordsOfACircleAreTheShapeThatShapeBuildingWouldMake) {
    // The second case checks that a very large radius with a coarse tolerance behaves in the same
    // way.
    for (auto [r, tol] : {std::pair{0.5, 1e-5}, std::pair{2e7, 1000.0}}) {
        auto hole = MakeCircleLike(etHole, 3, -4, r);
        TOutlineLists chordLists;
        ASSERT_EQ(hole->ArcObjectToListInObjectList(tol, 5, chordLists), 0);
        // The chords of the hole already form one closed chain just as they stand.
        EXPECT_TRUE(chordLists[0]->IsOneClosedChainAsItStands(tol));

        // Shape building of the chords, and the stroked hole, element by element.
        TOutlineLists shapes;
        ASSERT_TRUE(chordLists[0]->CreateShapesWithErrorList(tol, shapes));
        TBoardOutlineObjectList built;
        built.SetOwnsObjects(true);
        // The built shapes are gathered into one list so they can be compared element by element
        // with the stroked hole.
        built.MoveObjectsFromLists(shapes);
        TBoardOutlineObjectList stroked;
        stroked.SetOwnsObjects(true);
        stroked.Add(hole);
        ASSERT_TRUE(stroked.StrokeArcs(tol));
        ASSERT_EQ(stroked.Count(), built.Count());
        for (int i = 0; i < built.Count(); ++i) {
            const auto& a = stroked.GetRecord(i);
            const auto& b = built.GetRecord(i);
            // The two must match exactly in coordinates and loop labels, with no tolerance.
            EXPECT_EQ(a->X1, b->X1);
            EXPECT_EQ(a->Y1, b->Y1);
            EXPECT_EQ(a->X2, b->X2);
            EXPECT_EQ(a->Y2, b->Y2);
            EXPECT_EQ(a->LoopLabel, b->LoopLabel);
        }
        EXPECT_EQ(stroked.NumLoops, built.NumLoops);
    }
}

TEST(StrokeArcs, ChainsThatShapeBuildingWouldChange) {
    const auto chain = [](std::initializer_list<std::pair<double, double>> points) {
        auto list = NewList();
        const std::vector<std::pair<double, double>> p(points);
        for (size_t i = 0; i < p.size(); ++i)
            list->AddLine(p[i].first, p[i].second, p[(i + 1) % p.size()].first, p[(i + 1) % p.size()].second);
        return list;
    };
    // A triangle that joins exactly is accepted.
    EXPECT_TRUE(chain({{0, 0}, {10, 0}, {10, 10}})->IsOneClosedChainAsItStands(0));
    // Passing through its start point again: shape building closes early.
    EXPECT_FALSE(
        chain({{0, 0}, {10, 0}, {10, 10}, {0, 0}, {-10, 0}, {-10, -10}})->IsOneClosedChainAsItStands(0));
    // Coming within the tolerance of its start point.
    EXPECT_FALSE(chain({{0, 0}, {10, 0}, {0.5, 0.5}, {0, 10}})->IsOneClosedChainAsItStands(1));
    // The point (0.5, 0.5) lies about 0.71 from the start. It counts as the start at tolerance 1,
    // but not at 0.1.
    EXPECT_TRUE(chain({{0, 0}, {10, 0}, {0.5, 0.5}, {0, 10}})->IsOneClosedChainAsItStands(0.1));
    auto gap = chain({{0, 0}, {10, 0}, {10, 10}});
    // Even a 0.001 gap, well inside the 0.1 tolerance, makes the chain fail, so the joints must
    // match exactly.
    gap->GetRecord(1)->X1 = 10.001;
    EXPECT_FALSE(gap->IsOneClosedChainAsItStands(0.1));
    auto withArc = chain({{0, 0}, {10, 0}, {10, 10}});
    // An arc anywhere in the chain makes it fail.
    withArc->GetRecord(2)->Element = etArc;
    EXPECT_FALSE(withArc->IsOneClosedChainAsItStands(0));
    // A single point gives one line from (0, 0) back to itself, which is not accepted.
    EXPECT_FALSE(chain({{0, 0}})->IsOneClosedChainAsItStands(0));
}
