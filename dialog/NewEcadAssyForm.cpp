/*
 * Asks for a new assembly's folder and board name in a modal dialog. The first show the program
 * makes loads the last folder and window position from the settings store and places the window;
 * destruction writes them back. OK closes only when the folder passes every check, Help opens the
 * help file or reports it missing, and RunNewEcadAssyForm returns both edits only after OK.
 */
#include "dialog/NewEcadAssyForm.h"

#include <QLineEdit>
#include <QShowEvent>

#include "dialog/FormLauncher.h"
#include "dialog/NewEcadAssyRules.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"
#include "utils/WinUtils.h"

TNewEcadAssy::TNewEcadAssy(TGetInfoFromRegistry* Reg, QWidget* parent) : TModalForm(parent), FReg(Reg) {
    // A null store throws before any control is built, so no form exists without one.
    if (!FReg) throw Exception("Registry not assigned in New ECAD Assembly Form");
    BuildLayout();
}

TNewEcadAssy::~TNewEcadAssy() {
    // This runs before the base destructors delete the child widgets, so AssembyPath is still
    // there to save, and RunHandler turns a std::exception into an error box instead of letting it
    // leave the destructor.
    RunHandler([this] { FormDestroy(this); });
}

void TNewEcadAssy::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // Only a show made by the program loads settings; a spontaneous show from the window system,
    // such as a restore, does not place the window again.
    if (!event->spontaneous()) RunHandler([this] { FormShow(this); });
}

void TNewEcadAssy::FormShow(QObject*) {
    LoadRegSettings();
}

void TNewEcadAssy::FormDestroy(QObject*) {
    SaveRegSettings();
}

void TNewEcadAssy::LoadRegSettings() {
    const std::string last = FReg->GetStringFromRegistry("LastEcadAssemblyPath");
    if (!last.empty()) AssembyPath->setText(QString::fromStdString(last));
    const int top = FReg->GetIntegerFromRegistryExt("NewEcadFormTop", NewEcadFormDefaultTop);
    const int left = FReg->GetIntegerFromRegistryExt("NewEcadFormLeft", NewEcadFormDefaultLeft);
    PlaceWindow(left, top);
}

void TNewEcadAssy::SaveRegSettings() {
    TGetInfoFromRegistry::TSaveBatch Save(*FReg); // one save of the settings file
    // An empty path never erases the folder used last.
    if (!AssembyPath->text().isEmpty())
        FReg->SetStringInRegistry("LastEcadAssemblyPath", AssembyPath->text().toStdString());
    // A form that was never shown keeps the stored position.
    if (!WasShown()) return;
    FReg->SetIntegerInRegistry("NewEcadFormTop", WindowPosition().y());
    FReg->SetIntegerInRegistry("NewEcadFormLeft", WindowPosition().x());
}

void TNewEcadAssy::Button1Click(QObject*) {
    // Every check runs, each with its own box; any of them keeps the form open.
    for (const std::string& error : NewEcadAssyPathErrors(AssembyPath->text().toStdString())) {
        Prompts().MessageDlg(error, mtError, TMsgDlgButtons{mbOK});
        // RunButton set mrOk before calling this, so any error box drops it to none and the form
        // stays open; a bare name such as "board" fails both checks and shows two boxes.
        FModalResult = mrNone;
    }
}

void TNewEcadAssy::AssembyPathDblClick(QObject*) {
    const std::string folder = SelectFolderDialog("Select the Directory for the New Assembly", "/");
    if (!folder.empty()) AssembyPath->setText(QString::fromStdString(folder));
}

void TNewEcadAssy::AssemblyPathBrowseClick(QObject* Sender) {
    AssembyPathDblClick(Sender);
}

void TNewEcadAssy::Button3Click(QObject*) {
    FShownHelpFile = FHelpFileName;
    FShownHelpTopic = FHelpTopic;
    // A missing help file is told, never an error.
    if (FileExists(FHelpFileName))
        HelpViewer().ShowHelp(FHelpFileName, 0);
    else
        Prompts().MessageDlg(FHelpFileName + " does not exist", mtInformation, TMsgDlgButtons{mbOK});
}

std::optional<TNewEcadAssyAnswer> RunNewEcadAssyForm(QWidget* owner, const TNewEcadAssyRequest& request) {
    TNewEcadAssy form(request.Reg, owner);
    form.SetHelpFileName(request.HelpFile);
    form.SetHelpTopic(request.HelpTopic);
    if (form.ShowModal() != mrOk) return std::nullopt;
    return TNewEcadAssyAnswer{form.AssembyPath->text().toStdString(), form.Boardname->text().toStdString()};
}
