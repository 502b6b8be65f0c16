// One import run in Vornix: the placement list, the auto parts, the board
// part, then the assembly with the board and every component whose part file
// exists, saved, with the run's times in the summary log.
#include "cad/VornixIdfImportForm.h"

#include <QCheckBox>
#include <QPushButton>

#include <chrono>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "cad/VornixPlacement.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/WinUtils.h"

// Returns false with no side effect while StopCheck reports no stop. On a stop it ends the run
// through AdviseErrorsOrCloseExt(false, false) and returns true, so a caller only has to return.
// That return skips the end steps of CreateAssembly, such as hiding UpdateButton and showing the
// vault folder.
bool TVornixIdfImport::StopRequested() {
    if (!StopCheck()) return false;
    AdviseErrorsOrCloseExt(false, false);
    return true;
}

// The stages run in a fixed order: the placement list, the auto parts, the board part, and then
// the assembly that places them. Each stage after the list is followed by a stop check. If there
// is no root, or NewAssembly throws or returns nothing, nothing is placed, but the end steps after
// the if block still run.
void TVornixIdfImport::CreateAssembly() {
    auto RunStarted = std::chrono::steady_clock::now();
    // Starts the whole-run timer. It is stopped and logged only inside the session branch below,
    // so a run without an assembly session logs no whole-run time.
    FImportIDF->SetTime(true);
    ResetUnitFactor();
    // Vault mode builds the auto parts in a temp subfolder named after the board file. For
    // example, a board file "Main" gives GetTempFolder() + "MainAutoParts" + PathDelim. The folder
    // has to be set before PrepareGlobalPlacementList, as the next comment says.
    if (InVaultMode())
        FCreatedPartsPath = GetTempFolder() + FImportIDF->BoardFile().FileName + "AutoParts" + PathDelim;
    // Again, so that the auto parts point into that folder.
    auto ListStarted = std::chrono::steady_clock::now();
    PrepareGlobalPlacementList();
    ReportStepTime("Placement list", ListStarted);

    CreateAutoParts();
    if (StopRequested()) return;
    // true lets the board part be closed after its save when not in vault mode. In vault mode
    // BuildPcbPart saves it to GetTempFolder() instead.
    CreatePcbPartNew(true);
    if (StopRequested()) return;

    // The folder and extension are stripped, so "out/Board.VX_ASM" gives "Board". The same name is
    // used for the new assembly and for both saves.
    std::string Name = ExtractFileName(StripFileExt(FAssemblyFilename));
    std::shared_ptr<IVXAssemblyModel> Assembly;
    try {
        if (fVornixRoot) Assembly = fVornixRoot->NewAssembly(Name);
    } catch (const EOleSysError& e) {
        // Only EOleSysError is caught here; any other exception from NewAssembly leaves this
        // method.
        ReportException("creating assembly : " + Name, e.what());
    }

    if (Assembly) {
        TBusyCursorScope Busy;
        // Placing and saving both need the assembly's IVXSession interface. Without it the run
        // goes straight to the end steps.
        if (std::shared_ptr<IVXSession> Session = Supports<IVXSession>(Assembly)) {
            // The board goes in first, so its occurrence is in place before any component.
            PlaceBoardPart(Assembly);
            if (StopRequested()) return;
            auto PlaceStarted = std::chrono::steady_clock::now();
            PlaceParts(Assembly);
            ReportStepTime("Placing parts", PlaceStarted);
            if (StopRequested()) return;

            auto SaveStarted = std::chrono::steady_clock::now();
            FImportIDF->SetProgressTime(true);
            // A failed save is one error-log line; the assembly stays open
            // in Vornix and the run ends with its advice.
            std::string SavedAs = FAssemblyFilename;
            try {
                if (InVaultMode()) {
                    std::string Folder = fVaultAssemblyFolder;
                    // The trailing delimiter is dropped for SaveToFolder. SavedAs is only the name
                    // used in the log. For example, "vault/" becomes "vault", and SavedAs becomes
                    // "vault/Board" + FAssyExt.
                    if (!Folder.empty() && Folder.back() == PathDelim) Folder.pop_back();
                    SavedAs = IncludeTrailingPathDelimiter(Folder) + Name + FAssyExt;
                    UpDateCaption("Saving temp. Assembly : " + Name);
                    Session->SaveToFolder(Folder);
                } else {
                    UpDateCaption("Saving Assembly: " + Name);
                    // Saves into the folder part of FAssemblyFilename under Name.
                    Session->SaveAs(Variant(ExtractFilePath(FAssemblyFilename)), Name);
                }
            } catch (const std::exception& e) {
                ReportException("saving " + SavedAs, e.what());
            }
            UpDateCaption("");
            FImportIDF->SetProgressTime(false);
            LogSummary("Time for Saving Assembly : " + FImportIDF->ProgressElapsedTime());
            ReportStepTime("Saving assembly", SaveStarted);
            FImportIDF->SetTime(false);
            LogSummary(FImportIDF->ElapsedTime());
            ReportStepTime("Whole run", RunStarted);
            // Brings the dialog back to the front after Vornix has been in use for the whole run.
            raise();
            activateWindow();
        }
    }

    // Reached on every path that was not stopped, whether or not an assembly was made.
    UpdateButton->setVisible(false);
    // The assembly is released before the errors are advised on.
    Assembly.reset();
    AdviseErrorsOrCloseExt(false, false);
    if (InVaultMode()) ShowVaultFolder();
}

// In vault mode BuildPcbPart saved the board part to GetTempFolder(), so it is looked up there by
// its file name. The board goes in at the origin with no rotation and top side up. It is then
// anchored and given the "PCB" prefix colour.
void TVornixIdfImport::PlaceBoardPart(const std::shared_ptr<IVXAssemblyModel>& Assembly) {
    UpDateCaption("Placing PCB Part");
    std::string File =
        InVaultMode() ? GetTempFolder() + ExtractFileName(FBoardPartFilename) : FBoardPartFilename;
    if (FileExists(File)) {
        std::string Why;
        std::shared_ptr<IVXOccurrence> Occurrence = AddPartOccurrence(Assembly, File, 0, 0, 0, 0, true, &Why);
        if (Occurrence) {
            Occurrence->Anchored(true);
            Occurrence->Colour(static_cast<int>(GetPrefixColour("PCB")));
        } else {
            LogError("Failed to Place Board Outline Part | " + File +
                     (Why.empty() ? std::string() : " | " + Why));
        }
    } else {
        LogError("Failed to Place Board Outline Part- " + File + " does not exist");
    }
    UpDateCaption("");
}

// Steps the progress once for each placement, including skipped ones. A placement that throws is
// logged and the loop goes on. A stop returns at once and skips the time summary. A missing file
// is logged only for an auto part that has no outline in the whole list, so a library part with no
// file is passed over silently here.
void TVornixIdfImport::PlaceParts(const std::shared_ptr<IVXAssemblyModel>& Assembly) {
    UpDateCaption("Placing Parts");
    FImportIDF->SetProgressTime(true);
    ProgressInit(FPartPlaceList->Count());
    for (int i = 0; i < FPartPlaceList->Count(); ++i) {
        const TIdfPartPlacementObject& P = *FPartPlaceList->Items(i);
        if (FileExists(P.FActualPart)) {
            try {
                std::string Why;
                std::shared_ptr<IVXOccurrence> Occurrence = PlacePart(Assembly, i, &Why);
                // The line names the file and why Vornix would not take it.
                if (!Occurrence)
                    LogError("Failed to place part : " + P.FDes + " | " + P.FPackageName + " | " +
                             P.FActualPart + (Why.empty() ? std::string() : " | " + Why));
                if (StopCheck()) return;
            } catch (const std::exception& e) {
                ReportException("Exception placing : " + P.FDes + "  | " + P.FActualPart, e.what());
            }
        } else if (P.FAutoPart && !PartHasOutline(P)) {
            // Nothing to build it from. (A part whose save failed has its line.)
            LogError("Part not placed : " + P.FDes + " | " + P.FPackageName +
                     " | no part file and no library outline");
        }
        ProgressStep();
    }
    FImportIDF->SetProgressTime(false);
    ProgressReset();
    LogSummary("Time for placing parts : " + FImportIDF->ProgressElapsedTime());
}

// Matches by part name, letter case aside, over the whole list. The result is true if any
// placement of that name carries outline elements. Each call scans the full list.
bool TVornixIdfImport::PartHasOutline(const TIdfPartPlacementObject& P) const {
    // A part's outline rides on its first placement.
    for (int i = 0; i < FPartPlaceList->Count(); ++i) {
        const TIdfPartPlacementObject& Q = *FPartPlaceList->Items(i);
        if (SameText(Q.FPartName, P.FPartName) && Q.FOutlineList->Count() > 0) return true;
    }
    return false;
}

// Checks the file again, because Why must be set for the caller's error line. Every part is placed
// at z = board thickness, and FTop picks the side.
std::shared_ptr<IVXOccurrence> TVornixIdfImport::PlacePart(const std::shared_ptr<IVXAssemblyModel>& Assembly,
                                                           int Index, std::string* Why) {
    const TIdfPartPlacementObject& P = *FPartPlaceList->Items(Index);
    if (!FileExists(P.FActualPart)) {
        if (Why) *Why = "no such file";
        return nullptr;
    }
    // Bottom parts sit on the bottom face of the board as it was extruded.
    std::shared_ptr<IVXOccurrence> Occurrence = AddPartOccurrence(
        Assembly, P.FActualPart, P.FX, P.FY, FImportIDF->BoardThickness(), P.FRotation, P.FTop, Why);
    if (Occurrence) {
        // Auto parts take the colour of their designator's prefix; library
        // parts keep their own.
        if (P.FAutoPart) Occurrence->Colour(static_cast<int>(GetPrefixColour(P.FDes.substr(0, 1))));
        if (AnchorPartsCb->isChecked()) Occurrence->Anchored(true);
    }
    return Occurrence;
}
