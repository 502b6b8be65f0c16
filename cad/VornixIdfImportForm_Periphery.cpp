// The CAD dialog's entry for a root handed in by a caller, and the
// preparation of the (never started) parts-placing worker.
#include "cad/PlacePartsThread.h"
#include "cad/VornixIdfImportForm.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "utils/WinUtils.h"

void TVornixIdfImport::PlacePartsInAssemblyInThread() {
    PrepareGlobalPlacementList();
    auto thread = std::make_unique<TPlacePartsThread>();
    thread->SetPlaceList(FPartPlaceList.get());
    thread->SettmpVornixRoot(fVornixRoot);
    FPlacePartsThread = std::move(thread);
}

void TVornixIdfImport::Run_Import(int ActionIndex, const IDispatchPtr& Root) {
    FAssyExt = ".VX_ASM";
    FPartExt = ".VX_PRT";
    fVornixRoot = Supports<IVXRoot>(Root);
    if (Root && !fVornixRoot) throw EInvalidCast();
    if (!fVornixRoot) return;
    struct TReleaseRoot {
        TVornixIdfImport* Dialog;
        ~TReleaseRoot() {
            Dialog->fVornixRoot.reset();
            // The worker holds the root only while the dialog does.
            if (Dialog->FPlacePartsThread) Dialog->FPlacePartsThread->SettmpVornixRoot(nullptr);
        }
    } release{this};
    AssignCommonSettings(FApptitle);
    FHelpFileName = GetExeFileName(true) + "Help/" + "VornixIDF.Hlp";
    if (ActionIndex == 0)
        ShowModal();
    else if (ActionIndex == 2)
        DisplayProductHelp();
}

void TVornixIdfImport::ImportActions() {}

void TVornixIdfImport::Run_Test() {}
