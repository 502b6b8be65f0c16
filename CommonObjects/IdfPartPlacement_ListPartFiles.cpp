// The part files of the placements: looked for, dropped when missing, copied
// under the designators' names.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/WinUtils.h"

namespace {

using TPlacement = TIdfPartPlacementObject;

// PartName + the placement's PartExt in its PartFolder (the cross-reference's
// folder); on a hit that folder (with a trailing '/') and extension.
bool FindInPartFolder(const TPlacement& p, std::string& ActualPartDir, std::string& ActualExt) {
    if (FileInFolder(p.FPartFolder, p.FPartName + p.FPartExt).empty()) return false;
    ActualPartDir = IncludeTrailingPathDelimiter(p.FPartFolder);
    ActualExt = p.FPartExt;
    return true;
}

// The designator as a plain file name in a folder: characters not allowed in
// file names become "_", and so do the dots of a name made of dots only
// ("." and ".." name folders).
std::string DesignatorFileName(const std::string& aDes) {
    std::string name = ReplaceInvalidFileNameChars(aDes);
    if (!name.empty() && name.find_first_not_of('.') == std::string::npos) name.assign(name.size(), '_');
    return name;
}

} // namespace

bool TIdfPartPlacementObjectList::PartExistsCheckAlt(int index, const TStringList& FolderList,
                                                     const std::string& PartExt, const std::string& AssyExt,
                                                     bool UseXref, std::string& ActualPartDir,
                                                     std::string& ActualExt) const {
    const TPlacement& p = *Items(index);
    if (UseXref) {
        if (!p.FPartFolder.empty()) return FindInPartFolder(p, ActualPartDir, ActualExt);
        if (!FindFileOnSearchPath(p.FPartName, p.FPartExt, FolderList, ActualPartDir)) return false;
        ActualExt = p.FPartExt;
        return true;
    }
    for (const std::string& ext : {PartExt, AssyExt})
        if (FindFileOnSearchPath(p.FPartName, ext, FolderList, ActualPartDir)) {
            ActualExt = ext;
            return true;
        }
    return false;
}

bool TIdfPartPlacementObjectList::PartExistsCheck(int index, const TStringList& DirList,
                                                  const std::string& PartExt, const std::string& AssyExt,
                                                  bool UseXref, bool SearchSubFolders,
                                                  std::string& ActualPartDir, std::string& ActualExt) const {
    const TPlacement& p = *Items(index);
    if (!UseXref)
        return FindFileWithEitherExt(p.FPartName, PartExt, AssyExt, DirList, true, SearchSubFolders,
                                     ActualPartDir, ActualExt);
    if (!p.FPartFolder.empty()) return FindInPartFolder(p, ActualPartDir, ActualExt);
    if (FindFileWithEitherExt(p.FPartName, p.FPartExt, "", DirList, true, SearchSubFolders, ActualPartDir,
                              ActualExt))
        return true;
    // Last, the root of the file system.
    const std::string root(1, PathDelim);
    if (FileInFolder(root, p.FPartName + PartExt).empty()) return false;
    ActualPartDir = root;
    ActualExt = PartExt;
    return true;
}

bool TIdfPartPlacementObjectList::RemoveObjectsWithNoActualPart(TStringList& RemovedLog) {
    for (int i = Count() - 1; i >= 0; --i) {
        if (FileExists(Items(i)->FActualPart)) continue;
        RemovedLog.Add(Items(i)->FActualPart);
        Delete(i);
    }
    for (const auto& p : *this)
        if (!FileExists(p->FActualPart)) return false;
    return true;
}

bool TIdfPartPlacementObjectList::CopyPartsAndReNameWithDes(const std::string& aFolder, std::string& LogStr) {
    (void)LogStr; // kept for the callers; nothing is logged
    const std::string folder = IncludeTrailingPathDelimiter(aFolder);
    bool allCopied = true;
    for (const auto& p : *this) {
        if (!FileExists(p->FActualPart)) continue;
        // No "/" or ".." in a designator can put the copy outside the folder.
        const std::string target = folder + DesignatorFileName(p->FDes) + ExtractFileExt(p->FActualPart);
        if (CopyFileToExistingFolder(p->FActualPart, target))
            p->FActualPart = target;
        else
            allCopied = false;
    }
    return allCopied;
}
