// The element texts of the verify log.

#include <gtest/gtest.h>

#include "geometry/OutlineObject.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

TEST(ElementInfo, ElementNames) {
    // The names are indexed by enum value from 0 to 15 and follow its order.
    const char* names[] = {"Line",
                           "Arc",
                           "Circle",
                           "Rectangle",
                           "Square",
                           "Oval",
                           "Slot",
                           "Circular Pad",
                           "Rectangular Pad",
                           "Octagonal Pad",
                           "Text",
                           "Hole",
                           "Cylinder",
                           "Sphere",
                           "Rounded Rectangle",
                           "Champhered Rectangle"};
    for (int e = 0; e < 16; ++e) {
        TOutlineObject o;
        o.Element = static_cast<TElementType>(e);
        EXPECT_EQ(o.GetElementName(), names[e]);
    }
    TOutlineObject bad;
    bad.Element = static_cast<TElementType>(255);
    // A value outside the range, here 255, gives Unknown.
    EXPECT_EQ(bad.GetElementName(), "Unknown");
}

TEST(ElementInfo, LineText) {
    ScopedDecimalSeparator guard;
    // The guard puts the separator back when the scope ends, and the point is set explicitly so
    // the expected text does not depend on the locale.
    SetDecimalSeparator('.');
    TOutlineObject l(etLine, 0, 0, 3, 4, 0, 0, 0, 0, 0, false);
    l.LayerName = "TOP";
    // The numbers have nine decimals. The length 5 comes from the 3-4-5 triangle of the end
    // points, and the layer appears in two places.
    EXPECT_EQ(l.GetInfo(),
              " : 0 | Line > 0.000000000 , 0.000000000 ; 3.000000000 , 4.000000000 | TOP |  |  l=5.000000000"
              " | TOP ; w=0.000000000 |  |  |  | ");
}

TEST(ElementInfo, ArcTextUsesChordFromAngles) {
    ScopedDecimalSeparator guard;
    SetDecimalSeparator('.');
    // The stored end points disagree with the angles: the chord comes from
    // centre, radius and angles, and the arc is left as it is.
    TOutlineObject a(etArc, 2, 0, 9, 9, 0, 0, 2, 0, 90, false);
    a.LoopLabel = 2;
    a.NetName = "N1";
    a.Comment = "note";
    const std::string expected = " : 2 | Arc > 2.000000000 , 0.000000000 ; 9.000000000 , 9.000000000"
                                 " | 0.000000000 , 0.000000000 | 2.000000000 | 0.00 , 90.00 |  l=2.828427125"
                                 " |  ; w=0.000000000 | Counter_Cw | note |  | N1 | ";
    EXPECT_EQ(a.GetInfo(), expected);
    // GetInfo does not move the stored end point to match the angles.
    EXPECT_EQ(a.X2, 9);
    a.IsCW = true;
    // The direction word changes from Counter_Cw to Cw when IsCW is set.
    EXPECT_NE(a.GetInfo().find(" | Cw | note"), std::string::npos);
}

TEST(ElementInfo, HoleAndPadTexts) {
    ScopedDecimalSeparator guard;
    SetDecimalSeparator('.');
    TOutlineObject h(etHole, 0, 0, 0, 0, 1, 2, 0.5, 0, 360, false);
    h.Plated = true;
    EXPECT_EQ(h.GetInfo(),
              " : 0 | Hole >  | 1.000000000 , 2.000000000 | 0.500000000 |  ; w=0.000000000 ; Plated"
              " |  |  |  | ");
    h.Plated = false;
    h.PadDes = "1";
    EXPECT_EQ(h.GetInfo(),
              " : 0 | Hole >  | 1.000000000 , 2.000000000 | 0.500000000 |  ; w=0.000000000 ; Non-Plated"
              " | 1 |  |  |  | ");
}

TEST(ElementInfo, OtherKinds) {
    ScopedDecimalSeparator guard;
    SetDecimalSeparator('.');
    TOutlineObject r;
    r.Element = etRoundedRectangle;
    r.LayerName = "L";
    // A rounded rectangle shows only its layer and width.
    EXPECT_EQ(r.InfoByElement(), " | L ; w=0.000000000");

    TOutlineObject rect(etRectangle, 0, 0, 1, 1, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(rect.InfoByElement(),
              "0.000000000 , 0.000000000 ; 1.000000000 , 1.000000000 |  ; w=0.000000000");

    TOutlineObject slot(etSlot, 0, 0, 1, 0, 0.5, 0, 0.25, 0, 0, false);
    // A slot shows its two end points, its centre and its radius.
    EXPECT_EQ(slot.InfoByElement(), "0.000000000 , 0.000000000 ; 1.000000000 , 0.000000000 | 0.500000000 , "
                                    "0.000000000 | 0.250000000 |  ; w=0.000000000");

    TOutlineObject t(etText, 0, 0, 0, 0, 1, 1, 0, 0, 0, false);
    t.Comment = "R1";
    t.FontName = "Arial";
    t.TextHeight = 0.5;
    t.TextIsBold = true;
    t.TextIsItalic = true;
    EXPECT_EQ(t.InfoByElement(),
              " | 1.000000000 , 1.000000000 | 0.000000000 | R1 | Arial | 0.500000000 | 1.000000000"
              " | Bold | Italic |  ; w=0.000000000");
}

TEST(ElementInfo, CommaSeparator) {
    ScopedDecimalSeparator guard;
    SetDecimalSeparator(',');
    TOutlineObject l(etLine, 0, 0, 10, 0, 0, 0, 0, 0, 0, false);
    // Under ',' the numbers use a comma as the decimal mark, while fields are still split by " , "
    // and " | ".
    EXPECT_EQ(l.GetInfo(),
              " : 0 | Line > 0,000000000 , 0,000000000 ; 10,000000000 , 0,000000000 |  |  |  l=10,000000000"
              " |  ; w=0,000000000 |  |  |  | ");
}
