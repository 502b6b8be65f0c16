// The model read from line lists instead of files, the sample board, and the
// line lists rebuilt from the sections by the writer.
#include "CommonObjects/IDFfile.h"
#include "CommonObjects/WriteToIdf.h"
#include "utils/WinUtils.h"

bool TIdfFile::LoadFiles(const TStringList& BrdLst, const TStringList& LibLst) {
    FStatusLog.Add("LoadFiles");
    FBoardStrings.Assign(BrdLst);
    FLibStrings.Assign(LibLst);
    if (!PreFormatIdfData(false)) return false;
    return LoadIdfData();
}

bool TIdfFile::LoadInternalStringListsWithTestData() {
    CreateIDFDataForNewECAD(FBoardStrings, FLibStrings, "TestIdf");
    return FBoardStrings.Count() > 0 && FLibStrings.Count() > 0;
}

bool TIdfFile::PopulateIdfWithTestData() {
    if (!LoadInternalStringListsWithTestData()) return false;
    if (!PreFormatIdfData(false)) return false;
    return LoadIdfData();
}

void TIdfFile::ShowBoardFile() {
    WriteBoardFileData(3, 3, utTHOU);
    ShowListAndOfferCopy(FBoardStrings);
}

void TIdfFile::ShowLibraryFile() {
    WriteLibraryFileData(3, 3, utTHOU);
    ShowListAndOfferCopy(FLibStrings);
}

void TIdfFile::LoadLists(TUnitsType Units) {
    WriteBoardFileData(3, 3, Units);
    WriteLibraryFileData(3, 3, Units);
}
