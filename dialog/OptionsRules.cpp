#include "dialog/OptionsRules.h"

#include "platform/SysUtils.h"

namespace OptionsRules {

TPcbFeatureKind ClassifyOtherOutlineName(const std::string& SectionName) {
    const std::string name = UpperCase(SectionName);
    if (Contains(name, "PADS")) return pfPads;
    if (Contains(name, "VIAS")) return pfVias;
    if (Contains(name, "TRACKS")) return pfTracks;
    if (name == "TOPOVERLAY" || name == "BOTTOMOVERLAY") return pfOverlays;
    if (name == "TOPOVERLAYTEXT" || name == "BOTTOMOVERLAYTEXT") return pfOverlayText;
    if (name == "TOPPOLYGONS" || name == "BOTTOMPOLYGONS") return pfPolygons;
    return pfUnknown;
}

bool OtherOutlineBoxAllowed(const std::string& SectionName) {
    const std::string name = UpperCase(SectionName);
    for (const char* word : {"PADS", "TRACKS", "OVERLAY", "POLYGON"})
        if (Contains(name, word)) return false;
    return true;
}

bool HoleFilterIsActive(bool FilterChecked, const std::string& SizeText, double& SizeInFormUnits) {
    if (!FilterChecked || SizeText.empty()) return false;
    double size = 0;
    if (!TryStrToFloat(SizeText, size) || !(size > 0)) return false;
    SizeInFormUnits = size;
    return true;
}

TNumberTextState CheckNumberText(std::string& Text, char DecimalSeparator) {
    if (!Text.empty() && Text.front() == DecimalSeparator) Text.insert(Text.begin(), '0');
    if (Text.empty()) return ntEmpty;
    double value = 0;
    return TryStrToFloat(Text, value) ? ntNumber : ntNotNumber;
}

int PageForErrorSelection(const std::string& Selection) {
    if (!Contains(Selection, "Line:")) return -1;
    const std::string word = UpperCase(Trim(Selection.substr(0, Selection.find('>'))));
    return (word == "MECHANICAL" || word == "ELECTRICAL") ? 7 : 6;
}

} // namespace OptionsRules
