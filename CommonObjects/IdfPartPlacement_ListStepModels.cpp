// STEP models of the placement list's parts: gathered per package, handed
// between lists and written to files; package outlines from bodies.
#include <map>
#include <vector>

#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/WinUtils.h"

namespace {

using TPlacement = TIdfPartPlacementObject;

// Having a model is judged by the placement's STEP line list being non-empty, not by a stored
// flag.
bool HasStepModel(const TPlacement& p) {
    return p.fStepModel->Count() > 0;
}

// The indices of the first placement of each package (ASCII case ignored)
// among those that pass aTest, in list order.
template <class Test>
std::vector<int> FirstOfEachPackage(const TIdfPartPlacementObjectList& aList, Test aTest) {
    std::vector<int> firsts;
    // The map serves only as a set of package names seen so far. Upper-casing makes "soic8" and
    // "SOIC8" one package, and the first of them in list order is kept.
    std::map<std::string, bool> seen;
    for (int i = 0; i < aList.Count(); ++i) {
        const TPlacement& p = *aList.Items(i);
        if (!aTest(p)) continue;
        if (seen.emplace(UpperCase(p.FPackageName), true).second) firsts.push_back(i);
    }
    return firsts;
}

} // namespace

void TIdfPartPlacementObjectList::PopulateOutlinesFromBodies() {
    // Every placement passes the test, so an outline is built once for the first placement of each
    // package.
    for (int i : FirstOfEachPackage(*this, [](const TPlacement&) { return true; }))
        Items(i)->PopulateOutlineFromBodies();
}

bool TIdfPartPlacementObjectList::PopulateStepData(const std::string& aBoardFileName,
                                                   const std::string& aStepModelSource,
                                                   TStringList& StepModels) const {
    // The transform lines are held by a shared list so that they can be attached as the object of
    // a StepModels entry.
    auto transforms = std::make_shared<TStringList>();
    for (int i : FirstOfEachPackage(*this, HasStepModel)) {
        const TPlacement& p = *Items(i);
        transforms->Add(p.GetStepData(aStepModelSource));
        // Each package gives one "<package>.step" entry carrying that placement's model lines;
        // characters not allowed in file names are replaced first.
        StepModels.AddObject(ReplaceInvalidFileNameChars(p.FPackageName) + ".step", p.fStepModel);
    }
    // The ".PCO" entry, named after the board file, is added only when at least one package had a
    // model. The method itself always returns true.
    if (transforms->Count() > 0) StepModels.AddObject(ChangeFileExt(aBoardFileName, ".PCO"), transforms);
    return true;
}

bool TIdfPartPlacementObjectList::UpdateStepModelsInPlaceList(const TIdfPartPlacementObjectList& aList) {
    // An empty source list gives false. Otherwise the result is true even when no package matched.
    if (aList.Count() == 0) return false;
    for (const auto& other : aList) {
        const int i = GetIndexOfPackageName(other->FPackageName);
        if (i < 0) continue;
        TPlacement& p = *Items(i);
        // Only the one placement that GetIndexOfPackageName returns gets the model. The pointer
        // check skips assigning a placement's model to itself when both lists hold the same
        // object.
        if (&p != other.get()) p.fStepModel->Assign(*other->fStepModel);
    }
    return true;
}

bool TIdfPartPlacementObjectList::GetObjectsWithStepModelsToTransform(
    TIdfPartPlacementObjectList& List) const {
    TIdfPartPlacementObjectList copies;
    // The placements are gathered from this local copy list, so List receives entries taken from
    // copies rather than from this list directly.
    copies.AddFromList(*this);
    const auto toTransform = [](const TPlacement& p) {
        return HasStepModel(p) && p.CheckStepModelForOffsetsAndRotations();
    };
    bool moved = false;
    for (int i : FirstOfEachPackage(copies, toTransform)) {
        List.Add(copies.Items(i));
        moved = true;
    }
    // True when at least one package's first placement with a model needed a transform.
    return moved;
}

int TIdfPartPlacementObjectList::SaveStepModelsToFiles(const std::string& aStepFileExt) {
    // An empty extension becomes ".stp", and a missing dot is added, so "step" becomes ".step".
    std::string ext = aStepFileExt.empty() ? ".stp" : aStepFileExt;
    if (ext[0] != '.') ext.insert(0, ".");
    const std::string folder = GetTempFolder();
    int written = 0;
    for (const auto& p : *this) {
        if (!HasStepModel(*p)) continue;
        // Files are named after designators in the temp folder. Two designators that become the
        // same name after replacement write to the same file, and the later one overwrites the
        // earlier.
        const std::string fileName = folder + ReplaceInvalidFileNameChars(p->FDes) + ext;
        p->fStepModel->SaveToFile(fileName);
        p->fStepFileName = fileName;
        ++written;
    }
    return written;
}
