#pragma once
// The small modal form that asks for the folder and the board name of a new
// ECAD assembly. The caller gives it the settings store (required), the help
// file and topic, shows it modally and reads the two edits after OK.
#include <string>

#include "dialog/ModalForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TGetInfoFromRegistry;

class TNewEcadAssy : public TModalForm {
  public:
    // A form without a settings store is refused here (Exception), so its
    // show and destroy handlers always have one.
    explicit TNewEcadAssy(TGetInfoFromRegistry* Reg, QWidget* parent = nullptr);
    ~TNewEcadAssy() override;

    std::string HelpFileName() const { return FHelpFileName; }
    void SetHelpFileName(const std::string& v) { FHelpFileName = v; }
    std::string HelpTopic() const { return FHelpTopic; }
    void SetHelpTopic(const std::string& v) { FHelpTopic = v; }
    TGetInfoFromRegistry* Reg() const { return FReg; }
    // The help file and topic the Help button last opened ("" before).
    const std::string& ShownHelpFile() const { return FShownHelpFile; }
    const std::string& ShownHelpTopic() const { return FShownHelpTopic; }

    // Handlers.
    void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void Button1Click(QObject* Sender);
    void AssembyPathDblClick(QObject* Sender);
    void AssemblyPathBrowseClick(QObject* Sender);
    void Button3Click(QObject* Sender);

    // Controls.
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit* AssembyPath = nullptr;
    QPushButton* AssemblyPathBrowse = nullptr;
    QLineEdit* Boardname = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls, their captions and hints, and the event table.
    void BuildLayout();
    void LoadRegSettings();
    void SaveRegSettings();

    std::string FHelpFileName, FHelpTopic;
    std::string FShownHelpFile, FShownHelpTopic;
    TGetInfoFromRegistry* FReg = nullptr; // borrowed
};
