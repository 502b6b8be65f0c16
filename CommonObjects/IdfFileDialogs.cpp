/*
 * Builds the prompt options from a dialog's settings and hands them to the process-wide prompts.
 * Take stores only a chosen name, so a cancelled dialog keeps its proposed FileName for the next
 * use.
 */
#include "CommonObjects/IdfFileDialogs.h"

TFileDialogOptions TFileDialog::Options() const {
    TFileDialogOptions o;
    o.Title = Title;
    o.InitialDir = InitialDir;
    o.FileName = FileName;
    o.Filter = Filter;
    o.FilterIndex = FilterIndex < 1 ? 1 : FilterIndex;
    o.DefaultExt = DefaultExt;
    return o;
}

bool TFileDialog::Take(const std::optional<std::string>& chosen) {
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}

bool TOpenDialog::Execute() {
    TFileDialogOptions o = Options();
    // Only the open dialog requires the chosen file to exist.
    o.FileMustExist = true;
    return Take(Prompts().OpenFile(o));
}

bool TSaveDialog::Execute() {
    TFileDialogOptions o = Options();
    o.FileMustExist = false;
    return Take(Prompts().SaveFile(o));
}
