// Outlines of pad and hole shapes given by their sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestServices.h"

TEST(PadShapes, CreateOvalShape) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.CreateOvalShape(0, 0, 10, 4, 0, true);
    ASSERT_EQ(l.Count(), 4);
    const double want[4][6] = {
        {5, 2, -5, 2, 0, 0}, {-5, 2, -5, -2, -5, 0}, {-5, -2, 5, -2, 0, 0}, {5, -2, 5, 2, 5, 0}};
    for (int i = 0; i < 4; ++i) {
        const TOutlineObject& e = *l.GetRecord(i);
        EXPECT_EQ(e.Element, i % 2 ? etArc : etLine) << i;
        EXPECT_NEAR(e.X1, want[i][0], 1e-12) << i;
        EXPECT_NEAR(e.Y1, want[i][1], 1e-12) << i;
        EXPECT_NEAR(e.X2, want[i][2], 1e-12) << i;
        EXPECT_NEAR(e.Y2, want[i][3], 1e-12) << i;
        if (i % 2) {
            EXPECT_NEAR(e.xc, want[i][4], 1e-12) << i;
            EXPECT_EQ(e.Rad, 2) << i;
            EXPECT_FALSE(e.IsCW) << i;
        }
    }
}

TEST(PadShapes, AltiumOvalIsAlwaysLongAlongItsLongerSide) {
    TBoardOutlineObjectList tall, expected;
    tall.SetOwnsObjects(true);
    expected.SetOwnsObjects(true);
    tall.AddAltiumOvalShape(1, 1, 4, 10, 0, true);
    expected.CreateOvalShape(1, 1, 6, 4, 90, true);
    ASSERT_EQ(tall.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(tall.GetRecord(i)->X1, expected.GetRecord(i)->X1, 1e-12) << i;
        EXPECT_NEAR(tall.GetRecord(i)->Y2, expected.GetRecord(i)->Y2, 1e-12) << i;
    }
    EXPECT_NEAR(tall.GetRecord(0)->X1, -1, 1e-12);
    EXPECT_NEAR(tall.GetRecord(0)->Y1, 4, 1e-12);

    // On the bottom side the turn goes the other way (seen from the top),
    // then the shape is mirrored in x about the centre.
    TBoardOutlineObjectList bottom;
    bottom.SetOwnsObjects(true);
    bottom.Top = false;
    bottom.AddAltiumOvalShape(0, 0, 10, 4, 30, true);
    TBoardOutlineObjectList top;
    top.SetOwnsObjects(true);
    top.AddAltiumOvalShape(0, 0, 10, 4, -30, true);
    top.Mirror(true, false, true);
    ASSERT_EQ(bottom.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bottom.GetRecord(i)->X1, top.GetRecord(i)->X1, 1e-9) << i;
        EXPECT_EQ(bottom.GetRecord(i)->IsCW, top.GetRecord(i)->IsCW) << i;
    }

    top.AddAltiumOvalShape(0, 0, 0, 4, 0, true);
    EXPECT_EQ(top.Count(), 4);
}

TEST(PadShapes, AddOvalShapeFromItsPoints) {
    // The oval (0, 0, 10, 4) through its six points.
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddOvalShape(-5, 2, 5, 2, 5, 0, 5, -2, -5, -2, -5, 0, 1e-9);
    ASSERT_EQ(l.Count(), 4);
    const TOutlineObject& left = *l.GetRecord(0);
    EXPECT_EQ(left.Element, etArc);
    EXPECT_NEAR(left.Rad, 2, 1e-12);
    EXPECT_NEAR(left.StartAngle, 90, 1e-9);
    EXPECT_NEAR(left.EndAngle, 270, 1e-9);
    EXPECT_EQ(l.GetRecord(1)->X1, -5);
    EXPECT_EQ(l.GetRecord(1)->X2, 5);
    EXPECT_NEAR(l.GetRecord(2)->StartAngle, 270, 1e-9);
    EXPECT_EQ(l.GetRecord(3)->X2, -5);
}

namespace {

// A slot about (xc, yc) of overall length `length` and radius r, turned by `angle`.
TOutlineObjectPtr Slot(double xc, double yc, double length, double r, double angle) {
    auto s = std::make_shared<TOutlineObject>(etSlot, 0, 0, 0, 0, xc, yc, r, angle, 0, false);
    s->WidthOrHeight = length;
    return s;
}

// The point halfway along an arc, in the arc's own direction.
void ArcMidPoint(const TOutlineObject& a, double& x, double& y) {
    double sweep = a.IsCW ? a.StartAngle - a.EndAngle : a.EndAngle - a.StartAngle;
    while (sweep <= 0)
        sweep += 360;
    const double mid = (a.IsCW ? a.StartAngle - sweep / 2 : a.StartAngle + sweep / 2) * Deg;
    x = a.xc + a.Rad * std::cos(mid);
    y = a.yc + a.Rad * std::sin(mid);
}

} // namespace

TEST(PadShapes, SlotsBecomeOutlinesOfTheirOwnAndTheSourceStays) {
    auto source = NewList();
    source->AddLine(0, 0, 1, 0);
    source->Add(Slot(10, 5, 8, 1, 0));
    source->AddCircle(3, 3, 1);
    source->Add(Slot(-4, 0, 6, 0.5, 90));
    const std::vector<double> before = Coordinates(*source);

    TBoardOutlineObjectList out;
    out.SetOwnsObjects(true);
    out.AddLine(0, 0, 0, 1); // one loop already here
    out.AddSlotsFromListAsShapes(*source);

    EXPECT_EQ(Coordinates(*source), before);
    EXPECT_EQ(source->GetRecord(1)->Element, etSlot);
    ASSERT_EQ(out.Count(), 9);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(out.GetRecord(i)->LoopLabel, i < 5 ? 1 : 2) << i;
    EXPECT_EQ(out.NumLoops, 3);
    ExpectClosedLoop(out, 1, 5);
    ExpectClosedLoop(out, 5, 9);

    // Straight length 8 - 2, half-width 1, left arc about (7, 5).
    const TOutlineObject& top = *out.GetRecord(1);
    EXPECT_EQ(top.Element, etLine);
    EXPECT_NEAR(top.X1, 13, 1e-12);
    EXPECT_NEAR(top.Y1, 6, 1e-12);
    EXPECT_NEAR(top.X2, 7, 1e-12);
    const TOutlineObject& left = *out.GetRecord(2);
    EXPECT_EQ(left.Element, etArc);
    EXPECT_NEAR(left.xc, 7, 1e-12);
    EXPECT_EQ(left.Rad, 1);
    EXPECT_NEAR(left.StartAngle, 90, 1e-9);
    EXPECT_NEAR(left.EndAngle, 270, 1e-9);
    double mx, my;
    ArcMidPoint(left, mx, my);
    EXPECT_NEAR(mx, 6, 1e-9); // bulges outward
    EXPECT_NEAR(my, 5, 1e-9);

    // The second slot stands upright: its first line runs down x = -4.5.
    const TOutlineObject& turned = *out.GetRecord(5);
    EXPECT_NEAR(turned.X1, -4.5, 1e-12);
    EXPECT_NEAR(turned.Y1, 2.5, 1e-12);
    EXPECT_NEAR(turned.X2, -4.5, 1e-12);
    EXPECT_NEAR(turned.Y2, -2.5, 1e-12);
    EXPECT_NEAR(out.GetRecord(6)->StartAngle, 180, 1e-9); // angles follow the turn

    // Scanning its own elements adds each slot once.
    source->AddSlotsFromListAsShapes(*source);
    EXPECT_EQ(source->Count(), 12);
}

TEST(PadShapes, ThermalReliefSectorsLieInTheSpokeGaps) {
    struct Case {
        int spokes, ori;
        double xc, yc;
    };
    const double ri = 1, ro = 2, w = 0.4;
    for (const Case c : {Case{4, 0, 0, 0}, Case{2, 30, 5, -3}, Case{4, 45, 1, 1}}) {
        SCOPED_TRACE(c.spokes * 1000 + c.ori);
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        l.AddPadsRoundThermalShape(c.xc, c.yc, c.ori, ri, ro, w, c.spokes);
        ASSERT_EQ(l.Count(), 4 * c.spokes);
        EXPECT_EQ(l.NumLoops, c.spokes);
        const double gap = 360.0 / c.spokes;
        for (int s = 0; s < c.spokes; ++s) {
            ExpectClosedLoop(l, 4 * s, 4 * s + 4);
            const TOutlineObject& outer = *l.GetRecord(4 * s + 1);
            const TOutlineObject& inner = *l.GetRecord(4 * s + 3);
            EXPECT_EQ(l.GetRecord(4 * s)->LoopLabel, s);
            EXPECT_EQ(outer.Rad, ro);
            EXPECT_FALSE(outer.IsCW);
            EXPECT_EQ(inner.Rad, ri);
            EXPECT_TRUE(inner.IsCW);
            // Each sector's arcs are centred on the pad, halfway between two
            // spokes (the spokes turned by -ori), and every end keeps w / 2
            // off the spoke axes.
            const double mid = (-c.ori + gap / 2 + s * gap) * Deg;
            for (const TOutlineObject* a : {&outer, &inner}) {
                EXPECT_NEAR(a->xc, c.xc, 1e-12);
                EXPECT_NEAR(a->yc, c.yc, 1e-12);
                double mx, my;
                ArcMidPoint(*a, mx, my);
                EXPECT_NEAR(mx, c.xc + a->Rad * std::cos(mid), 1e-9);
                EXPECT_NEAR(my, c.yc + a->Rad * std::sin(mid), 1e-9);
            }
            for (int k = 4 * s; k < 4 * s + 4; ++k) {
                const TOutlineObject& e = *l.GetRecord(k);
                const double ang = std::atan2(e.Y1 - c.yc, e.X1 - c.xc);
                const double r = std::hypot(e.X1 - c.xc, e.Y1 - c.yc);
                // Distance from the nearest spoke axis.
                double off = 1e9;
                for (int j = 0; j < c.spokes; ++j)
                    off = std::min(off, std::fabs(r * std::sin(ang - (-c.ori + j * gap) * Deg)));
                EXPECT_NEAR(off, w / 2, 1e-9) << k;
            }
        }
    }
}

TEST(PadShapes, UnbuildableThermalReliefIsReportedAndAddsNothing) {
    ScopedPrompts prompts;
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    prompts->ExpectShowMessage("Thermal Pad configuration not supported");
    l.AddPadsRoundThermalShape(0, 0, 0, 1, 2, 0.4, 3);
    // Spokes too wide for four gaps, and an outer radius inside the pad.
    prompts->ExpectShowMessage("Thermal Pad configuration not supported");
    l.AddPadsRoundThermalShape(0, 0, 0, 1, 2, 1.5, 4);
    prompts->ExpectShowMessage("Thermal Pad configuration not supported");
    l.AddPadsRoundThermalShape(0, 0, 0, 2, 1, 0.4, 2);
    EXPECT_EQ(l.Count(), 0);
}

namespace {

// A parabola with vertex (1, 1) opening towards +x: y' = x'^2 in its own
// frame, from x' = -2 to x' = 2; behind a line that must stay.
TBoardOutlineObjectListPtr ParabolaList(double axisX = 2, double axisY = 1) {
    auto l = NewList();
    l->AddLine(0, 0, -1, -1);
    auto p = std::make_shared<TOutlineObject>(etLine, 5, 3, 5, -1, 1, 1, 0, axisX, axisY, false);
    p->LayerName = "Mech1";
    l->Add(p);
    return l;
}

} // namespace

TEST(PadShapes, ParabolaBecomesChords) {
    auto l = ParabolaList();
    l->SwParabolaToLines(1, 1);
    ASSERT_EQ(l->Count(), 5);
    EXPECT_EQ(l->GetRecord(0)->X2, -1);
    const double pts[5][2] = {{5, 3}, {2, 2}, {1, 1}, {2, 0}, {5, -1}};
    for (int i = 0; i < 4; ++i) {
        const TOutlineObject& e = *l->GetRecord(i + 1);
        EXPECT_EQ(e.Element, etLine);
        EXPECT_EQ(e.LayerName, "Mech1");
        EXPECT_NEAR(e.X1, pts[i][0], 1e-9) << i;
        EXPECT_NEAR(e.Y1, pts[i][1], 1e-9) << i;
        EXPECT_NEAR(e.X2, pts[i + 1][0], 1e-9) << i;
        EXPECT_NEAR(e.Y2, pts[i + 1][1], 1e-9) << i;
    }

    // A tolerance wider than the span: one line from start to end.
    auto wide = ParabolaList();
    wide->SwParabolaToLines(1, 10);
    ASSERT_EQ(wide->Count(), 2);
    EXPECT_NEAR(wide->GetRecord(1)->X1, 5, 1e-9);
    EXPECT_NEAR(wide->GetRecord(1)->Y1, 3, 1e-9);
    EXPECT_NEAR(wide->GetRecord(1)->X2, 5, 1e-9);
    EXPECT_NEAR(wide->GetRecord(1)->Y2, -1, 1e-9);
}

TEST(PadShapes, ParabolaChordsHaveACeiling) {
    // The span is 4: a tolerance below 4 / 10,000 gives 10,000 chords.
    for (auto [tol, chords] : {std::pair{4e-4, 10000}, std::pair{1e-5, 10000}, std::pair{1e-9, 10000},
                               std::pair{1e-300, 10000}, std::pair{8e-4, 5000}}) {
        SCOPED_TRACE(tol);
        auto l = ParabolaList();
        l->SwParabolaToLines(1, tol);
        ASSERT_EQ(l->Count(), 1 + chords);
        // One chain from the parabola's start to its end.
        EXPECT_NEAR(l->GetRecord(1)->X1, 5, 1e-9);
        EXPECT_NEAR(l->GetRecord(1)->Y1, 3, 1e-9);
        for (int i = 1; i < chords; ++i) {
            ASSERT_NEAR(l->GetRecord(i)->X2, l->GetRecord(i + 1)->X1, 1e-9) << i;
            ASSERT_NEAR(l->GetRecord(i)->Y2, l->GetRecord(i + 1)->Y1, 1e-9) << i;
        }
        EXPECT_NEAR(l->GetRecord(chords)->X2, 5, 1e-9);
        EXPECT_NEAR(l->GetRecord(chords)->Y2, -1, 1e-9);
    }
}

TEST(PadShapes, ParabolaWithoutCurvatureOrToleranceStays) {
    // The start (5, 3) on the axis through the vertex, and zero or negative
    // tolerances.
    struct Case {
        double axisX, axisY, tol;
    };
    for (const Case c : {Case{9, 5, 1}, Case{2, 1, 0}, Case{2, 1, -1}}) {
        auto l = ParabolaList(c.axisX, c.axisY);
        const std::vector<double> before = Coordinates(*l);
        const TOutlineObject* parabola = l->GetRecord(1).get();
        l->SwParabolaToLines(1, c.tol);
        EXPECT_EQ(Coordinates(*l), before) << c.tol;
        EXPECT_EQ(l->GetRecord(1).get(), parabola);
    }
}
