// One outline element as one comma-separated text line and back.

#include <exception>

#include "geometry/OutlineObject.h"
#include "platform/Classes.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// The field as the string list's comma text writes it: in double quotes
// (inner quotes doubled) when it holds a blank, a comma, a quote or a control
// character; an empty text becomes two quotes.
std::string Quoted(const std::string& s) {
    // Quoting is left to the string list, so it matches what SetCommaText in ElementFromCsvLine
    // reads back.
    TStringList one;
    one.Add(s);
    return one.CommaText();
}

// The same, but an empty text stays empty.
std::string Field(const std::string& s) {
    return s.empty() ? s : Quoted(s);
}

// Fields per line, at indexes 0 to 31; ComponentDes is the last.
constexpr int CsvFieldCount = 32;

// These words are matched, ignoring case, against the names GetElementName writes; for example,
// "Circular Pad" matches "CIRCULAR PAD".
const char* const ElementWords[] = {"LINE",
                                    "ARC",
                                    "CIRCLE",
                                    "RECTANGLE",
                                    "SQUARE",
                                    "OVAL",
                                    "SLOT",
                                    "CIRCULAR PAD",
                                    "RECTANGULAR PAD",
                                    "OCTAGONAL PAD",
                                    "TEXT",
                                    "HOLE",
                                    "CYLINDER",
                                    "SPHERE",
                                    "ROUNDED RECTANGLE",
                                    "CHAMPHERED RECTANGLE"};

} // namespace

// Fields go in the fixed order that ElementFromCsvLine reads by index. Numbers are written by
// FloatToStrPoint and read back by StrToFloatPoint.
std::string TOutlineObject::DumpToCsvLine() const {
    try {
        const double numbers1[] = {X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle};
        std::string s = Field(GetElementName());
        for (double v : numbers1)
            s += "," + FloatToStrPoint(v);
        s += "," + IntToStr(LoopLabel);
        for (bool b : {IsCW, IsMountingHole, IsVia, IsKeepout})
            s += "," + BoolToTrueFalseStr(b);
        s += "," + Field(KeepoutType);
        // These two fields always go through Quoted, so an empty comment or font name is written
        // as two quotes rather than an empty field.
        s += "," + Quoted(Comment) + "," + Quoted(FontName);
        s += "," + Field(LayerName) + "," + Field(NetName);
        // Field 20 is always this fixed word.
        s += ",htNONE";
        s += "," + BoolToTrueFalseStr(Plated);
        for (double v : {WidthOrHeight, HoleSize, TextHeight})
            s += "," + FloatToStrPoint(v);
        for (bool b : {IsTtFont, TextIsBold, TextIsItalic})
            s += "," + BoolToTrueFalseStr(b);
        for (double v : {TextWidthFactor, TextHeightFactor})
            s += "," + FloatToStrPoint(v);
        s += "," + Field(PadDes) + "," + Field(ComponentDes);
        return s;
    } catch (const std::exception& e) {
        // On any standard exception the message is shown and an empty line is returned.
        Prompts().ShowMessage(std::string("exception : ") + e.what());
        return "";
    }
}

void TOutlineObject::ElementFromCsvLine(const std::string& aLine) {
    TStringList f;
    // Splits the line by the same comma-text rules Quoted uses, taking off the quotes.
    f.SetCommaText(aLine);
    Element = StringToElement(f[0]);
    double* const numbers1[] = {&X1, &Y1, &X2, &Y2, &xc, &yc, &Rad, &StartAngle, &EndAngle};
    for (int i = 0; i < 9; ++i)
        *numbers1[i] = StrToFloatPoint(f[1 + i]);
    LoopLabel = StrToInt(f[10]);
    IsCW = StrToBool(f[11]);
    IsMountingHole = StrToBool(f[12]);
    IsVia = StrToBool(f[13]);
    IsKeepout = StrToBool(f[14]);
    KeepoutType = f[15];
    Comment = f[16];
    FontName = f[17];
    LayerName = f[18];
    NetName = f[19];
    // Field 20 is not read, so the hole type always comes back as none.
    IdfHoleType = htIdfNONE;
    // An empty Plated field counts as plated.
    Plated = f[21].empty() ? true : StrToBool(f[21]);
    WidthOrHeight = StrToFloatPoint(f[22]);
    HoleSize = StrToFloatPoint(f[23]);
    TextHeight = StrToFloatPoint(f[24]);
    IsTtFont = StrToBool(f[25]);
    TextIsBold = StrToBool(f[26]);
    TextIsItalic = StrToBool(f[27]);
    TextWidthFactor = StrToFloatPoint(f[28]);
    TextHeightFactor = StrToFloatPoint(f[29]);
    PadDes = f[30];
    ComponentDes = f[CsvFieldCount - 1];
}

TElementType TOutlineObject::StringToElement(const std::string& aEleStr) {
    // The words in the order of the kinds they name.
    for (int k = 0; k <= etChampheredRectangle; ++k)
        if (SameText(aEleStr, ElementWords[k])) return static_cast<TElementType>(k);
    // A word that matches no kind falls back to a line.
    return etLine;
}
