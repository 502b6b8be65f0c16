// The import dialog's Options tab: PCB-feature outlines, the hole classes and the hole
// filter, the board thickness, and the keep-out and outline boxes; plus the per-class
// hole counts shown as hints on the class boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "CommonObjects/IDFfile.h"
#include "dialog/DialogUnits.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/OptionsRules.h"
#include "geometry/OutlineObject.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

using namespace OptionsRules;

// ============================================================================
// Hole-class table of the form: the class boxes and their counters, in the
// order of the hole classes.
// ============================================================================

QCheckBox* TIdfImportFormV4::HoleClassBox(int HoleClass) const {
    // The boxes are listed in hole-class order, so index c names the same class here and in both
    // counter tables below. HoleClass must lie in 0 to HoleClassCount-1. The array is rebuilt on
    // each call from the current member pointers.
    QCheckBox* const boxes[HoleClassCount] = {PlatedMountingCB,   NonPlatedMountingCB, PlatedPinCB,
                                              NonPlatedPinCB,     ViaHolesCB,          PlatedToolingCB,
                                              NonPlatedToolingCB, PlatedOtherCB,       NonPlatedOtherCB};
    return boxes[HoleClass];
}

int& TIdfImportFormV4::HoleClassCountField(int HoleClass) {
    // The total counters, in the same class order as the boxes. A reference is returned so callers
    // can reset or increment the field in place.
    int* const counts[HoleClassCount] = {&FPlatedMtgCount,        &FNonPlatedMtgCount, &FPlatedPinCount,
                                         &FNonPlatedPinCount,     &FViaHoleCount,      &FPlatedToolingCount,
                                         &FNonPlatedToolingCount, &FPlatedOtherCount,  &FNonPlatedOtherCount};
    return *counts[HoleClass];
}

// The filtered counters, in the same class order, returned by reference like the totals.
int& TIdfImportFormV4::HoleClassFilteredCountField(int HoleClass) {
    int* const counts[HoleClassCount] = {
        &FPlatedMhFilteredCount,         &FNonPlatedMhFilteredCount, &FPlatedPinFilteredCount,
        &FNonPlatedPinFilteredCount,     &FViaFilteredCount,         &FPlatedToolingFilteredCount,
        &FNonPlatedToolingFilteredCount, &FPlatedOtherFilteredCount, &FNonPlatedOtherFilteredCount};
    return *counts[HoleClass];
}

// isEnabled() would also report false for a box inside a disabled group. Only a box disabled on
// its own is treated as unavailable, and only such a box is unchecked or skipped below.
bool TIdfImportFormV4::OwnEnabled(const QWidget* Control) {
    // The control's own Enabled state, whatever the state of the group that holds it.
    return !Control->testAttribute(Qt::WA_ForceDisabled);
}

// ============================================================================
// PCB feature outlines
// ============================================================================

void TIdfImportFormV4::CheckForSpecialPcbOutlineSections() {
    // Every feature box and the copper controls are hidden first. Only those matched by a section
    // in the loop are shown again, so controls from a previous board do not linger.
    for (QWidget* w :
         std::initializer_list<QWidget*>{DoPads, DoVias, DoTracks, DoOverlays, DoOverlayText, DoPolygons,
                                         CopperThickness, CopperThicknessLabel, CopperGroupBox})
        w->setVisible(false);

    // Flags start from nothing so that a second board does not inherit the first one's.
    FWeHavePads = FWeHaveVias = FWeHaveTracks = FWeHaveOverLays = FWeHaveOverText = FWeHavePolygons = false;
    // The unknown-outline flag is cleared with the others. It is not part of
    // FWeHaveSpecialOutlines.
    FWeHaveUnknownOtherOutLine = false;

    // Every section is scanned, but only OTHER_OUTLINE sections are classified. Classification
    // goes by their geometry name.
    for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
        const TSection& section = *FImportIDF->SectionList()[i];
        if (section.SectType() != stOTHER_OUTLINE) continue;
        QCheckBox* box = nullptr;
        switch (ClassifyOtherOutlineName(section.GeometryName())) {
        case pfPads:
            box = DoPads;
            FWeHavePads = true;
            break;
        case pfVias:
            box = DoVias;
            FWeHaveVias = true;
            break;
        case pfTracks:
            box = DoTracks;
            FWeHaveTracks = true;
            break;
        case pfOverlays:
            box = DoOverlays;
            FWeHaveOverLays = true;
            break;
        case pfOverlayText:
            box = DoOverlayText;
            FWeHaveOverText = true;
            break;
        case pfPolygons:
            box = DoPolygons;
            FWeHavePolygons = true;
            break;
        // An unrecognised name only sets the flag. It shows no box and does not reveal the copper
        // controls.
        case pfUnknown:
            FWeHaveUnknownOtherOutLine = true;
            break;
        }
        // Any recognised feature reveals the copper group, its label and the thickness edit. If
        // all other outlines are unknown, they stay hidden. Repeated sections of one kind just set
        // the same state again.
        if (box) {
            box->setVisible(true);
            CopperGroupBox->setVisible(true);
            CopperThicknessLabel->setVisible(true);
            CopperThickness->setVisible(true);
        }
    }
    // True when at least one recognised feature outline exists. Unknown names do not count.
    FWeHaveSpecialOutlines =
        FWeHavePads || FWeHaveVias || FWeHaveTracks || FWeHaveOverLays || FWeHaveOverText || FWeHavePolygons;
}

// ============================================================================
// Hole filter and hole classes
// ============================================================================

void TIdfImportFormV4::UpdateHoleFilterEnable() {
    // All filter controls follow the filter checkbox, so the size and direction can only be
    // changed while it is ticked.
    const bool on = HoleFilterCb->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{HoleFilterGb, GreaterThanRb, LessThanRB,
                                                      HoleFilterSizeEdit, HoleFilterUnitsLabel})
        w->setEnabled(on);
}

void TIdfImportFormV4::SetupHoleFilter() {
    UpdateHoleFilterEnable();
    // The edit is filled from the stored value that matches the selected direction: the
    // greater-than value when that button is checked, the less-than value otherwise.
    HoleFilterSizeEdit->setText(QString::fromStdString(GreaterThanRb->isChecked() ? FHoleFilterGreaterThanVal
                                                                                  : FHoleFilterLessThanVal));
}

// HoleFilterIsActive decides activity from the checkbox and the edit text. On false,
// SizeInModelUnits is left untouched.
bool TIdfImportFormV4::HoleFilterActive(double& SizeInModelUnits) {
    double size = 0;
    if (!HoleFilterIsActive(HoleFilterCb->isChecked(), HoleFilterSizeEdit->text().toStdString(), size))
        return false;
    // The typed size is in the dialog's unit. It is converted into the model's output unit, the
    // unit the hole radii are compared in.
    SizeInModelUnits = ConvertUnits(FFormUnits, FImportIDF->OutputUnits(), size);
    return true;
}

// Returns true for every hole when the filter is inactive. With Log set, a passing hole also
// increments one filtered counter.
bool TIdfImportFormV4::PlaceHoleTest(const TDataRec& DataRec, bool Log) {
    bool result = true;
    double size = 0;
    // A size that is empty, not a number or not above 0 filters nothing, here as in the
    // hole lists of a build, so that the boxes and counts show what a build cuts.
    if (HoleFilterActive(size)) {
        // A margin of 1e-5 metres (0.01 mm) expressed in output units, for example 0.01 when the
        // output is millimetres. HoleFilterTest receives it with the size.
        const double tolerance = ConvertUnits(utMETRE, FImportIDF->OutputUnits(), 1e-5);
        // A temporary hole element carries only the record's radius, so the outline object's own
        // filter test can be reused.
        TOutlineObject hole;
        hole.Element = etHole;
        hole.Rad = DataRec.Radius;
        result = hole.HoleFilterTest(GreaterThanRb->isChecked(), size, tolerance);
    }
    if (Log && result) {
        // FilteredCountClass can map a record to a counter other than the class being scanned. A
        // negative result means the hole is counted nowhere.
        const int c = FilteredCountClass(DataRec.HoleType, DataRec.PlatingStyle);
        if (c >= 0) ++HoleClassFilteredCountField(c);
    }
    return result;
}

// All class boxes are disabled first. Without a drilled-holes section they stay disabled but keep
// their checked state, and the counts drop to 0.
void TIdfImportFormV4::CheckForDrilledHoles() {
    for (int c = 0; c < HoleClassCount; ++c)
        HoleClassBox(c)->setEnabled(false);

    // Only the first drilled-holes section is examined.
    TSection* section = FImportIDF->FindFirstSection(stDRILLED_HOLES);
    FWeHaveDrilledHoles = section != nullptr;
    if (section) {
        double size = 0;
        const bool filtering = HoleFilterActive(size);
        for (int c = 0; c < HoleClassCount; ++c) {
            // Without filtering, passes starts true, so a box is enabled as soon as its class has
            // a hole. With filtering, at least one hole of the class must pass. The inner loop
            // stops once both conditions hold.
            bool hasClass = false, passes = !filtering;
            for (int i = 0; i < section->Count() && !(hasClass && passes); ++i) {
                const TDataRec& rec = *section->Items(i);
                if (rec.RecType != rtDRILLED_HOLE) continue;
                if (HoleClassOfRecord(rec.HoleType, rec.PlatingStyle) != c) continue;
                hasClass = true;
                // Log is false here, so this availability check never touches the filtered
                // counters.
                if (!passes) passes = PlaceHoleTest(rec, false);
            }
            HoleClassBox(c)->setEnabled(hasClass && passes);
        }
        // Boxes left disabled lose their check, so no class without usable holes stays selected.
        for (int c = 0; c < HoleClassCount; ++c)
            if (!OwnEnabled(HoleClassBox(c))) HoleClassBox(c)->setChecked(false);
    }
    CountDrilledHoleClasses();
    ShowHoleCountHints();
}

void TIdfImportFormV4::ReportOnFilteredHoles() {
    // The filtered counts always describe the current filter state: without the filter
    // they are 0 and the hole-filter summary stays out of the logs.
    for (int c = 0; c < HoleClassCount; ++c)
        HoleClassFilteredCountField(c) = 0;
    // With the filter off, the counters stay 0 and the tooltips are not refreshed, so they keep
    // whatever they last showed.
    if (!HoleFilterCb->isChecked()) return;

    if (TSection* section = FImportIDF->FindFirstSection(stDRILLED_HOLES)) {
        for (int c = 0; c < HoleClassCount; ++c) {
            // Only classes whose box is enabled on its own are counted. Whether the box is checked
            // does not matter.
            if (!OwnEnabled(HoleClassBox(c))) continue;
            for (int i = 0; i < section->Count(); ++i) {
                const TDataRec& rec = *section->Items(i);
                // Each matching record goes through PlaceHoleTest with Log true, which does the
                // counting.
                if (rec.RecType == rtDRILLED_HOLE && HoleClassOfRecord(rec.HoleType, rec.PlatingStyle) == c)
                    PlaceHoleTest(rec, true);
            }
        }
    }
    AddHoleFilterDataToLog();
    ShowFilteredHoleCountHints();
}

void TIdfImportFormV4::AddHoleFilterDataToLog() {
    // Copies the filtered counters into a plain array in class order for the summary writer.
    int counts[HoleClassCount];
    for (int c = 0; c < HoleClassCount; ++c)
        counts[c] = HoleClassFilteredCountField(c);
    AppendHoleFilterSummary(FImportIDF->SummaryLog(), counts);
}

// Only available boxes are ticked, so classes without usable holes stay off.
void TIdfImportFormV4::AllHolesCbButtonClick(QObject* /*Sender*/) {
    for (int c = 0; c < HoleClassCount; ++c)
        if (OwnEnabled(HoleClassBox(c))) HoleClassBox(c)->setChecked(true);
}

// Unticks every box, including disabled ones.
void TIdfImportFormV4::NoneHolesCbButtonClick(QObject* /*Sender*/) {
    for (int c = 0; c < HoleClassCount; ++c)
        HoleClassBox(c)->setChecked(false);
}

// Counters are reset even when there is no drilled-holes section, so a board without holes shows 0
// everywhere.
void TIdfImportFormV4::CountDrilledHoleClasses() {
    for (int c = 0; c < HoleClassCount; ++c)
        HoleClassCountField(c) = 0;
    TSection* section = FImportIDF->FindFirstSection(stDRILLED_HOLES);
    if (!section) return;
    // Every hole record becomes one hole element of the class its type and plating give.
    for (int i = 0; i < section->Count(); ++i) {
        const TDataRec& rec = *section->Items(i);
        // Every drilled-hole record counts, regardless of the filter or the boxes. The counter is
        // chosen by CountClass, not by HoleClassOfRecord.
        if (rec.RecType == rtDRILLED_HOLE) ++HoleClassCountField(CountClass(rec.HoleType, rec.PlatingStyle));
    }
}

// Each box's tooltip shows the total hole count of its class. ShowFilteredHoleCountHints later
// replaces it with the filtered count.
void TIdfImportFormV4::ShowHoleCountHints() {
    for (int c = 0; c < HoleClassCount; ++c)
        HoleClassBox(c)->setToolTip(QString::fromStdString(IntToStr(HoleClassCountField(c))));
}

void TIdfImportFormV4::ShowFilteredHoleCountHints() {
    for (int c = 0; c < HoleClassCount; ++c)
        HoleClassBox(c)->setToolTip(QString::fromStdString(IntToStr(HoleClassFilteredCountField(c))));
}

// ============================================================================
// Board thickness and numeric edits
// ============================================================================

void TIdfImportFormV4::UpdateBoardThickness(bool ToIdf) {
    // Without a board outline section nothing happens, in either direction, and the edit is left
    // as it is.
    TSection* section = FImportIDF->FindFirstSection(stBOARD_OUTLINE);
    if (!section) return;
    // The file's thickness, converted to the dialog unit and formatted with FPrecision. It serves
    // both as the text to display and as the reference for detecting an edit.
    const std::string shown = FormatDialogLength(
        ConvertUnits(FImportIDF->OutputUnits(), FFormUnits, section->Thickness()), FPrecision);
    if (!ToIdf) {
        BrdThicknessEdit->setText(QString::fromStdString(shown));
        return;
    }
    // A thickness left as shown keeps the file's exact value (the edit shows
    // it rounded to the dialog unit's decimals).
    const std::string text = BrdThicknessEdit->text().toStdString();
    double value = 0;
    // Text that is empty or not a number also leaves the section's thickness unchanged.
    if (text != shown && TryStrToFloat(text, value))
        section->SetThickness(ConvertUnits(FFormUnits, FImportIDF->OutputUnits(), value));
    // Called whenever a board outline exists, whether or not the value was changed.
    FImportIDF->UpdateBoardThickness();
}

bool TIdfImportFormV4::FpNumberEditChangeCheck(QLineEdit* Edit, const std::string& Comment) {
    std::string text = Edit->text().toStdString();
    const std::string before = text;
    // CheckNumberText may rewrite the text. The edit is written back only when the text actually
    // changed.
    const TNumberTextState state = CheckNumberText(text, DecimalSeparator());
    if (text != before) Edit->setText(QString::fromStdString(text));
    // An empty field fails silently. Text that is not a number fails with a message naming the
    // field.
    if (state == ntEmpty) return false;
    if (state == ntNotNumber) {
        Prompts().MessageDlg("Numbers must be entered in field : " + Comment, mtInformation,
                             TMsgDlgButtons{mbOK});
        return false;
    }
    return true;
}

// ============================================================================
// Keep-outs and outlines
// ============================================================================

void TIdfImportFormV4::CheckForIdfKeepoutsAndOutlines() {
    // Every outline and keep-out control starts disabled and is enabled below only when its
    // section type occurs.
    for (QWidget* w : std::initializer_list<QWidget*>{
             RouteOutlineCB, PlaceOutlineCB, PlaceRegionCB, OtherOutlineCB, OutlineGroup, KeepoutGroup,
             RouteKeepoutCB, PlaceKeepoutCB, ViaKeepoutCB, SuppressPlaceFeatures, SuppressGroupBox})
        w->setEnabled(false);

    // All counters restart at 0 on each call, so a second board does not add to the first board's
    // counts.
    FROUTE_OUTLINECount = FPLACE_OUTLINECount = FROUTE_KEEPOUTCount = FVIA_KEEPOUTCount =
        FPLACE_KEEPOUTCount = FPLACE_REGIONCount = FOtherOutlineCount = 0;
    const TSection* firstOther = nullptr;
    for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
        const TSection& section = *FImportIDF->SectionList()[i];
        switch (section.SectType()) {
        case stOTHER_OUTLINE:
            // The first OTHER_OUTLINE section is remembered. Only its geometry name decides
            // whether the Other Outline box is allowed.
            if (FOtherOutlineCount++ == 0) firstOther = &section;
            break;
        case stROUTE_OUTLINE:
            ++FROUTE_OUTLINECount;
            break;
        case stPLACE_OUTLINE:
            ++FPLACE_OUTLINECount;
            break;
        case stROUTE_KEEPOUT:
            ++FROUTE_KEEPOUTCount;
            break;
        case stVIA_KEEPOUT:
            ++FVIA_KEEPOUTCount;
            break;
        case stPLACE_KEEPOUT:
            ++FPLACE_KEEPOUTCount;
            break;
        case stPLACE_REGION:
            ++FPLACE_REGIONCount;
            break;
        default:
            break;
        }
    }

    TSearchStringList& log = FImportIDF->SummaryLog();
    // Only nonzero counts are written to the summary log. Each call appends these lines again.
    const std::pair<const char*, int> lines[] = {
        {"Route Outlines : ", FROUTE_OUTLINECount}, {"Place Outlines : ", FPLACE_OUTLINECount},
        {"Route Keepouts : ", FROUTE_KEEPOUTCount}, {"Via Keepouts : ", FVIA_KEEPOUTCount},
        {"Place Keepouts : ", FPLACE_KEEPOUTCount}, {"Place Regions : ", FPLACE_REGIONCount},
        {"Other Outlines : ", FOtherOutlineCount}};
    for (const auto& [label, count] : lines)
        if (count > 0) log.Add(label + IntToStr(count));

    const bool other = firstOther && OtherOutlineBoxAllowed(firstOther->GeometryName());
    const bool routeOutline = FROUTE_OUTLINECount > 0, placeOutline = FPLACE_OUTLINECount > 0,
               placeRegion = FPLACE_REGIONCount > 0, routeKeepout = FROUTE_KEEPOUTCount > 0,
               viaKeepout = FVIA_KEEPOUTCount > 0, placeKeepout = FPLACE_KEEPOUTCount > 0;
    OtherOutlineCB->setEnabled(other);
    RouteOutlineCB->setEnabled(routeOutline);
    PlaceOutlineCB->setEnabled(placeOutline);
    RouteKeepoutCB->setEnabled(routeKeepout);
    ViaKeepoutCB->setEnabled(viaKeepout);
    PlaceKeepoutCB->setEnabled(placeKeepout);
    PlaceRegionCB->setEnabled(placeRegion);
    // Each group is enabled when any of its boxes is.
    OutlineGroup->setEnabled(routeOutline || placeOutline || placeRegion || other);
    KeepoutGroup->setEnabled(routeKeepout || placeKeepout || viaKeepout);

    // Boxes that ended up disabled lose their check.
    for (QCheckBox* box : {RouteOutlineCB, PlaceOutlineCB, PlaceRegionCB, OtherOutlineCB, RouteKeepoutCB,
                           PlaceKeepoutCB, ViaKeepoutCB})
        if (!OwnEnabled(box)) box->setChecked(false);

    // Runs after the unchecking, so the suppression controls reflect the boxes that were just
    // cleared.
    UpdateSuppressPlaceFeaturesEnable();
}

void TIdfImportFormV4::UpdateSuppressPlaceFeaturesEnable() {
    // Place regions and other outlines do not enable the suppression controls.
    const bool any = RouteKeepoutCB->isChecked() || PlaceKeepoutCB->isChecked() ||
                     ViaKeepoutCB->isChecked() || RouteOutlineCB->isChecked() || PlaceOutlineCB->isChecked();
    SuppressGroupBox->setEnabled(any);
    SuppressPlaceFeatures->setEnabled(any);
}

void TIdfImportFormV4::TabSheet3Show(QObject* /*Sender*/) {
    // Resizes the dialog to the stored height of the Options page when that tab is shown.
    SetDialogHeight(FOptionsPageHeight);
}
