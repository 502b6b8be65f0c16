#pragma once
// Real dialogs for IPrompts (message boxes, input box, file, folder and colour
// choosers). Created through CreateQtPrompts() in platform/qt/QtServices.h.
#include <QString>
#include <QStringList>
#include <string>

#include "platform/Prompts.h"

class TQtPrompts : public IPrompts {
  public:
    using IPrompts::MessageDlg;
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    std::optional<std::string> OpenFile(const TFileDialogOptions& options) override;
    std::optional<std::string> SaveFile(const TFileDialogOptions& options) override;
    std::string SelectFolder(const std::string& caption, const std::string& root) override;
    std::optional<TColor> ChooseColour(TColor initial) override;
};

// "Board files (*.emn;*.brd)|*.emn;*.brd|All (*.*)|*.*" into Qt's filter list
// ("Board files (*.emn *.EMN *.brd *.BRD)", "All (*)"): each pattern also in
// lower and upper case, so that file names match without regard to case.
QStringList QtFiltersFromFilter(const std::string& filter);
// The standard caption of a message box type ("Warning", "Error",
// "Information", "Confirm"; the application name for mtCustom).
std::string StandardDialogCaption(TMsgDlgType type);
