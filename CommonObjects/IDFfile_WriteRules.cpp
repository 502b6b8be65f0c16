// The rules every line of the IDF writer follows.
#include "CommonObjects/IDFfile_WriteRules.h"

#include <algorithm>

#include "CommonObjects/IDFfile_SectionKinds.h"
#include "CommonObjects/WriteToIdf.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/MathUtils.h"

namespace {

// "-0.000" and the like lose their sign: a value that shows as zero is zero.
std::string WithoutNegativeZero(std::string Text) {
    if (!Text.empty() && Text[0] == '-' && Text.find_first_not_of("0.", 1) == std::string::npos)
        Text.erase(0, 1);
    return Text;
}

} // namespace

std::string IdfNumberText(double Value, int Precision) {
    return WithoutNegativeZero(Format("%0.*f", Precision, Value)); // Format never follows the C locale
}

std::string IdfGeneralNumberText(double Value) {
    // The general form carries no thousands separator, so the decimal
    // separator is the only character that can differ from ".".
    std::string text = FloatToStr(Value == 0 ? 0.0 : Value);
    for (char& c : text)
        if (c == DecimalSeparator()) c = '.';
    return text;
}

std::string IdfCylOrSphereText(const TSection& Section) {
    double rx = 0, ry = 0;
    std::string plane;
    try {
        if (Section.IsCyl(rx, ry, plane))
            return IdfGeneralNumberText(rx) + "|" + IdfGeneralNumberText(ry) + "|" + plane;
    } catch (const Exception&) {
        // not a cylinder's rotations: the text as it is
    }
    return Section.CylOrSphereData();
}

namespace {

double ToMetres(double Value, TUnitsType From) {
    switch (From) {
    case utTNM:
        return Value * 1e-9;
    case utNONE:
        return Value;
    default:
        return ConvertUnits(From, utMETRE, Value);
    }
}

double FromMetres(double Metres, TUnitsType To) {
    switch (To) {
    case utTNM:
        return Metres / 1e-9;
    case utNONE:
        return Metres;
    default:
        return ConvertUnits(utMETRE, To, Metres);
    }
}

} // namespace

double IdfConvertLength(double Value, TUnitsType From, TUnitsType To) {
    if (From == To) return Value;
    return FromMetres(ToMetres(Value, From), To);
}

std::string IdfLengthText(double Value, TUnitsType From, TUnitsType To, int Precision) {
    return IdfNumberText(IdfConvertLength(Value, From, To), Precision);
}

std::string IdfTextField(const std::string& Text) {
    // IDF has no escape for a double quote: one inside a field would end it.
    std::string text = BlankControlChars(Text);
    std::replace(text.begin(), text.end(), '"', '\'');
    return QuoteIfNeeded(text);
}

std::string IdfPlacementStatusWord(TOwnerType Status, int Version) {
    // IDF 2 knows PLACED, UNPLACED and FIXED; ECAD and MCAD came with 3.0.
    if (Version <= 2 && Status == otECAD) return "PLACED";
    if (Version <= 2 && Status == otMCAD) return "FIXED";
    return OwnerTypeName(Status);
}

std::string IdfWordOr(const std::string& Name, const char* Default) {
    return Name.empty() ? std::string(Default) : Name;
}

std::string IdfOwnerWord(TOwnerType Owner) {
    return IdfWordOr(OwnerTypeName(Owner), "UNOWNED");
}

std::string IdfLayerWord(TLayerType Layer) {
    return IdfWordOr(LayerTypeName(Layer), "NONE");
}

std::string IdfHeaderRecordLine(const std::string& FileKind, int Version, const std::string& Source,
                                const std::string& FileVersion) {
    const bool noVersion = FileVersion.empty() || static_cast<unsigned char>(FileVersion[0]) <= ' ';
    return FileKind + " " + IntToStr(Version) + ".0 " + IdfTextField(Source) + " " + IdfDateTimeStr() + " " +
           (noVersion ? std::string("1") : FileVersion.substr(0, 1));
}

namespace {

// The text of one header field of a section as the writer writes it; "" for
// a field that is left out.
std::string HeaderFieldText(const THeaderField& Field, const TSection& s, int Precision,
                            TUnitsType SaveUnits) {
    switch (Field.Role) {
    case THeaderRole::Owner:
        return IdfOwnerWord(s.FOwner);
    case THeaderRole::Layer:
        return IdfLayerWord(s.FLayerType);
    case THeaderRole::Name:
        return IdfTextField(s.FName);
    case THeaderRole::PartNumber:
        return IdfTextField(s.FPartNumber);
    case THeaderRole::Units:
        return UnitsTypeName(SaveUnits);
    case THeaderRole::Height:
        return IdfLengthText(s.FThickness, s.FUnits, SaveUnits, Precision);
    case THeaderRole::Offset:
        return IdfLengthText(s.FOffset, s.FUnits, SaveUnits, Precision);
    case THeaderRole::Colour:
        return IntToStr(s.FBodyColour);
    case THeaderRole::CylOrSphere:
        return s.FCylOrSphereData.empty() ? std::string() : IdfTextField(IdfCylOrSphereText(s));
    case THeaderRole::Position: {
        const double position[] = {s.FXoffset, s.FYoffset, s.FZOffset, s.FXRot, s.FYRot, s.FZRot};
        return Field.Index < std::size(position) ? IdfGeneralNumberText(position[Field.Index])
                                                 : std::string();
    }
    }
    return "";
}

} // namespace

std::vector<std::string> IdfSectionHeaderLines(const TSection& Section, int Version, int Precision,
                                               TUnitsType SaveUnits) {
    const TIdfSectionKind& kind = SectionKind(Section.FType);
    std::vector<THeaderField> fields(HeaderFields(kind, Version).begin(), HeaderFields(kind, Version).end());
    const int linesAfter = HeaderLinesAfterKeyword(kind, Version);
    // The board (panel) outline keeps its owner on the keyword line in IDF 2
    // as well, where the reader passes over it.
    if ((Section.FType == stBOARD_OUTLINE || Section.FType == stPANEL_OUTLINE) && Version <= 2)
        fields.push_back({THeaderRole::Owner, 1, 1});
    // A field that the reader can do without is left out (an IDF 2 other
    // outline has no layer field), but for a body's cylinder-or-sphere text.
    std::erase_if(fields, [](const THeaderField& f) {
        return f.Absent == TAbsentField::Kept && f.Role != THeaderRole::CylOrSphere;
    });
    std::stable_sort(fields.begin(), fields.end(), [](const THeaderField& a, const THeaderField& b) {
        return a.Line != b.Line ? a.Line < b.Line : a.Index < b.Index;
    });

    std::vector<std::string> lines(1 + linesAfter);
    lines[0] = SectionKeywordLine(Section.FType);
    for (const THeaderField& f : fields) {
        const std::string text = HeaderFieldText(f, Section, Precision, SaveUnits);
        if (text.empty() || f.Line < 1 || f.Line > lines.size()) continue;
        std::string& line = lines[f.Line - 1];
        line += (line.empty() ? "" : " ") + text;
    }
    return lines;
}
