// The import dialog's form: controls, captions, defaults and event bindings,
// the modal-result machinery, the key preview and the creation and
// destruction handlers.
#include "dialog/IdfImportFormV4.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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
#include <QTimer>
#include <QVBoxLayout>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/Classes.h"
#include "utils/IdfStrUtils.h"

namespace {

constexpr int kFormWidth = 531;
constexpr int kFormHeight = 416;

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* hint = nullptr) {
    auto* b = new QPushButton(Q(caption), parent);
    b->setAutoDefault(false); // Enter presses only the default button
    b->setDefault(false);
    if (hint) b->setToolTip(Q(hint));
    return b;
}

QCheckBox* MakeCheck(QWidget* parent, const char* caption, const char* hint = nullptr) {
    auto* c = new QCheckBox(Q(caption), parent);
    if (hint) c->setToolTip(Q(hint));
    return c;
}

QLineEdit* MakeEdit(QWidget* parent, const char* hint = nullptr) {
    auto* e = new QLineEdit(parent);
    if (hint) e->setToolTip(Q(hint));
    return e;
}

QGroupBox* MakeGroup(QWidget* parent, const char* caption) {
    return new QGroupBox(Q(caption), parent);
}

QTableWidget* MakeGrid(QWidget* parent, int defaultColWidth) {
    auto* g = new QTableWidget(1, 2, parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setDefaultSectionSize(defaultColWidth);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->verticalHeader()->setMinimumSectionSize(15);
    g->setColumnWidth(0, defaultColWidth);
    g->setColumnWidth(1, defaultColWidth);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    return g;
}

QListWidget* MakeCheckList(QWidget* parent) {
    auto* l = new QListWidget(parent);
    // Four columns: items flow top to bottom and wrap into the next column.
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

QPlainTextEdit* MakeMemo(QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m->setTabStopDistance(QFontMetricsF(m->font()).horizontalAdvance(QLatin1Char(' ')) * 8);
    return m;
}

} // namespace

void SizeCheckListColumns(QListWidget* list) {
    // Four columns of items the list's height allows, one text line each.
    const int width = std::max(240, list->width() - 8);
    list->setGridSize(QSize(width / 4, list->fontMetrics().height() + 6));
}

int HelpContextOf(const QWidget* w) {
    if (!w) return 0;
    const QVariant v = w->property("HelpContext");
    return v.isValid() ? v.toInt() : 0;
}

// ============================================================================
// Construction
// ============================================================================

TIdfImportFormV4::TIdfImportFormV4(QWidget* parent) : QDialog(parent) {
    // The owned objects exist from construction on, so that nothing can reach
    // an absent model; FormCreate gives them their state.
    FImportIDF = std::make_unique<TIdfFile>();
    FFileLoadList = std::make_unique<TSearchStringList>();
    FPartPlaceList = std::make_unique<TIdfPartPlacementObjectList>();
    FSelectedPackageList = std::make_unique<TStringList>();
    FSelectedDesList = std::make_unique<TStringList>();
    FPartXrefLookupList = std::make_unique<TStringList>();
    FPartXrefTable = std::make_unique<TStringList>();
    FAutoPartsList = std::make_unique<TStringList>();
    FPdmDataList = std::make_unique<TStringList>();

    BuildForm();
    BindEvents();
    WireOptionsEvents();
}

TIdfImportFormV4::~TIdfImportFormV4() {
    if (!FFormDestroyed) TIdfImportFormV4::FormDestroy(this);
}

void TIdfImportFormV4::Deleter::operator()(TIdfImportFormV4* form) const {
    if (!form) return;
    if (!form->FFormDestroyed) form->FormDestroy(form);
    delete form;
}

void TIdfImportFormV4::SetHelpContext(QWidget* w, int context) {
    w->setProperty("HelpContext", context);
}

QRadioButton* TIdfImportFormV4::MakeRadio(QWidget* parent, const QString& caption) {
    auto* r = new QRadioButton(caption, parent);
    // Radio buttons of one group are kept exclusive by hand, so that "none
    // checked" stays a state that code can set.
    r->setAutoExclusive(false);
    connect(r, &QRadioButton::toggled, r, [r](bool checked) {
        if (!checked || !r->parentWidget()) return;
        for (QRadioButton* other :
             r->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != r && other->isChecked()) other->setChecked(false);
    });
    return r;
}

void TIdfImportFormV4::BuildForm() {
    setObjectName("ImportForm");
    setWindowTitle("New");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetHelpContext(this, 1000);
    setSizeGripEnabled(false);
    setMinimumSize(0, 0);
    resize(kFormWidth, kFormHeight);

    // Outside the tab control: the progress bar and the Stop button, covered by
    // the tab control until a build shows them.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(8, 8, 425, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    SetHelpContext(ProgressBar1, 1010);
    StopButton = MakeButton(this, "Stop");
    StopButton->setGeometry(448, 4, 65, 25);
    StopButton->hide();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(0, 0, kFormWidth, kFormHeight);
    PageControl1->raise();
    // Eight tabs in the dialog's width: compact tabs, no scroll arrows.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setStyleSheet(
        "QTabBar::tab { padding: 3px 5px; margin-right: 1px; border: 1px solid #a8a8a8; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #e2e2e2; }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }");

    auto addPage = [this](QWidget*& page, const char* name, const char* caption, int help) {
        page = new QWidget;
        page->setObjectName(name);
        SetHelpContext(page, help);
        PageControl1->addTab(page, Q(caption));
    };
    addPage(TabSheet1, "TabSheet1", "I&mport", 1030);
    addPage(TabSheet2, "TabSheet2", "&Settings", 3);
    addPage(TabSheet3, "TabSheet3", "&Options", 1430);
    addPage(FilterTab, "FilterTab", "Select &Parts", 1830);
    addPage(FeatureNamesTab, "FeatureNamesTab", "&Feature Names", 1910);
    addPage(StatusTab, "StatusTab", "Sta&tus", 2140);
    addPage(BrdTab, "BrdTab", "&Board", 2200);
    addPage(LibTab, "LibTab", "Lib&rary", 2220);

    BuildImportTab();
    BuildSettingsTab();
    BuildOptionsTab();
    BuildFilterTab();
    BuildFeatureNamesTab();
    BuildLogTabs();

    NameControls();

    // Key preview: the dialog sees every key first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    for (QTableWidget* g : {ColourGrid, HeightGrid})
        g->viewport()->installEventFilter(this);
    LogMemo->viewport()->installEventFilter(this);
}

void TIdfImportFormV4::BuildImportTab() {
    auto* page = TabSheet1;
    PathsGroupBox = MakeGroup(page, "Paths");
    SetHelpContext(PathsGroupBox, 1050);
    Label1 = new QLabel("Board File:", PathsGroupBox);
    Label2 = new QLabel("Library File:", PathsGroupBox);
    Label5 = new QLabel("Assembly:", PathsGroupBox);
    SetHelpContext(Label1, 1060);
    SetHelpContext(Label2, 1070);
    SetHelpContext(Label5, 1080);
    const char* browseHint = "Double-Click or Press Button to Browse...";
    BoardFilePathEdit = MakeEdit(PathsGroupBox, browseHint);
    BoardFilePathEdit->setReadOnly(true);
    LibraryFilePathEdit = MakeEdit(PathsGroupBox, browseHint);
    LibraryFilePathEdit->setReadOnly(true);
    AssemblyPathEdit = MakeEdit(PathsGroupBox, browseHint);
    SetHelpContext(BoardFilePathEdit, 1100);
    SetHelpContext(LibraryFilePathEdit, 1110);
    SetHelpContext(AssemblyPathEdit, 1090);
    BoardFilePathButton = MakeButton(PathsGroupBox, "...", "Browse Board Files");
    LibraryFilePathButton = MakeButton(PathsGroupBox, "...", "Browse Library Files");
    AssemblyPathButton = MakeButton(PathsGroupBox, "...");
    SetHelpContext(BoardFilePathButton, 1120);
    SetHelpContext(LibraryFilePathButton, 1130);
    SetHelpContext(AssemblyPathButton, 1140);
    for (QPushButton* b : {BoardFilePathButton, LibraryFilePathButton, AssemblyPathButton})
        b->setFixedWidth(28);
    AssemblyDirCb = MakeCheck(PathsGroupBox, "Assembly Path from IDF Files");
    SetHelpContext(AssemblyDirCb, 2320);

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
    grid->setColumnStretch(1, 1);

    ImportButton = MakeButton(page, "Create &Assembly", "Import...");
    SetHelpContext(ImportButton, 1040);
    ImportButton->setEnabled(false);
    UpdateButton = MakeButton(page, "&Update Assembly", "Update");
    SetHelpContext(UpdateButton, 1180);
    UpdateButton->setVisible(false);
    CancelButton = MakeButton(page, "&Cancel");
    SetHelpContext(CancelButton, 1150);
    HelpButton = MakeButton(page, "&Help");
    SetHelpContext(HelpButton, 1160);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImportButton);
    buttons->addWidget(UpdateButton);
    buttons->addStretch(1);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(PathsGroupBox);
    v->addLayout(buttons);
    v->addStretch(1);
}

void TIdfImportFormV4::BuildSettingsTab() {
    auto* page = TabSheet2;

    LibPartsGroupBox = MakeGroup(page, "Library Parts");
    SetHelpContext(LibPartsGroupBox, 1190);
    Label3 = new QLabel("Paths", LibPartsGroupBox);
    SetHelpContext(Label3, 1200);
    UseLibParts =
        MakeCheck(LibPartsGroupBox, "Use &Library Parts", "Check to use Parts in Library directories");
    SetHelpContext(UseLibParts, 1220);
    LibSearchPathCombobox = new QComboBox(LibPartsGroupBox);
    LibSearchPathCombobox->setToolTip("Library Path List");
    LibSearchPathCombobox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LibSearchPathCombobox->setMinimumContentsLength(10);
    SetHelpContext(LibSearchPathCombobox, 1230);
    LibSearchPathButton = MakeButton(LibPartsGroupBox, "...", "Edit Search Paths");
    LibSearchPathButton->setFixedWidth(28);
    SetHelpContext(LibSearchPathButton, 1240);
    UseXrefCheckbox =
        MakeCheck(LibPartsGroupBox, "Use Xref File", "Check to use IDF Package to Part Xref file");
    SetHelpContext(UseXrefCheckbox, 1250);
    SearchSubDirs = MakeCheck(LibPartsGroupBox, "Search Sub-Directories");
    SetHelpContext(SearchSubDirs, 1290);
    XrefLabel = new QLabel("Xref File", LibPartsGroupBox);
    SetHelpContext(XrefLabel, 1210);
    XrefEdit = MakeEdit(LibPartsGroupBox, "Part Cross Reference File");
    SetHelpContext(XrefEdit, 1260);
    XrefButton = MakeButton(LibPartsGroupBox, "...", "Browse to Part Cross Reference File");
    XrefButton->setFixedWidth(28);
    SetHelpContext(XrefButton, 1270);
    EditXrefButton = MakeButton(LibPartsGroupBox, "Edit", "Edit Part Cross Reference File");
    EditXrefButton->setFixedWidth(48);
    SetHelpContext(EditXrefButton, 1280);
    {
        auto* g = new QGridLayout(LibPartsGroupBox);
        g->setContentsMargins(8, 4, 8, 4);
        g->setVerticalSpacing(3);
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

    IDFPartsGroupBox = MakeGroup(page, "IDF Parts");
    SetHelpContext(IDFPartsGroupBox, 1300);
    ReUseCreatedParts = MakeCheck(IDFPartsGroupBox, "Re-Use &Created Parts");
    SetHelpContext(ReUseCreatedParts, 1310);
    ReUseBoardPart = MakeCheck(IDFPartsGroupBox, "Re-Use &Board Part");
    SetHelpContext(ReUseBoardPart, 1320);
    {
        auto* v = new QVBoxLayout(IDFPartsGroupBox);
        v->setContentsMargins(8, 4, 8, 4);
        v->addWidget(ReUseCreatedParts);
        v->addWidget(ReUseBoardPart);
        v->addStretch(1);
    }

    ColourGroupBox = MakeGroup(page, "Colors");
    SetHelpContext(ColourGroupBox, 1330);
    ColourGrid = MakeGrid(ColourGroupBox, 90);
    ColourGrid->setObjectName("ColourGrid");
    ColourGrid->setToolTip("Double-Click to edit...");
    ColourGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ColourGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetHelpContext(ColourGrid, 1340);
    ColourCheckBox = MakeCheck(ColourGroupBox, "Show &All Designators");
    SetHelpContext(ColourCheckBox, 1350);
    {
        auto* v = new QVBoxLayout(ColourGroupBox);
        v->setContentsMargins(8, 4, 8, 4);
        v->addWidget(ColourGrid, 1);
        v->addWidget(ColourCheckBox);
    }

    HeightGroupBox = MakeGroup(page, "Heights");
    SetHelpContext(HeightGroupBox, 1370);
    HeightGrid = MakeGrid(HeightGroupBox, 130);
    HeightGrid->setObjectName("HeightGrid");
    HeightGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    SetHelpContext(HeightGrid, 1400);
    Label4 = new QLabel("Default &Height:", HeightGroupBox);
    SetHelpContext(Label4, 1380);
    DefaultHeightEdit = MakeEdit(HeightGroupBox);
    DefaultHeightEdit->setFixedWidth(80);
    SetHelpContext(DefaultHeightEdit, 1410);
    Label4->setBuddy(DefaultHeightEdit);
    Label6 = new QLabel("&Units:", HeightGroupBox);
    SetHelpContext(Label6, 1390);
    HeightUnitsCombo = new QComboBox(HeightGroupBox);
    HeightUnitsCombo->addItems({"Millimeter", "Inch", "Thou"});
    HeightUnitsCombo->setCurrentIndex(0);
    SetHelpContext(HeightUnitsCombo, 1420);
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
    top->addWidget(LibPartsGroupBox, 3);
    top->addWidget(IDFPartsGroupBox, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ColourGroupBox, 0);
    bottom->addWidget(HeightGroupBox, 1);
    ColourGroupBox->setFixedWidth(226);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addLayout(top);
    v->addLayout(bottom, 1);
}

void TIdfImportFormV4::BuildOptionsTab() {
    auto* page = TabSheet3;

    HolesGroupBox = MakeGroup(page, "Holes");
    SetHelpContext(HolesGroupBox, 1470);
    struct HoleBox {
        QCheckBox*& Box;
        const char* Caption;
        int Help;
    };
    HoleBox holes[] = {
        {PlatedMountingCB, "Plated MTG", 1480},
        {NonPlatedMountingCB, "Non Plated MTG", 1490},
        {PlatedPinCB, "Plated Pin", 1500},
        {NonPlatedPinCB, "Non Plated Pin", 1510},
        {ViaHolesCB, "Via", 1520},
        {PlatedToolingCB, "Plated Tooling", 1530},
        {NonPlatedToolingCB, "Non Plated Tooling", 1540},
        {PlatedOtherCB, "Plated Other", 1550},
        {NonPlatedOtherCB, "Non Plated Other", 1560},
    };
    auto* holeGrid = new QGridLayout;
    holeGrid->setVerticalSpacing(1);
    int i = 0;
    for (auto& h : holes) {
        h.Box = MakeCheck(HolesGroupBox, h.Caption);
        SetHelpContext(h.Box, h.Help);
        holeGrid->addWidget(h.Box, i % 3, i / 3);
        ++i;
    }
    AllHolesCbButton = MakeButton(HolesGroupBox, "All");
    SetHelpContext(AllHolesCbButton, 1570);
    NoneHolesCbButton = MakeButton(HolesGroupBox, "None");
    SetHelpContext(NoneHolesCbButton, 1580);
    HoleFilterCb = MakeCheck(HolesGroupBox, "Hole Filter");
    HoleFilterGb = MakeGroup(HolesGroupBox, "");
    HoleFilterGb->setFlat(true);
    GreaterThanRb = MakeRadio(HoleFilterGb, ">=");
    LessThanRB = MakeRadio(HoleFilterGb, "<=");
    HoleFilterSizeEdit = MakeEdit(HoleFilterGb);
    HoleFilterSizeEdit->setMaximumWidth(70);
    HoleFilterUnitsLabel = new QLabel("mm", HoleFilterGb);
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

    BoardGroupBox = MakeGroup(page, "Board");
    SetHelpContext(BoardGroupBox, 1680);
    Label7 = new QLabel("Thic&kness:", BoardGroupBox);
    SetHelpContext(Label7, 1690);
    BrdThicknessEdit = MakeEdit(BoardGroupBox, "Leave empty to use board thickness entry in IDF Board file");
    BrdThicknessEdit->setMaximumWidth(70);
    SetHelpContext(BrdThicknessEdit, 1710);
    Label7->setBuddy(BrdThicknessEdit);
    BoardThicknessUnitsLabel = new QLabel("mm", BoardGroupBox);
    SetHelpContext(BoardThicknessUnitsLabel, 1700);
    {
        auto* h = new QHBoxLayout(BoardGroupBox);
        h->setContentsMargins(8, 2, 8, 4);
        h->addWidget(Label7);
        h->addWidget(BrdThicknessEdit);
        h->addWidget(BoardThicknessUnitsLabel);
        h->addStretch(1);
    }

    KeepoutGroup = MakeGroup(page, "Keepouts");
    SetHelpContext(KeepoutGroup, 1720);
    RouteKeepoutCB = MakeCheck(KeepoutGroup, "Route");
    PlaceKeepoutCB = MakeCheck(KeepoutGroup, "Place");
    ViaKeepoutCB = MakeCheck(KeepoutGroup, "Via");
    SetHelpContext(RouteKeepoutCB, 1730);
    SetHelpContext(PlaceKeepoutCB, 1740);
    SetHelpContext(ViaKeepoutCB, 1750);
    {
        auto* g = new QGridLayout(KeepoutGroup);
        g->setContentsMargins(8, 2, 8, 4);
        g->setVerticalSpacing(1);
        g->addWidget(RouteKeepoutCB, 0, 0);
        g->addWidget(PlaceKeepoutCB, 0, 1);
        g->addWidget(ViaKeepoutCB, 1, 0);
    }

    OutlineGroup = MakeGroup(page, "Outlines");
    SetHelpContext(OutlineGroup, 1760);
    RouteOutlineCB = MakeCheck(OutlineGroup, "Route");
    PlaceOutlineCB = MakeCheck(OutlineGroup, "Place");
    PlaceRegionCB = MakeCheck(OutlineGroup, "Place Region");
    OtherOutlineCB = MakeCheck(OutlineGroup, "Other");
    SetHelpContext(RouteOutlineCB, 1770);
    SetHelpContext(PlaceOutlineCB, 1780);
    SetHelpContext(PlaceRegionCB, 1790);
    SetHelpContext(OtherOutlineCB, 1800);
    {
        auto* g = new QGridLayout(OutlineGroup);
        g->setContentsMargins(8, 2, 8, 4);
        g->setVerticalSpacing(1);
        g->addWidget(RouteOutlineCB, 0, 0);
        g->addWidget(PlaceOutlineCB, 0, 1);
        g->addWidget(PlaceRegionCB, 1, 0);
        g->addWidget(OtherOutlineCB, 1, 1);
    }

    CopperGroupBox = MakeGroup(page, "PCB Features");
    SetHelpContext(CopperGroupBox, 1590);
    CopperThicknessLabel = new QLabel("Copper &Thickness:", CopperGroupBox);
    SetHelpContext(CopperThicknessLabel, 1600);
    CopperThickness = MakeEdit(CopperGroupBox);
    CopperThickness->setMaximumWidth(70);
    SetHelpContext(CopperThickness, 1620);
    CopperThicknessLabel->setBuddy(CopperThickness);
    CopperThicknessUnitsLabel = new QLabel("mm", CopperGroupBox);
    SetHelpContext(CopperThicknessUnitsLabel, 1610);
    DoPads = MakeCheck(CopperGroupBox, "Pads");
    DoVias = MakeCheck(CopperGroupBox, "Vias");
    DoTracks = MakeCheck(CopperGroupBox, "Tracks");
    DoOverlays = MakeCheck(CopperGroupBox, "Overlays");
    DoOverlayText = MakeCheck(CopperGroupBox, "Overlay Text");
    DoPolygons = MakeCheck(CopperGroupBox, "Polygons");
    SetHelpContext(DoPads, 1650);
    SetHelpContext(DoTracks, 1630);
    SetHelpContext(DoOverlays, 1640);
    SetHelpContext(DoOverlayText, 1660);
    SetHelpContext(DoPolygons, 1670);
    {
        auto* g = new QGridLayout(CopperGroupBox);
        g->setContentsMargins(8, 2, 8, 4);
        g->setVerticalSpacing(1);
        auto* h = new QHBoxLayout;
        h->addWidget(CopperThicknessLabel);
        h->addWidget(CopperThickness);
        h->addWidget(CopperThicknessUnitsLabel);
        h->addStretch(1);
        g->addLayout(h, 0, 0, 1, 3);
        g->addWidget(DoPads, 1, 0);
        g->addWidget(DoVias, 1, 1);
        g->addWidget(DoTracks, 1, 2);
        g->addWidget(DoOverlays, 2, 0);
        g->addWidget(DoOverlayText, 2, 1);
        g->addWidget(DoPolygons, 2, 2);
    }

    SuppressGroupBox = MakeGroup(page, "");
    SetHelpContext(SuppressGroupBox, 1810);
    SuppressPlaceFeatures = MakeCheck(SuppressGroupBox, "Suppress Place Features");
    SetHelpContext(SuppressPlaceFeatures, 1820);
    {
        auto* h = new QHBoxLayout(SuppressGroupBox);
        h->setContentsMargins(8, 4, 8, 4);
        h->addWidget(SuppressPlaceFeatures);
    }

    MiscGroupBox = MakeGroup(page, "");
    SetHelpContext(MiscGroupBox, 1440);
    IgnoreRegionalDecPoint = MakeCheck(MiscGroupBox, "Ignore Regional Decimal Point Setting");
    SetHelpContext(IgnoreRegionalDecPoint, 1450);
    ShowPartUsageButton = MakeButton(MiscGroupBox, "Show Parts");
    SetHelpContext(ShowPartUsageButton, 1460);
    {
        auto* g = new QGridLayout(MiscGroupBox);
        g->setContentsMargins(8, 4, 8, 4);
        g->setVerticalSpacing(2);
        g->addWidget(IgnoreRegionalDecPoint, 0, 0, 1, 2);
        g->addWidget(ShowPartUsageButton, 1, 1, Qt::AlignRight);
        g->setColumnStretch(0, 1);
    }

    auto* row2 = new QHBoxLayout;
    row2->addWidget(BoardGroupBox, 0);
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
    v->addStretch(1);
}

void TIdfImportFormV4::BuildFilterTab() {
    auto* page = FilterTab;
    SortByRadioGroup = MakeGroup(page, "Sort By");
    SetHelpContext(SortByRadioGroup, 1840);
    DesignatorRadioButton = MakeRadio(SortByRadioGroup, "Designator");
    PackageNameRadioButton = MakeRadio(SortByRadioGroup, "Package Name");
    SetHelpContext(DesignatorRadioButton, 1850);
    SetHelpContext(PackageNameRadioButton, 1860);
    {
        auto* h = new QHBoxLayout(SortByRadioGroup);
        h->setContentsMargins(8, 0, 8, 2);
        h->addWidget(DesignatorRadioButton);
        h->addWidget(PackageNameRadioButton);
    }
    SortByRadioGroup->setGeometry(8, 2, 260, 46);
    SelectAllButton = MakeButton(page, "Select All");
    SelectNoneButton = MakeButton(page, "De-Select All");
    SetHelpContext(SelectAllButton, 1880);
    SetHelpContext(SelectNoneButton, 1890);
    SelectAllButton->setGeometry(290, 14, 100, 26);
    SelectNoneButton->setGeometry(400, 14, 110, 26);
    SelectedDesignatorsCheckListBox = MakeCheckList(page);
    SelectedPackageNamesCheckListBox = MakeCheckList(page);
    SetHelpContext(SelectedDesignatorsCheckListBox, 1870);
    SetHelpContext(SelectedPackageNamesCheckListBox, 1900);
    for (QListWidget* l : {SelectedDesignatorsCheckListBox, SelectedPackageNamesCheckListBox}) {
        l->setGeometry(8, 56, kFormWidth - 24, 265);
        SizeCheckListColumns(l);
    }
    SelectedPackageNamesCheckListBox->hide();
}

void TIdfImportFormV4::BuildFeatureNamesTab() {
    auto* page = FeatureNamesTab;
    struct Row {
        QLabel*& Label;
        const char* Caption;
        QLineEdit*& Edit;
    };
    auto makeGroup = [this](QWidget* parent, QGroupBox*& group, const char* caption, int help,
                            std::initializer_list<Row> rows) {
        group = MakeGroup(parent, caption);
        SetHelpContext(group, help);
        auto* g = new QGridLayout(group);
        g->setContentsMargins(8, 4, 8, 4);
        g->setVerticalSpacing(3);
        int r = 0, context = help + 10;
        for (const Row& row : rows) {
            row.Label = new QLabel(Q(row.Caption), group);
            row.Edit = MakeEdit(group);
            SetHelpContext(row.Label, context);
            SetHelpContext(row.Edit, context + 10);
            context += 20;
            g->addWidget(row.Label, r, 0);
            g->addWidget(row.Edit, r, 1);
            ++r;
        }
        g->setColumnMinimumWidth(0, 110);
        g->setColumnStretch(1, 1);
    };
    makeGroup(page, GroupBox2, "Features", 1920,
              {{Label8, "Sketch Title", SketchTitle},
               {Label9, "Board Outline", BoardOutlineName},
               {Label10, "Part Outline", PartOutlineName}});
    makeGroup(page, GroupBox3, "Outlines", 1990,
              {{Label11, "Placement", PlaceOutlineName},
               {Label12, "Route", RouteOutlineName},
               {Label13, "Place Region", PlaceRegionName}});
    makeGroup(page, GroupBox4, "Keep Outs", 2060,
              {{Label14, "Placement", PlaceKeepoutName},
               {Label15, "Route", RouteKeepoutName},
               {Via, "Via", ViaKeepoutName}});
    SetFeatureNameDefaults = MakeButton(page, "Default");
    SetHelpContext(SetFeatureNameDefaults, 2130);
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
    NewLogRadioGroup = MakeGroup(StatusTab, "");
    SetHelpContext(NewLogRadioGroup, 2150);
    SummaryRadioButton = MakeRadio(NewLogRadioGroup, "Summary");
    DetailRadioButton = MakeRadio(NewLogRadioGroup, "Detail");
    ErrorRadioButton = MakeRadio(NewLogRadioGroup, "Error");
    SetHelpContext(SummaryRadioButton, 2160);
    SetHelpContext(DetailRadioButton, 2170);
    SetHelpContext(ErrorRadioButton, 2180);
    {
        auto* h = new QHBoxLayout(NewLogRadioGroup);
        h->setContentsMargins(8, 2, 8, 2);
        h->addWidget(SummaryRadioButton);
        h->addWidget(DetailRadioButton);
        h->addWidget(ErrorRadioButton);
        h->addStretch(1);
    }
    LogMemo = MakeMemo(StatusTab);
    SetHelpContext(LogMemo, 2190);
    {
        auto* v = new QVBoxLayout(StatusTab);
        v->setContentsMargins(6, 4, 6, 6);
        v->addWidget(NewLogRadioGroup);
        v->addWidget(LogMemo, 1);
    }
    BrdMemo = MakeMemo(BrdTab);
    SetHelpContext(BrdMemo, 2210);
    LibMemo = MakeMemo(LibTab);
    SetHelpContext(LibMemo, 2230);
    for (auto [page, memo] : {std::pair{BrdTab, BrdMemo}, std::pair{LibTab, LibMemo}}) {
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(6, 6, 6, 6);
        v->addWidget(memo);
    }
}

void TIdfImportFormV4::BindEvents() {
    // Buttons: the modal result is set before the handler runs.
    connect(ImportButton, &QPushButton::clicked, this,
            [this] { RunButton(mrOk, [this] { ImportButtonClick(ImportButton); }); });
    connect(UpdateButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { UpdateButtonClick(UpdateButton); }); });
    connect(CancelButton, &QPushButton::clicked, this,
            [this] { RunButton(mrCancel, [this] { CancelButtonClick(CancelButton); }); });
    connect(HelpButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { HelpButtonClick(HelpButton); }); });
    connect(BoardFilePathButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { BoardFilePathButtonClick(BoardFilePathButton); }); });
    connect(LibraryFilePathButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { LibraryFilePathButtonClick(LibraryFilePathButton); }); });
    connect(AssemblyPathButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { AssemblyPathButtonClick(AssemblyPathButton); }); });
    connect(StopButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { StopButtonClick(StopButton); }); });

    // Settings tab
    connect(UseLibParts, &QCheckBox::toggled, this,
            [this] { RunHandler([this] { UseLibPartsClick(UseLibParts); }); });
    connect(UseXrefCheckbox, &QCheckBox::toggled, this,
            [this] { RunHandler([this] { UseXrefCheckboxClick(UseXrefCheckbox); }); });
    connect(ColourCheckBox, &QCheckBox::toggled, this,
            [this] { RunHandler([this] { ColourCheckBoxClick(ColourCheckBox); }); });
    connect(LibSearchPathButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { LibSearchPathButtonClick(LibSearchPathButton); }); });
    connect(XrefButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { XrefButtonClick(XrefButton); }); });
    connect(EditXrefButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { EditXrefButtonClick(EditXrefButton); }); });
    connect(HeightUnitsCombo, &QComboBox::activated, this,
            [this] { RunHandler([this] { HeightUnitsComboChange(HeightUnitsCombo); }); });
    connect(DefaultHeightEdit, &QLineEdit::textChanged, this,
            [this] { RunHandler([this] { DefaultHeightEditChange(DefaultHeightEdit); }); });
    connect(ColourGrid, &QTableWidget::cellDoubleClicked, this,
            [this] { RunHandler([this] { ColourGridDblClick(ColourGrid); }); });
    connect(HeightGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int previousRow, int) {
                // The cell left is drawn again (an emptied height shows the default).
                if (previousRow >= 0) HeightGridDrawCell(1, previousRow);
                if (row >= 0 && col >= 0 && !HeightGridSelectCell(col, row))
                    HeightGrid->setCurrentCell(row, 1);
            });
    connect(SetFeatureNameDefaults, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { SetFeatureNameDefaultsClick(SetFeatureNameDefaults); }); });

    // Pages: a change by the user runs the change handler; setting the page
    // in code does not (SetActivePage). The page show handlers run for both.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 3) RunHandler([this] { FilterTabShow(FilterTab); });
        if (index == 2) RunHandler([this] { TabSheet3Show(TabSheet3); });
        if (!FSettingPage) RunHandler([this] { PageControl1Change(PageControl1); });
    });

    // Radio buttons run their handler when they become checked.
    auto onChecked = [this](QRadioButton* r, void (TIdfImportFormV4::*handler)(QObject*)) {
        connect(r, &QRadioButton::toggled, this, [this, r, handler](bool checked) {
            if (checked) RunHandler([this, r, handler] { (this->*handler)(r); });
        });
    };
    onChecked(DesignatorRadioButton, &TIdfImportFormV4::DesignatorRadioButtonClick);
    onChecked(PackageNameRadioButton, &TIdfImportFormV4::PackageNameRadioButtonClick);
    onChecked(SummaryRadioButton, &TIdfImportFormV4::SummaryRadioButtonClick);
    onChecked(DetailRadioButton, &TIdfImportFormV4::DetailRadioButtonClick);
    onChecked(ErrorRadioButton, &TIdfImportFormV4::ErrorRadioButtonClick);

    connect(SelectAllButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { SelectAllButtonClick(SelectAllButton); }); });
    connect(SelectNoneButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { SelectNoneButtonClick(SelectNoneButton); }); });
    connect(SelectedDesignatorsCheckListBox, &QListWidget::itemClicked, this, [this] {
        RunHandler([this] { SelectedDesignatorsCheckListBoxClick(SelectedDesignatorsCheckListBox); });
    });
    connect(SelectedPackageNamesCheckListBox, &QListWidget::itemClicked, this, [this] {
        RunHandler([this] { SelectedPackageNamesCheckListBoxClick(SelectedPackageNamesCheckListBox); });
    });
}

// ============================================================================
// Modal machinery
// ============================================================================

TModalResult TIdfImportFormV4::ShowModal() {
    FModalResult = mrNone;
    exec();
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return FModalResult;
}

void TIdfImportFormV4::CloseModal(TModalResult result) {
    FModalResult = result;
    QDialog::done(result == mrOk ? QDialog::Accepted : QDialog::Rejected);
}

void TIdfImportFormV4::reject() {
    if (FBuilding) return; // Escape during a build is ignored
    CloseModal(mrCancel);
}

void TIdfImportFormV4::closeEvent(QCloseEvent* event) {
    if (FBuilding) {
        event->ignore();
        return;
    }
    RunHandler([this] { FormClose(this); });
    if (FModalResult == mrNone) FModalResult = mrCancel;
    QDialog::closeEvent(event);
}

void TIdfImportFormV4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FShowSequenceDone) return;
    FShowSequenceDone = true;
    // The show sequence runs once the modal loop has started.
    QTimer::singleShot(0, this, [this] {
        RunHandler([this] { ImportFormShow(this); });
        if (FModalResult != mrNone && isVisible()) CloseModal(FModalResult);
    });
}

void TIdfImportFormV4::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The tab control fills the client area.
    PageControl1->setGeometry(0, 0, width(), height());
}

void TIdfImportFormV4::SetDialogHeight(int height) {
    setMinimumSize(0, 0);
    resize(kFormWidth, height);
}

void TIdfImportFormV4::SetActivePage(int index) {
    FSettingPage = true;
    PageControl1->setCurrentIndex(index);
    FSettingPage = false;
}

int TIdfImportFormV4::ActivePageIndex() const {
    return PageControl1->currentIndex();
}

void TIdfImportFormV4::ShowException(const std::exception& e) {
    // The class library's error box for an exception that leaves a handler.
    Prompts().MessageDlg(e.what(), mtError, TMsgDlgButtons{mbOK});
}

void TIdfImportFormV4::CommitFocusedEdit() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this) return;
    if (focused == AssemblyPathEdit)
        RunHandler([this] { AssemblyPathEditExit(AssemblyPathEdit); });
    else if (focused == DefaultHeightEdit)
        RunHandler([this] { DefaultHeightEditExit(DefaultHeightEdit); });
}

bool TIdfImportFormV4::eventFilter(QObject* watched, QEvent* event) {
    if (FFormDestroyed) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* focused = qobject_cast<QWidget*>(watched);
        // Key down: the form first (F1), then the control.
        if (key->key() == Qt::Key_F1) {
            RunHandler([this, key, focused] { FormKeyDown(key->key(), focused); });
            return true;
        }
        if (watched == DefaultHeightEdit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                             key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            RunHandler([this, key] { DefaultHeightEditKeyDown(key->key()); });
            return true;
        }
        if (watched == HeightGrid) {
            const int k = key->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Up || k == Qt::Key_Down) {
                RunHandler([this, k] { HeightGridKeyDown(k); });
                return k == Qt::Key_Return || k == Qt::Key_Enter;
            }
        }
        if (watched == ColourGrid && key->key() == Qt::Key_Space) {
            RunHandler([this, key] { ColourGridKeyDown(key->key()); });
            return true;
        }
        // Key press (typed characters): the form first, then the control.
        const QString text = key->text();
        if (text.size() == 1 && (text[0].unicode() >= 32 || text[0].unicode() == 8) &&
            text[0].unicode() < 128 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            char ch = static_cast<char>(text[0].unicode());
            bool dropped = false;
            RunHandler([&] { dropped = FormKeyPress(focused, ch); });
            if (dropped) return true;
            if (watched == HeightGrid) {
                RunHandler([&] { dropped = HeightGridKeyPress(ch); });
                return true; // the grid keeps its text itself
            }
        } else if (watched == HeightGrid && key->key() == Qt::Key_Backspace) {
            char ch = 8;
            RunHandler([&] { HeightGridKeyPress(ch); });
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == BoardFilePathEdit) {
            RunButton(mrNone, [this] { BoardFilePathEditDblClick(BoardFilePathEdit); });
            return true;
        }
        if (watched == LibraryFilePathEdit) {
            RunButton(mrNone, [this] { LibraryFilePathEditDblClick(LibraryFilePathEdit); });
            return true;
        }
        if (watched == AssemblyPathEdit) {
            RunButton(mrNone, [this] { AssemblyPathEditDblClick(AssemblyPathEdit); });
            return true;
        }
        if (watched == LogMemo->viewport()) {
            // The memo selects the word first, then the handler runs.
            const bool r = QDialog::eventFilter(watched, event);
            QTimer::singleShot(0, this, [this] { RunHandler([this] { LogMemoDblClick(LogMemo); }); });
            return r;
        }
        break;
    case QEvent::FocusOut: {
        // Leaving the edit for another control runs its exit handler; the
        // window losing the focus (another window, a menu) does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !isVisible()) break;
        if (watched == AssemblyPathEdit)
            RunHandler([this] { AssemblyPathEditExit(AssemblyPathEdit); });
        else if (watched == DefaultHeightEdit)
            RunHandler([this] { DefaultHeightEditExit(DefaultHeightEdit); });
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// ============================================================================
// Creation and destruction
// ============================================================================

void TIdfImportFormV4::FormCreate(QObject* /*Sender*/) {
    // 1. The model and the owned lists.
    FImportIDF = std::make_unique<TIdfFile>();
    FFileLoadList = std::make_unique<TSearchStringList>();
    FSelectedPackageList = std::make_unique<TStringList>();
    FSelectedDesList = std::make_unique<TStringList>();
    FPartXrefLookupList = std::make_unique<TStringList>();
    FPdmDataList = std::make_unique<TStringList>();
    FColourHoldingList.clear();
    FAutoPartsList = std::make_unique<TStringList>();
    FPartXrefTable = std::make_unique<TStringList>();
    FPartPlaceList = std::make_unique<TIdfPartPlacementObjectList>();
    FFormDestroyed = false;
    FBoardLoaded = false;

    // 2.
    FNormalMode = true;
    FApptitle = "Import IDF";

    // 3. Hole words (the settings may replace them).
    FNonePlated = "NonPlated";
    FPlated = "Plated";
    FNonPlated = "NonPlated";
    FNoneHoles = "NoneHoles";
    FPinHoles = "PinHoles";
    FViaHoles = "ViaHoles";
    FMountingHoles = "MountingHoles";
    FToolHoles = "ToolHoles";
    FOtherHoles = "OtherHoles";

    // 4.
    SuppressGroupBox->setEnabled(false);
    SuppressPlaceFeatures->setEnabled(false);
    FConductorThickness = 0;
    FWeHaveAutoParts = false;
    fRunningExternalToApp = false;
    fRouteKeepoutHeight = 0.0001;
    StopButton->hide();
    fOkToContinue = false;
}

void TIdfImportFormV4::FormDestroy(QObject* /*Sender*/) {
    FFormDestroyed = true;
    // No handler runs any more: the controls are torn down after this and
    // their signals would otherwise reach a dialog without its model.
    for (QObject* o : findChildren<QObject*>())
        o->blockSignals(true);
    FFileLoadList.reset();
    FImportIDF.reset();
    FSelectedPackageList.reset();
    FSelectedDesList.reset();
    FPartXrefLookupList.reset();
    FPdmDataList.reset();
    FColourHoldingList.clear();
    FPartPlaceList.reset();
    FPartXrefTable.reset();
    FAutoPartsList.reset();
    FReg = nullptr; // borrowed, never freed here
}

// ============================================================================
// Grid cells
// ============================================================================

std::string TIdfImportFormV4::Cell(const QTableWidget* Grid, int ACol, int ARow) {
    if (ARow < 0 || ARow >= Grid->rowCount() || ACol < 0 || ACol >= Grid->columnCount()) return {};
    const QTableWidgetItem* item = Grid->item(ARow, ACol);
    return item ? item->text().toStdString() : std::string();
}

void TIdfImportFormV4::SetCell(QTableWidget* Grid, int ACol, int ARow, const std::string& Text) {
    if (ARow < 0 || ACol < 0 || ACol >= Grid->columnCount()) return;
    if (ARow >= Grid->rowCount()) Grid->setRowCount(ARow + 1);
    QTableWidgetItem* item = Grid->item(ARow, ACol);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Grid->setItem(ARow, ACol, item);
    }
    item->setText(QString::fromStdString(Text));
}

int TIdfImportFormV4::RowCount(const QTableWidget* Grid) {
    return Grid->rowCount();
}

void TIdfImportFormV4::SetRowCount(QTableWidget* Grid, int Rows) {
    Grid->setRowCount(Rows < 1 ? 1 : Rows);
}
void TIdfImportFormV4::NameControls() {
#define VX_NAME(c) c->setObjectName(QStringLiteral(#c))
    VX_NAME(PageControl1);
    VX_NAME(TabSheet1);
    VX_NAME(TabSheet2);
    VX_NAME(TabSheet3);
    VX_NAME(FilterTab);
    VX_NAME(FeatureNamesTab);
    VX_NAME(StatusTab);
    VX_NAME(BrdTab);
    VX_NAME(LibTab);
    VX_NAME(ProgressBar1);
    VX_NAME(StopButton);
    VX_NAME(PathsGroupBox);
    VX_NAME(Label1);
    VX_NAME(Label2);
    VX_NAME(Label5);
    VX_NAME(BoardFilePathEdit);
    VX_NAME(LibraryFilePathEdit);
    VX_NAME(AssemblyPathEdit);
    VX_NAME(BoardFilePathButton);
    VX_NAME(LibraryFilePathButton);
    VX_NAME(AssemblyPathButton);
    VX_NAME(AssemblyDirCb);
    VX_NAME(ImportButton);
    VX_NAME(UpdateButton);
    VX_NAME(CancelButton);
    VX_NAME(HelpButton);
    VX_NAME(LibPartsGroupBox);
    VX_NAME(Label3);
    VX_NAME(UseLibParts);
    VX_NAME(LibSearchPathCombobox);
    VX_NAME(LibSearchPathButton);
    VX_NAME(UseXrefCheckbox);
    VX_NAME(SearchSubDirs);
    VX_NAME(XrefLabel);
    VX_NAME(XrefEdit);
    VX_NAME(XrefButton);
    VX_NAME(EditXrefButton);
    VX_NAME(IDFPartsGroupBox);
    VX_NAME(ReUseCreatedParts);
    VX_NAME(ReUseBoardPart);
    VX_NAME(ColourGroupBox);
    VX_NAME(ColourGrid);
    VX_NAME(ColourCheckBox);
    VX_NAME(HeightGroupBox);
    VX_NAME(HeightGrid);
    VX_NAME(Label4);
    VX_NAME(Label6);
    VX_NAME(DefaultHeightEdit);
    VX_NAME(HeightUnitsCombo);
    VX_NAME(HolesGroupBox);
    VX_NAME(PlatedMountingCB);
    VX_NAME(NonPlatedMountingCB);
    VX_NAME(PlatedPinCB);
    VX_NAME(NonPlatedPinCB);
    VX_NAME(ViaHolesCB);
    VX_NAME(PlatedToolingCB);
    VX_NAME(NonPlatedToolingCB);
    VX_NAME(PlatedOtherCB);
    VX_NAME(NonPlatedOtherCB);
    VX_NAME(AllHolesCbButton);
    VX_NAME(NoneHolesCbButton);
    VX_NAME(HoleFilterCb);
    VX_NAME(HoleFilterGb);
    VX_NAME(GreaterThanRb);
    VX_NAME(LessThanRB);
    VX_NAME(HoleFilterSizeEdit);
    VX_NAME(HoleFilterUnitsLabel);
    VX_NAME(BoardGroupBox);
    VX_NAME(Label7);
    VX_NAME(BrdThicknessEdit);
    VX_NAME(BoardThicknessUnitsLabel);
    VX_NAME(CopperGroupBox);
    VX_NAME(CopperThicknessLabel);
    VX_NAME(CopperThickness);
    VX_NAME(CopperThicknessUnitsLabel);
    VX_NAME(DoPads);
    VX_NAME(DoVias);
    VX_NAME(DoTracks);
    VX_NAME(DoOverlays);
    VX_NAME(DoOverlayText);
    VX_NAME(DoPolygons);
    VX_NAME(KeepoutGroup);
    VX_NAME(RouteKeepoutCB);
    VX_NAME(PlaceKeepoutCB);
    VX_NAME(ViaKeepoutCB);
    VX_NAME(OutlineGroup);
    VX_NAME(RouteOutlineCB);
    VX_NAME(PlaceOutlineCB);
    VX_NAME(PlaceRegionCB);
    VX_NAME(OtherOutlineCB);
    VX_NAME(SuppressGroupBox);
    VX_NAME(SuppressPlaceFeatures);
    VX_NAME(MiscGroupBox);
    VX_NAME(IgnoreRegionalDecPoint);
    VX_NAME(ShowPartUsageButton);
    VX_NAME(SortByRadioGroup);
    VX_NAME(DesignatorRadioButton);
    VX_NAME(PackageNameRadioButton);
    VX_NAME(SelectAllButton);
    VX_NAME(SelectNoneButton);
    VX_NAME(SelectedDesignatorsCheckListBox);
    VX_NAME(SelectedPackageNamesCheckListBox);
    VX_NAME(GroupBox2);
    VX_NAME(GroupBox3);
    VX_NAME(GroupBox4);
    VX_NAME(Label8);
    VX_NAME(Label9);
    VX_NAME(Label10);
    VX_NAME(Label11);
    VX_NAME(Label12);
    VX_NAME(Label13);
    VX_NAME(Label14);
    VX_NAME(Label15);
    VX_NAME(Via);
    VX_NAME(SketchTitle);
    VX_NAME(BoardOutlineName);
    VX_NAME(PartOutlineName);
    VX_NAME(PlaceOutlineName);
    VX_NAME(RouteOutlineName);
    VX_NAME(PlaceRegionName);
    VX_NAME(PlaceKeepoutName);
    VX_NAME(RouteKeepoutName);
    VX_NAME(ViaKeepoutName);
    VX_NAME(SetFeatureNameDefaults);
    VX_NAME(NewLogRadioGroup);
    VX_NAME(SummaryRadioButton);
    VX_NAME(DetailRadioButton);
    VX_NAME(ErrorRadioButton);
    VX_NAME(LogMemo);
    VX_NAME(BrdMemo);
    VX_NAME(LibMemo);
#undef VX_NAME
}
