// One element as a CSV line and back, for every kind and either separator.
#include <gtest/gtest.h>

#include "geometry/OutlineObject.h"
#include "platform/Classes.h"
#include "tests/support/TestServices.h"

namespace {

// Every field the CSV line carries gets a value that is easy to get wrong. These are a fraction, a
// value as small as 1e-6, a value over 100000, text with a space, and a font name with a comma
// that must be quoted to stay one field.
void Fill(TOutlineObject& o, TElementType kind) {
    o.Element = kind;
    o.X1 = 1.5, o.Y1 = -2.25, o.X2 = 1e-6, o.Y2 = 123456.789, o.xc = 0.1, o.yc = -0.3, o.Rad = 2.5;
    o.StartAngle = 30, o.EndAngle = 359.5, o.LoopLabel = 3;
    o.IsCW = true, o.IsMountingHole = false, o.IsVia = true, o.IsKeepout = true;
    o.KeepoutType = "Via";
    o.Comment = "two words";
    o.FontName = "Sony Sketch EF, bold";
    o.LayerName = "Top Layer";
    o.NetName = "GND";
    o.Plated = false;
    o.WidthOrHeight = 0.2, o.HoleSize = 0.8, o.TextHeight = 1.25;
    o.IsTtFont = true, o.TextIsBold = false, o.TextIsItalic = true;
    o.TextWidthFactor = 0.9, o.TextHeightFactor = 1.1;
    o.PadDes = "1";
    o.ComponentDes = "R1";
}

// The members are compared through member pointers. Each initializer list needs one pointer type,
// so doubles, bools and strings come in three separate loops.
void ExpectSameWrittenFields(const TOutlineObject& a, const TOutlineObject& b) {
    EXPECT_EQ(a.Element, b.Element);
    // These doubles are compared exactly with EXPECT_EQ, so the written text must read back to the
    // very same value.
    for (auto m :
         {&TOutlineObject::X1, &TOutlineObject::Y1, &TOutlineObject::X2, &TOutlineObject::Y2,
          &TOutlineObject::xc, &TOutlineObject::yc, &TOutlineObject::Rad, &TOutlineObject::StartAngle,
          &TOutlineObject::EndAngle, &TOutlineObject::WidthOrHeight, &TOutlineObject::HoleSize,
          &TOutlineObject::TextHeight, &TOutlineObject::TextWidthFactor, &TOutlineObject::TextHeightFactor})
        EXPECT_EQ(a.*m, b.*m);
    for (auto m : {&TOutlineObject::IsCW, &TOutlineObject::IsMountingHole, &TOutlineObject::IsVia,
                   &TOutlineObject::IsKeepout, &TOutlineObject::Plated, &TOutlineObject::IsTtFont,
                   &TOutlineObject::TextIsBold, &TOutlineObject::TextIsItalic})
        EXPECT_EQ(a.*m, b.*m);
    for (auto m : {&TOutlineObject::KeepoutType, &TOutlineObject::Comment, &TOutlineObject::FontName,
                   &TOutlineObject::LayerName, &TOutlineObject::NetName, &TOutlineObject::PadDes,
                   &TOutlineObject::ComponentDes})
        EXPECT_EQ(a.*m, b.*m);
    EXPECT_EQ(a.LoopLabel, b.LoopLabel);
}

TEST(ElementCsvLine, EveryKindReadsBackUnderEitherSeparator) {
    // Each separator is tried in turn. Under ',' the line must still split into 32 fields, so
    // numbers cannot be written with a comma.
    for (char sep : {'.', ','}) {
        ScopedDecimalSeparator separator(sep);
        // The loop walks the enum values from etLine to etChampheredRectangle one by one, so it
        // covers every kind in between.
        for (int k = etLine; k <= etChampheredRectangle; ++k) {
            TOutlineObject written;
            Fill(written, static_cast<TElementType>(k));
            const std::string line = written.DumpToCsvLine();
            TStringList fields;
            fields.SetCommaText(line);
            // The font name holds a comma, so the count is 32 only if that field is quoted and not
            // split.
            EXPECT_EQ(fields.Count(), 32) << line;
            TOutlineObject read;
            // IdfHoleType is set to pin before reading. The check after the read shows that
            // reading always leaves it as htIdfNONE.
            read.IdfHoleType = htIdfPin;
            read.ElementFromCsvLine(line);
            SCOPED_TRACE(line);
            ExpectSameWrittenFields(written, read);
            EXPECT_EQ(read.IdfHoleType, htIdfNONE);
        }
    }
}

TEST(ElementCsvLine, WrittenFields) {
    ScopedDecimalSeparator separator(',');
    TOutlineObject o(etLine, 0, 0.5, 10, 0, 0, 0, 0, 0, 0, false);
    o.Comment = "two words";
    const std::string line = o.DumpToCsvLine();
    // Even with ',' as the decimal separator, 0.5 is written with a point and the kind name Line
    // is not quoted.
    EXPECT_EQ(line.substr(0, 17), "Line,0,0.5,10,0,0") << "numbers with a point, kind unquoted";
    // The comment is written in quotes and is followed by an empty quoted field.
    EXPECT_NE(line.find(",\"two words\",\"\","), std::string::npos) << line;
    EXPECT_NE(line.find(",htNONE,"), std::string::npos);
    TOutlineObject pad(etCircularPad, 0, 0, 0, 0, 0, 0, 1, 0, 0, false);
    // A kind name with a space, such as Circular Pad, is written in quotes.
    EXPECT_EQ(pad.DumpToCsvLine().substr(0, 15), "\"Circular Pad\",");
}

TEST(ElementCsvLine, EmptyPlatedFieldAndHoleWord) {
    TOutlineObject o;
    // The Plated field is left empty here, and the line names htIdfPin as its hole type.
    o.ElementFromCsvLine(
        "Hole,1,2,3,4,5,6,7,8,9,0,False,False,False,False,,\"\",\"\",,,htIdfPin,,0,0,0,False,"
        "False,False,1,1,,");
    EXPECT_EQ(o.Element, etHole);
    // An empty Plated field reads as true, and the named hole type is ignored.
    EXPECT_TRUE(o.Plated);
    EXPECT_EQ(o.IdfHoleType, htIdfNONE);
    // The ninth number sets EndAngle.
    EXPECT_EQ(o.EndAngle, 9);
}

TEST(ElementCsvLine, ShortLineRaisesTheListErrorAfterSettingEarlierFields) {
    TOutlineObject o;
    try {
        // Only ten fields are given, so reading index 10 raises an error. The fields before it
        // have already been set by then.
        o.ElementFromCsvLine("Arc,1,2,3,4,5,6,7,8,9");
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(std::string(e.what()), "List index out of bounds (10)");
    }
    EXPECT_EQ(o.Element, etArc);
    EXPECT_EQ(o.EndAngle, 9);
    // A field that is not a number, x in the X1 place, raises EConvertError.
    EXPECT_THROW(o.ElementFromCsvLine("Line,x,2,3,4,5,6,7,8,9,0"), EConvertError);
}

TEST(StringToElement, NamesWithoutRegardToCase) {
    EXPECT_EQ(TOutlineObject::StringToElement("circular pad"), etCircularPad);
    EXPECT_EQ(TOutlineObject::StringToElement("CHAMPHERED RECTANGLE"), etChampheredRectangle);
    EXPECT_EQ(TOutlineObject::StringToElement("Hole"), etHole);
    // A name that matches no kind, and the empty string, both fall back to etLine.
    EXPECT_EQ(TOutlineObject::StringToElement("pad"), etLine);
    EXPECT_EQ(TOutlineObject::StringToElement(""), etLine);
}

} // namespace
