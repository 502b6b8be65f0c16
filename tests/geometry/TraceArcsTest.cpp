// Tangent arcs in place of the six chords of a routed trace's 45-degree corner.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/geometry/OutlineTestShapes.h"

namespace {

constexpr double Long = 1e6;
constexpr double R = 20000;

struct TCorner {
    double xc, yc; // centre of the chords' circle
    double qx, qy; // where the second segment starts
};

// A closed trace outline: a segment at 0 degrees ending at the origin, six
// chords of the circle of radius R tangent to it there, a segment at +45
// degrees (a left turn) or -45 degrees (a right turn, the mirror image) and a
// closing line back to the first segment's start.
TCorner AddTraceCorner(TBoardOutlineObjectList& l, bool rightTurn, bool closed = true) {
    const double s = rightTurn ? -1 : 1;
    TCorner c{0, s * R, 0, 0};
    l.AddLine(-Long, 0, 0, 0);
    double px = 0, py = 0;
    for (int k = 1; k <= 6; ++k) {
        const double a = (-90 + 7.5 * k) * Deg; // along the circle from the tangent point
        const double x = R * std::cos(a), y = s * (R + R * std::sin(a));
        l.AddLine(px, py, x, y);
        px = x;
        py = y;
    }
    c.qx = px;
    c.qy = py;
    const double ex = px + Long * std::cos(45 * Deg), ey = py + s * Long * std::sin(45 * Deg);
    l.AddLine(px, py, ex, ey);
    if (closed) l.AddLine(ex, ey, -Long, 0);
    return c;
}

int CountKind(const TBoardOutlineObjectList& l, TElementType kind) {
    int n = 0;
    for (const auto& rec : l)
        n += rec->Element == kind;
    return n;
}

const TOutlineObject* FirstArc(const TBoardOutlineObjectList& l) {
    for (const auto& rec : l)
        if (rec->Element == etArc) return rec.get();
    return nullptr;
}

std::vector<double> Snapshot(const TBoardOutlineObjectList& l) {
    std::vector<double> v;
    for (const auto& rec : l)
        v.insert(v.end(), {double(rec->Element), rec->X1, rec->Y1, rec->X2, rec->Y2, rec->xc, rec->yc});
    return v;
}

} // namespace

TEST(TangentArcsForTraces, LeftTurnCornerBecomesOneCounterClockwiseArcOfTheChordsCircle) {
    auto list = NewList();
    const TCorner c = AddTraceCorner(*list, false);
    ASSERT_EQ(list->Count(), 9);
    ASSERT_TRUE(list->AddTangentArcsFor45DegreeTraces(1));

    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(CountKind(*list, etArc), 1);
    const TOutlineObject* arc = FirstArc(*list);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->xc, c.xc, 1e-6);
    EXPECT_NEAR(arc->yc, c.yc, 1e-6);
    EXPECT_NEAR(arc->Rad, R, 1e-6);
    EXPECT_FALSE(arc->IsCW);
    EXPECT_NEAR(arc->X1, 0, 1e-9);
    EXPECT_NEAR(arc->Y1, 0, 1e-9);
    EXPECT_NEAR(arc->X2, c.qx, 1e-9);
    EXPECT_NEAR(arc->Y2, c.qy, 1e-9);
    EXPECT_NEAR(arc->StartAngle, 270, 1e-6);
    EXPECT_NEAR(arc->EndAngle, 315, 1e-6);
    // The outline is one closed chain again.
    for (int i = 0; i < list->Count(); ++i) {
        const auto& a = list->GetRecord(i);
        const auto& b = list->GetRecord((i + 1) % list->Count());
        EXPECT_NEAR(a->X2, b->X1, 1e-6) << i;
        EXPECT_NEAR(a->Y2, b->Y1, 1e-6) << i;
    }
}

TEST(TangentArcsForTraces, RightTurnCornerGivesAClockwiseArcTheShortWay) {
    auto list = NewList();
    const TCorner c = AddTraceCorner(*list, true);
    ASSERT_TRUE(list->AddTangentArcsFor45DegreeTraces(1));
    const TOutlineObject* arc = FirstArc(*list);
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(arc->IsCW);
    EXPECT_NEAR(arc->xc, c.xc, 1e-6);
    EXPECT_NEAR(arc->yc, c.yc, 1e-6);
    EXPECT_NEAR(arc->X2, c.qx, 1e-9);
    EXPECT_NEAR(arc->Y2, c.qy, 1e-9);
    // Clockwise from 90 degrees down to 45: a sweep of 45, not 315.
    EXPECT_NEAR(arc->StartAngle, 90, 1e-6);
    EXPECT_NEAR(arc->EndAngle, 45, 1e-6);
    TOutlineLists chords;
    TOutlineObject copy;
    copy.AsssignFromObject(*arc);
    ASSERT_GE(copy.ArcObjectToListInObjectList(1, 5, chords), 0);
    EXPECT_EQ(chords[0]->Count(), 9);
}

TEST(TangentArcsForTraces, NothingChangesWhenTheCornerOrTheListDoesNotQualify) {
    // Seven elements.
    auto seven = NewList();
    AddRegularPolygon(*seven, 7, 0, 0, Long);
    const auto before7 = Snapshot(*seven);
    EXPECT_FALSE(seven->AddTangentArcsFor45DegreeTraces(1));
    EXPECT_EQ(Snapshot(*seven), before7);

    // An open trace: the corner is found, but the re-chaining cannot close.
    auto open = NewList();
    AddTraceCorner(*open, false, false);
    const auto beforeOpen = Snapshot(*open);
    EXPECT_FALSE(open->AddTangentArcsFor45DegreeTraces(1));
    EXPECT_EQ(Snapshot(*open), beforeOpen);

    // Segments too short for a trace corner: closed outline kept as lines.
    auto shortSegments = NewList();
    AddTraceCorner(*shortSegments, false);
    shortSegments->ApplyFactor(0.1);
    EXPECT_TRUE(shortSegments->AddTangentArcsFor45DegreeTraces(1));
    EXPECT_EQ(CountKind(*shortSegments, etArc), 0);
    EXPECT_EQ(shortSegments->Count(), 9);

    // Chords that are not on one circle.
    auto bent = NewList();
    AddTraceCorner(*bent, false);
    bent->GetRecord(4)->X2 += 500;
    bent->GetRecord(5)->X1 += 500;
    EXPECT_TRUE(bent->AddTangentArcsFor45DegreeTraces(1));
    EXPECT_EQ(CountKind(*bent, etArc), 0);
}

TEST(TangentArcsForTraces, CornerAcrossTheStartOfTheList) {
    TBoardOutlineObjectList built;
    built.SetOwnsObjects(true);
    AddTraceCorner(built, false);
    // The second segment and the closing line first: the first segment is
    // then element Count - 7 and its chords the last six elements.
    auto list = NewList();
    for (int k : {7, 8, 0, 1, 2, 3, 4, 5, 6})
        list->AddFromRecord(*built.GetRecord(k));
    ASSERT_TRUE(list->AddTangentArcsFor45DegreeTraces(1));
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(CountKind(*list, etArc), 1);
}
