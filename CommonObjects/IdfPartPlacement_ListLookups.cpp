// Finding placements of the list by their texts.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

using TPlacement = TIdfPartPlacementObject;

template <class Match> int FirstIndex(const TIdfPartPlacementObjectList& list, Match match) {
    // The first match in list order, or -1 when there is none.
    for (int i = 0; i < list.Count(); ++i)
        if (match(*list.Items(i))) return i;
    return -1;
}

template <class Match> int LastIndex(const TIdfPartPlacementObjectList& list, Match match) {
    // The same search from the end, so the last match wins.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (match(*list.Items(i))) return i;
    return -1;
}

// The index of the first placement whose field (ASCII case ignored) is aText.
int FirstIndexOfText(const TIdfPartPlacementObjectList& list, std::string TPlacement::*field,
                     const std::string& aText) {
    return FirstIndex(list, [&](const TPlacement& p) { return SameText(p.*field, aText); });
}

} // namespace

int TIdfPartPlacementObjectList::GetIndexOfDes(const std::string& aDes) const {
    // Designators match exactly and case-sensitively, unlike the text lookups below.
    return FirstIndex(*this, [&](const TPlacement& p) { return p.FDes == aDes; });
}

int TIdfPartPlacementObjectList::GetIndexOfPackageName(const std::string& aPackageName) const {
    return FirstIndexOfText(*this, &TPlacement::FPackageName, aPackageName);
}

int TIdfPartPlacementObjectList::GetIndexOfDisplayName(const std::string& aDisplayName) const {
    return FirstIndexOfText(*this, &TPlacement::FDisplayName, aDisplayName);
}

int TIdfPartPlacementObjectList::GetIndexOfFootprint(const std::string& aFootprint) const {
    return FirstIndexOfText(*this, &TPlacement::fFootprint, aFootprint);
}

int TIdfPartPlacementObjectList::GetIndexOfPartName(const std::string& aPartName) const {
    return FirstIndexOfText(*this, &TPlacement::FPartName, aPartName);
}

int TIdfPartPlacementObjectList::GetIndexOfComment(const std::string& aComment) const {
    return FirstIndexOfText(*this, &TPlacement::FComment, aComment);
}

int TIdfPartPlacementObjectList::GetIndexOfUniqueId(const std::string& aUniqueId) const {
    return FirstIndexOfText(*this, &TPlacement::fUniqueId, aUniqueId);
}

int TIdfPartPlacementObjectList::GetIndexOfActualPart(const std::string& aActualPart) const {
    return FirstIndexOfText(*this, &TPlacement::FActualPart, aActualPart);
}

int TIdfPartPlacementObjectList::GetIndexOfActualPartNoExt(const std::string& aActualPartNoExt) const {
    // Only the stored part loses its extension; aActualPartNoExt is compared as given.
    return FirstIndex(
        *this, [&](const TPlacement& p) { return SameText(StripFileExt(p.FActualPart), aActualPartNoExt); });
}

int TIdfPartPlacementObjectList::GetIndexOfPackageNameAndPartNumber(const std::string& aPackageName,
                                                                    const std::string& aPartNumber) const {
    return FirstIndex(*this, [&](const TPlacement& p) {
        // The part number is held in FComment.
        return p.MatchByPackageNameAndPartNumber(aPackageName, aPartNumber);
    });
}

int TIdfPartPlacementObjectList::GetIndexOfPartBySchParameterNameAndValue(
    const std::string& aParameterName, const std::string& aParameterValue) const {
    // Each placement's parameter string is parsed again on every call.
    return FirstIndex(
        *this, [&](const TPlacement& p) { return p.CheckForParameter(aParameterName, aParameterValue); });
}

int TIdfPartPlacementObjectList::GetIndexOfFirstBottomPart() const {
    return FirstIndex(*this, [](const TPlacement& p) { return !p.FTop; });
}

double TIdfPartPlacementObjectList::GetZValForFirstBottomPart() const {
    const int i = GetIndexOfFirstBottomPart();
    // -1.0 is returned when no placement is on the bottom.
    return i >= 0 ? Items(i)->FZ : -1.0;
}

std::string TIdfPartPlacementObjectList::GetCommentForDes(const std::string& aDes) const {
    // The designator must be in the list, because the index is used without a check. The next
    // three getters share this rule.
    return Items(GetIndexOfDes(aDes))->FComment;
}

std::string TIdfPartPlacementObjectList::GetPackageNameForDes(const std::string& aDes) const {
    return Items(GetIndexOfDes(aDes))->FPackageName;
}

std::string TIdfPartPlacementObjectList::GetConfigForDes(const std::string& aDes) const {
    return Items(GetIndexOfDes(aDes))->FPartConfig;
}

std::string TIdfPartPlacementObjectList::GetFootprintForDes(const std::string& aDes) const {
    return Items(GetIndexOfDes(aDes))->fFootprint;
}

std::string TIdfPartPlacementObjectList::GetDesForPartName(const std::string& aPartName) const {
    // The last placement with the name wins, ignoring case, and an empty string means none was
    // found.
    const int i = LastIndex(*this, [&](const TPlacement& p) { return SameText(p.FPartName, aPartName); });
    return i >= 0 ? Items(i)->FDes : std::string();
}

std::string TIdfPartPlacementObjectList::GetDesForFootprint(const std::string& aFootprint) const {
    const int i = LastIndex(*this, [&](const TPlacement& p) { return SameText(p.fFootprint, aFootprint); });
    return i >= 0 ? Items(i)->FDes : std::string();
}

bool TIdfPartPlacementObjectList::AttributeNameExists(const std::string& aAttributeName) const {
    // An exact, case-sensitive comparison.
    return FirstIndex(*this, [&](const TPlacement& p) { return p.FAttributeName == aAttributeName; }) >= 0;
}

bool TIdfPartPlacementObjectList::DesPrefixInUse(char aPrefix) const {
    // Empty designators are skipped, and the first character is compared case-sensitively.
    return FirstIndex(*this, [&](const TPlacement& p) { return !p.FDes.empty() && p.FDes[0] == aPrefix; }) >=
           0;
}
