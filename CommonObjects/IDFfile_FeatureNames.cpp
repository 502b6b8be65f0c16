// Feature names of misc outline sections and the name tests that recognise
// PCB-feature OTHER_OUTLINE sections (copper, pads, tracks, silk screen ...).
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"

namespace {

// The settings value (and default) of each misc kind's feature base name.
constexpr const char* FeatureBaseNames[] = {"PlaceOutline", "PlaceKeepout", "RouteOutline", "RouteKeepout",
                                            "ViaKeepout",   "PlaceRegion",  "OtherOutline"};
// Position of "PlaceRegion" in FeatureBaseNames. A type index equal to it makes the tracewise name
// carry a region name in place of a number.
constexpr int PlaceRegionTypeIndex = 5;

// Picks the side word from a Z range: -1..2 gives "Both", -2..0 gives "Bottom" and 1..3 gives
// "Top". Any other range, such as one starting at exactly 0, falls back to "Top".
std::string SideWordFromZRange(double aZl, double aZh) {
    if (aZl > 0 && aZh > aZl) return "Top";
    if (aZl < 0 && aZh <= 0) return "Bottom";
    if (aZl < 0 && aZh > 0) return "Both";
    return "Top";
}

} // namespace

// An OTHER_OUTLINE name joins the geometry name and the side, with no index. A place region
// returns its geometry name alone, and an unlisted section type gives an empty string. The
// remaining kinds put "_" and Index before the side.
std::string TIdfFile::BuildIdfMiscOutlineSectionFeatureNameWithIndex(const TSection& Section, int Index) {
    std::string base;
    switch (Section.SectType()) {
    case stOTHER_OUTLINE:
        base = "OtherOutline_" + Section.GeometryName();
        break;
    case stROUTE_OUTLINE:
        base = "RouteOutline";
        break;
    case stPLACE_OUTLINE:
        base = "PlaceOutline";
        break;
    case stROUTE_KEEPOUT:
        base = "RouteKeepout";
        break;
    case stVIA_KEEPOUT:
        base = "ViaKeepout";
        break;
    case stPLACE_KEEPOUT:
        base = "PlaceKeepout";
        break;
    case stPLACE_REGION:
        return Section.GeometryName();
    default:
        return "";
    }
    const std::string side = IdfLayerNamePart(Section.LayerType());
    if (Section.SectType() == stOTHER_OUTLINE) return base + side;
    return base + "_" + IntToStr(Index) + side;
}

std::string TIdfFile::BuildTracewiseMiscOutlineFeatureName(const std::string& aFeatureName, int aTypeIndex,
                                                           TGetInfoFromRegistry& aReg,
                                                           const TStringList& aFeatureNames,
                                                           const TStringList& aPlaceRegionNames, double aZl,
                                                           double aZh, int& FeatureIndex,
                                                           std::string& PlaceRegionName, bool aTestMode) {
    TStringList used;
    used.SetSorted(true);
    const std::string side = SideWordFromZRange(aZl, aZh);

    std::string base;
    // Every kind's setting is read, with its constant as the default, but only the one at
    // aTypeIndex is kept. An index outside 0..6 leaves base empty.
    for (int i = 0; i < static_cast<int>(std::size(FeatureBaseNames)); ++i) {
        const std::string name = aReg.GetStringFromRegistryExt(FeatureBaseNames[i], FeatureBaseNames[i]);
        if (i == aTypeIndex) base = name;
    }

    // count starts at 1 and grows for every name that contains base anywhere. Only names starting
    // with base plus "_" mark a number as used: the text up to the next "_". With
    // "RouteKeepout_1_Top" and "RouteKeepout_3_Both", count is 3 and used holds 1 and 3.
    int count = 1;
    for (const std::string& name : aFeatureNames) {
        if (!ContainsText(name, base)) continue;
        ++count;
        if (!StartsText(base + "_", name)) continue;
        std::string rest = name.substr(base.size() + 1);
        const size_t cut = rest.find('_');
        if (cut != std::string::npos) rest.erase(cut);
        int index;
        if (TryStrToInt(rest, index)) used.Add(IntToStr(index));
    }

    std::string result;
    if (aTypeIndex == PlaceRegionTypeIndex) {
        const std::string region = GetPlaceRegionName(aFeatureName, base, aPlaceRegionNames, aTestMode);
        PlaceRegionName = region;
        result = base + "_" + region + "_" + side;
    } else {
        // Finds the lowest unused number: in the example 1 is taken, so n stops at 2. Each used
        // entry came from a name that also raised count, so at most count-1 numbers are taken and
        // the loop always reaches a free n no larger than count.
        int n = 1;
        while (n <= count && used.IndexOf(IntToStr(n)) >= 0)
            ++n;
        result = base + "_" + IntToStr(n) + "_" + side;
    }
    // FeatureIndex is count, not the chosen number: it is 3 in the example although the name
    // carries 2.
    FeatureIndex = count;
    return result;
}

// Either name found as a substring gives a match, but any name containing "ERROR" is rejected.
bool TIdfFile::PcbFeatureNameTest(const std::string& aGeometryName, const std::string& aTopName,
                                  const std::string& aBottomName) {
    return (ContainsText(aGeometryName, aTopName) || ContainsText(aGeometryName, aBottomName)) &&
           !ContainsText(aGeometryName, "ERROR");
}

bool TIdfFile::SilkScreenTest(const std::string& aGeometryName) {
    // An overlay name is a text layer with "text" in any case; a silk-screen
    // name only with "TEXT" itself.
    return (PcbFeatureNameTest(aGeometryName, "TOPOVERLAY", "BOTTOMOVERLAY") &&
            !ContainsText(aGeometryName, "TEXT")) ||
           (PcbFeatureNameTest(aGeometryName, "TopSilkScreen", "BottomSilkScreen") &&
            aGeometryName.find("TEXT") == std::string::npos);
}

// The text layer names also contain the overlay and silk-screen words. SilkScreenTest turns away
// names holding "TEXT", so this test covers their text counterparts.
bool TIdfFile::SilkScreenTextTest(const std::string& aGeometryName) {
    return PcbFeatureNameTest(aGeometryName, "TOPOVERLAYTEXT", "BOTTOMOVERLAYTEXT") ||
           PcbFeatureNameTest(aGeometryName, "TOPSILKSCREENTEXT", "BOTTOMSILKSCREENTEXT");
}

bool TIdfFile::PlanarPcbTest(const std::string& aGeometryName) {
    return PcbFeatureNameTest(aGeometryName, "TopPlanarPcbTraces", "BottomPlanarPcbTraces");
}

// Runs substring tests over the top/bottom pairs, then checks for the exact name "VIAS", solder
// mask, both silk-screen tests and planar traces. Passing one word twice, as with "COPPER" and
// "POUR", makes a single-substring test.
bool TIdfFile::IsPcbFeatureOtherOutlineSectionName(const std::string& aSectionName) {
    static constexpr std::pair<const char*, const char*> layers[] = {{"TOPCONDUCTORS", "BOTTOMCONDUCTORS"},
                                                                     {"TOPPADS", "BOTTOMPADS"},
                                                                     {"TOPTRACKS", "BOTTOMTRACKS"},
                                                                     {"TOPPOLYGONS", "BOTTOMPOLYGONS"},
                                                                     {"TOPVIAS", "BOTTOMVIAS"}};
    for (const auto& [top, bottom] : layers)
        if (PcbFeatureNameTest(aSectionName, top, bottom)) return true;
    return SameText(aSectionName, "VIAS") ||
           PcbFeatureNameTest(aSectionName, "TOPSOLDERMASK", "BOTTOMSOLDERMASK") ||
           SilkScreenTest(aSectionName) || SilkScreenTextTest(aSectionName) ||
           PcbFeatureNameTest(aSectionName, "COPPER", "COPPER") ||
           PcbFeatureNameTest(aSectionName, "POUR", "POUR") || PlanarPcbTest(aSectionName);
}

bool TIdfFile::IsPcbFeatureOtherOutlineSection(const TSection& aSection) {
    return IsPcbFeatureOtherOutlineSectionName(aSection.GeometryName());
}

// Unlike the PCB-feature test, the whole name must match one entry. So "TOPPADS_1" counts as a PCB
// feature but not as special.
bool TIdfFile::IsSpecialOtherOutlineSectionFromName(const std::string& Name) {
    for (const char* special :
         {"TOPPADS", "BOTTOMPADS", "VIAS", "TOPTRACKS", "BOTTOMTRACKS", "TOPOVERLAY", "BOTTOMOVERLAY",
          "TOPOVERLAYTEXT", "BOTTOMOVERLAYTEXT", "TOPPOLYGONS", "BOTTOMPOLYGONS"})
        if (SameText(Name, special)) return true;
    return false;
}

bool TIdfFile::IsSpecialOtherOutlineSection(const TSection& Section) {
    return Section.SectType() == stOTHER_OUTLINE &&
           IsSpecialOtherOutlineSectionFromName(Section.GeometryName());
}

// The first five kinds must match the whole name, while a place outline name only has to appear
// somewhere in it.
bool TIdfFile::IdfOutlineTest(const std::string& OutlineName) {
    for (TSectionType t : {stPLACE_KEEPOUT, stPLACE_REGION, stROUTE_OUTLINE, stROUTE_KEEPOUT, stVIA_KEEPOUT})
        if (SameText(OutlineName, SectionNameFromSectionType(t))) return true;
    return ContainsText(OutlineName, SectionNameFromSectionType(stPLACE_OUTLINE));
}

// Appends the nine hole sketch names in this order, keeping whatever SketchList already holds.
void TIdfFile::PopulateDrilledHolesSketchList(TStringList& SketchList) {
    for (const char* name :
         {"PlatedPinHoles", "NonPlatedPinHoles", "PlatedMountingHoles", "NonPlatedMountingHoles", "ViaHoles",
          "PlatedToolHoles", "NonPlatedToolHoles", "PlatedOtherHoles", "NonPlatedOtherHoles"})
        SketchList.Add(name);
}
