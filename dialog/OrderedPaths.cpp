/*
 * Builds and runs the modal editor of an ordered folder list. The constructor lays out the
 * controls and wires each control event to its handler; RunSearchPathEditor copies a request into
 * the form's properties and list, shows the form modally and returns the folders in list order
 * only when it ends with OK. Showing the form reads its position and last folder from the settings
 * store, strips a leading dot from the extension and offers to delete listed folders that do not
 * exist; OK writes position and folder back. Add and Remove are enabled by the folder edit and by
 * list clicks, and both compare folder text without regard to ASCII case.
 */
#include "dialog/OrderedPaths.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialog/FormLauncher.h"
#include "dialog/XrefFile.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"
#include "utils/WinUtils.h"

namespace {
// Conversions between the form's std::string values and Qt text, both treated as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}
} // namespace

TSearchPath::TSearchPath(QWidget* parent) : TModalForm(parent) {
    setObjectName("SearchPath");
    resize(537, 391);
    PathList = new QListWidget(this);
    PathList->setObjectName("PathList");
    PathList->setSelectionMode(QAbstractItemView::SingleSelection);
    editFolder = new QLineEdit(this);
    editFolder->setObjectName("editFolder");
    // Every push button is made with auto-default off, so a button that gets focus does not become
    // the default that Enter presses while a folder is being typed.
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    BrowseButton = button("BrowseButton", "...");
    BrowseButton->setFixedWidth(32);
    AddButton = button("AddButton", "Add");
    RemoveButton = button("RemoveButton", "Remove");
    UpButton = new QToolButton(this);
    UpButton->setObjectName("UpButton");
    UpButton->setArrowType(Qt::UpArrow);
    DownButton = new QToolButton(this);
    DownButton->setObjectName("DownButton");
    DownButton->setArrowType(Qt::DownArrow);
    GroupBox1 = new QGroupBox("ASCII File", this);
    GroupBox1->setObjectName("GroupBox1");
    SaveTo = button("SaveTo", "Save to");
    LoadFrom = button("LoadFrom", "Load From");
    OkButton = button("OkButton", "OK");
    CancelButton = button("CancelButton", "Cancel");
    HelpButton = button("HelpButton", "Help");

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(editFolder);
    folderRow->addWidget(BrowseButton);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(UpButton);
    arrows->addWidget(DownButton);
    arrows->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(PathList);
    listRow->addLayout(arrows);
    // Save to and Load From sit side by side inside the ASCII File group box, which the side
    // column places between Add/Remove and OK/Cancel/Help.
    auto* fileBox = new QHBoxLayout(GroupBox1);
    fileBox->addWidget(SaveTo);
    fileBox->addWidget(LoadFrom);
    auto* side = new QVBoxLayout;
    side->addWidget(AddButton);
    side->addWidget(RemoveButton);
    side->addStretch();
    side->addWidget(GroupBox1);
    side->addStretch();
    side->addWidget(OkButton);
    side->addWidget(CancelButton);
    side->addWidget(HelpButton);
    auto* main = new QGridLayout(this);
    main->addLayout(folderRow, 0, 0);
    main->addLayout(listRow, 1, 0);
    // The side column spans both grid rows, next to the folder row and the list row.
    main->addLayout(side, 0, 1, 2, 1);

    using F = TSearchPath;
    using enum TFormEvent;
    // OK runs its handler and carries mrOk, which RunSearchPathEditor requires before it returns
    // the list; Cancel has no handler and carries only mrCancel.
    WireEvents<F>({
        {PathList, ItemClick, &F::PathListClick},
        {editFolder, Change, &F::editFolderChange},
        {BrowseButton, Click, &F::BrowseButtonClick},
        {AddButton, Click, &F::AddButtonClick},
        {RemoveButton, Click, &F::RemoveButtonClick},
        {UpButton, Click, &F::UpButtonClick},
        {DownButton, Click, &F::DownButtonClick},
        {SaveTo, Click, &F::SaveToClick},
        {LoadFrom, Click, &F::LoadFromClick},
        {OkButton, Click, &F::OkButtonClick, mrOk},
        {CancelButton, Click, nullptr, mrCancel},
        {HelpButton, Click, &F::HelpButtonClick},
    });
    // Runs after wiring, so the list starts empty until SetItems fills it.
    FormCreate(this);
}

TSearchPath::~TSearchPath() {
    FormDestroy(this);
}

// Reads the list top to bottom, so the returned order is the search order the user arranged.
TStringList TSearchPath::Items() const {
    TStringList items;
    for (int i = 0; i < PathList->count(); ++i)
        items.Add(S(PathList->item(i)->text()));
    return items;
}

void TSearchPath::SetItems(const TStringList& items) {
    PathList->clear();
    for (const auto& s : items)
        PathList->addItem(Q(s));
}

// Spontaneous show events come from the window system, for example a restore from minimized; only
// a show requested by the program runs FormShow, so the missing-folder prompts are not repeated.
void TSearchPath::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(this); });
}

void TSearchPath::FormCreate(QObject*) {
    PathList->clear();
}

void TSearchPath::FormDestroy(QObject*) {}

void TSearchPath::FormShow(QObject*) {
    // Any error while setting up is dropped: the editor still opens.
    try {
        if (!fReg)
            Prompts().MessageDlg("Registry component not assigned", mtInformation, TMsgDlgButtons{mbOK});
        if (FFileName.empty())
            Prompts().MessageDlg("Default filename not assigned", mtInformation, TMsgDlgButtons{mbOK});
        if (FPathListExt.empty())
            Prompts().MessageDlg("Default extension not assigned", mtInformation, TMsgDlgButtons{mbOK});
        // A leading dot is dropped because file names and filters add their own: ".lst" becomes
        // "lst" and a default file name "Paths" is offered as "Paths.lst".
        if (!FPathListExt.empty() && FPathListExt[0] == '.') FPathListExt.erase(0, 1);
        if (fReg) {
            // Without a stored position the window opens at left 300, top 250.
            const int top = fReg->GetIntegerFromRegistryExt("SearchPathFormTop", 250);
            const int left = fReg->GetIntegerFromRegistryExt("SearchPathFormLeft", 300);
            PlaceWindow(left, top);
            FLastDir = fReg->GetStringFromRegistry("SearchPathLastDir");
        }
        PathList->setSelectionMode(QAbstractItemView::SingleSelection);
        // Both buttons start disabled; typing a new folder or clicking a list entry enables them.
        SetAddRemoveButtonsEnabled(false);
        RemoveMissingFolders();
        if (PathList->count() > 0) Select(0);
    } catch (const std::exception&) {
    }
}

void TSearchPath::RemoveMissingFolders() {
    // Walks a copy because entries are deleted from the live list during the loop.
    const TStringList copy = Items();
    for (const auto& folder : copy) {
        // Empty entries are never questioned, and only folders the user agrees to delete are taken
        // out.
        if (folder.empty() || DirectoryExists(folder)) continue;
        if (Prompts().MessageDlg(folder + " does not exist, Delete?", mtWarning, mbYesNo) != mrYes) continue;
        // The first entry whose text matches exactly, letter case included, is removed; takeItem
        // hands the item over, so it is deleted here. With the same folder listed twice, each copy
        // is asked about and removed in turn.
        for (int i = 0; i < PathList->count(); ++i)
            if (S(PathList->item(i)->text()) == folder) {
                delete PathList->takeItem(i);
                break;
            }
    }
}

bool TSearchPath::ListHolds(const std::string& folder) const {
    for (int i = 0; i < PathList->count(); ++i)
        if (SameText(S(PathList->item(i)->text()), folder)) return true;
    return false;
}

void TSearchPath::Select(int index) {
    PathList->setCurrentRow(index);
}

void TSearchPath::SetAddButtonEnabled(bool enabled) {
    AddButton->setEnabled(enabled);
}
void TSearchPath::SetRemoveButtonEnabled(bool enabled) {
    RemoveButton->setEnabled(enabled);
}
void TSearchPath::SetAddRemoveButtonsEnabled(bool enabled) {
    SetAddButtonEnabled(enabled);
    SetRemoveButtonEnabled(enabled);
}

// Only a non-empty folder that is not yet listed changes the buttons: Add on, Remove off. Any
// other text leaves both as they were.
void TSearchPath::editFolderChange(QObject*) {
    const std::string text = S(editFolder->text());
    if (!text.empty() && !ListHolds(text)) {
        SetAddButtonEnabled(true);
        SetRemoveButtonEnabled(false);
    }
}

void TSearchPath::BrowseButtonClick(QObject*) {
    // The folder dialog opens in the last folder read from the settings store.
    editFolder->setText(Q(SelectFolderDialog("Browse to Folder", FLastDir)));
}

// Add refuses empty text (disabling both buttons), a folder already listed in any letter case, and
// a missing folder the user does not want to keep.
void TSearchPath::AddButtonClick(QObject*) {
    const std::string folder = S(editFolder->text());
    if (folder.empty()) {
        SetAddRemoveButtonsEnabled(false);
        return;
    }
    if (ListHolds(folder)) {
        SetAddButtonEnabled(false);
        return;
    }
    if (!DirectoryExists(folder) &&
        Prompts().MessageDlg(folder + " does not exist, continue?", mtInformation, mbYesNo) == mrNo) {
        SetAddButtonEnabled(false);
        return;
    }
    // A list holding a single empty entry has that entry replaced instead of gaining a second one.
    if (PathList->count() == 1 && PathList->item(0)->text().isEmpty())
        PathList->item(0)->setText(Q(folder));
    else
        PathList->addItem(Q(folder));
    // In both cases the new folder is the last row, so it becomes the selection.
    Select(PathList->count() - 1);
    SetAddButtonEnabled(false);
}

void TSearchPath::RemoveButtonClick(QObject*) {
    // Removes the first entry equal to the edit's text in any letter case, which need not be the
    // selected row.
    const std::string text = S(editFolder->text());
    if (!ListHolds(text)) return;
    const int selected = PathList->currentRow();
    for (int i = 0; i < PathList->count(); ++i)
        if (SameText(S(PathList->item(i)->text()), text)) {
            delete PathList->takeItem(i);
            break;
        }
    editFolder->clear();
    // The selection moves to the row above the old one and the edit shows it: selected row 2
    // becomes row 1. From row 0 the new row 0, the former row 1, is selected; with nothing
    // selected, nothing is.
    if (selected > 0) {
        Select(selected - 1);
        editFolder->setText(PathList->item(selected - 1)->text());
    } else if (selected == 0 && PathList->count() > 0) {
        Select(0);
        editFolder->setText(PathList->item(0)->text());
    }
    // An empty list leaves nothing to add to or remove, so both buttons go off.
    if (PathList->count() == 0) SetAddRemoveButtonsEnabled(false);
}

void TSearchPath::PathListChange(QObject*) {
    if (PathList->count() > 0) SetRemoveButtonEnabled(true);
}

void TSearchPath::PathListClick(QObject*) {
    if (PathList->count() == 0) return;
    SetRemoveButtonEnabled(true);
    // Copying the clicked entry into the edit is what lets Remove find it by text.
    if (PathList->currentItem()) editFolder->setText(PathList->currentItem()->text());
}

void TSearchPath::UpButtonClick(QObject*) {
    const int i = PathList->currentRow();
    if (i <= 0) return;
    // Taking the row out and inserting it one place higher swaps it with the row above; row 0 and
    // no selection (-1) are left alone.
    PathList->insertItem(i - 1, PathList->takeItem(i));
    Select(i - 1);
}

void TSearchPath::DownButtonClick(QObject*) {
    const int i = PathList->currentRow();
    // The last row and no selection (-1) are left alone, since there is nothing below to swap
    // with.
    if (i < 0 || i >= PathList->count() - 1) return;
    PathList->insertItem(i + 1, PathList->takeItem(i));
    Select(i + 1);
}

std::string TSearchPath::ListFilter() const {
    // Each description|pattern pair is one filter; the second pair shows only files with the
    // path-list extension.
    return "All Files (*.*)|*.*|Path List(*." + FPathListExt + ")|*." + FPathListExt;
}

void TSearchPath::SaveToClick(QObject*) {
    TFileDialogOptions o;
    o.Title = "Save " + FPromptTitle;
    o.InitialDir = FInitialDir;
    o.FileName = FFileName + "." + FPathListExt;
    o.Filter = ListFilter();
    // Index 2 starts the file dialog on the path-list filter.
    o.FilterIndex = 2;
    o.OverwritePrompt = false; // the editor asks itself
    const auto chosen = Prompts().SaveFile(o);
    if (!chosen) return;
    // The folders pass through SortedSearchPaths before they are written, in either mode.
    const TStringList sorted = SortedSearchPaths(Items());
    if (FileExists(*chosen)) {
        const TModalResult r = Prompts().MessageDlg("Yes to OverWrite, No to Append, Cancel to do nothing",
                                                    mtConfirmation, mbYesNoCancel, "Path List File Exists");
        // Yes overwrites, No appends the folders after the lines the file already holds, and
        // Cancel writes nothing.
        if (r == mrYes) {
            SaveListFile(*chosen, sorted);
        } else if (r == mrNo) {
            TStringList lines = LoadListFile(*chosen);
            lines.AddStrings(sorted);
            SaveListFile(*chosen, lines);
        }
    } else {
        SaveListFile(*chosen, sorted);
    }
}

void TSearchPath::LoadFromClick(QObject*) {
    TFileDialogOptions o;
    o.Title = "Load " + FPromptTitle;
    o.InitialDir = FInitialDir;
    o.FileName = FFileName + "." + FPathListExt;
    o.Filter = "All Files (*.*)|*.*|PathList(*." + FPathListExt + ")|*." + FPathListExt;
    o.FilterIndex = 2;
    const auto chosen = Prompts().OpenFile(o);
    if (!chosen) return;
    // A loaded file replaces the whole list; nothing is merged.
    SetItems(LoadListFile(*chosen));
}

void TSearchPath::OkButtonClick(QObject*) {
    // Without a settings store nothing is written.
    if (!fReg) return;
    TGetInfoFromRegistry::TSaveBatch Save(*fReg); // one save of the settings file
    // These are the keys FormShow reads, so the next editor opens where this one was.
    fReg->SetIntegerInRegistry("SearchPathFormTop", WindowPosition().y());
    fReg->SetIntegerInRegistry("SearchPathFormLeft", WindowPosition().x());
    fReg->SetStringInRegistry("SearchPathLastDir", FLastDir);
}

void TSearchPath::HelpButtonClick(QObject*) {
    // The help file opens at topic 0; a missing file only produces a message.
    if (FileExists(FHelpFileName))
        HelpViewer().ShowHelp(FHelpFileName, 0);
    else
        Prompts().MessageDlg(FHelpFileName + " does not exist", mtInformation, TMsgDlgButtons{mbOK});
}

std::optional<std::vector<std::string>> RunSearchPathEditor(QWidget* owner,
                                                            const TSearchPathEditRequest& request) {
    // The form lives on the stack and is destroyed on return, so the folders are copied out with
    // ToVector first. Anything but OK returns no value, which lets a caller tell a cancelled edit
    // from an emptied list.
    TSearchPath form(owner);
    form.setWindowTitle(Q(request.Caption));
    form.SetReg(request.Reg);
    form.SetFileName(request.DefaultFileName);
    form.SetPathListExt(request.Extension);
    // The caption also heads the file dialogs as "Save <caption>" and "Load <caption>".
    form.SetPromptTitle(request.Caption);
    form.SetInitialDir(request.InitialDir);
    TStringList items;
    for (const auto& p : request.Paths)
        items.Add(p);
    form.SetItems(items);
    form.SetHelpFileName(request.HelpFile);
    form.SetSearchPathHelpTopic(request.HelpTopic);
    if (form.ShowModal() != mrOk) return std::nullopt;
    return form.Items().ToVector();
}
