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

bool TOpenDialog::Execute() {
    TFileDialogOptions o = Options();
    o.FileMustExist = true;
    std::optional<std::string> chosen = Prompts().OpenFile(o);
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}

bool TSaveDialog::Execute() {
    TFileDialogOptions o = Options();
    o.FileMustExist = false;
    std::optional<std::string> chosen = Prompts().SaveFile(o);
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}
