// The import dialog's layout: its pages and controls, each made with its
// name, caption, hint and help context in one place.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialog/IdfImportFormV4.h"

namespace {

// Turns a UTF-8 C string into a QString. Every name, caption and hint below goes through it, so
// non-ASCII text in those literals is kept.
QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// Gives a new control its name, help context (0: none) and hint.
template <class W> W* Named(W* w, const char* name, int help, const char* hint = nullptr) {
    // Returns the same pointer typed as W, so callers keep the concrete control type
    // (QPushButton*, QLineEdit* and so on) while sharing this one setup.
    w->setObjectName(Q(name));
    // A help context of 0 sets no property at all. HelpContextOf then finds the property invalid
    // and also returns 0, so "none" reads back the same way.
    if (help) SetHelpContext(w, help);
    if (hint) w->setToolTip(Q(hint));
    return w;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int help,
                        const char* hint = nullptr) {
    // The button is built with parent as its Qt parent, so the parent widget owns it and deletes
    // it with itself.
    auto* b = Named(new QPushButton(Q(caption), parent), name, help, hint);
    b->setAutoDefault(false); // Enter presses only the default button
    // Clearing the default flag as well means none of these buttons starts as the dialog's default
    // button.
    b->setDefault(false);
    return b;
}

// A plain labelled check box with the shared name, help and hint setup.
QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, int help,
                     const char* hint = nullptr) {
    return Named(new QCheckBox(Q(caption), parent), name, help, hint);
}

// A radio button that a click (or the space bar) only ever turns on, as on
// every desktop: without Qt's own exclusiveness a click on the chosen button
// would turn it off.
class TRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    // Qt calls nextCheckState on a click or space bar to advance the state. Forcing it to checked
    // means a click on the chosen button changes nothing, and toggled is emitted only on a real
    // change.
    void nextCheckState() override { setChecked(true); }
};

// Used for every radio button on the dialog: the Sort By pair, the hole filter pair and the four
// log views.
QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* caption, int help) {
    auto* r = Named(new TRadioButton(Q(caption), parent), name, help);
    // Radio buttons of one group are kept exclusive by hand, so that "none
    // checked" stays a state that code can set.
    r->setAutoExclusive(false);
    // On becoming checked, the button unchecks its checked siblings. For example, checking
    // ErrorRadioButton turns off Summary, Detail and Warning. Each unchecked sibling's own handler
    // returns at once on false, so the calls do not loop.
    QObject::connect(r, &QRadioButton::toggled, r, [r](bool checked) {
        // An unchecked signal does nothing, so code may uncheck every button in a group and leave
        // none chosen. A button with no parent widget has no group to keep.
        if (!checked || !r->parentWidget()) return;
        // Only direct children of the same parent count as one group. GreaterThanRb and LessThanRB
        // sit in HoleFilterGb and therefore never affect buttons in other group boxes.
        for (QRadioButton* other :
             r->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != r && other->isChecked()) other->setChecked(false);
    });
    return r;
}

// An empty line edit with the shared setup; callers set read-only state and widths themselves.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int help, const char* hint = nullptr) {
    return Named(new QLineEdit(parent), name, help, hint);
}

// The caption may carry an & for a mnemonic; setBuddy later links it to an edit or combo box.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int help) {
    return Named(new QLabel(Q(caption), parent), name, help);
}

// A group box whose caption may be empty; several groups below are made without a title.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const char* caption, int help) {
    return Named(new QGroupBox(Q(caption), parent), name, help);
}

// The table starts with one row and two columns, and both headers are hidden. Callers fill and
// resize the rows later.
QTableWidget* MakeGrid(QWidget* parent, const char* name, int help, int defaultColWidth) {
    auto* g = Named(new QTableWidget(1, 2, parent), name, help);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setDefaultSectionSize(defaultColWidth);
    // Rows default to 18 pixels high and may not shrink below 15.
    g->verticalHeader()->setDefaultSectionSize(18);
    g->verticalHeader()->setMinimumSectionSize(15);
    // Both columns start at the same width. HeightGrid later stretches column 1 to take what
    // column 0 leaves.
    g->setColumnWidth(0, defaultColWidth);
    g->setColumnWidth(1, defaultColWidth);
    // No click or key opens an in-place cell editor; cell text changes only through code.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With no horizontal scroll bar, text wider than a column is clipped rather than scrolled to.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    return g;
}

// The list's items are the entries shown on the Select Parts tab; several may be selected at once.
QListWidget* MakeCheckList(QWidget* parent, const char* name, int help) {
    auto* l = Named(new QListWidget(parent), name, help);
    // Four columns: items flow top to bottom and wrap into the next column.
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    // Adjust re-lays the items whenever the list is resized, so the columns follow its width.
    l->setResizeMode(QListView::Adjust);
    // Uniform sizes let the view measure one item and use that size for all of them.
    l->setUniformItemSizes(true);
    // Extended selection allows Shift and Ctrl ranges as well as single clicks.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// Each log and file view is one of these: the Status log, the Board text and the Library text.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, int help) {
    auto* m = Named(new QPlainTextEdit(parent), name, help);
    // Read-only: the text is filled by code and only viewed by the user.
    m->setReadOnly(true);
    // Long lines scroll sideways instead of wrapping onto several screen lines.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed-pitch font keeps tab-separated columns, such as the summary log's tabbed lines,
    // aligned.
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops fall every eight space widths. For example, a 7-pixel space gives stops at 56,
    // 112, 168 pixels and so on.
    m->setTabStopDistance(QFontMetricsF(m->font()).horizontalAdvance(QLatin1Char(' ')) * 8);
    return m;
}

} // namespace

// Reads the list's current width, so it must run after the list's geometry is set, as
// BuildFilterTab does. A 500-pixel list gives 492/4 = 123-pixel cells. A 200-pixel list uses the
// 240 floor and gives 60-pixel cells.
void SizeCheckListColumns(QListWidget* list) {
    // Four columns of items the list's height allows, one text line each.
    const int width = std::max(240, list->width() - 8);
    // Each cell is one font line plus 6 pixels high. Items flow down a column until the height is
    // used, then wrap into the next column.
    list->setGridSize(QSize(width / 4, list->fontMetrics().height() + 6));
}

// The context is kept as a dynamic property named "HelpContext" on the widget, and HelpContextOf
// reads it back.
void SetHelpContext(QWidget* w, int context) {
    w->setProperty("HelpContext", context);
}

// Returns 0 for a null widget and for a widget that never got a context, matching Named's "0:
// none".
int HelpContextOf(const QWidget* w) {
    if (!w) return 0;
    const QVariant v = w->property("HelpContext");
    return v.isValid() ? v.toInt() : 0;
}

// Builds the whole dialog: the window settings, the progress bar and Stop button, the eight tab
// pages, and then each page's controls.
void TIdfImportFormV4::BuildForm() {
    setObjectName("ImportForm");
    setWindowTitle("New");
    // A fixed-size dialog with a title bar, system menu, context-help button and close button, but
    // no resize or maximize.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetHelpContext(this, 1000);
    // No size grip and no minimum size: the dialog keeps the FormWidth by FormHeight size given
    // next.
    setSizeGripEnabled(false);
    setMinimumSize(0, 0);
    resize(FormWidth, FormHeight);

    // Outside the tab control: the progress bar and the Stop button, covered by
    // the tab control until a build shows them.
    ProgressBar1 = Named(new QProgressBar(this), "ProgressBar1", 1010);
    // These two controls are placed by absolute geometry, with no layout, along the top edge of
    // the form.
    ProgressBar1->setGeometry(8, 8, 425, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    StopButton = MakeButton(this, "StopButton", "Stop", 0);
    StopButton->setGeometry(448, 4, 65, 25);
    // Hidden until ImportButtonClick shows it for a run. AdviseErrorsOrCloseExt hides it again.
    StopButton->hide();

    PageControl1 = Named(new QTabWidget(this), "PageControl1", 0);
    // The tab widget fills the whole form. Raising it after the progress bar and Stop button were
    // made stacks it on top of them.
    PageControl1->setGeometry(0, 0, FormWidth, FormHeight);
    PageControl1->raise();
    // Eight tabs in the dialog's width: compact tabs, no scroll arrows.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setExpanding(false);
    // The selected tab takes the window background, and unselected tabs sit 2 pixels lower, so the
    // current tab stands out.
    PageControl1->tabBar()->setStyleSheet(
        "QTabBar::tab { padding: 3px 5px; margin-right: 1px; border: 1px solid #a8a8a8; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #e2e2e2; }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }");

    // Each page is made without a parent; addTab reparents it to the tab widget, which then owns
    // it.
    auto addPage = [this](const char* name, const char* caption, int help) {
        auto* page = Named(new QWidget, name, help);
        PageControl1->addTab(page, Q(caption));
        return page;
    };
    // The order of these calls fixes the tab indices: Import is 0 and Status is 5.
    // AdviseErrorsOrCloseExt calls SetActivePage(5) to show the log, so that index must change if
    // the order does. An & marks each tab's Alt-key letter.
    TabSheet1 = addPage("TabSheet1", "I&mport", 1030);
    TabSheet2 = addPage("TabSheet2", "&Settings", 3);
    TabSheet3 = addPage("TabSheet3", "&Options", 1430);
    FilterTab = addPage("FilterTab", "Select &Parts", 1830);
    FeatureNamesTab = addPage("FeatureNamesTab", "&Feature Names", 1910);
    StatusTab = addPage("StatusTab", "Sta&tus", 2140);
    BrdTab = addPage("BrdTab", "&Board", 2200);
    LibTab = addPage("LibTab", "Lib&rary", 2220);

    // The builders run after every page field is set, since each one fills the page stored above.
    BuildImportTab();
    BuildSettingsTab();
    BuildOptionsTab();
    BuildFilterTab();
    BuildFeatureNamesTab();
    BuildLogTabs();
}

// Lays out the path rows and the Create Assembly, Update, Cancel and Help buttons.
void TIdfImportFormV4::BuildImportTab() {
    auto* page = TabSheet1;
    PathsGroupBox = MakeGroup(page, "PathsGroupBox", "Paths", 1050);
    Label1 = MakeLabel(PathsGroupBox, "Label1", "Board File:", 1060);
    Label2 = MakeLabel(PathsGroupBox, "Label2", "Library File:", 1070);
    Label5 = MakeLabel(PathsGroupBox, "Label5", "Assembly:", 1080);
    const char* browseHint = "Double-Click or Press Button to Browse...";
    BoardFilePathEdit = MakeEdit(PathsGroupBox, "BoardFilePathEdit", 1100, browseHint);
    // The board and library paths cannot be typed. UpDateControls writes them after a browse has
    // read the files.
    BoardFilePathEdit->setReadOnly(true);
    LibraryFilePathEdit = MakeEdit(PathsGroupBox, "LibraryFilePathEdit", 1110, browseHint);
    LibraryFilePathEdit->setReadOnly(true);
    // The assembly folder can be typed. ApplyAssemblyPathOption enables or disables this edit and
    // its button according to AssemblyDirCb and the fixed-folder setting.
    AssemblyPathEdit = MakeEdit(PathsGroupBox, "AssemblyPathEdit", 1090, browseHint);
    BoardFilePathButton = MakeButton(PathsGroupBox, "BoardFilePathButton", "...", 1120, "Browse Board Files");
    LibraryFilePathButton =
        MakeButton(PathsGroupBox, "LibraryFilePathButton", "...", 1130, "Browse Library Files");
    AssemblyPathButton = MakeButton(PathsGroupBox, "AssemblyPathButton", "...", 1140);
    // All three browse buttons are 28 pixels wide, so the edits line up in one column.
    for (QPushButton* b : {BoardFilePathButton, LibraryFilePathButton, AssemblyPathButton})
        b->setFixedWidth(28);
    AssemblyDirCb = MakeCheck(PathsGroupBox, "AssemblyDirCb", "Assembly Path from IDF Files", 2320);

    // The grid has three columns: label, edit and browse button.
    auto* grid = new QGridLayout(PathsGroupBox);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(4);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(BoardFilePathEdit, 0, 1);
    grid->addWidget(BoardFilePathButton, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(LibraryFilePathEdit, 1, 1);
    grid->addWidget(LibraryFilePathButton, 1, 2);
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(AssemblyPathEdit, 2, 1);
    grid->addWidget(AssemblyPathButton, 2, 2);
    // Row 3 keeps room for the subclass's controls beside the check box.
    grid->addWidget(AssemblyDirCb, 3, 1);
    // Only the edit column stretches, so extra width goes to the path texts.
    grid->setColumnStretch(1, 1);

    ImportButton = MakeButton(page, "ImportButton", "Create &Assembly", 1040, "Import...");
    // Disabled until a board has been read; UpDateControls enables it from FBoardLoaded.
    ImportButton->setEnabled(false);
    UpdateButton = MakeButton(page, "UpdateButton", "&Update Assembly", 1180, "Update");
    // Stays hidden until UpdateAssemblyFilename finds an existing assembly file while
    // FOffersUpdate is set.
    UpdateButton->setVisible(false);
    CancelButton = MakeButton(page, "CancelButton", "&Cancel", 1150);
    HelpButton = MakeButton(page, "HelpButton", "&Help", 1160);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImportButton);
    buttons->addWidget(UpdateButton);
    // The stretch pushes Cancel and Help to the right end of the row.
    buttons->addStretch(1);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(PathsGroupBox);
    v->addLayout(buttons);
    // The final stretch keeps the group and buttons at the top of the page.
    v->addStretch(1);
}

void TIdfImportFormV4::BuildSettingsTab() {
    auto* page = TabSheet2;

    LibPartsGroupBox = MakeGroup(page, "LibPartsGroupBox", "Library Parts", 1190);
    Label3 = MakeLabel(LibPartsGroupBox, "Label3", "Paths", 1200);
    UseLibParts = MakeCheck(LibPartsGroupBox, "UseLibParts", "Use &Library Parts", 1220,
                            "Check to use Parts in Library directories");
    LibSearchPathCombobox =
        Named(new QComboBox(LibPartsGroupBox), "LibSearchPathCombobox", 1230, "Library Path List");
    // Sizing to a minimum of 10 characters keeps a long library path from widening the group box
    // and the dialog.
    LibSearchPathCombobox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LibSearchPathCombobox->setMinimumContentsLength(10);
    LibSearchPathButton =
        MakeButton(LibPartsGroupBox, "LibSearchPathButton", "...", 1240, "Edit Search Paths");
    LibSearchPathButton->setFixedWidth(28);
    UseXrefCheckbox = MakeCheck(LibPartsGroupBox, "UseXrefCheckbox", "Use Xref File", 1250,
                                "Check to use IDF Package to Part Xref file");
    SearchSubDirs = MakeCheck(LibPartsGroupBox, "SearchSubDirs", "Search Sub-Directories", 1290);
    XrefLabel = MakeLabel(LibPartsGroupBox, "XrefLabel", "Xref File", 1210);
    XrefEdit = MakeEdit(LibPartsGroupBox, "XrefEdit", 1260, "Part Cross Reference File");
    XrefButton =
        MakeButton(LibPartsGroupBox, "XrefButton", "...", 1270, "Browse to Part Cross Reference File");
    XrefButton->setFixedWidth(28);
    EditXrefButton =
        MakeButton(LibPartsGroupBox, "EditXrefButton", "Edit", 1280, "Edit Part Cross Reference File");
    EditXrefButton->setFixedWidth(48);
    {
        auto* g = new QGridLayout(LibPartsGroupBox);
        g->setContentsMargins(8, 4, 8, 4);
        g->setVerticalSpacing(2);
        // UseLibParts spans columns 0–1 and SearchSubDirs spans 2–4; the path row below uses the
        // same five columns.
        g->addWidget(UseLibParts, 0, 0, 1, 2);
        g->addWidget(SearchSubDirs, 0, 2, 1, 3);
        g->addWidget(Label3, 1, 0);
        g->addWidget(LibSearchPathCombobox, 1, 1, 1, 3);
        g->addWidget(LibSearchPathButton, 1, 4);
        g->addWidget(UseXrefCheckbox, 2, 0, 1, 2);
        g->addWidget(XrefLabel, 3, 0);
        g->addWidget(XrefEdit, 3, 1, 1, 2);
        g->addWidget(XrefButton, 3, 3);
        g->addWidget(EditXrefButton, 3, 4);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 1);
    }

    IDFPartsGroupBox = MakeGroup(page, "IDFPartsGroupBox", "IDF Parts", 1300);
    ReUseCreatedParts = MakeCheck(IDFPartsGroupBox, "ReUseCreatedParts", "Re-Use &Created Parts", 1310);
    ReUseBoardPart = MakeCheck(IDFPartsGroupBox, "ReUseBoardPart", "Re-Use &Board Part", 1320);
    {
        auto* v = new QVBoxLayout(IDFPartsGroupBox);
        v->setContentsMargins(8, 4, 8, 4);
        v->addWidget(ReUseCreatedParts);
        v->addWidget(ReUseBoardPart);
        v->addStretch(1);
    }

    ColourGroupBox = MakeGroup(page, "ColourGroupBox", "Colors", 1330);
    ColourGrid = MakeGrid(ColourGroupBox, "ColourGrid", 1340, 90);
    ColourGrid->setToolTip("Double-Click to edit...");
    // A click selects a whole colour row, not a single cell.
    ColourGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ColourGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ColourCheckBox = MakeCheck(ColourGroupBox, "ColourCheckBox", "Show &All Designators", 1350);
    {
        auto* v = new QVBoxLayout(ColourGroupBox);
        v->setContentsMargins(8, 4, 8, 4);
        v->addWidget(ColourGrid, 1);
        v->addWidget(ColourCheckBox);
    }

    HeightGroupBox = MakeGroup(page, "HeightGroupBox", "Heights", 1370);
    HeightGrid = MakeGrid(HeightGroupBox, "HeightGrid", 1400, 130);
    HeightGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The height column takes what the package-name column leaves
    // (FitHeightGridColumns).
    HeightGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Label4 = MakeLabel(HeightGroupBox, "Label4", "Default &Height:", 1380);
    DefaultHeightEdit = MakeEdit(HeightGroupBox, "DefaultHeightEdit", 1410);
    DefaultHeightEdit->setFixedWidth(80);
    // The & in "Default &Height" moves focus to the height edit through this buddy link.
    Label4->setBuddy(DefaultHeightEdit);
    Label6 = MakeLabel(HeightGroupBox, "Label6", "&Units:", 1390);
    HeightUnitsCombo = Named(new QComboBox(HeightGroupBox), "HeightUnitsCombo", 1420);
    // The item order matters: RunPreFileBrowseSetup forces index 0 together with utMM, so index 0
    // must stay Millimeter.
    HeightUnitsCombo->addItems({"Millimeter", "Inch", "Thou"});
    HeightUnitsCombo->setCurrentIndex(0);
    Label6->setBuddy(HeightUnitsCombo);
    {
        auto* v = new QGridLayout(HeightGroupBox);
        v->setContentsMargins(8, 4, 8, 4);
        v->addWidget(HeightGrid, 0, 0, 1, 3);
        v->addWidget(Label4, 1, 0);
        v->addWidget(DefaultHeightEdit, 1, 1);
        v->addWidget(Label6, 2, 0);
        v->addWidget(HeightUnitsCombo, 2, 1);
        v->setColumnStretch(2, 1);
        v->setRowStretch(0, 1);
    }

    auto* top = new QHBoxLayout;
    // The top row splits 3 to 1 between the library and IDF part groups.
    top->addWidget(LibPartsGroupBox, 3);
    top->addWidget(IDFPartsGroupBox, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ColourGroupBox, 0);
    bottom->addWidget(HeightGroupBox, 1);
    // The colour group stays 226 pixels wide, and the height group takes the rest of the bottom
    // row.
    ColourGroupBox->setFixedWidth(226);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addLayout(top);
    v->addLayout(bottom, 1);
}

void TIdfImportFormV4::BuildOptionsTab() {
    auto* page = TabSheet3;

    HolesGroupBox = MakeGroup(page, "HolesGroupBox", "Holes", 1470);
    // Box is a reference to a member pointer, so the loop below stores each new check box straight
    // into its member field.
    struct HoleBox {
        QCheckBox*& Box;
        const char* Name;
        const char* Caption;
        int Help;
    };
    HoleBox holes[] = {
        {PlatedMountingCB, "PlatedMountingCB", "Plated MTG", 1480},
        {NonPlatedMountingCB, "NonPlatedMountingCB", "Non Plated MTG", 1490},
        {PlatedPinCB, "PlatedPinCB", "Plated Pin", 1500},
        {NonPlatedPinCB, "NonPlatedPinCB", "Non Plated Pin", 1510},
        {ViaHolesCB, "ViaHolesCB", "Via", 1520},
        {PlatedToolingCB, "PlatedToolingCB", "Plated Tooling", 1530},
        {NonPlatedToolingCB, "NonPlatedToolingCB", "Non Plated Tooling", 1540},
        {PlatedOtherCB, "PlatedOtherCB", "Plated Other", 1550},
        {NonPlatedOtherCB, "NonPlatedOtherCB", "Non Plated Other", 1560},
    };
    auto* holeGrid = new QGridLayout;
    holeGrid->setVerticalSpacing(1);
    int i = 0;
    for (auto& h : holes) {
        h.Box = MakeCheck(HolesGroupBox, h.Name, h.Caption, h.Help);
        // Nine boxes fill a 3×3 grid column by column. For example, i = 4 (ViaHolesCB) lands at
        // row 1, column 1, and i = 8 at row 2, column 2.
        holeGrid->addWidget(h.Box, i % 3, i / 3);
        ++i;
    }
    AllHolesCbButton = MakeButton(HolesGroupBox, "AllHolesCbButton", "All", 1570);
    NoneHolesCbButton = MakeButton(HolesGroupBox, "NoneHolesCbButton", "None", 1580);
    HoleFilterCb = MakeCheck(HolesGroupBox, "HoleFilterCb", "Hole Filter", 0);
    // The untitled flat group is the common parent of the two filter radio buttons, so their
    // by-hand exclusiveness covers only that pair.
    HoleFilterGb = MakeGroup(HolesGroupBox, "HoleFilterGb", "", 0);
    HoleFilterGb->setFlat(true);
    GreaterThanRb = MakeRadio(HoleFilterGb, "GreaterThanRb", ">=", 0);
    LessThanRB = MakeRadio(HoleFilterGb, "LessThanRB", "<=", 0);
    HoleFilterSizeEdit = MakeEdit(HoleFilterGb, "HoleFilterSizeEdit", 0);
    HoleFilterSizeEdit->setMaximumWidth(70);
    HoleFilterUnitsLabel = MakeLabel(HoleFilterGb, "HoleFilterUnitsLabel", "mm", 0);
    {
        auto* h = new QHBoxLayout(HoleFilterGb);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(GreaterThanRb);
        h->addWidget(LessThanRB);
        h->addWidget(HoleFilterSizeEdit);
        h->addWidget(HoleFilterUnitsLabel);
        h->addStretch(1);
    }
    auto* holeRow = new QHBoxLayout;
    holeRow->addWidget(AllHolesCbButton);
    holeRow->addWidget(NoneHolesCbButton);
    holeRow->addSpacing(12);
    holeRow->addWidget(HoleFilterCb);
    holeRow->addWidget(HoleFilterGb, 1);
    {
        auto* v = new QVBoxLayout(HolesGroupBox);
        v->setContentsMargins(8, 2, 8, 4);
        v->setSpacing(2);
        v->addLayout(holeGrid);
        v->addLayout(holeRow);
    }

    BoardGroupBox = MakeGroup(page, "BoardGroupBox", "Board", 1680);
    Label7 = MakeLabel(BoardGroupBox, "Label7", "Thic&kness:", 1690);
    BrdThicknessEdit = MakeEdit(BoardGroupBox, "BrdThicknessEdit", 1710,
                                "Leave empty to use board thickness entry in IDF Board file");
    BrdThicknessEdit->setMaximumWidth(70);
    Label7->setBuddy(BrdThicknessEdit);
    // Like the other unit labels, it starts as "mm" and is rewritten by the unit-label update when
    // the form's units change.
    BoardThicknessUnitsLabel = MakeLabel(BoardGroupBox, "BoardThicknessUnitsLabel", "mm", 1700);
    {
        auto* h = new QHBoxLayout(BoardGroupBox);
        h->setContentsMargins(8, 2, 8, 4);
        h->addWidget(Label7);
        h->addWidget(BrdThicknessEdit);
        h->addWidget(BoardThicknessUnitsLabel);
        h->addStretch(1);
    }

    KeepoutGroup = MakeGroup(page, "KeepoutGroup", "Keepouts", 1720);
    RouteKeepoutCB = MakeCheck(KeepoutGroup, "RouteKeepoutCB", "Route", 1730);
    PlaceKeepoutCB = MakeCheck(KeepoutGroup, "PlaceKeepoutCB", "Place", 1740);
    ViaKeepoutCB = MakeCheck(KeepoutGroup, "ViaKeepoutCB", "Via", 1750);
    {
        auto* g = new QGridLayout(KeepoutGroup);
        g->setContentsMargins(8, 2, 8, 4);
        g->setVerticalSpacing(1);
        g->addWidget(RouteKeepoutCB, 0, 0);
        g->addWidget(PlaceKeepoutCB, 0, 1);
        // Three keepout boxes in a 2×2 grid; the last cell stays empty.
        g->addWidget(ViaKeepoutCB, 1, 0);
    }

    OutlineGroup = MakeGroup(page, "OutlineGroup", "Outlines", 1760);
    RouteOutlineCB = MakeCheck(OutlineGroup, "RouteOutlineCB", "Route", 1770);
    PlaceOutlineCB = MakeCheck(OutlineGroup, "PlaceOutlineCB", "Place", 1780);
    PlaceRegionCB = MakeCheck(OutlineGroup, "PlaceRegionCB", "Place Region", 1790);
    OtherOutlineCB = MakeCheck(OutlineGroup, "OtherOutlineCB", "Other", 1800);
    {
        auto* g = new QGridLayout(OutlineGroup);
        g->setContentsMargins(8, 2, 8, 4);
        g->setVerticalSpacing(1);
        g->addWidget(RouteOutlineCB, 0, 0);
        g->addWidget(PlaceOutlineCB, 0, 1);
        g->addWidget(PlaceRegionCB, 1, 0);
        g->addWidget(OtherOutlineCB, 1, 1);
    }

    CopperGroupBox = MakeGroup(page, "CopperGroupBox", "PCB Features", 1590);
    CopperThicknessLabel = MakeLabel(CopperGroupBox, "CopperThicknessLabel", "Copper &Thickness:", 1600);
    CopperThickness = MakeEdit(CopperGroupBox, "CopperThickness", 1620);
    CopperThickness->setMaximumWidth(70);
    CopperThicknessLabel->setBuddy(CopperThickness);
    CopperThicknessUnitsLabel = MakeLabel(CopperGroupBox, "CopperThicknessUnitsLabel", "mm", 1610);
    DoPads = MakeCheck(CopperGroupBox, "DoPads", "Pads", 1650);
    DoVias = MakeCheck(CopperGroupBox, "DoVias", "Vias", 0);
    DoTracks = MakeCheck(CopperGroupBox, "DoTracks", "Tracks", 1630);
    DoOverlays = MakeCheck(CopperGroupBox, "DoOverlays", "Overlays", 1640);
    DoOverlayText = MakeCheck(CopperGroupBox, "DoOverlayText", "Overlay Text", 1660);
    DoPolygons = MakeCheck(CopperGroupBox, "DoPolygons", "Polygons", 1670);
    {
        auto* g = new QGridLayout(CopperGroupBox);
        g->setContentsMargins(8, 2, 8, 4);
        g->setVerticalSpacing(1);
        auto* h = new QHBoxLayout;
        h->setSpacing(6); // label, edit and unit apart
        h->addWidget(CopperThicknessLabel);
        h->addWidget(CopperThickness);
        h->addWidget(CopperThicknessUnitsLabel);
        h->addStretch(1);
        // The thickness row spans all three check-box columns above the two rows of feature boxes.
        g->addLayout(h, 0, 0, 1, 3);
        g->addWidget(DoPads, 1, 0);
        g->addWidget(DoVias, 1, 1);
        g->addWidget(DoTracks, 1, 2);
        g->addWidget(DoOverlays, 2, 0);
        g->addWidget(DoOverlayText, 2, 1);
        g->addWidget(DoPolygons, 2, 2);
    }

    SuppressGroupBox = MakeGroup(page, "SuppressGroupBox", "", 1810);
    SuppressPlaceFeatures =
        MakeCheck(SuppressGroupBox, "SuppressPlaceFeatures", "Suppress Place Features", 1820);
    {
        auto* h = new QHBoxLayout(SuppressGroupBox);
        h->setContentsMargins(8, 4, 8, 4);
        h->addWidget(SuppressPlaceFeatures);
    }

    MiscGroupBox = MakeGroup(page, "MiscGroupBox", "", 1440);
    IgnoreRegionalDecPoint =
        MakeCheck(MiscGroupBox, "IgnoreRegionalDecPoint", "Ignore Regional Decimal Point Setting", 1450);
    ShowPartUsageButton = MakeButton(MiscGroupBox, "ShowPartUsageButton", "Show Parts", 1460);
    {
        auto* g = new QGridLayout(MiscGroupBox);
        g->setContentsMargins(8, 4, 8, 4);
        g->setVerticalSpacing(2);
        g->addWidget(IgnoreRegionalDecPoint, 0, 0, 1, 2);
        // The button sits in column 1 on the row below the check box, right-aligned, while column
        // 0 takes the spare width.
        g->addWidget(ShowPartUsageButton, 1, 1, Qt::AlignRight);
        g->setColumnStretch(0, 1);
    }

    auto* row2 = new QHBoxLayout;
    row2->addWidget(BoardGroupBox, 0);
    // The board group keeps its natural width; the keepout and outline groups share the rest
    // equally.
    row2->addWidget(KeepoutGroup, 1);
    row2->addWidget(OutlineGroup, 1);
    auto* row4 = new QHBoxLayout;
    row4->addWidget(SuppressGroupBox, 0);
    row4->addWidget(MiscGroupBox, 1);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(3);
    v->addWidget(HolesGroupBox);
    v->addLayout(row2);
    v->addLayout(row4);
    v->addWidget(CopperGroupBox);
    // The closing stretch keeps the stacked groups at the top of the tab.
    v->addStretch(1);
}

void TIdfImportFormV4::BuildFilterTab() {
    auto* page = FilterTab;
    SortByRadioGroup = MakeGroup(page, "SortByRadioGroup", "Sort By", 1840);
    DesignatorRadioButton = MakeRadio(SortByRadioGroup, "DesignatorRadioButton", "Designator", 1850);
    PackageNameRadioButton = MakeRadio(SortByRadioGroup, "PackageNameRadioButton", "Package Name", 1860);
    {
        auto* h = new QHBoxLayout(SortByRadioGroup);
        h->setContentsMargins(8, 0, 8, 2);
        h->addWidget(DesignatorRadioButton);
        h->addWidget(PackageNameRadioButton);
    }
    // This tab uses absolute geometry throughout, with no layout, so the positions below are fixed
    // pixels.
    SortByRadioGroup->setGeometry(8, 2, 260, 46);
    SelectAllButton = MakeButton(page, "SelectAllButton", "Select All", 1880);
    SelectNoneButton = MakeButton(page, "SelectNoneButton", "De-Select All", 1890);
    SelectAllButton->setGeometry(290, 14, 100, 26);
    SelectNoneButton->setGeometry(400, 14, 110, 26);
    SelectedDesignatorsCheckListBox = MakeCheckList(page, "SelectedDesignatorsCheckListBox", 1870);
    SelectedPackageNamesCheckListBox = MakeCheckList(page, "SelectedPackageNamesCheckListBox", 1900);
    for (QListWidget* l : {SelectedDesignatorsCheckListBox, SelectedPackageNamesCheckListBox}) {
        // Both lists get the same rectangle and overlap exactly. Column sizing follows only once
        // the width is set.
        l->setGeometry(8, 56, FormWidth - 24, 265);
        SizeCheckListColumns(l);
    }
    // At start only the designator list is visible on top of the shared rectangle.
    SelectedPackageNamesCheckListBox->hide();
}

void TIdfImportFormV4::BuildFeatureNamesTab() {
    auto* page = FeatureNamesTab;
    // Label and Edit are references to member pointers, so makeGroup writes each new control into
    // its field.
    struct Row {
        QLabel*& Label;
        const char* LabelName;
        const char* Caption;
        QLineEdit*& Edit;
        const char* EditName;
    };
    // A group of labelled edits; the help contexts count on from the group's
    // in steps of ten (label, edit, next label, ...).
    auto makeGroup = [](QWidget* parent, QGroupBox*& group, const char* name, const char* caption, int help,
                        std::initializer_list<Row> rows) {
        group = MakeGroup(parent, name, caption, help);
        auto* g = new QGridLayout(group);
        g->setContentsMargins(8, 4, 8, 4);
        g->setVerticalSpacing(3);
        // For the Features group at 1920, the contexts are label 1930, edit 1940, then 1950/1960
        // and 1970/1980. The Outlines group starts at 1990.
        int r = 0, context = help + 10;
        for (const Row& row : rows) {
            row.Label = MakeLabel(group, row.LabelName, row.Caption, context);
            row.Edit = MakeEdit(group, row.EditName, context + 10);
            context += 20;
            g->addWidget(row.Label, r, 0);
            g->addWidget(row.Edit, r, 1);
            ++r;
        }
        // The label column is at least 110 pixels wide, so the three groups' edits start at the
        // same x.
        g->setColumnMinimumWidth(0, 110);
        g->setColumnStretch(1, 1);
    };
    makeGroup(page, GroupBox2, "GroupBox2", "Features", 1920,
              {{Label8, "Label8", "Sketch Title", SketchTitle, "SketchTitle"},
               {Label9, "Label9", "Board Outline", BoardOutlineName, "BoardOutlineName"},
               {Label10, "Label10", "Part Outline", PartOutlineName, "PartOutlineName"}});
    makeGroup(page, GroupBox3, "GroupBox3", "Outlines", 1990,
              {{Label11, "Label11", "Placement", PlaceOutlineName, "PlaceOutlineName"},
               {Label12, "Label12", "Route", RouteOutlineName, "RouteOutlineName"},
               {Label13, "Label13", "Place Region", PlaceRegionName, "PlaceRegionName"}});
    makeGroup(page, GroupBox4, "GroupBox4", "Keep Outs", 2060,
              {{Label14, "Label14", "Placement", PlaceKeepoutName, "PlaceKeepoutName"},
               {Label15, "Label15", "Route", RouteKeepoutName, "RouteKeepoutName"},
               {Via, "Via", "Via", ViaKeepoutName, "ViaKeepoutName"}});
    SetFeatureNameDefaults = MakeButton(page, "SetFeatureNameDefaults", "Default", 2130);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(GroupBox2);
    v->addWidget(GroupBox3);
    v->addWidget(GroupBox4);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(SetFeatureNameDefaults);
    v->addLayout(h);
    v->addStretch(1);
}

void TIdfImportFormV4::BuildLogTabs() {
    NewLogRadioGroup = MakeGroup(StatusTab, "NewLogRadioGroup", "", 2150);
    SummaryRadioButton = MakeRadio(NewLogRadioGroup, "SummaryRadioButton", "Summary", 2160);
    DetailRadioButton = MakeRadio(NewLogRadioGroup, "DetailRadioButton", "Detail", 2170);
    ErrorRadioButton = MakeRadio(NewLogRadioGroup, "ErrorRadioButton", "Error", 2180);
    // All four views are direct children of one group, so checking one through code or a click
    // clears the other three. SelectLogView relies on this.
    WarningRadioButton = MakeRadio(NewLogRadioGroup, "WarningRadioButton", "Warning", 0);
    {
        auto* h = new QHBoxLayout(NewLogRadioGroup);
        h->setContentsMargins(8, 2, 8, 2);
        h->addWidget(SummaryRadioButton);
        h->addWidget(DetailRadioButton);
        h->addWidget(ErrorRadioButton);
        h->addWidget(WarningRadioButton);
        h->addStretch(1);
    }
    LogMemo = MakeMemo(StatusTab, "LogMemo", 2190);
    {
        auto* v = new QVBoxLayout(StatusTab);
        v->setContentsMargins(6, 4, 6, 6);
        v->addWidget(NewLogRadioGroup);
        // The memo takes all the height left under the radio group.
        v->addWidget(LogMemo, 1);
    }
    BrdMemo = MakeMemo(BrdTab, "BrdMemo", 2210);
    LibMemo = MakeMemo(LibTab, "LibMemo", 2230);
    // The Board and Library tabs each hold just one memo filling the page inside a 6-pixel margin.
    for (auto [page, memo] : {std::pair{BrdTab, BrdMemo}, std::pair{LibTab, LibMemo}}) {
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(6, 6, 6, 6);
        v->addWidget(memo);
    }
}
