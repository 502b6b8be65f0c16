// The model as a whole: another model's sections taken over as copies, and
// the written IDF data checked by reading it back.
#include "CommonObjects/IDFfile.h"
#include "platform/Exceptions.h"

std::shared_ptr<TSection> TSection::CreateCopy(const TSection& aSection) {
    auto s = std::make_shared<TSection>();
    s->FType = aSection.FType;
    s->FOwner = aSection.FOwner;
    s->FName = aSection.FName;
    s->FNameAsWritten = aSection.FNameAsWritten;
    s->FPartNumber = aSection.FPartNumber;
    s->FUnits = aSection.FUnits;
    s->FThickness = aSection.FThickness;
    s->FOffset = aSection.FOffset;
    s->FBodyColour = aSection.FBodyColour;
    s->FCylOrSphereData = aSection.FCylOrSphereData;
    s->FLayerType = aSection.FLayerType;
    s->FXoffset = aSection.FXoffset;
    s->FYoffset = aSection.FYoffset;
    s->FZOffset = aSection.FZOffset;
    s->FXRot = aSection.FXRot;
    s->FYRot = aSection.FYRot;
    s->FZRot = aSection.FZRot;
    s->FNumLines = aSection.FNumLines;
    s->FNumCircles = aSection.FNumCircles;
    s->FNumArcs = aSection.FNumArcs;
    s->FNumDrilledHoles = aSection.FNumDrilledHoles;
    s->FNumLoops = aSection.FNumLoops;
    s->FNumNotes = aSection.FNumNotes;
    s->FNumPlaceMents = aSection.FNumPlaceMents;
    s->FLog->Assign(*aSection.FLog);
    s->FProperties->Assign(*aSection.FProperties);
    s->FUnitFactor = aSection.FUnitFactor;
    for (const auto& rec : aSection.FItems)
        s->FItems.push_back(std::make_unique<TDataRec>(*rec));
    return s;
}

void TIdfFile::AssignFromIdfFile(const TIdfFile& Idffile) {
    // Counted first, so that a model taking over its own sections doubles
    // them once.
    const int count = Idffile.FSectionList.Count();
    for (int i = 0; i < count; ++i)
        FSectionList.Add(TSection::CreateCopy(*Idffile.FSectionList[i]));
    FBoardFile = Idffile.FBoardFile;
}

bool TIdfFile::ValidateIdfData(int aIdfVersion, int aFloatPrecision, TUnitsType aSaveUnits) {
    WriteBoardFileDataExt(aIdfVersion, aFloatPrecision, aSaveUnits);
    WriteLibraryFileData(aIdfVersion, aFloatPrecision, aSaveUnits);

    // The check model reads the lines just written as a board and library
    // file pair, with this model's reading settings.
    TIdfFile check;
    check.FOutputUnits = FOutputUnits;
    check.FIgnoreRegionalDecPoint = FIgnoreRegionalDecPoint;
    check.FBoardFile = FBoardFile;
    check.FLibFile = FLibFile;
    bool loaded = false;
    try {
        loaded = check.LoadFiles(FBoardStrings, FLibStrings);
    } catch (const Exception& e) {
        check.ReportException("Reading the written IDF data back", e.Message());
    }
    if (loaded && check.FErrorLog.Count() == 0 && check.FWarningLog.Count() == 0) return true;

    FErrorLog.AddStrings(check.FErrorLog);
    FWarningLog.AddStrings(check.FWarningLog);
    if (check.FErrorLog.Count() == 0 && check.FWarningLog.Count() == 0)
        FErrorLog.Add("The written IDF data could not be read back");
    return false;
}
