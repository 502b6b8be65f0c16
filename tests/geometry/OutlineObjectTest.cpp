// The outline element: constructors, property copies, transforms, filters.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/OutlineObject.h"
#include "platform/Exceptions.h"

namespace {

// Radius and both angles are passed as zero, so the constructor derives them from the ends and the
// centre.
TOutlineObject MakeArc(double x1, double y1, double x2, double y2, double xc, double yc, bool cw = false) {
    return TOutlineObject(etArc, x1, y1, x2, y2, xc, yc, 0, 0, 0, cw);
}

} // namespace

// Unlike the main constructor below, the default one leaves both text factors at 0 and picks other
// hole-type and vertical-justification defaults. SwArcDir gives 1 for counter-clockwise and -1 for
// clockwise.
TEST(OutlineObject, DefaultConstructorIsAllZero) {
    TOutlineObject o;
    EXPECT_EQ(o.Element, etLine);
    EXPECT_EQ(o.IdfHoleType, htIdfNONE);
    EXPECT_EQ(o.TextWidthFactor, 0);
    EXPECT_EQ(o.TextHeightFactor, 0);
    EXPECT_EQ(o.TextHorizontalJustification, hjLeft);
    EXPECT_EQ(o.TextVerticleJustification, vjUpper);
    EXPECT_EQ(o.SwArcDir(), 1);
}

TEST(OutlineObject, MainConstructorSetsAttributeDefaults) {
    TOutlineObject o(etLine, 1, 2, 3, 4, 0, 0, 0, 0, 0, true);
    EXPECT_EQ(o.IdfHoleType, htIdfOther);
    EXPECT_EQ(o.TextWidthFactor, 1.0);
    EXPECT_EQ(o.TextHeightFactor, 1.0);
    EXPECT_EQ(o.TextVerticleJustification, vjLower);
    EXPECT_EQ(o.LoopLabel, 0);
    EXPECT_FALSE(o.Plated);
    EXPECT_TRUE(o.IsCW);
    EXPECT_EQ(o.SwArcDir(), -1);
}

TEST(OutlineObject, CircleGetsBoundingBoxAndFullTurn) {
    // For a circle, the passed ends (all 9) and angles (45, 90) are discarded. The ends become the
    // bounding box xc - r, yc - r to xc + r, yc + r, which here is (0.5, 1.5) to (1.5, 2.5), and
    // the angles become 0 to 360.
    TOutlineObject c(etCircle, 9, 9, 9, 9, 1, 2, 0.5, 45, 90, false);
    EXPECT_DOUBLE_EQ(c.X1, 0.5);
    EXPECT_DOUBLE_EQ(c.Y1, 1.5);
    EXPECT_DOUBLE_EQ(c.X2, 1.5);
    EXPECT_DOUBLE_EQ(c.Y2, 2.5);
    EXPECT_EQ(c.StartAngle, 0);
    EXPECT_EQ(c.EndAngle, 360);
}

TEST(OutlineObject, ArcWithoutRadiusAndAnglesDerivesThemInCreationRange) {
    // The radius is the distance 1 to the first end. The end (0,-1) comes out as 270, while the
    // end (1,-1) below stays at -45, and the test pins both values.
    TOutlineObject a = MakeArc(1, 0, 0, -1, 0, 0);
    EXPECT_DOUBLE_EQ(a.Rad, 1);
    EXPECT_DOUBLE_EQ(a.StartAngle, 0);
    EXPECT_DOUBLE_EQ(a.EndAngle, 270);

    TOutlineObject b = MakeArc(1, 0, 1, -1, 0, 0);
    EXPECT_DOUBLE_EQ(b.EndAngle, -45); // not normalised to 315
}

TEST(OutlineObject, ArcWithGivenRadiusOrAngleKeepsThem) {
    // Derivation only happens when the radius and both angles are zero. A given radius of 7 keeps
    // the zero angles, and a given end angle of 33 keeps the zero radius.
    TOutlineObject a(etArc, 1, 0, 0, 1, 0, 0, 7, 0, 0, false);
    EXPECT_EQ(a.Rad, 7);
    EXPECT_EQ(a.StartAngle, 0);
    EXPECT_EQ(a.EndAngle, 0);
    TOutlineObject b(etArc, 1, 0, 0, 1, 0, 0, 0, 0, 33, false);
    EXPECT_EQ(b.Rad, 0);
    EXPECT_EQ(b.EndAngle, 33);
}

TEST(OutlineObject, CreateFromRecordCopiesEverythingButTextHeightFactor) {
    TOutlineObject src(etHole, 0, 0, 0, 0, 3, 4, 0.6, 0, 360, true);
    src.TextHeightFactor = 0.5;
    src.LoopLabel = 3;
    src.IsMountingHole = true;
    src.IsVia = true;
    src.IsKeepout = true;
    src.KeepoutType = "kt";
    src.Comment = "c";
    src.FontName = "f";
    src.LayerName = "TOP";
    src.NetName = "GND";
    src.IdfHoleType = htIdfVia;
    src.Plated = true;
    src.WidthOrHeight = 0.1;
    src.HoleSize = 0.2;
    src.TextHeight = 0.3;
    src.IsTtFont = true;
    src.TextIsBold = true;
    src.TextIsItalic = true;
    src.TextWidthFactor = 0.7;
    src.TextHorizontalJustification = hjRight;
    src.TextVerticleJustification = vjMiddle;
    src.TextIsMirrored = true;
    src.PadDes = "1";
    src.ComponentDes = "U1";
    src.IdxId = "id";
    src.Colour = 0x123456;
    src.UniqueId = "u";

    // The copy is a new object holding every field of the source except TextHeightFactor, which is
    // reset to 1.0 even though the source has 0.5.
    TOutlineObjectPtr c = TOutlineObject::CreateFromRecord(src);
    EXPECT_EQ(c->TextHeightFactor, 1.0);
    EXPECT_EQ(c->Element, etHole);
    EXPECT_EQ(c->xc, 3);
    EXPECT_EQ(c->yc, 4);
    EXPECT_EQ(c->Rad, 0.6);
    EXPECT_EQ(c->LoopLabel, 3);
    EXPECT_TRUE(c->IsCW && c->IsMountingHole && c->IsVia && c->IsKeepout && c->Plated && c->IsTtFont &&
                c->TextIsBold && c->TextIsItalic && c->TextIsMirrored);
    EXPECT_EQ(c->KeepoutType, "kt");
    EXPECT_EQ(c->Comment, "c");
    EXPECT_EQ(c->FontName, "f");
    EXPECT_EQ(c->LayerName, "TOP");
    EXPECT_EQ(c->NetName, "GND");
    EXPECT_EQ(c->IdfHoleType, htIdfVia);
    EXPECT_EQ(c->WidthOrHeight, 0.1);
    EXPECT_EQ(c->HoleSize, 0.2);
    EXPECT_EQ(c->TextHeight, 0.3);
    EXPECT_EQ(c->TextWidthFactor, 0.7);
    EXPECT_EQ(c->TextHorizontalJustification, hjRight);
    EXPECT_EQ(c->TextVerticleJustification, vjMiddle);
    EXPECT_EQ(c->PadDes, "1");
    EXPECT_EQ(c->ComponentDes, "U1");
    EXPECT_EQ(c->IdxId, "id");
    EXPECT_EQ(c->Colour, 0x123456);
    EXPECT_EQ(c->UniqueId, "u");
    EXPECT_NE(c.get(), &src);
}

TEST(OutlineObject, UpdateAndAssignFromObject) {
    TOutlineObject src(etArc, 1, 2, 3, 4, 5, 6, 7, 8, 9, true);
    src.Comment = "from";
    TOutlineObject a(etLine, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    // UpdateFromObject takes the geometry (ends, centre, radius, angles) but not Element, IsCW or
    // Comment. AsssignFromObject, called below, takes those as well.
    a.UpdateFromObject(src);
    EXPECT_EQ(a.Element, etLine);
    EXPECT_FALSE(a.IsCW);
    EXPECT_EQ(a.Comment, "");
    EXPECT_EQ(a.X1, 1);
    EXPECT_EQ(a.EndAngle, 9);
    a.AsssignFromObject(src);
    EXPECT_EQ(a.Element, etArc);
    EXPECT_TRUE(a.IsCW);
    EXPECT_EQ(a.Comment, "from");
}

TEST(OutlineObject, SwapPointsTwiceRestoresEndsButRecomputesAngles) {
    TOutlineObject a(etArc, 1, 0, 1, -1, 0, 0, 0, 0, 0, false);
    EXPECT_DOUBLE_EQ(a.EndAngle, -45);
    // Each swap exchanges the ends, flips IsCW and recomputes the angles. Two swaps therefore
    // restore the ends and the direction, but the end angle of -45 from creation comes back as
    // 315.
    a.SwapPoints();
    EXPECT_EQ(a.X1, 1);
    EXPECT_EQ(a.Y1, -1);
    EXPECT_TRUE(a.IsCW);
    a.SwapPoints();
    EXPECT_EQ(a.X1, 1);
    EXPECT_EQ(a.Y1, 0);
    EXPECT_EQ(a.X2, 1);
    EXPECT_EQ(a.Y2, -1);
    EXPECT_FALSE(a.IsCW);
    EXPECT_DOUBLE_EQ(a.StartAngle, 0);
    EXPECT_DOUBLE_EQ(a.EndAngle, 315);
}

TEST(OutlineObject, ReversePointsRecomputesArcAnglesOnly) {
    TOutlineObject l(etLine, 1, 0, 0, 1, 0, 0, 0, 11, 22, false);
    // For a line the ends swap and IsCW is set, but the angles 11 and 22 are left untouched.
    l.ReversePoints();
    EXPECT_EQ(l.X1, 0);
    EXPECT_EQ(l.Y1, 1);
    EXPECT_TRUE(l.IsCW);
    EXPECT_EQ(l.StartAngle, 11);
    EXPECT_EQ(l.EndAngle, 22);

    TOutlineObject a = MakeArc(1, 1e-7, 0, 1, 0, 0);
    // The start lies 1e-7 off the x axis, inside the 1e-6 tolerance, so after reversal the end
    // angle is exactly 0.
    a.ReversePointsWithTolerance(1e-6);
    EXPECT_EQ(a.StartAngle, 90);
    EXPECT_EQ(a.EndAngle, 0); // snapped to the axis
}

TEST(OutlineObject, MirrorReversesArcsOnlyWhenAsked) {
    TOutlineObject a = MakeArc(1, 0, 0, 1, 0, 0);
    a.StartAngle = 0;
    a.EndAngle = 90;
    // The first flag negates x, the second negates y, and the third reverses arcs. Here x is
    // mirrored with reversal: the ends move to the other side, IsCW turns true, and the preset
    // angles 0 and 90 are not recomputed.
    a.MirrorObject(true, false, true);
    EXPECT_EQ(a.X1, -1);
    EXPECT_EQ(a.Y1, 0);
    EXPECT_EQ(a.X2, 0); // -0
    EXPECT_EQ(a.Y2, 1);
    EXPECT_TRUE(a.IsCW);
    EXPECT_EQ(a.StartAngle, 0);
    EXPECT_EQ(a.EndAngle, 90);

    TOutlineObject b = MakeArc(1, 0, 0, 1, 0, 0);
    // The y axis is mirrored without the reverse flag, so the direction stays counter-clockwise.
    b.MirrorObject(false, true, false);
    EXPECT_EQ(b.Y1, 0);
    EXPECT_EQ(b.Y2, -1);
    EXPECT_FALSE(b.IsCW);

    TOutlineObject c = MakeArc(1, 0, 0, 1, 2, 3);
    // With no axis chosen, the reverse flag alone changes neither the direction nor the centre.
    c.MirrorObject(false, false, true);
    EXPECT_FALSE(c.IsCW);
    EXPECT_EQ(c.xc, 2);
}

TEST(OutlineObject, RotateMovesPointsAndRecomputesArcAngles) {
    TOutlineObject l(etLine, 1, 0, 2, 0, 0, 0, 0, 0, 0, false);
    // The rotation is given in degrees about (0,0). Since cos 90 degrees is not exactly zero in
    // doubles, x is only near 0.
    l.RotateObject(0, 0, 90);
    EXPECT_NEAR(l.X1, 0, 1e-15);
    EXPECT_DOUBLE_EQ(l.Y1, 1);
    EXPECT_NEAR(l.X2, 0, 1e-15);
    EXPECT_DOUBLE_EQ(l.Y2, 2);

    TOutlineObject t(etText, 0, 0, 0, 0, 2, 0, 0, 30, 0, false);
    // The text anchor moves from (2,0) to (0,2), while its own angle of 30 stays as it was.
    t.RotateObject(0, 0, 90);
    EXPECT_NEAR(t.xc, 0, 1e-15);
    EXPECT_DOUBLE_EQ(t.yc, 2);
    EXPECT_EQ(t.StartAngle, 30);

    // A quarter arc about (1, 1) rotated by 90 about the origin: angles are
    // recomputed in [0, 360) and snapped with the tolerance.
    TOutlineObject a(etArc, 2, 1, 1, 2, 1, 1, 1, 0, 90, false);
    // The centre (1,1) goes to (-1,1), the start (2,1) to (-1,2), and the end (1,2) to (-2,1).
    // Seen from the new centre, these ends lie at 90 and 180 degrees, and the radius stays 1.
    a.RotateObjectWithTolerance(0, 0, 90, 1e-9);
    EXPECT_DOUBLE_EQ(a.xc, -1);
    EXPECT_DOUBLE_EQ(a.yc, 1);
    EXPECT_EQ(a.StartAngle, 90);
    EXPECT_EQ(a.EndAngle, 180);
    EXPECT_EQ(a.Rad, 1);

    // Without offset the result is relative to the rotation centre.
    TOutlineObject m(etLine, 3, 2, 3, 2, 0, 0, 0, 0, 0, false);
    // The point (3,2), turned 180 degrees about (2,2), lands on (1,2), which is stored as (-1,0)
    // relative to the centre. The centre (0,0) lands on (4,4), which is stored as (2,2).
    m.RotateObjectWithToleranceExt(2, 2, 180, 0, false);
    EXPECT_DOUBLE_EQ(m.X1, -1);
    EXPECT_NEAR(m.Y1, 0, 1e-15);
    EXPECT_DOUBLE_EQ(m.xc, 2);
    EXPECT_NEAR(m.yc, 2, 1e-15);
}

TEST(OutlineObject, OffsetAndScale) {
    TOutlineObject o(etArc, 1, 2, 3, 4, 5, 6, 7, 10, 20, false);
    o.WidthOrHeight = 1;
    o.HoleSize = 2;
    o.TextHeight = 3;
    o.TextWidthFactor = 0.5;
    // Ends and centre shift alike: 1 + 1 = 2, 4 - 1 = 3, and 5 + 1 = 6.
    o.OffsetObject(1, -1);
    EXPECT_EQ(o.X1, 2);
    EXPECT_EQ(o.Y2, 3);
    EXPECT_EQ(o.xc, 6);
    // Coordinates, radius, WidthOrHeight, HoleSize and TextHeight are doubled. Angles and
    // TextWidthFactor are left as they were.
    o.ScaleObject(2);
    EXPECT_EQ(o.X1, 4);
    EXPECT_EQ(o.Y1, 2);
    EXPECT_EQ(o.xc, 12);
    EXPECT_EQ(o.Rad, 14);
    EXPECT_EQ(o.WidthOrHeight, 2);
    EXPECT_EQ(o.HoleSize, 4);
    EXPECT_EQ(o.TextHeight, 6);
    EXPECT_EQ(o.StartAngle, 10);
    EXPECT_EQ(o.TextWidthFactor, 0.5);
}

TEST(OutlineObject, ScaleObjectExtendedRaisesOverflowAndKeepsUnscaledFields) {
    TOutlineObject o(etLine, 1, 1e300, 3, 4, 0, 0, 0, 0, 0, false);
    // Fields are scaled one at a time. X1 becomes 1e10, but Y1 would become 1e310, beyond the
    // largest double, so EOverflow is thrown there and the object is left partly scaled.
    EXPECT_THROW(o.ScaleObjectExtended(1e10), EOverflow);
    EXPECT_EQ(o.X1, 1e10);  // scaled before the failure
    EXPECT_EQ(o.Y1, 1e300); // the failing field keeps its value
    EXPECT_EQ(o.X2, 3);     // not reached
}

TEST(OutlineObject, HoleFilterTest) {
    struct Case {
        bool greater;
        double rad;
        bool expected;
    } cases[] = {
        {true, 0.5, true},  {true, 0.500005, true}, {true, 0.51, false},
        {false, 0.5, true}, {false, 0.51, true},    {false, 0.4, false},
    };
    for (const Case& c : cases) {
        TOutlineObject h(etHole, 0, 0, 0, 0, 0, 0, c.rad, 0, 360, false);
        // Against size 1.0 with tolerance 1e-5, a true flag passes radii 0.5 and 0.500005 but not
        // 0.51. A false flag passes 0.5 and 0.51 but not 0.4.
        EXPECT_EQ(h.HoleFilterTest(c.greater, 1.0, 1e-5), c.expected) << c.greater << " " << c.rad;
    }
}

TEST(OutlineObject, ZeroLengthCheck) {
    // Ends 0.0005 apart count as zero length under 0.001, while ends 0.002 apart do not. An arc
    // with coinciding ends and radius 1 is not zero. Equal ends still count at tolerance 0.
    EXPECT_TRUE(TOutlineObject(etLine, 0, 0, 0.0005, 0, 0, 0, 0, 0, 0, false).ZeroLengthCheck(0.001));
    EXPECT_FALSE(TOutlineObject(etLine, 0, 0, 0.002, 0, 0, 0, 0, 0, 0, false).ZeroLengthCheck(0.001));
    EXPECT_FALSE(TOutlineObject(etArc, 1, 0, 1, 0, 0, 0, 1, 0, 0, false).ZeroLengthCheck(0.001));
    EXPECT_TRUE(TOutlineObject(etLine, 2, 2, 2, 2, 0, 0, 0, 0, 0, false).ZeroLengthCheck(0));
}

TEST(OutlineObject, IsCircleTest) {
    // The loop walks the enumeration by integer from etLine to etChampheredRectangle, and only
    // circle, hole and circular pad should report a circle.
    for (int e = etLine; e <= etChampheredRectangle; ++e) {
        TOutlineObject o;
        o.Element = static_cast<TElementType>(e);
        EXPECT_EQ(o.IsCircleTest(), e == etCircle || e == etHole || e == etCircularPad) << e;
    }
}
