// The model and placement lists: placements from the PLACEMENT section with
// their package outlines, and the way back, a PLACEMENT section and the
// library sections (package outlines, bodies, STEP models) built from a
// placement list for writing.
#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IDFfile_WriteRules.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/WinUtils.h"

namespace {

// Package names and part numbers of a record hold at most 255 bytes.
std::string RecordText(const std::string& aText) {
    // Shorter text comes back unchanged; a 300-byte name keeps its first 255 bytes, and the cut
    // counts bytes, not characters.
    return aText.substr(0, 255);
}

} // namespace

// ---- placement lists and the PLACEMENT section ----

void TIdfFile::UpdatePlaceObjectFromDataRec(const TDataRec& aDataRec, TIdfPartPlacementObject& aPlaceObj) {
    // Copies one PLACEMENT record onto an existing placement object. The record's PartNo goes into
    // the object's comment, and X, Y, Rotation and Offset go across unchanged.
    aPlaceObj.SetDes(aDataRec.Designator);
    aPlaceObj.SetPackageName(aDataRec.PackageName);
    aPlaceObj.SetComment(aDataRec.PartNo);
    aPlaceObj.SetX(aDataRec.X);
    aPlaceObj.SetY(aDataRec.Y);
    aPlaceObj.SetRotation(aDataRec.Rotation);
    // Only ltBOTTOM counts as bottom, so ltNONE, ltBOTH and any other side all give a top
    // placement.
    aPlaceObj.SetTop(aDataRec.Side != ltBOTTOM);
    aPlaceObj.SetIdfOffset(aDataRec.Offset);
}

void TIdfFile::LoadPlacementList(TIdfPartPlacementObjectList& PlaceList) {
    TSection* placement = FindFirstSection(stPLACEMENT);
    if (!placement) return;
    for (int i = 0; i < placement->Count(); ++i) {
        // One new object per record, added in record order and filled after it is in the list.
        // Without a PLACEMENT section the list is left as it was.
        auto obj = std::make_shared<TIdfPartPlacementObject>("", "", "", 0, 0, 0, false);
        PlaceList.Add(obj);
        UpdatePlaceObjectFromDataRec(*placement->Items(i), *obj);
    }
}

void TIdfFile::AddOutlinesToPlacementList(TIdfPartPlacementObjectList& PlaceList) {
    // Walks each electrical and then each mechanical section with FindFirstSection and
    // FindNextSection, which carry the search between calls. Every placement whose package name
    // equals the geometry name exactly, case included, gets that section's height and outlines. A
    // package found in several sections takes the height of the last one and collects the outlines
    // of all of them.
    for (TSectionType type : {stELECTRICAL, stMECHANICAL})
        for (TSection* s = FindFirstSection(type); s; s = FindNextSection())
            for (const auto& obj : PlaceList) {
                if (obj->PackageName() != s->GeometryName()) continue;
                obj->SetHeight(s->Thickness());
                SectionToOutlineList(*s, obj->OutlineList(), 1);
            }
}

void TIdfFile::AddOutlinesToPlacementListExt(TIdfPartPlacementObjectList& PlaceList) {
    // Collects every electrical and mechanical outline once. Each placement then takes only the
    // first outline list whose name matches its package; later duplicates are skipped by the
    // break.
    TOutlineLists outlines(true);
    GetElecAndMechOutlines(outlines);
    for (const auto& obj : PlaceList)
        for (const auto& outline : outlines) {
            if (outline->ListName != obj->PackageName()) continue;
            obj->SetHeight(outline->BodyHeight);
            obj->OutlineList().AddFromList(*outline);
            break;
        }
}

void TIdfFile::CreatePlacementSectionFromPartPlacementList(TIdfPartPlacementObjectList& aPlaceList,
                                                           TUnitsType aUnits, bool aAltiumRotation) {
    // Shifts the caller's list in place by minus the file offsets. The placements stay moved after
    // the call, and calling twice shifts them twice.
    aPlaceList.ApplyOffset(-FXoffset, -FYoffset);
    TSection* section = nullptr;
    // AddSection sets the section pointer. When it stays null nothing is written, but the list has
    // already been shifted.
    AddSection(section, stPLACEMENT, "Unknown", aUnits);
    if (!section) return;
    for (const auto& obj : aPlaceList) {
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtPLACEMENT;
        // Non-electrical placements are written with the NOREFDES designator; the parser reads
        // that word back as apNOREFDES.
        rec->Designator = obj->IsElectrical() ? obj->Des() : "NOREFDES";
        rec->PackageName = RecordText(obj->PackageName());
        rec->PartNo = RecordText(obj->Comment());
        rec->X = obj->X();
        rec->Y = obj->Y();
        rec->Offset = obj->IdfOffset();
        rec->Side = TopOrBottomLayerFromBoolean(obj->Top());
        rec->Status = otPLACED;
        // In the Altium form, top rotations pass as they are and bottom ones are mirrored: 30 on
        // the bottom is written as 150. The other form leaves the angle to GetIdfAngle.
        if (aAltiumRotation)
            rec->Rotation = obj->Top() ? obj->Rotation() : 180 - obj->Rotation();
        else
            rec->Rotation = GetIdfAngle(obj->Top(), obj->Rotation());
        section->Add(std::move(rec));
    }
}

void TIdfFile::CreatePlacementSectionFromAltiumPartPlacementList(TIdfPartPlacementObjectList& aPlaceList,
                                                                 TUnitsType aUnits) {
    CreatePlacementSectionFromPartPlacementList(aPlaceList, aUnits, true);
}

void TIdfFile::CreatePlacementSectionFromIdfPartPlacementList(TIdfPartPlacementObjectList& aPlaceList,
                                                              TUnitsType aUnits) {
    CreatePlacementSectionFromPartPlacementList(aPlaceList, aUnits, false);
}

void TIdfFile::CreateHeader(const std::string& IdfBoardName, TUnitsType Units) {
    AddHeader(IdfBoardName, Units);
}

// Lists each PLACEMENT record as "designator | package | part number". With no PLACEMENT section
// an empty list is shown.
void TIdfFile::ShowPlacementSection() {
    TStringList lines;
    if (TSection* placement = FindFirstSection(stPLACEMENT))
        for (int i = 0; i < placement->Count(); ++i) {
            const TDataRec& rec = *placement->Items(i);
            lines.Add(rec.Designator + " | " + rec.PackageName + " | " + rec.PartNo);
        }
    ShowListAndOfferCopy(lines);
}

// ---- library sections from placements ----

void TIdfFile::CreateElecOrMechSectionFromPlacementObject(const TIdfPartPlacementObject& aObj,
                                                          TUnitsType aUnits) {
    // A negative index means no section was added, and then no part number is set.
    const int index = AddOutlineSectionFromOutlineObjectList(
        aObj.PackageName(), aObj.IsElectrical() ? stELECTRICAL : stMECHANICAL,
        TopOrBottomLayerFromBoolean(aObj.Top()), aObj.OutlineList(), aObj.Height(), aUnits);
    if (index >= 0) FSectionList[index]->SetPartNumber(aObj.Comment());
}

// aBodyIndex must be a valid index into fBodies. Only the first element of the copy is looked at,
// and an empty body writes an empty outline.
int TIdfFile::CreateLibEntryForBody(const TIdfPartPlacementObject& aObj, TUnitsType aUnits, int aBodyIndex) {
    const TBoardOutlineObjectList& body = *aObj.fBodies->Items(aBodyIndex);
    // The section is written from a copy: a cylinder or sphere becomes a
    // circle there, and the placement's body stays one, so the same body
    // exports alike every time.
    TBoardOutlineObjectList outline;
    outline.SetOwnsObjects(true);
    outline.AddFromList(body);
    if (outline.Count() > 0) {
        TOutlineObject& first = *outline.GetRecord(0);
        if (first.Element == etCylinder || first.Element == etSphere) first.Element = etCircle;
    }
    return AddOutlineSectionFromOutlineObjectList(aObj.PackageName(), stALTIUMBODYELEMENT,
                                                  TopOrBottomLayerFromBoolean(aObj.Top()), outline,
                                                  body.BodyHeight, aUnits);
}

void TIdfFile::CreateLibEntriesForBodies(const TIdfPartPlacementObject& aObj, TUnitsType aUnits) {
    for (int i = 0; i < aObj.fBodies->Count(); ++i) {
        const TBoardOutlineObjectList& body = *aObj.fBodies->Items(i);
        // The kind is read from the placement's own body before the copy changes it to a circle;
        // an empty body counts as etLine.
        const TElementType firstKind = body.Count() > 0 ? body.GetRecord(0)->Element : etLine;
        const int index = CreateLibEntryForBody(aObj, aUnits, i);
        if (index < 0) continue;
        TSection& section = *FSectionList[index];
        section.SetThickness(body.BodyHeight);
        section.SetOffset(body.Offset);
        section.SetBodyColour(static_cast<int>(body.Colour));
        // Cylinder data is stored as "Rx|Ry|plane id", the three '|' parts that TSection::IsCyl
        // splits back; the word "Sphere" is what IsSphere tests, case ignored.
        if (firstKind == etCylinder)
            section.SetCylOrSphereData(IdfGeneralNumberText(body.CylRx) + "|" +
                                       IdfGeneralNumberText(body.CylRy) + "|" + body.BodyBasePlaneId);
        else if (firstKind == etSphere)
            section.SetCylOrSphereData("Sphere");
    }
}

void TIdfFile::CreateLibEntryForStepModels(const TIdfPartPlacementObject& aObj, TUnitsType aUnits) {
    // Needs fStepModel to point to a model. The offsets and rotations are set after the STEP data
    // is added.
    const int index = AddStepModelSection(aObj.PackageName(), TopOrBottomLayerFromBoolean(aObj.Top()),
                                          aObj.OutlineList(), aObj.Height(), aUnits);
    if (index < 0) return;
    TSection& section = *FSectionList[index];
    AddStepModelDataToSection(section, *aObj.fStepModel);
    section.SetPartNumber(aObj.Comment());
    section.SetXoffset(aObj.FXOffset);
    section.SetYoffset(aObj.FYOffset);
    section.SetZoffset(aObj.FZOffset);
    section.SetXRot(aObj.FXRot);
    section.SetYRot(aObj.FYRot);
    section.SetZRot(aObj.FZRot);
}

void TIdfFile::CreateLibraryFileDataFromPartPlacementList(const TIdfPartPlacementObjectList& aPlaceList,
                                                          TUnitsType aUnits) {
    // Only the first placement of each package name makes a library entry, so later placements of
    // that package add nothing even if their bodies differ. Bodies win over the outline list. A
    // placement with neither still takes up its name, so a later placement of the same package
    // adds nothing either.
    TStringList packages; // ASCII case ignored
    for (const auto& obj : aPlaceList) {
        if (packages.IndexOf(obj->PackageName()) >= 0) continue;
        packages.Add(obj->PackageName());
        if (obj->fBodies->Count() > 0)
            CreateLibEntriesForBodies(*obj, aUnits);
        else if (obj->OutlineList().Count() > 0)
            CreateElecOrMechSectionFromPlacementObject(*obj, aUnits);
    }
}
