#pragma once
// The modal editor of the ordered part search folders. The order of the list
// is the order in which library parts are looked for; the list can be saved
// to and loaded from a ".sp" file (one folder a line).
#include <string>

#include "dialog/ModalForm.h"
#include "platform/Classes.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TGetInfoFromRegistry;

class TSearchPath : public TModalForm {
  public:
    explicit TSearchPath(QWidget* parent = nullptr);
    ~TSearchPath() override;

    // Set by the caller before ShowModal.
    std::string LastDir() const { return FLastDir; }
    std::string PathListExt() const { return FPathListExt; }
    void SetPathListExt(const std::string& v) { FPathListExt = v; }
    std::string PromptTitle() const { return FPromptTitle; }
    void SetPromptTitle(const std::string& v) { FPromptTitle = v; }
    std::string InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& v) { FInitialDir = v; }
    std::string FileName() const { return FFileName; }
    void SetFileName(const std::string& v) { FFileName = v; }
    std::string HelpFileName() const { return FHelpFileName; }
    void SetHelpFileName(const std::string& v) { FHelpFileName = v; }
    std::string SearchPathHelpTopic() const { return FSearchPathHelpTopic; }
    void SetSearchPathHelpTopic(const std::string& v) { FSearchPathHelpTopic = v; }
    TGetInfoFromRegistry* Reg() const { return fReg; }
    void SetReg(TGetInfoFromRegistry* reg) { fReg = reg; }
    // The folders, in search order.
    TStringList Items() const;
    void SetItems(const TStringList& items);

    // Handlers.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void PathListClick(QObject* Sender);
    void editFolderChange(QObject* Sender);
    void BrowseButtonClick(QObject* Sender);
    void AddButtonClick(QObject* Sender);
    void RemoveButtonClick(QObject* Sender);
    void UpButtonClick(QObject* Sender);
    void DownButtonClick(QObject* Sender);
    void SaveToClick(QObject* Sender);
    void LoadFromClick(QObject* Sender);
    void OkButtonClick(QObject* Sender);
    void HelpButtonClick(QObject* Sender);
    // Enables Remove when the list has folders (no control reaches it).
    void PathListChange(QObject* Sender);

    // Controls.
    QListWidget* PathList = nullptr;
    QLineEdit* editFolder = nullptr;
    QPushButton *BrowseButton = nullptr, *AddButton = nullptr, *RemoveButton = nullptr;
    QToolButton *UpButton = nullptr, *DownButton = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton *SaveTo = nullptr, *LoadFrom = nullptr;
    QPushButton *OkButton = nullptr, *CancelButton = nullptr, *HelpButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void RemoveMissingFolders();
    void SetAddButtonEnabled(bool enabled);
    void SetRemoveButtonEnabled(bool enabled);
    void SetAddRemoveButtonsEnabled(bool enabled);
    bool ListHolds(const std::string& folder) const; // without regard to case
    void Select(int index);
    std::string ListFilter() const;

    std::string FLastDir, FPathListExt, FPromptTitle, FInitialDir, FFileName, FHelpFileName,
        FSearchPathHelpTopic;
    TGetInfoFromRegistry* fReg = nullptr;
};
