// The first two stages of a build: one extruded part per auto part name, then
// the board part (outline and cut-outs extruded by the board thickness, the
// holes cut and the features added by the Features file).
#include "cad/VornixIdfImportForm.h"

#include <QCheckBox>

#include <chrono>
#include <set>

#include "CommonObjects/BoardMaterial.h"
#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "cad/VornixFaceUtils.h"
#include "cad/VornixSessionUtils.h"
#include "dialog/PartResolution.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/WinUtils.h"

std::string TVornixIdfImport::AutoPartDocumentName(int Index) const {
    const TIdfPartPlacementObject& P = *FPartPlaceList->Items(Index);
    // A package whose library holds several outlines is built once per
    // (package, part number) pair, each under the pair's own name.
    if (!P.FComment.empty() &&
        SameText(P.FPartName, PartResolution::PairPartName(P.FPackageName, P.FComment)))
        return P.FPartName;
    // A package whose name cleans to another package's is built under its
    // numbered name.
    if (FNumberedAutoParts.count(UpperCase(P.FPartName))) return P.FPartName;
    return P.FPackageName;
}

std::string TVornixIdfImport::AutoPartShape(int Index) const {
    const TIdfPartPlacementObject& P = *FPartPlaceList->Items(Index);
    const TBoardOutlineObjectList& Outline = *P.FOutlineList;
    if (!P.FAutoPart || Outline.Count() == 0) return "";
    // The height as CreateAutoPart takes it; the elements without the
    // designator of the placement that carries them.
    std::string Shape = FloatToStr(P.FHeight != 0 ? P.FHeight * fVornixFactor : FDefaultAutoPartHeight);
    for (int e = 0; e < Outline.Count(); ++e) {
        const TOutlineObject& O = *Outline.GetRecord(e);
        Shape += "|" + O.GetElementName();
        for (double v : {O.X1, O.Y1, O.X2, O.Y2, O.xc, O.yc, O.Rad, O.StartAngle, O.EndAngle})
            Shape += "," + FloatToStr(v);
        Shape += O.IsCW ? ",cw" : ",ccw";
    }
    return Shape;
}

void TVornixIdfImport::CreateAutoParts() {
    auto Started = std::chrono::steady_clock::now();
    FImportIDF->SetProgressTime(true);
    ProgressInit(FPartPlaceList->Count());
    // The parts handled by this dialog's runs so far, letter case aside.
    std::set<std::string> Handled;
    for (int i = 0; i < FFileLoadList->Count(); ++i)
        Handled.insert(UpperCase((*FFileLoadList)[i]));
    for (int i = 0; i < FPartPlaceList->Count(); ++i) {
        TIdfPartPlacementObject& P = *FPartPlaceList->Items(i);
        const bool Build =
            P.FAutoPart && P.FOutlineList->Count() > 0 && (!ReUseCreated() || !FileExists(P.FActualPart));
        // Parts are remembered by their full file name, so a part whose
        // folder changed between runs is built again; so is one whose height
        // or outline changed, or whose file is gone.
        if (Handled.count(UpperCase(P.FActualPart))) {
            if (!Build) {
                ProgressStep();
                continue;
            }
            const auto Built = FBuiltAutoPartShapes.find(UpperCase(P.FActualPart));
            if (Built != FBuiltAutoPartShapes.end() && Built->second == AutoPartShape(i) &&
                FileExists(P.FActualPart)) {
                LogVerify("Built before from the same outline and height, not built again : " +
                          P.FPackageName + " | " + P.FActualPart);
                ProgressStep();
                continue;
            }
        }
        if (Build) {
            UpDateCaption(P.FPartName);
            if (StopCheck()) return;
            const std::string Shape = AutoPartShape(i);
            const int ErrorsBefore = FImportIDF->ErrorLog().Count();
            CreateAutoPart(i);
            // Only a part built without an error line is one built before: a
            // failed one is built again (and named again) by the next run.
            if (FImportIDF->ErrorLog().Count() == ErrorsBefore)
                FBuiltAutoPartShapes[UpperCase(P.FActualPart)] = Shape;
            else
                FBuiltAutoPartShapes.erase(UpperCase(P.FActualPart));
        }
        if (Handled.insert(UpperCase(P.FActualPart)).second) FFileLoadList->Add(P.FActualPart);
        ProgressStep();
    }
    ProgressReset();
    FImportIDF->SetProgressTime(false);
    LogSummary("Time for creating parts : " + FImportIDF->ProgressElapsedTime());
    ReportStepTime("Creating auto parts", Started);
}

bool TVornixIdfImport::CreateAutoPart(int Index) {
    TIdfPartPlacementObject& P = *FPartPlaceList->Items(Index);
    const std::string PartName = AutoPartDocumentName(Index);
    std::shared_ptr<IVXPartModel> Part = CreateNewPart(*this, fVornixRoot, PartName);
    if (!Part) return true;
    TBoardOutlineObjectList& Outline = *P.FOutlineList;
    if (Outline.Count() > 0) {
        Outline.ApplyFactor(fVornixFactor);
        if (P.FHeight != 0) {
            Outline.BodyHeight = P.FHeight * fVornixFactor;
        } else {
            Outline.BodyHeight = FDefaultAutoPartHeight;
            LogError("Warning : " + P.FPackageName + " height is zero, default used");
        }
        UpDateCaption("Extruding: " + P.FPackageName);
        std::shared_ptr<IVXFeature> Feature =
            ExtrudeOutlineOnXyPlane(*this, Part, FPartOutlineFeature, Outline, false, false, PartName);
        if (Feature) LogVerify("Extrude created for : " + P.FPackageName);
        UpDateCaption("");
    }
    std::shared_ptr<IVXSession> Session = Supports<IVXSession>(Part);
    if (Session) {
        try {
            // Saved under the part file name the placements look for; in
            // vault mode the part stays open.
            std::string Error;
            if (!SaveSessionAndClose(Session, P.FActualPart, !InVaultMode(), &Error))
                ReportException("saving " + P.FActualPart, Error);
        } catch (const std::exception& e) {
            ReportException("Exception on Save for Auto Part : " + P.FPackageName, e.what());
        }
    }
    return true;
}

void TVornixIdfImport::CreatePcbPartNew(bool aCloseWhenDone) {
    auto Started = std::chrono::steady_clock::now();
    FImportIDF->SetProgressTime(true);
    UpDateCaption("Creating Board Outline Part");
    ResetUnitFactor();
    {
        TBusyCursorScope Busy;
        BuildPcbPart(aCloseWhenDone);
    }
    UpDateCaption(" ");
    FImportIDF->SetProgressTime(false);
    LogSummary("Time for creating outline part : " + FImportIDF->ProgressElapsedTime());
    ReportStepTime("Creating board part", Started);
}

namespace {
// How far apart two outlines of the board may be and still count as one, in
// the model's unit (as the board's shapes are built).
constexpr double BoardShapeTolerance = 1e-5;
} // namespace

void TVornixIdfImport::BuildPcbPart(bool aCloseWhenDone) {
    if (!fVornixRoot) return;
    std::string Name = ExtractFileName(StripFileExt(FBoardPartFilename));
    std::shared_ptr<IVXPartModel> Part = CreateNewPart(*this, fVornixRoot, Name);
    if (!Part) return;

    std::shared_ptr<IVXFeature> Feature;
    TOutlineLists SeparateCutOuts(true);
    // What is left of the board as it is cut, to leave out holes that
    // would cut nothing.
    TBoardMaterial Material(BoardShapeTolerance);
    {
        TBoardOutlineObjectList List;
        List.SetOwnsObjects(true);
        {
            // A loop that does not close is left out of the board: say which.
            TBoardOutlineObjectList Raw;
            Raw.SetOwnsObjects(true);
            FImportIDF->GetBoardOutlineOrPanelToList(Raw);
            FImportIDF->ReportOpenLoops(Raw, FImportIDF->IsPanelFile() ? "PANEL_OUTLINE" : "BOARD_OUTLINE");
        }
        if (!FImportIDF->BoardOutlineOrPanelToList(List)) {
            LogError("Failed to get board outline");
            return;
        }
        Material.SetBoard(List);
        const int BoardElements = List.Count();
        FImportIDF->CutOutsToList(List, SeparateCutOuts);
        TBoardOutlineObjectList InSketch; // the cut-outs drawn with the board
        for (int i = BoardElements; i < List.Count(); ++i)
            InSketch.AddFromRecord(*List.GetRecord(i));
        Feature = ExtrudeBoardOutline(Part, List);
        if (Feature && !Feature->Failed()) Material.AddSketchLoops(InSketch);
    }

    if (Feature) {
        Part->Colour(16711680);
        fBoardOutlineBody = GetFirstBody(Part);
        if (!fBoardOutlineBody) LogError("Failed to get Board Outline Body");
        CutOutsOnTheirOwn(Part, SeparateCutOuts, Material);
        if (StopCheck() || StopCheck()) return;
        auto HolesStarted = std::chrono::steady_clock::now();
        CutDrilledHoles(Part, Material);
        ReportStepTime("Cutting holes", HolesStarted);
        if (StopCheck()) return;
        auto FeaturesStarted = std::chrono::steady_clock::now();
        CreateMiscFeatures(Part);
        ReportStepTime("Adding features", FeaturesStarted);
    }

    if (StopCheck()) return;
    // Cuts that would take the whole board away fail, so a board part is
    // never saved without its solid unless the error log says so.
    if (Feature && fBoardOutlineBody && Part->Bodies()->Count() == 0)
        LogError("Failed to get Board Outline Body");
    // An island of board material inside a cut-out leaves the board part
    // more than one body: said so.
    if (const int Islands = Feature ? Material.SketchIslands() : 0; Islands > 0)
        FImportIDF->WarningLog().Add("Board part of " + IntToStr(1 + Islands) + " bodies : " + Name);
    std::shared_ptr<IVXSession> Session = Supports<IVXSession>(Part);
    if (Session) {
        UpDateCaption("Saving PCB Part: " + Name);
        auto SaveStarted = std::chrono::steady_clock::now();
        try {
            if (InVaultMode()) {
                Session->SaveToFolder(GetTempFolder());
            } else {
                std::string Error;
                if (!SaveSessionAndClose(Session, FBoardPartFilename, aCloseWhenDone, &Error))
                    ReportException("saving " + FBoardPartFilename, Error);
            }
        } catch (const std::exception& e) {
            ReportException("Exception on Save for : " + Name, e.what());
        }
        ReportStepTime("Saving board part", SaveStarted);
        UpDateCaption("");
    }
}

std::shared_ptr<IVXFeature> TVornixIdfImport::ExtrudeBoardOutline(const std::shared_ptr<IVXPartModel>& Part,
                                                                  TBoardOutlineObjectList& List) {
    if (List.Count() == 0) return nullptr;
    Part->Colour(65280);
    UpDateCaption("Extruding: " + FBoardOutlineFeature);
    List.BodyHeight = FImportIDF->BoardThickness();
    List.ApplyFactor(fVornixFactor);
    List.GetCentroid(fBoardOutlineCentroidX, fBoardOutlineCentroidY);
    // Reverse: the board spans from z = 0 down to minus its thickness.
    return ExtrudeOutlineOnXyPlane(*this, Part, FBoardOutlineFeature, List, true, true);
}
