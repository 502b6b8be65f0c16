// Keeping the model in order outside a load: taking sections out, emptying
// the logs, setting file names, the summary written anew, and handing notes
// and STEP model data to other objects.
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"

void TIdfFile::ClearAllSections() {
    FSectionList.Clear();
}

// Indices are gathered first and deleted afterwards; a type with no sections leaves the list
// unchanged.
void TIdfFile::DeleteSectionByType(TSectionType aSectionType) {
    std::vector<int> found;
    for (int i = 0; i < FSectionList.Count(); ++i)
        if (FSectionList[i]->FType == aSectionType) found.push_back(i);
    // From the highest index down, so that the indices still to go stay valid.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        FSectionList.Delete(*it);
}

void TIdfFile::ClearAllLogs() {
    FSummaryLog.Clear();
    FVerifyLog.Clear();
    FErrorLog.Clear();
    FWarningLog.Clear();
    FStatusLog.Clear();
}

namespace {

// An empty argument leaves that field as it was, so a call can change just one part of the path; a
// field cannot be cleared this way.
void SetFilePathFields(TFilePath& File, const std::string& Path, const std::string& Dir,
                       const std::string& Name, const std::string& ext) {
    if (!Path.empty()) File.Path = Path;
    if (!Dir.empty()) File.Directory = Dir;
    if (!Name.empty()) File.FileName = Name;
    if (!ext.empty()) File.Extension = ext;
}

} // namespace

void TIdfFile::SetBoardFileFields(const std::string& Path, const std::string& Dir, const std::string& Name,
                                  const std::string& ext) {
    SetFilePathFields(FBoardFile, Path, Dir, Name, ext);
}

void TIdfFile::SetLibraryFileFields(const std::string& Path, const std::string& Dir, const std::string& Name,
                                    const std::string& ext) {
    SetFilePathFields(FLibFile, Path, Dir, Name, ext);
}

// Rebuilt from scratch on each call, stamped with the current time; versions are shown as "N.0",
// and the Altium body line appears only when that count is above zero.
void TIdfFile::CreateIdfSummary() {
    FSummaryLog.Clear();
    FSummaryLog.AddTabbed({"IDF Import Log ", DateTimeToStr(Now())});
    FSummaryLog.AddTabbed({"Board File:    ", FBoardFile.Path});
    FSummaryLog.AddTabbed({"Lib File:      ", FLibFile.Path});
    FSummaryLog.AddTabbed({"Board Name:    ", FIdfBoardName});
    FSummaryLog.AddTabbed({"Board Units:   ", FIdfBoardUnits});
    FSummaryLog.AddTabbed({"Board IDF Ver:", IntToStr(FBrdFileVersion) + ".0"});
    FSummaryLog.AddTabbed({"Board Source:  ", FSource});
    FSummaryLog.AddTabbed({"Board Created: ", FBrdCreated});
    FSummaryLog.AddTabbed({"Board Release: ", FBrdRelease});
    FSummaryLog.AddTabbed({"Parts:         ", FPartsOnPCB});
    FSummaryLog.AddTabbed({"Drilled Holes  ", FDrilledHolesInPCB});
    FSummaryLog.AddTabbed({"Lib Name:   ", FIdfLibraryName});
    FSummaryLog.AddTabbed({"Lib IDF Ver:  ", IntToStr(FLibFileVersion) + ".0"});
    FSummaryLog.AddTabbed({"Lib Created:  ", FLibCreated});
    FSummaryLog.AddTabbed({"Lib Release:  ", FLibRelease});
    FSummaryLog.AddTabbed({"Elec Parts   ", IntToStr(FElecPartCount)});
    FSummaryLog.AddTabbed({"Mech Parts   ", IntToStr(FMechPartCount)});
    if (FAltiumBodyCount > 0) FSummaryLog.AddTabbed({"Altium Body Parts   ", IntToStr(FAltiumBodyCount)});
    FSummaryLog.AddTabbed({"Decimal Separator:  ", FDecimalSepStr});
}

// Each non-empty NOTES section gives one string list holding every record's Designator in record
// order; empty notes sections add no entry.
void TIdfFile::NotesToList(TObjectList<TStringList>& aList) {
    for (const auto& section : FSectionList) {
        if (section->FType != stNOTES || section->Count() == 0) continue;
        auto notes = std::make_shared<TStringList>();
        for (int i = 0; i < section->Count(); ++i)
            notes->Add(section->Items(i)->Designator);
        aList.Add(notes);
    }
}

// Only header values are copied (name, part number, thickness, offsets, rotations); the section's
// records are not.
void TIdfFile::StepSectiontoPlacementObject(const TSection& Section, TIdfPartPlacementObject& PlaceObj) {
    PlaceObj.FPackageName = Section.FName;
    PlaceObj.FComment = Section.FPartNumber;
    PlaceObj.FHeight = Section.FThickness;
    PlaceObj.FXOffset = Section.FXoffset;
    PlaceObj.FYOffset = Section.FYoffset;
    PlaceObj.FZOffset = Section.FZOffset;
    PlaceObj.FXRot = Section.FXRot;
    PlaceObj.FYRot = Section.FYRot;
    PlaceObj.FZRot = Section.FZRot;
}

// Appends only the rtSTEPLINE designators, in order, to whatever List already holds; List is not
// cleared first.
void TIdfFile::StepSectiontoStepList(const TSection& Section, TStringList& List) {
    for (int i = 0; i < Section.Count(); ++i) {
        const TDataRec& rec = *Section.Items(i);
        if (rec.RecType == rtSTEPLINE) List.Add(rec.Designator);
    }
}
