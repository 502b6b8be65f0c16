// Outline list basics: defaults, adders, element moves and loop labels.

#include <gtest/gtest.h>

#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Exceptions.h"

// Pins every default of a freshly built list, so a changed initial value in the list's constructor
// shows up here; note that Top and ExtrudeSingleDir start true and Opacity starts at 1, while
// every other number starts at zero.
TEST(OutlineList, CreateGivesDefaults) {
    TBoardOutlineObjectList l;
    EXPECT_FALSE(l.OwnsObjects());
    EXPECT_EQ(l.Count(), 0);
    EXPECT_TRUE(l.Top);
    EXPECT_TRUE(l.ExtrudeSingleDir);
    EXPECT_FALSE(l.ReverseExtrudeDir);
    EXPECT_EQ(l.Opacity, 1.0);
    EXPECT_EQ(l.OutlineType, otBoardOutline);
    EXPECT_EQ(l.NumLoops, 0);
    EXPECT_EQ(l.Offset, 0);
    EXPECT_EQ(l.BodyHeight, 0);
    EXPECT_EQ(l.Colour, 0);
    EXPECT_FALSE(l.Closed);
    EXPECT_EQ(l.ListName, "");
}

TEST(OutlineList, ElementOutlivesANonOwningList) {
    TOutlineObjectPtr kept;
    {
        TBoardOutlineObjectList l;
        // Elements are held through shared pointers, so even a list that does not own its objects
        // hands out a pointer that keeps the element alive. Once the list is gone, the pointer
        // returned by GetRecord is the only holder left, which is why use_count is 1.
        kept = l.GetRecord(l.AddLine(1, 2, 3, 4));
    }
    EXPECT_EQ(kept->X2, 3);
    EXPECT_EQ(kept.use_count(), 1);
}

TEST(OutlineList, GetRecordOutOfRangeRaisesListError) {
    TBoardOutlineObjectList l;
    l.AddLine(0, 0, 1, 1);
    // GetRecord checks the index on both sides: with one element, 1 and -1 both throw.
    EXPECT_THROW(l.GetRecord(1), EListError);
    EXPECT_THROW(l.GetRecord(-1), EListError);
    try {
        l.GetRecord(5);
    } catch (const EListError& e) {
        // The message quotes the offending index in parentheses, here 5.
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
}

TEST(OutlineList, AddLineAndPoint) {
    TBoardOutlineObjectList l;
    // Each adder returns the new element's index, counting from 0 in order of adding.
    EXPECT_EQ(l.AddLine(1, 2, 3, 4), 0);
    EXPECT_EQ(l.AddPoint0(5, 6), 1);
    // AddPoint0 stores a line whose second end is left at the origin.
    const TOutlineObject& p = *l.GetRecord(1);
    EXPECT_EQ(p.Element, etLine);
    EXPECT_EQ(p.X1, 5);
    EXPECT_EQ(p.Y1, 6);
    EXPECT_EQ(p.X2, 0);
    EXPECT_EQ(p.Y2, 0);
}

TEST(OutlineList, AddArcFullTurnBecomesCircle) {
    struct Case {
        double endAngle;
        bool circle;
    } cases[] = {{360, true}, {359.995, true}, {359.98, false}};
    for (const Case& c : cases) {
        TBoardOutlineObjectList l;
        const int i = l.AddArc(1, 0, -1, 0, 0, 0, 1, 0, c.endAngle);
        const TOutlineObject& o = *l.GetRecord(i);
        EXPECT_EQ(o.Element, c.circle ? etCircle : etArc) << c.endAngle;
        // Unlike AddCircle, which stores a bounding box (see the circle below), a full turn made
        // through AddArc has all four end coordinates zeroed and keeps the passed end angle, such
        // as 359.995, rather than 360.
        if (c.circle) {
            EXPECT_EQ(o.X1, 0);
            EXPECT_EQ(o.Y1, 0);
            EXPECT_EQ(o.X2, 0);
            EXPECT_EQ(o.Y2, 0);
            EXPECT_EQ(o.Rad, 1);
            EXPECT_EQ(o.StartAngle, 0);
            EXPECT_EQ(o.EndAngle, c.endAngle);
        } else {
            EXPECT_EQ(o.X1, 1); // end points kept as passed
            EXPECT_EQ(o.X2, -1);
        }
    }
}

TEST(OutlineList, AddArcDerivesWhatIsMissing) {
    TBoardOutlineObjectList l;
    // Radius and both angles are zero, so they are derived from the ends (1,0) and (0,1) about the
    // origin: radius 1, start 0, end 90. AddArc leaves the arc counter-clockwise.
    const TOutlineObject& a = *l.GetRecord(l.AddArc(1, 0, 0, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(a.Element, etArc);
    EXPECT_EQ(a.Rad, 1);
    EXPECT_EQ(a.StartAngle, 0);
    EXPECT_EQ(a.EndAngle, 90);
    EXPECT_FALSE(a.IsCW);

    // Here the ends are zero while the radius and angles are given, so the ends are computed from
    // the centre (5,5): at 0 degrees this gives (6,5), and at 90 degrees it gives (5,6).
    const TOutlineObject& b = *l.GetRecord(l.AddArc(0, 0, 0, 0, 5, 5, 1, 0, 90));
    EXPECT_DOUBLE_EQ(b.X1, 6);
    EXPECT_DOUBLE_EQ(b.Y1, 5);
    EXPECT_DOUBLE_EQ(b.X2, 5);
    EXPECT_DOUBLE_EQ(b.Y2, 6);

    // Angles recomputed in [0, 360): a quarter below the x axis.
    const TOutlineObject& c = *l.GetRecord(l.AddArc(0, -1, 1, 0, 0, 0, 1, 0, 0));
    // The start (0,-1) lies at -90 degrees, which is stored as 270. This happens even though a
    // radius of 1 was passed, because both angles were zero.
    EXPECT_EQ(c.StartAngle, 270);
    EXPECT_EQ(c.EndAngle, 0);

    // AddArcExt takes the direction as its last argument, and the full-turn rule still applies to
    // it: the circle it makes keeps IsCW.
    const TOutlineObject& d = *l.GetRecord(l.AddArcExt(1, 0, 0, 1, 0, 0, 0, 0, 0, true));
    EXPECT_TRUE(d.IsCW);
    const TOutlineObject& e = *l.GetRecord(l.AddArcExt(1, 0, 0, 1, 0, 0, 1, 0, 360, true));
    EXPECT_EQ(e.Element, etCircle);
    EXPECT_TRUE(e.IsCW);
}

TEST(OutlineList, AddCircleHoleText) {
    TBoardOutlineObjectList l;
    // A radius of zero or below is refused with -1, and nothing is added.
    EXPECT_EQ(l.AddCircle(0, 0, 0), -1);
    EXPECT_EQ(l.AddCircle(0, 0, -1), -1);
    EXPECT_EQ(l.Count(), 0);
    const TOutlineObject& c = *l.GetRecord(l.AddCircle(1, 2, 0.5));
    EXPECT_EQ(c.Element, etCircle);
    // The stored ends form the bounding box, centre minus and plus radius: 1 - 0.5 = 0.5 and 2 +
    // 0.5 = 2.5.
    EXPECT_EQ(c.X1, 0.5);
    EXPECT_EQ(c.Y2, 2.5);
    EXPECT_EQ(c.EndAngle, 360);

    // Unlike AddCircle, AddHole accepts radius 0, as the count of 2 shows. The centre goes to xc
    // and yc, the ends stay zero, and the angles span 0 to 360.
    const TOutlineObject& h = *l.GetRecord(l.AddHole(3, 4, 0, true, htIdfMounting));
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(h.Element, etHole);
    EXPECT_EQ(h.xc, 3);
    EXPECT_EQ(h.Rad, 0);
    EXPECT_EQ(h.X1, 0);
    EXPECT_EQ(h.X2, 0);
    EXPECT_EQ(h.StartAngle, 0);
    EXPECT_EQ(h.EndAngle, 360);
    EXPECT_TRUE(h.Plated);
    EXPECT_EQ(h.IdfHoleType, htIdfMounting);

    // The argument order is x, y, angle (stored in StartAngle), height, font, text (stored in
    // Comment), then the TrueType, bold and italic flags.
    const TOutlineObject& t = *l.GetRecord(l.AddText(1, 2, 45, 0.3, "Arial", "U1", true, false, true));
    EXPECT_EQ(t.Element, etText);
    EXPECT_EQ(t.xc, 1);
    EXPECT_EQ(t.yc, 2);
    EXPECT_EQ(t.StartAngle, 45);
    EXPECT_EQ(t.TextHeight, 0.3);
    EXPECT_EQ(t.FontName, "Arial");
    EXPECT_EQ(t.Comment, "U1");
    EXPECT_TRUE(t.IsTtFont);
    EXPECT_FALSE(t.TextIsBold);
    EXPECT_TRUE(t.TextIsItalic);
}

TEST(OutlineList, AddThenRemoveObjectMovesTheSameElement) {
    TBoardOutlineObjectList from, to;
    from.SetOwnsObjects(true);
    to.SetOwnsObjects(true);
    from.AddLine(0, 0, 1, 0);
    from.AddLine(1, 0, 1, 1);
    TOutlineObjectPtr e = from.GetRecord(0);
    // The element is appended to the destination, removed from the source, and its destination
    // index is returned. The pointer moves rather than being copied, which is why the addresses
    // below match.
    EXPECT_EQ(TBoardOutlineObjectList::AddThenRemoveObject(e, to, from), 0);
    EXPECT_EQ(from.Count(), 1);
    EXPECT_EQ(to.GetRecord(0).get(), e.get());

    // An element the source does not hold is only appended.
    auto loose = std::make_shared<TOutlineObject>(etLine, 5, 5, 6, 6, 0, 0, 0, 0, 0, false);
    // Index 1, because e already sits at index 0 of the destination.
    EXPECT_EQ(TBoardOutlineObjectList::AddThenRemoveObject(loose, to, from), 1);
    EXPECT_EQ(from.Count(), 1);
    EXPECT_EQ(to.Count(), 2);

    // Within one list the element goes to the end, once.
    EXPECT_EQ(TBoardOutlineObjectList::AddThenRemoveObject(e, to, to), 1);
    EXPECT_EQ(to.Count(), 2);
    // e has left slot 0 and been appended, so loose now sits at index 0.
    EXPECT_EQ(to.GetRecord(1).get(), e.get());
}

TEST(OutlineList, LoopLabels) {
    TOutlineLists empty;
    // No assertion here: the call only has to return on an empty collection.
    TBoardOutlineObjectList::AssignLoopLabelsExt(empty);

    TOutlineLists lists;
    for (int i = 0; i < 3; ++i) {
        auto l = std::make_shared<TBoardOutlineObjectList>();
        l->AddLine(0, 0, 1, 1);
        l->AddLine(1, 1, 2, 2);
        // Every element is first labelled 9. AssignLoopLabelsExt then overwrites each label with
        // its list's position in the collection, so the labels become 0, 1 and 2.
        l->AssignLoopLabelForList(9);
        lists.Add(l);
    }
    TBoardOutlineObjectList::AssignLoopLabelsExt(lists);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(lists[i]->GetRecord(j)->LoopLabel, i);

    // Every label goes back to 0 and the list then counts as a single loop.
    lists[2]->SetLoopLabelsToZero();
    EXPECT_EQ(lists[2]->NumLoops, 1);
    EXPECT_EQ(lists[2]->GetRecord(1)->LoopLabel, 0);
}

TEST(OutlineList, AddOffsetToList) {
    TBoardOutlineObjectList l;
    l.AddLine(0, 0, 1, 1);
    l.AddCircle(2, 2, 1);
    // Every element is shifted. For the line, Y2 becomes 1 - 10 = -9. For the circle, the centre x
    // becomes 2 + 10 = 12, and the bounding box Y1 becomes 1 - 10 = -9.
    l.AddOffsetToList(10, -10);
    EXPECT_EQ(l.GetRecord(0)->X1, 10);
    EXPECT_EQ(l.GetRecord(0)->Y2, -9);
    EXPECT_EQ(l.GetRecord(1)->xc, 12);
    EXPECT_EQ(l.GetRecord(1)->Y1, -9);
}
