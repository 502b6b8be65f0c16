// The cuts and bosses on the extruded board: the cut-outs that could not
// share the board's sketch, the drilled-hole lists cut through the board, and
// the selected keep-outs, outlines and regions added as bosses on its top or
// bottom face.
#include "cad/VornixIdfImportForm.h"

#include "CommonObjects/BoardMaterial.h"
#include "CommonObjects/IDFfile.h"
#include "cad/VornixFaceUtils.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

// Each hole list is first filtered against what is left of the board. Lists that end up empty are
// skipped, so no empty sketch is made. The copy is taken before ApplyFactor. Material was given
// the board before any factor was applied (in BuildPcbPart), so the copy is in the same unit. It
// is added to Material only if the cut worked, so later lists are filtered against what was
// actually removed.
void TVornixIdfImport::CutDrilledHoles(const std::shared_ptr<IVXPartModel>& Part, TBoardMaterial& Material) {
    TOutlineLists Lists(true);
    GetDrilledHoleOutlineLists(Lists);
    for (int i = 0; i < Lists.Count(); ++i) {
        TBoardOutlineObjectList& List = *Lists[i];
        if (List.Count() == 0) continue;
        FImportIDF->LeaveOutHolesThatCutNothing(List, Material);
        if (List.Count() == 0) continue;
        TBoardOutlineObjectList Holes; // as the model measures them
        Holes.AddDataFromList(List);
        List.ApplyFactor(fVornixFactor);
        if (CutHoleList(Part, List)) Material.AddCutAway(Holes);
    }
    AddHoleFilterDataToLog();
}

// The face is picked by the list's side. A missing face returns false without an error line, while
// a failed cut is logged by CutListThroughFace.
bool TVornixIdfImport::CutHoleList(const std::shared_ptr<IVXPartModel>& Part, TBoardOutlineObjectList& List) {
    if (List.Count() == 0) return false;
    std::shared_ptr<IVXFace> Face = FindTopOrBottomFace(Part, List.Top);
    if (!Face) return false;
    // A hole's wall in its class's colour: copper for plated holes and vias.
    if (!CutListThroughFace(Part, Face, List, static_cast<int>(List.Colour))) return false;
    // The count is taken after the holes that cut nothing were left out.
    LogVerify("Added " + IntToStr(List.Count()) + " holes to " + List.ListName);
    return true;
}

// Each cut-out is cut from the top face through the whole board, whatever its side. As with the
// holes, the unscaled copy goes into Material only when the cut worked.
void TVornixIdfImport::CutOutsOnTheirOwn(const std::shared_ptr<IVXPartModel>& Part, TOutlineLists& CutOuts,
                                         TBoardMaterial& Material) {
    for (int i = 0; i < CutOuts.Count(); ++i) {
        TBoardOutlineObjectList& CutOut = *CutOuts[i];
        TBoardOutlineObjectList Shape; // as the model measures it
        Shape.AddDataFromList(CutOut);
        CutOut.ApplyFactor(fVornixFactor);
        std::shared_ptr<IVXFace> Face = FindTopOrBottomFace(Part, true);
        if (!Face) {
            LogError("Cut Extrude failed for " + CutOut.ListName + " | No top face on the board");
        } else if (CutListThroughFace(Part, Face, CutOut)) {
            LogVerify("Cut " + CutOut.ListName + " through the board");
            Material.AddCutAway(Shape);
        }
    }
}

// Draws the list on a new sketch on Face and cuts only when the sketch is closed. The error-log
// count taken before the cut tells whether AddCutExtrusion already logged an exception, so a
// failure is never written twice. A negative WallColour leaves the feature's colour unchanged.
bool TVornixIdfImport::CutListThroughFace(const std::shared_ptr<IVXPartModel>& Part,
                                          const std::shared_ptr<IVXFace>& Face, TBoardOutlineObjectList& List,
                                          int WallColour) {
    std::shared_ptr<IVXSketch> Sketch = Part->Sketches()->Add(0, Face, List.ListName + FSketchStr);
    if (!Sketch) return false;
    DrawOutlineListInSketch(*this, Sketch, List, true, false);
    bool Cut = false;
    if (Sketch->IsClosed()) {
        UpDateCaption("Cutting: " + List.ListName);
        int ErrorsBefore = FImportIDF->ErrorLog().Count();
        std::shared_ptr<IVXFeature> Feature = AddCutExtrusion(*this, Part->Features(), Sketch, List.ListName);
        // A cut that Vornix marks failed removed nothing.
        Cut = Feature && !Feature->Failed();
        if (Cut && WallColour >= 0) Feature->Colour(WallColour);
        if (!Cut && FImportIDF->ErrorLog().Count() == ErrorsBefore)
            // A cut that raised has its line already.
            LogError("Cut Extrude failed for " + List.ListName);
    } else {
        LogError("Cut Extrude failed for " + List.ListName + " | Sketch is Open");
    }
    UpDateCaption(" ");
    return Cut;
}

// Lists without elements are skipped. A BodyHeight of zero or below is logged as zero thickness
// and adds nothing. A stop ends the loop after the feature in progress.
void TVornixIdfImport::CreateMiscFeatures(const std::shared_ptr<IVXPartModel>& Part) {
    TOutlineLists Lists(true);
    GetMiscFeatureOutlineLists(Lists);
    for (int i = 0; i < Lists.Count(); ++i) {
        TBoardOutlineObjectList& List = *Lists[i];
        if (List.Count() == 0) continue;
        // On the bottom face the sketch's x runs along world -X.
        if (!List.Top) List.Mirror(true, false, true);
        std::string Name = List.ListName;
        // Open loops are reported before the extrusion, under the list's name.
        FImportIDF->ReportOpenLoops(List, Name);
        if (List.BodyHeight > 0) {
            CreateMiscFeature(Part, List.Top, Name, List, List.BodyHeight);
            if (StopCheck()) break;
        } else {
            LogError("Failed to add : " + Name + " | extrusion thickness is zero");
        }
    }
}

// Returns silently when the board has no face on that side or no sketch can be added. The sketch
// is drawn with analysis on, so its problems reach the verify log.
void TVornixIdfImport::CreateMiscFeature(const std::shared_ptr<IVXPartModel>& Part, bool Top,
                                         const std::string& Name, TBoardOutlineObjectList& List,
                                         double Height) {
    std::shared_ptr<IVXFace> Face = FindTopOrBottomFace(Part, Top);
    if (!Face) return;
    std::shared_ptr<IVXSketch> Sketch = Part->Sketches()->Add(0, Face, Name + FSketchStr);
    if (!Sketch) return;
    DrawOutlineListInSketch(*this, Sketch, List, true, true);
    std::shared_ptr<IVXFeature> Feature = ExtrudeMiscFeature(Part, Sketch, Name, Height);
    // A feature that Vornix marks as failed is logged and gets no colour. A missing feature was
    // already logged by ExtrudeMiscFeature.
    if (Feature && Feature->Failed())
        LogError("Extrusion failed for : " + Name + " | " + "Part Feature error");
    // The body in its keep-out or outline colour.
    else if (Feature && static_cast<int>(List.Colour) >= 0)
        Feature->Colour(static_cast<int>(List.Colour));
    UpDateCaption(" ");
}

// A boss, not reversed, of depth Height on the sketch's face. A null feature gets this line in
// addition to any exception line from AddBossExtrusion.
std::shared_ptr<IVXFeature> TVornixIdfImport::ExtrudeMiscFeature(const std::shared_ptr<IVXPartModel>& Part,
                                                                 const std::shared_ptr<IVXSketch>& Sketch,
                                                                 const std::string& Name, double Height) {
    UpDateCaption("Extruding : " + Name);
    std::shared_ptr<IVXFeature> Feature =
        AddBossExtrusion(*this, Part->Features(), Sketch, false, Height, Name);
    if (!Feature) LogError("Failed to add boss for " + Name);
    return Feature;
}
