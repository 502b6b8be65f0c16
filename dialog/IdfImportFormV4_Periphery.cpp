// Members of the import dialog that no control and no run reaches: the
// feature-name builders and decoders, the update mode's placement comparison,
// the progress set-up and the end-of-run advice, and the folder browser of an
// edit.
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <initializer_list>
#include <utility>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "dialog/FeatureNames.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/UpdateModeRules.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

// Restores the sketch word and the eight feature names from a fresh TFeatureNameDefaults, and only
// then calls SetSketchNames, so that call works on the restored values rather than the earlier
// ones.
void TIdfImportFormV4::SetDefaultFeatureNames() {
    // The sketch word and the part-outline name come straight from the defaults. The other seven
    // names come from its Words member.
    const FeatureNames::TFeatureNameDefaults d;
    FSketchStr = d.Sketch;
    FBoardOutlineFeature = d.Words.BoardOutline;
    FPartOutlineFeature = d.PartOutline;
    FPlaceOutlineFeature = d.Words.PlaceOutline;
    FRouteOutlineFeature = d.Words.RouteOutline;
    FPlaceRegionFeature = d.Words.PlaceRegion;
    FPlaceKeepoutFeature = d.Words.PlaceKeepout;
    FRouteKeepoutFeature = d.Words.RouteKeepout;
    FViaKeepoutFeature = d.Words.ViaKeepout;
    SetSketchNames();
}

// Packs the dialog's current plating and hole-type words into a THoleWords, so the built name
// follows any words the user changed.
std::string TIdfImportFormV4::BuildHoleFeatureName(TPlatingStyle Plating, THoleType Hole) const {
    FeatureNames::THoleWords w;
    w.NonePlated = FNonePlated;
    w.Plated = FPlated;
    w.NonPlated = FNonPlated;
    w.NoneHoles = FNoneHoles;
    w.PinHoles = FPinHoles;
    w.ViaHoles = FViaHoles;
    w.MountingHoles = FMountingHoles;
    w.ToolHoles = FToolHoles;
    w.OtherHoles = FOtherHoles;
    return FeatureNames::BuildHoleFeatureName(w, Plating, Hole);
}

std::string TIdfImportFormV4::BuildIdfSectionFeatureName(TSectionType SecType, TLayerType LayerType,
                                                         int Index) const {
    return FeatureNames::BuildIdfSectionFeatureName(SecType, LayerType, Index);
}

// Unlike BuildIdfSectionFeatureName, this form also passes the dialog's feature words and the
// section's geometry name.
std::string TIdfImportFormV4::BuildIdfSectionFeatureNameExt(const TSection& Section, int Index) const {
    return FeatureNames::BuildIdfSectionFeatureNameExt(FeatureNameWords(), Section.SectType(),
                                                       Section.GeometryName(), Section.LayerType(), Index);
}

std::string TIdfImportFormV4::BuildIdfSectionAttributeName(const TSection& Section, int Index) const {
    return FeatureNames::BuildIdfSectionAttributeName(FeatureNameWords(), Section.SectType(),
                                                      Section.GeometryName(), Section.LayerType(), Index);
}

// Decodes a feature name with the current feature words and sketch word. All three output
// parameters are overwritten from the decoded result.
void TIdfImportFormV4::GetSectionInfoFromFeatureName(const std::string& ElementName,
                                                     TSectionType& SectionType, std::string& Name,
                                                     TLayerType& Layer) const {
    const auto info =
        FeatureNames::GetSectionInfoFromFeatureName(FeatureNameWords(), FSketchStr, ElementName);
    SectionType = info.SectionType;
    Name = info.Name;
    Layer = info.Layer;
}

void TIdfImportFormV4::SectionInfoFromFeatureNameExt(const std::string& ElementName,
                                                     TSectionType& SectionType, std::string& Name,
                                                     TLayerType& Layer) const {
    const auto info =
        FeatureNames::SectionInfoFromFeatureNameExt(FeatureNameWords(), FSketchStr, ElementName);
    SectionType = info.SectionType;
    Name = info.Name;
    Layer = info.Layer;
}

// The leading :: calls the namespace-scope function of the same name, not this member.
void TIdfImportFormV4::GetPlacementUpdateList(TSection* PlaceSectionFromMCAD, TSection* PlaceSectionFromIDF) {
    ::GetPlacementUpdateList(PlaceSectionFromMCAD, PlaceSectionFromIDF);
}

// An empty error log ends the dialog with mrOk. Otherwise the page control is shown so the log can
// be read, a warning is given, and FModalResult is set to mrNone so the dialog stays open.
void TIdfImportFormV4::AdviseErrorsOrClose() {
    if (FImportIDF->ErrorLog().Count() == 0) {
        CloseModal(mrOk);
        return;
    }
    PageControl1->setVisible(true);
    Prompts().MessageDlg("There were errors during the Import process.\r\nView error log for details.",
                         mtWarning, TMsgDlgButtons{mbOK});
    FModalResult = mrNone;
}

void TIdfImportFormV4::InitImportProgress() {
    SetDialogHeight(58);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    PageControl1->hide();
    // The file-load list and error log are cleared before a run, so AdviseErrorsOrClose afterwards
    // counts only this run's errors.
    FFileLoadList->Clear();
    FImportIDF->ErrorLog().Clear();
    MarkLogsAsRead();
}

// Only a QLineEdit sender is accepted; any other sender throws EInvalidCast. A chosen folder is
// written back with a trailing delimiter.
void TIdfImportFormV4::PathEditDblClick(QObject* Sender) {
    auto* edit = qobject_cast<QLineEdit*>(Sender);
    if (!edit) throw EInvalidCast();
    // The chooser can make a new folder; cancelling leaves the edit as it was.
    const std::string chosen = Prompts().SelectFolder("Select Directory", edit->text().toStdString());
    if (!chosen.empty()) edit->setText(QString::fromStdString(IncludeTrailingPathDelimiter(chosen)));
}

namespace {

// Sets boxes to the given states for the length of a scope and puts back
// what they showed before (also when the scope is left by an error).
class TBoxStates {
  public:
    // Each box's present state is saved before the box is set, in list order.
    TBoxStates(std::initializer_list<std::pair<QCheckBox*, bool>> boxes) {
        for (const auto& [box, state] : boxes) {
            FSaved.emplace_back(box, box->isChecked());
            box->setChecked(state);
        }
    }
    ~TBoxStates() {
        for (const auto& [box, state] : FSaved)
            box->setChecked(state);
    }
    // Copying is deleted so that only one object puts each saved state back.
    TBoxStates(const TBoxStates&) = delete;
    TBoxStates& operator=(const TBoxStates&) = delete;

  private:
    std::vector<std::pair<QCheckBox*, bool>> FSaved;
};

} // namespace

// Sets the nine hole-class boxes to the given flags, builds the lists as
// GetDrilledHoleOutlineLists would from those boxes, and then shows the boxes' former states
// again, whether this returns or throws.
void TIdfImportFormV4::GetDrilledHoleUpdateOutlineLists(bool PlatedMh, bool NonPlatedMh, bool PlatedPins,
                                                        bool NonPlatedPins, bool Vias, bool PlatedTooling,
                                                        bool NonPlatedTooling, bool PlatedOther,
                                                        bool NonPlatedOther,
                                                        TObjectList<TBoardOutlineObjectList>& OutlineLists) {
    using namespace OptionsRules;
    // states must outlive the call below. Its destructor at the end of this function puts the
    // boxes back.
    const TBoxStates states{
        {HoleClassBox(hcPlatedMounting), PlatedMh},
        {HoleClassBox(hcNonPlatedMounting), NonPlatedMh},
        {HoleClassBox(hcPlatedPin), PlatedPins},
        {HoleClassBox(hcNonPlatedPin), NonPlatedPins},
        {HoleClassBox(hcVia), Vias},
        {HoleClassBox(hcPlatedTooling), PlatedTooling},
        {HoleClassBox(hcNonPlatedTooling), NonPlatedTooling},
        {HoleClassBox(hcPlatedOther), PlatedOther},
        {HoleClassBox(hcNonPlatedOther), NonPlatedOther},
    };
    GetDrilledHoleOutlineLists(OutlineLists);
}

// Works the same way as GetDrilledHoleUpdateOutlineLists, using the five keepout and outline boxes
// and GetMiscFeatureOutlineLists.
void TIdfImportFormV4::GetMiscFeatureUpdateOutlineLists(bool RouteKeepouts, bool PlaceKeepouts,
                                                        bool ViaKeepouts, bool RouteOutlines,
                                                        bool PlaceOutlines,
                                                        TObjectList<TBoardOutlineObjectList>& OutlineLists) {
    const TBoxStates states{
        {RouteKeepoutCB, RouteKeepouts}, {PlaceKeepoutCB, PlaceKeepouts}, {ViaKeepoutCB, ViaKeepouts},
        {RouteOutlineCB, RouteOutlines}, {PlaceOutlineCB, PlaceOutlines},
    };
    GetMiscFeatureOutlineLists(OutlineLists);
}
