/*
 * Starts the IDF import dialog against a CAD session and shows it either modally or as an about
 * box. ConnectToVornix attaches an automation hook to a running or new instance and fetches its
 * root. LaunchIdfImport then probes that root and hands the dialog a registry reader and the root
 * for the length of the call. The file-level hook and root hold the connection for the run.
 * Shutdown releases them together with the dialog and the registry reader on every exit, and an
 * exception is rethrown only after that cleanup.
 */
#include "cad/LaunchIdfImport.h"

#include "cad/VornixIdfImportForm.h"
#include "platform/Prompts.h"
#include "utils/GetRegInfoExt.h"
#include "utils/WinUtils.h"
#include "vornix/VornixConnection.h"

// Prefix of the message the user sees when connecting throws; the exception's own text is appended
// after the last line, and each line ends in "\n\r".
const char* const kVornixConnectionText = "Vornix should be running before invoking the IDF Boardsmith.\n\r"
                                          "If Vornix is running:\n\r"
                                          "Try invoking Vornix using Run as Administrator\n\r"
                                          "also, invoke this program using Run as Administrator\n\r"
                                          "Exception connecting to Vornix :\n\r";

namespace {

// The automation-hook wrapper and the CAD root of the run.
std::unique_ptr<TAutomationHook> gAutomationHook;
std::shared_ptr<IVXRoot> gVornixRoot;

// The COM apartment of the run: one single-threaded apartment on Windows;
// the in-process stand-in needs none, so these mark the places only.
void CoInitialize() {}
void CoUninitialize() {}

constexpr const char* kProductName = "Vornix IDF Boardsmith";
constexpr const char* kHostProduct = "Vornix";
constexpr const char* kHostVersion = "2017";

} // namespace

// Turns every failure into false: a null hook, a null default interface, or a root that does not
// support IVXRoot. An exception while connecting is shown to the user with an offer to copy it,
// instead of being passed on. aNewInstance forces a new instance; otherwise a running one is
// reused or one is started.
bool ConnectToVornix(TAutomationHook* Hook, std::shared_ptr<IVXRoot>& Root, bool aNewInstance) {
    if (!Hook) return false;
    Hook->ConnectKind = aNewInstance ? ckNewInstance : ckRunningOrNew;
    try {
        std::shared_ptr<IAutomationHook> Intf = Hook->DefaultInterface();
        if (!Intf) return false;
        Root = Supports<IVXRoot>(Intf->Root());
        return Root != nullptr;
    } catch (const std::exception& e) {
        ShowTextAndOfferCopy(std::string(kVornixConnectionText) + e.what());
        return false;
    }
}

void LaunchIdfImport(bool aAboutMode) {
    CoInitialize();
    std::unique_ptr<TVornixIdfImport, TIdfImportFormV4::Deleter> Dialog;
    std::unique_ptr<TGetInfoFromRegistry> Reg;
    bool HookCreated = false;

    // The release chain, on every way out and only for what exists.
    auto Shutdown = [&] {
        // The globals are cleared only once this call has created the hook.
        if (HookCreated) {
            gVornixRoot.reset();
            gAutomationHook.reset();
        }
        Dialog.reset();
        Reg.reset();
        CoUninitialize();
    };

    try {
        Dialog = TIdfImportFormV4::CreateForm<TVornixIdfImport>();
        Reg = std::make_unique<TGetInfoFromRegistry>();
        Reg->SetKey("Vornix\\IDF");
        gAutomationHook = std::make_unique<TAutomationHook>();
        HookCreated = true;

        if (ConnectToVornix(gAutomationHook.get(), gVornixRoot, false)) {
            bool Ready = true;
            try {
                // Checks that the root actually answers. An EOleException only shows a warning and
                // skips the dialog; it is not passed on.
                gVornixRoot->Probe();
            } catch (const EOleException&) {
                Prompts().MessageDlg("Launch Vornix before invoking Import IDF", mtWarning,
                                     TMsgDlgButtons{mbOK});
                Ready = false;
            }
            if (Ready) {
                // Non-owning registry pointer and a shared root for the dialog. CloseDialogRefs
                // clears both on the normal path and the exception path, so the dialog holds
                // neither once Shutdown releases them.
                Dialog->FReg = Reg.get();
                Dialog->fVornixRoot = gVornixRoot;
                auto CloseDialogRefs = [&] {
                    Dialog->FReg = nullptr;
                    Dialog->fVornixRoot.reset();
                };
                try {
                    Dialog->FAssyExt = ".VX_ASM";
                    Dialog->FPartExt = ".VX_PRT";
                    Dialog->FHelpFileName = GetExeFileName(true) + "Help/" + "VornixIdf.chm";
                    Dialog->AssignCommonSettings(kProductName);
                    if (aAboutMode)
                        Dialog->ShowAboutDetailsExt(kProductName, kHostProduct, kHostVersion);
                    else
                        Dialog->ShowModal();
                } catch (...) {
                    CloseDialogRefs();
                    throw;
                }
                CloseDialogRefs();
            }
        }
    } catch (...) {
        // Cleans up first, then rethrows the original exception to the caller.
        Shutdown();
        throw;
    }
    Shutdown();
}
