/*
 * Pure rules with no window. They sort outline section names into feature kinds, read a hole-size
 * filter and numeric edit text, find the page and line an error-list selection points to, map hole
 * types and platings to count classes and log their summary, and compose feature names and layer
 * sides for IDF sections. Each works only on its arguments and the fixed HoleClasses table.
 */
#include "dialog/OptionsRules.h"

#include <vector>

#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace OptionsRules {

TPcbFeatureKind ClassifyOtherOutlineName(const std::string& SectionName) {
    const std::string name = UpperCase(SectionName);
    // Names are compared in upper case and the substring tests run in this order, so "TopPadsVias"
    // is pads; the overlay, overlay-text and polygon kinds need an exact top or bottom name.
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
    // "OVERLAY" also matches overlay text and "POLYGON" matches polygons; vias are not refused.
    for (const char* word : {"PADS", "TRACKS", "OVERLAY", "POLYGON"})
        if (Contains(name, word)) return false;
    return true;
}

bool HoleFilterIsActive(bool FilterChecked, const std::string& SizeText, double& SizeInFormUnits) {
    if (!FilterChecked || SizeText.empty()) return false;
    double size = 0;
    // Zero, negative and unparsable sizes leave the filter off, and SizeInFormUnits is written
    // only on true: "0.5" gives 0.5, "0" gives false.
    if (!TryStrToFloat(SizeText, size) || !(size > 0)) return false;
    SizeInFormUnits = size;
    return true;
}

TNumberTextState CheckNumberText(std::string& Text, char DecimalSeparator) {
    // Text is changed in place: with '.' as separator, ".5" becomes "0.5".
    if (!Text.empty() && Text.front() == DecimalSeparator) Text.insert(Text.begin(), '0');
    if (Text.empty()) return ntEmpty;
    double value = 0;
    return TryStrToFloat(Text, value) ? ntNumber : ntNotNumber;
}

int PageForErrorSelection(const std::string& Selection) {
    if (!Contains(Selection, "Line:")) return -1;
    // Only the trimmed text before the first '>' counts, or the whole selection without one:
    // "Board file > Line: 12" gives the last word "FILE", so page 6.
    const std::string before = Trim(Selection.substr(0, Selection.find('>')));
    if (Contains(before, "Library file :")) return 7;
    const size_t blank = before.find_last_of(" \t");
    const std::string word = UpperCase(blank == std::string::npos ? before : before.substr(blank + 1));
    return (word == "MECHANICAL" || word == "ELECTRICAL") ? 7 : 6;
}

std::string ErrorPositionAt(const std::string& Line, int Column) {
    struct TToken {
        size_t Start, End;
    };
    std::vector<TToken> tokens;
    // Tokens are runs between spaces and tabs, kept as start and end offsets.
    for (size_t i = 0; i < Line.size();) {
        while (i < Line.size() && (Line[i] == ' ' || Line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < Line.size() && Line[i] != ' ' && Line[i] != '\t')
            ++i;
        if (i > start) tokens.push_back({start, i});
    }
    auto text = [&](size_t k) { return Line.substr(tokens[k].Start, tokens[k].End - tokens[k].Start); };
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (Column < 0 || static_cast<size_t>(Column) < tokens[k].Start ||
            static_cast<size_t>(Column) >= tokens[k].End)
            continue;
        const std::string token = text(k);
        size_t end = tokens[k].End;
        // A token ending in '>' followed by one starting "Line:" yields the line through that Line
        // token, and a Line token counts only after such a token: "f.emn> Line:42 bad" gives
        // "f.emn> Line:42" at column 0 or 8, and "" at the column of "bad".
        if (token.back() == '>' && k + 1 < tokens.size() && text(k + 1).rfind("Line:", 0) == 0)
            end = tokens[k + 1].End;
        else if (token.rfind("Line:", 0) == 0 && !(k > 0 && text(k - 1).back() == '>'))
            return "";
        else if (!Contains(token, "Line:"))
            return "";
        return Line.substr(0, end);
    }
    return "";
}

int ErrorPositionLine(const std::string& Position) {
    const size_t at = Position.rfind("Line:");
    if (at == std::string::npos) return -1;
    size_t i = at + 5;
    int line = 0;
    bool any = false;
    // The cap stops growth once the value reaches 100000000, keeping it within int. "x> Line:42"
    // gives 42; "Line: 42" gives -1 because a blank follows the colon.
    while (i < Position.size() && Position[i] >= '0' && Position[i] <= '9' && line < 100000000) {
        line = line * 10 + (Position[i] - '0');
        any = true;
        ++i;
    }
    return any ? line : -1;
}

// ---- hole classes ----

const THoleClassInfo HoleClasses[HoleClassCount] = {
    {htMTG, psPTH, "Plated Mounting: ", "COPPER"},
    {htMTG, psNPTH, "Non-Plated Mounting:", "PCB"},
    {htPIN, psPTH, "Plated Pins:", "COPPER"},
    {htPIN, psNPTH, "Non Plated Pins:", "PCB"},
    {htVIA, psPTH, "Vias:", "COPPER"},
    {htTOOL, psPTH, "Plated Tooling:", "COPPER"},
    {htTOOL, psNPTH, "Non Plated Tooling:", "PCB"},
    {htOTHER, psPTH, "Plated Other:", "COPPER"},
    {htOTHER, psNPTH, "Non Plated Other:", "PCB"},
};

int HoleClassOfRecord(THoleType HoleType, TPlatingStyle Plating) {
    for (int i = 0; i < HoleClassCount; ++i)
        if (HoleClasses[i].HoleType == HoleType && HoleClasses[i].Plating == Plating) return i;
    return -1;
}

int FilteredCountClass(THoleType HoleType, TPlatingStyle Plating) {
    // Any plating other than psPTH counts as non-plated, vias share one class whatever their
    // plating, and an unknown hole type gives -1.
    const bool plated = Plating == psPTH;
    switch (HoleType) {
    case htMTG:
        return plated ? hcPlatedMounting : hcNonPlatedMounting;
    case htPIN:
        return plated ? hcPlatedPin : hcNonPlatedPin;
    case htTOOL:
        return plated ? hcPlatedTooling : hcNonPlatedTooling;
    case htOTHER:
        return plated ? hcPlatedOther : hcNonPlatedOther;
    case htVIA:
        return hcVia;
    default:
        return -1;
    }
}

int CountClass(THoleType HoleType, TPlatingStyle Plating) {
    const int c = FilteredCountClass(HoleType, Plating);
    if (c >= 0) return c;
    // Unlike FilteredCountClass, an unknown hole type counts as Other of its plating.
    return Plating == psPTH ? hcPlatedOther : hcNonPlatedOther;
}

void AppendHoleFilterSummary(TSearchStringList& Log, const int (&FilteredCounts)[HoleClassCount]) {
    // The sum is a long long so the int counts cannot overflow it. With no filtered holes nothing
    // is written; otherwise only classes with a count appear, in table order, between blank lines.
    long long total = 0;
    for (int c : FilteredCounts)
        total += c;
    if (total <= 0) return;
    Log.Add("");
    Log.Add("Hole Filter Summary");
    for (int i = 0; i < HoleClassCount; ++i)
        if (FilteredCounts[i] > 0) Log.AddTabbed({HoleClasses[i].SummaryLabel, IntToStr(FilteredCounts[i])});
    Log.Add("");
}

// ---- keep-out and outline features ----

namespace {
std::string FeatureLayerPart(const TFeatureNameWords& Words, TLayerType Layer) {
    switch (Layer) {
    case ltTOP:
        return "_" + Words.TopLayer + "_";
    case ltBOTTOM:
        return "_" + Words.BottomLayer + "_";
    case ltBOTH:
        return "_" + Words.TopAndBottomLayer + "_";
    case ltINNER:
        return "_" + Words.InnerLayer + " _";
    case ltALL:
        return "_" + Words.AllLayer + "_";
    default:
        return "_";
    }
}
} // namespace

std::string BuildIdfSectionFeatureNameWithIndex(const TFeatureNameWords& Words, TSectionType SectType,
                                                const std::string& SectionName, TLayerType Layer, int Index) {
    std::string base;
    // The board outline is its word alone, other outlines and place regions carry the section name
    // in place of the index, and the rest add the index: with ViaKeepout "V" and TopLayer "T",
    // index 3 on ltTOP gives "V_3_T_".
    switch (SectType) {
    case stBOARD_OUTLINE:
        return Words.BoardOutline;
    case stOTHER_OUTLINE:
        return Words.OtherOutline + "_" + SectionName + FeatureLayerPart(Words, Layer);
    case stPLACE_REGION:
        return Words.PlaceRegion + "_" + SectionName + FeatureLayerPart(Words, Layer);
    case stROUTE_OUTLINE:
        base = Words.RouteOutline;
        break;
    case stPLACE_OUTLINE:
        base = Words.PlaceOutline;
        break;
    case stROUTE_KEEPOUT:
        base = Words.RouteKeepout;
        break;
    case stVIA_KEEPOUT:
        base = Words.ViaKeepout;
        break;
    case stPLACE_KEEPOUT:
        base = Words.PlaceKeepout;
        break;
    default:
        return "";
    }
    return base + "_" + IntToStr(Index) + FeatureLayerPart(Words, Layer);
}

void FeatureSideOfLayer(TLayerType Layer, bool& Top, bool& ExtrudeSingleDir) {
    // Only bottom features are not top, and only features on both or all layers extrude both ways.
    Top = Layer != ltBOTTOM;
    ExtrudeSingleDir = !(Layer == ltBOTH || Layer == ltALL);
}

} // namespace OptionsRules
