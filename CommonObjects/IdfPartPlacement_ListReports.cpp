// The placement list as text: comparison reports, the list with its shapes,
// STEP lines and assembly drawings, and the list as a tree.
#include "CommonObjects/IdfPartPlacement.h"
#include "utils/WinUtils.h"

namespace {

using TPlacement = TIdfPartPlacementObject;

// The four texts a compare status is reported with (none for csNONE).
struct TCompareStatusTexts {
    // Each text goes straight after the designator, so it carries its own leading space and any
    // separator.
    const char* Moved;
    const char* MissingFromThisList;
    const char* MissingFromOtherList;
    const char* Changed;
};

// Des + the status's text (+ aSuffix(placement)) for every placement with a
// compare status; the number of lines added.
template <class Suffix>
int ReportCompareStatuses(const TIdfPartPlacementObjectList& aList, const TCompareStatusTexts& aTexts,
                          Suffix aSuffix, TStringList& List) {
    int added = 0;
    for (const auto& p : aList) {
        const char* text = nullptr;
        // csNONE and any status not listed leave text null, and such placements add no line.
        switch (p->FCompareStatus) {
        case csMOVEDINOTHERLIST:
            text = aTexts.Moved;
            break;
        case csMISSINGFROMTHISLIST:
            text = aTexts.MissingFromThisList;
            break;
        case csMISSINGFROMOTHERLIST:
            text = aTexts.MissingFromOtherList;
            break;
        case csCHANGEDINOTHERLIST:
            text = aTexts.Changed;
            break;
        case csNONE:
            break;
        }
        if (text == nullptr) continue;
        // The suffix also gets the status, so a caller can vary the tail per status.
        List.Add(p->FDes + text + aSuffix(*p, p->FCompareStatus));
        ++added;
    }
    return added;
}

} // namespace

// List is not cleared first. The "No differences" line and the blank lines, title and blank line
// on top are all placed around whatever List already held.
void TIdfPartPlacementObjectList::ReportAssemblyIdfCompareResult(TStringList& List) const {
    // This list holds the assembly's placements, the other list the IDF file's.
    const TCompareStatusTexts texts{" position different in IDF | ", " missing from Assembly | ",
                                    " missing from IDF | ", " Package Name changed in IDF | "};
    ReportCompareStatuses(
        *this, texts,
        [](const TPlacement& p, TCompareStatus status) {
            // A moved placement gets its comment glued straight after the package name. For
            // example "U1 position different in IDF | SOIC8" is followed by the comment with no
            // separator.
            return status == csMOVEDINOTHERLIST ? p.FPackageName + p.FComment : p.FPackageName;
        },
        List);
    // The check is on List's size, not on the count returned. The message therefore appears only
    // when List was empty on entry and nothing was reported.
    if (List.Count() == 0) List.Add("No differences between Assembly and IDF");
    // Three inserts at position 0 in reverse order leave the top as blank, title, blank, above
    // every other line.
    List.Insert(0, "");
    List.Insert(0, "Placement Differences Report");
    List.Insert(0, "");
}

void TIdfPartPlacementObjectList::ReportIdfAssemblyCompareResult(TStringList& List) const {
    // This list holds the IDF file's placements, the other list the assembly's.
    const TCompareStatusTexts texts{" position different in Assembly", " missing from IDF",
                                    " missing from Assembly", " Part Name changed in Assembly"};
    // The count returned is ignored, lines get no suffix, and unlike the assembly report no title
    // is inserted.
    ReportCompareStatuses(
        *this, texts, [](const TPlacement&, TCompareStatus) { return std::string(); }, List);
    if (List.Count() == 0) List.Add("No differences between IDF and Assembly");
}

// This report is driven by each placement's FUpdateAction rather than by its compare status.
// Actions not listed add no line.
void TIdfPartPlacementObjectList::ReportDifferences(TStringList& ReportList) const {
    bool added = false;
    for (const auto& p : *this) {
        const char* text = nullptr;
        switch (p->FUpdateAction) {
        case uaMOVE:
            text = " has moved";
            break;
        case uaPLACE:
            text = " is missing from Assembly";
            break;
        case uaDELETE:
            text = " is missing from PCB";
            break;
        case uaCHANGEPART:
            text = " Part has changed";
            break;
        case uaCHANGESIDE:
            text = " has changed sides";
            break;
        default:
            break;
        }
        if (text == nullptr) continue;
        ReportList.Add(p->FDes + text);
        added = true;
    }
    // The blank line and then the title go above everything in ReportList, including lines that
    // were there before the call.
    if (added) {
        ReportList.Insert(0, "");
        ReportList.Insert(0, "Placement Differences Report");
    } else {
        ReportList.Add("No Placement Differences");
    }
}

void TIdfPartPlacementObjectList::ReportStepRotationsAndOffsets(TStringList& List) const {
    // Nothing is reported when the list-wide fContainsStepModels flag is off, even if single
    // placements hold STEP lines.
    if (!fContainsStepModels) return;
    for (const auto& p : *this)
        if (p->fStepModel->Count() > 0) List.Add(p->GetStepData("Unknown"));
}

// An empty list adds nothing at all, not even the header or the sub-assembly names.
void TIdfPartPlacementObjectList::ShowList(bool Detail, TStringList& List) const {
    if (Count() == 0) return;
    List.Add(TIdfPartPlacementObject::ShowFields());
    for (const auto& p : *this) {
        List.Add(p->DisplayObject());
        if (Detail) p->DisplayObjectShapesToList(List);
    }
    // The sub-assembly names follow after every placement line.
    List.AddStrings(fSubAssemblyNameList);
}

// Shows the list without shapes, whereas ListToMemo passes Detail and so includes each placement's
// outlines, bodies and assembly data.
void TIdfPartPlacementObjectList::DisplayList() const {
    TStringList text;
    ShowList(false, text);
    ShowListAndOfferCopy(text);
}

void TIdfPartPlacementObjectList::ListToMemo(TStringList& aMemoLines) const {
    ShowList(true, aMemoLines);
}

void TIdfPartPlacementObjectList::ShowAllOutlinesToList(TStringList& List) const {
    TStringList parts;
    // GetPlaceListOfParts fills parts with strings whose attached objects are placements, and each
    // of those objects shows its shapes.
    GetPlaceListOfParts(parts);
    for (int i = 0; i < parts.Count(); ++i)
        parts.ObjectAs<TPlacement>(i)->DisplayObjectShapesToList(List);
}

void TIdfPartPlacementObjectList::ShowAllOutlines() const {
    TStringList text;
    ShowAllOutlinesToList(text);
    ShowDataAndOfferCopy("PlaceData", text);
}

void TIdfPartPlacementObjectList::ShowStepFiles() const {
    TStringList text;
    for (const auto& p : *this)
        text.AddStrings(*p->fStepModel);
    ShowListAndOfferCopy(text);
}

void TIdfPartPlacementObjectList::ShowAssemblyDrawingData(TStringList& aList) const {
    for (const auto& p : *this)
        if (p->fTopAssemblyElements->Count() > 0) p->fTopAssemblyElements->ShowOutlineObjectsToList(aList);
}

// Side effect: the list itself is re-sorted by footprint. The "Placement" branch is built before
// the sort, so it keeps the order the list had on entry.
void TIdfPartPlacementObjectList::PopulateTreeView(ITreeView& aTreeView, TTreeNode* aNode) {
    TTreeNode* placements = aTreeView.AddChild(aNode, "Placement");
    for (const auto& p : *this)
        p->AddToTreeView(aTreeView, placements);
    SortByFootprint();
    // This must run after the sort; it fills the designator lists that AddFootprintToTreeView
    // reads.
    PopulateDesListsByFootprint();
    TTreeNode* parts = aTreeView.AddChild(aNode, "Parts");
    for (int i = 0; i < Count(); ++i) {
        const TPlacement& p = *Items(i);
        // Only a placement that GetIndexOfFootprint reports at its own position adds a footprint
        // node, so one node is made per index it returns.
        if (GetIndexOfFootprint(p.fFootprint) == i) p.AddFootprintToTreeView(aTreeView, parts);
    }
}
