// The import dialog's stored settings: read into the controls and fields when
// the dialog is shown, written back when a run is prepared.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "dialog/IdfImportFormV4.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"

// Check boxes and radio buttons share QAbstractButton; the members are
// declared with their own types, so the table reaches them through lambdas.
#define VX_BOX(member) [](TIdfImportFormV4& f) -> QAbstractButton* { return f.member; }

namespace {

// One stored boolean setting: the value name, a function that returns the control showing it, and
// the value used when nothing is stored under that name.
struct TBoxSetting {
    const char* Name;
    // A captureless lambda from VX_BOX converts to this plain function pointer, so every table
    // entry can be a compile-time constant.
    QAbstractButton* (*Control)(TIdfImportFormV4&);
    bool Default;
};

// Both methods below walk the box tables in the same order, and they interleave other settings
// between the tables at the same points, so reads and writes stay paired.
const TBoxSetting kLeadingBoxes[] = {
    {"AssemblyPathFromIdfFiles", VX_BOX(AssemblyDirCb), true},
    {"UseLibParts", VX_BOX(UseLibParts), false},
    {"ReUseCreatedParts", VX_BOX(ReUseCreatedParts), false},
    {"ReUseBoardPart", VX_BOX(ReUseBoardPart), false},
};

const TBoxSetting kXrefBoxes[] = {
    {"UsePartXref", VX_BOX(UseXrefCheckbox), false},
    {"SearchSubDirectories", VX_BOX(SearchSubDirs), true},
};

// Each entry pairs one import option with its check box; all of them default to unchecked when the
// value is missing.
const TBoxSetting kOptionBoxes[] = {
    {"DoPlatedMountingHoles", VX_BOX(PlatedMountingCB), false},
    {"DoNonPlatedMountingHoles", VX_BOX(NonPlatedMountingCB), false},
    {"DoPlatedPinHoles", VX_BOX(PlatedPinCB), false},
    {"DoNonPlatedPinHoles", VX_BOX(NonPlatedPinCB), false},
    {"DoViaHoles", VX_BOX(ViaHolesCB), false},
    {"DoPlatedToolingHoles", VX_BOX(PlatedToolingCB), false},
    {"DoNonPlatedToolingHoles", VX_BOX(NonPlatedToolingCB), false},
    {"DoPlatedOtherHoles", VX_BOX(PlatedOtherCB), false},
    {"DoNonPlatedOtherHoles", VX_BOX(NonPlatedOtherCB), false},
    {"DoRouteOutlines", VX_BOX(RouteOutlineCB), false},
    {"DoPlaceOutlines", VX_BOX(PlaceOutlineCB), false},
    {"DoPlaceRegions", VX_BOX(PlaceRegionCB), false},
    {"DoOtherOutlines", VX_BOX(OtherOutlineCB), false},
    {"DoRouteKeepouts", VX_BOX(RouteKeepoutCB), false},
    {"DoPlaceKeepouts", VX_BOX(PlaceKeepoutCB), false},
    {"DoViaKeepouts", VX_BOX(ViaKeepoutCB), false},
    {"DoPads", VX_BOX(DoPads), false},
    {"DoVias", VX_BOX(DoVias), false},
    {"DoTracks", VX_BOX(DoTracks), false},
    {"DoOverlays", VX_BOX(DoOverlays), false},
    {"DoOverlayText", VX_BOX(DoOverlayText), false},
    {"DoPolygons", VX_BOX(DoPolygons), false},
};

const TBoxSetting kTrailingBoxes[] = {
    {"IgnoreRegionalDecimalPoint", VX_BOX(IgnoreRegionalDecPoint), true},
    {"SuppressPlaceFeatures", VX_BOX(SuppressPlaceFeatures), false},
};

// The hole filter is split over three tables so its on/off box, its two size texts and its two
// radio buttons are read and written in that order.
const TBoxSetting kHoleFilterBoxes[] = {
    {"HoleFilterOn", VX_BOX(HoleFilterCb), false},
};

// Each radio button is stored as its own boolean rather than as one choice, so both values are
// read and written independently.
const TBoxSetting kHoleFilterRadios[] = {
    {"HoleFilterGreaterThanSet", VX_BOX(GreaterThanRb), false},
    {"HoleFilterLessThanSet", VX_BOX(LessThanRB), false},
};

#undef VX_BOX

// The text settings held in fields, with their defaults ("" means: the value
// name itself).
struct TTextField {
    // The value name under which the text is stored.
    const char* Name;
    // A pointer to a std::string member of the form, so one table serves reading (this->*Field =
    // ...) and writing (reg.Set...(Name, this->*Field)).
    std::string TIdfImportFormV4::*Field;
    const char* Default;
};

// For example, "PlaceKeepout" has an empty default, so when nothing is stored the field becomes
// the text "PlaceKeepout"; "TopLayer" falls back to "Top" instead.
const TTextField kWordFields[] = {
    {"Sketch", &TIdfImportFormV4::FSketchStr, "Sketch"},
    {"TopLayer", &TIdfImportFormV4::FTopLayer, "Top"},
    {"BottomLayer", &TIdfImportFormV4::FBottomLayer, "Bottom"},
    {"TopAndBottomLayer", &TIdfImportFormV4::FTopAndBottomLayer, "Both"},
    {"InnerLayer", &TIdfImportFormV4::FInnerLayer, "Inner"},
    {"AllLayer", &TIdfImportFormV4::FAllLayer, "All"},
    {"BoardOutline", &TIdfImportFormV4::FBoardOutlineFeature, "BoardOutline"},
    {"PartOutline", &TIdfImportFormV4::FPartOutlineFeature, "PcbPartOutline"},
    {"PlaceKeepout", &TIdfImportFormV4::FPlaceKeepoutFeature, ""},
    {"ViaKeepout", &TIdfImportFormV4::FViaKeepoutFeature, ""},
    {"PlaceOutline", &TIdfImportFormV4::FPlaceOutlineFeature, ""},
    {"RouteKeepout", &TIdfImportFormV4::FRouteKeepoutFeature, ""},
    {"RouteOutline", &TIdfImportFormV4::FRouteOutlineFeature, ""},
    {"PlaceRegion", &TIdfImportFormV4::FPlaceRegionFeature, ""},
    {"OtherOutline", &TIdfImportFormV4::FOtherOutlineFeature, ""},
    {"NonePlated", &TIdfImportFormV4::FNonePlated, "NonPlated"},
    {"Plated", &TIdfImportFormV4::FPlated, ""},
    {"NonPlated", &TIdfImportFormV4::FNonPlated, ""},
    {"NoneHoles", &TIdfImportFormV4::FNoneHoles, ""},
    {"PinHoles", &TIdfImportFormV4::FPinHoles, ""},
    {"ViaHoles", &TIdfImportFormV4::FViaHoles, ""},
    {"MountingHoles", &TIdfImportFormV4::FMountingHoles, ""},
    {"ToolHoles", &TIdfImportFormV4::FToolHoles, ""},
    {"OtherHoles", &TIdfImportFormV4::FOtherHoles, ""},
};

// The two hole filter sizes are kept as text in fields, not in controls, with "0" and "100" as
// their fallbacks.
const TTextField kHoleFilterFields[] = {
    {"HoleFilterGreaterThanValue", &TIdfImportFormV4::FHoleFilterGreaterThanVal, "0"},
    {"HoleFilterLessThanValue", &TIdfImportFormV4::FHoleFilterLessThanVal, "100"},
};

// Conversions between the Qt strings of the controls and the std::string values the settings store
// use.
QString QS(const std::string& s) {
    return QString::fromStdString(s);
}
std::string SS(const QString& s) {
    return s.toStdString();
}

} // namespace

// With no settings store (FReg null), nothing is read and every control keeps its current state.
void TIdfImportFormV4::GetRegSettings() {
    if (!FReg) return;
    TGetInfoFromRegistry& reg = *FReg;
    // A generic lambda, so one body serves every TBoxSetting array whatever its length.
    auto readBoxes = [&](const auto& table) {
        // Setting a box from a value runs its click handler when the state
        // changes, as a click by the user does.
        for (const TBoxSetting& s : table)
            s.Control(*this)->setChecked(reg.GetBooleanFromRegistryExt(s.Name, s.Default));
    };
    auto readFields = [&](const auto& table) {
        // *t.Default tests only the first character, so an empty default selects the value name
        // itself as the fallback.
        for (const TTextField& t : table)
            this->*t.Field = reg.GetStringFromRegistryExt(t.Name, *t.Default ? t.Default : t.Name);
    };

    // 1. Position.
    int left = reg.GetIntegerFromRegistry("ImportFormLeft");
    // A stored -1 is treated as unset and replaced, giving a default position of 250, 200.
    if (left == -1) left = 250;
    int top = reg.GetIntegerFromRegistry("ImportFormTop");
    if (top == -1) top = 200;
    PlaceWindow(left, top);

    // 2. Paths, options, boxes and texts in table order.
    BoardFilePathEdit->setText(QS(reg.GetStringFromRegistry("ImportBoardFilePath")));
    AssemblyPathEdit->setText(QS(reg.GetStringFromRegistry("ImportAssemblyPath")));
    {
        // The search paths are stored as one comma text; each entry becomes a combo item, and the
        // first one is selected when there are any.
        TStringList paths;
        paths.SetCommaText(reg.GetStringFromRegistry("ImportLibSearchPath"));
        LibSearchPathCombobox->clear();
        for (const std::string& p : paths)
            LibSearchPathCombobox->addItem(QS(p));
        if (LibSearchPathCombobox->count() > 0) LibSearchPathCombobox->setCurrentIndex(0);
    }
    readBoxes(kLeadingBoxes);
    XrefEdit->setText(QS(reg.GetStringFromRegistry("PackageXrefFile")));
    readBoxes(kXrefBoxes);
    // 3. The colour table (the default one when nothing usable is stored).
    FColourHoldingList = ColourTableFromSetting(reg.GetStringFromRegistry("ImportColourStrings"));
    ColourCheckBox->setChecked(reg.GetBooleanFromRegistry("ShowAllDesignators"));
    // 4. Default height "1" and copper thickness "0.01" when empty.
    DefaultHeightEdit->setText(QS(reg.GetStringFromRegistryExt("ImportDefaultHeight", "1")));
    // An out-of-range stored index falls back to the first unit; for example, 5 with three units
    // in the combo gives 0.
    int unitsIndex = reg.GetIntegerFromRegistry("ImportHeightUnitsIndex");
    if (unitsIndex < 0 || unitsIndex >= HeightUnitsCombo->count()) unitsIndex = 0;
    HeightUnitsCombo->setCurrentIndex(unitsIndex);
    readBoxes(kOptionBoxes);
    CopperThickness->setText(QS(reg.GetStringFromRegistryExt("CopperThickness", "0.01")));
    BrdThicknessEdit->setText(QS(reg.GetStringFromRegistry("BoardThickness")));
    readBoxes(kTrailingBoxes);
    // 5. Sort order of the Select Parts tab.
    DesignatorRadioButton->setChecked(reg.GetBooleanFromRegistry("SortByDesignator"));
    // Unchecking a radio button leaves no choice made, so when the designator sort is not stored
    // as true, the package name sort is checked explicitly.
    if (!DesignatorRadioButton->isChecked()) PackageNameRadioButton->setChecked(true);
    // 6. Sketch, layer, feature and hole words, then the hole filter.
    readFields(kWordFields);
    readBoxes(kHoleFilterBoxes);
    // The filter size texts are read after the filter box, and the radio buttons are read last.
    readFields(kHoleFilterFields);
    readBoxes(kHoleFilterRadios);
}

// Mirrors GetRegSettings value by value and in the same order; with no settings store, nothing is
// written.
void TIdfImportFormV4::SetRegSettings() {
    if (!FReg) return;
    TGetInfoFromRegistry& reg = *FReg;
    auto writeBoxes = [&](const auto& table) {
        for (const TBoxSetting& s : table)
            reg.SetBooleanInRegistry(s.Name, s.Control(*this)->isChecked());
    };
    auto writeFields = [&](const auto& table) {
        for (const TTextField& t : table)
            reg.SetStringInRegistry(t.Name, this->*t.Field);
    };

    // The position is stored as read from WindowPosition; GetRegSettings passes the same two
    // values to PlaceWindow.
    reg.SetIntegerInRegistry("ImportFormLeft", WindowPosition().x());
    reg.SetIntegerInRegistry("ImportFormTop", WindowPosition().y());
    reg.SetStringInRegistry("ImportBoardFilePath", SS(BoardFilePathEdit->text()));
    {
        TStringList paths;
        for (int i = 0; i < LibSearchPathCombobox->count(); ++i)
            paths.Add(SS(LibSearchPathCombobox->itemText(i)));
        // The combo items are joined back into the one comma text that GetRegSettings splits.
        reg.SetStringInRegistry("ImportLibSearchPath", paths.CommaText());
    }
    // The assembly path is stored only when it is taken neither from the IDF files nor from a
    // fixed folder; otherwise the stored value is left as it was.
    if (!AssemblyDirCb->isChecked() && !AssemblyFolderIsFixed()) {
        const std::string folder = SS(AssemblyPathEdit->text());
        // A non-empty folder is stored with a trailing path delimiter added; an empty one is
        // stored empty.
        reg.SetStringInRegistry("ImportAssemblyPath",
                                folder.empty() ? folder : IncludeTrailingPathDelimiter(folder));
    }
    writeBoxes(kLeadingBoxes);
    reg.SetStringInRegistry("PackageXrefFile", SS(XrefEdit->text()));
    writeBoxes(kXrefBoxes);
    reg.SetStringInRegistry("ImportColourStrings", JoinColourTable(FColourHoldingList));
    reg.SetBooleanInRegistry("ShowAllDesignators", ColourCheckBox->isChecked());
    // Heights and thicknesses are stored as the text the user typed, not as numbers.
    reg.SetStringInRegistry("ImportDefaultHeight", SS(DefaultHeightEdit->text()));
    reg.SetIntegerInRegistry("ImportHeightUnitsIndex", HeightUnitsCombo->currentIndex());
    writeBoxes(kOptionBoxes);
    reg.SetStringInRegistry("CopperThickness", SS(CopperThickness->text()));
    reg.SetStringInRegistry("BoardThickness", SS(BrdThicknessEdit->text()));
    writeBoxes(kTrailingBoxes);
    // Only the designator button is stored; on reading, false selects the package name sort.
    reg.SetBooleanInRegistry("SortByDesignator", DesignatorRadioButton->isChecked());
    writeFields(kWordFields);
    writeBoxes(kHoleFilterBoxes);
    writeFields(kHoleFilterFields);
    writeBoxes(kHoleFilterRadios);
}
