// The rules every line of the IDF writer follows.
#include "CommonObjects/IDFfile_WriteRules.h"

#include "CommonObjects/WriteToIdf.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/MathUtils.h"

std::string IdfNumberText(double Value, int Precision) {
    return Format("%0.*f", Precision, Value); // Format never follows the C locale
}

std::string IdfGeneralNumberText(double Value) {
    // The general form carries no thousands separator, so the decimal
    // separator is the only character that can differ from ".".
    std::string text = FloatToStr(Value);
    for (char& c : text)
        if (c == DecimalSeparator()) c = '.';
    return text;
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
    return QuoteIfNeeded(BlankControlChars(Text));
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
