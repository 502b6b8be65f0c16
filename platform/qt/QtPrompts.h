#pragma once
// Real dialogs for IPrompts (message boxes, input box, file, folder and colour
// choosers). Created through CreateQtPrompts() in platform/qt/QtServices.h.
#include <QString>
#include <QStringList>
#include <memory>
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

class QDialog;

// A text with more lines than this goes into a scrollable box, not a message box.
constexpr int LongMessageLines = 30;
bool IsLongMessage(const std::string& text);
// The box MessageDlg shows for a long text: the text in a scrollable, selectable view,
// the whole box no taller (nor wider) than the screen's available area, the same
// buttons. exec() gives the modal result of the button pressed (0 for Escape or the
// close box).
std::unique_ptr<QDialog> MakeLongMessageBox(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                            const std::string& caption);

// "Board files (*.emn;*.brd)|*.emn;*.brd|All (*.*)|*.*" into Qt's filter list
// ("Board files (*.emn *.EMN *.brd *.BRD)", "All (*)"): each pattern also in
// lower and upper case, so that file names match without regard to case.
QStringList QtFiltersFromFilter(const std::string& filter);
// The standard caption of a message box type ("Warning", "Error",
// "Information", "Confirm"; the application name for mtCustom).
std::string StandardDialogCaption(TMsgDlgType type);
