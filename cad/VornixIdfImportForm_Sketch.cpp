// Parts, sketches and extrusions: the building blocks of the auto parts and
// the board part.
#include "cad/VornixIdfImportForm.h"

#include <QCheckBox>

#include "cad/VornixPlaneUtils.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"

namespace {

// Arguments of AddBoss and AddCut that the import never varies.
constexpr int64_t kNoReserved = 0;
constexpr double kNoDraft = 0.0;
constexpr int kNoDraftOptions = 0;

// The part a feature is built for, as its error lines name it.
std::string OwnerSuffix(const std::string& Owner) {
    // For example, "R1" gives " | R1", and an empty owner gives nothing.
    return Owner.empty() ? "" : " | " + Owner;
}

// Ends the sketch's edit mode whatever happens while drawing.
class TSketchEditScope {
  public:
    // BeginEdit runs on construction, and EndEdit runs once when the scope ends.
    explicit TSketchEditScope(const std::shared_ptr<IVXSketch>& Sketch) : FSketch(Sketch) {
        FSketch->BeginEdit();
    }
    // noexcept(false) lets an EndEdit error leave the destructor. If more exceptions are in flight
    // than at construction, the scope is unwinding. A second throw then would call std::terminate,
    // so it is swallowed.
    ~TSketchEditScope() noexcept(false) {
        // An error of EndEdit itself reaches the caller unless another error
        // is already on its way out.
        if (std::uncaught_exceptions() > FUncaught) {
            try {
                FSketch->EndEdit();
            } catch (...) {
            }
        } else {
            FSketch->EndEdit();
        }
    }
    TSketchEditScope(const TSketchEditScope&) = delete;
    TSketchEditScope& operator=(const TSketchEditScope&) = delete;

  private:
    std::shared_ptr<IVXSketch> FSketch;
    // Taken when the object is built, so the destructor can compare it with the count in flight at
    // that time.
    int FUncaught = std::uncaught_exceptions();
};

} // namespace

// The checkbox only chooses which root is used and which message is logged. A null root returns
// null with no log. An exception is logged and also returns null.
std::shared_ptr<IVXPartModel> CreateNewPart(TVornixIdfImport& Dialog, const std::shared_ptr<IVXRoot>& Root,
                                            const std::string& Name) {
    bool Visible = Dialog.ShowPartCreateCb->isChecked();
    try {
        // The dialog's root and the one passed in are the same object; the
        // visible case goes through the dialog's.
        const std::shared_ptr<IVXRoot>& UseRoot = Visible ? Dialog.fVornixRoot : Root;
        if (!UseRoot) return nullptr;
        return UseRoot->NewPart(Name, 0);
    } catch (const std::exception& e) {
        Dialog.ReportException(Visible ? "creating PCB: " + Name : "creating new part (invisible) : " + Name,
                               e.what());
        return nullptr;
    }
}

// The edit scope spans the whole drawing, so EndEdit runs even after an error caught below.
// Elements of any other type are skipped but still step the progress. Holes are drawn as plain
// circles.
void DrawOutlineListInSketch(TVornixIdfImport& Dialog, const std::shared_ptr<IVXSketch>& Sketch,
                             TBoardOutlineObjectList& List, bool ShowProgress, bool Analyse) {
    TSketchEditScope Edit(Sketch);
    TStringList AnalysisLines;
    if (ShowProgress) {
        Dialog.UpDateCaption(Sketch->Name());
        Dialog.ProgressInit(List.Count());
    }
    try {
        int Lines = 0, Arcs = 0, Circles = 0, Rectangles = 0;
        for (int i = 0; i < List.Count(); ++i) {
            const TOutlineObject& E = *List.GetRecord(i);
            std::shared_ptr<IVXFigures> Figures = Sketch->Figures();
            switch (E.Element) {
            case etLine:
                Figures->AddLine(E.X1, E.Y1, E.X2, E.Y2);
                ++Lines;
                break;
            // A clockwise arc from A to B is the same curve as a counter-clockwise arc from B to
            // A. So the clockwise case swaps the endpoints, for example (1,0)→(0,1) clockwise is
            // drawn as (0,1)→(1,0).
            case etArc:
                // Vornix draws arcs counter-clockwise from start to end.
                if (!E.IsCW)
                    Figures->AddArc(E.xc, E.yc, E.X1, E.Y1, E.X2, E.Y2);
                else
                    Figures->AddArc(E.xc, E.yc, E.X2, E.Y2, E.X1, E.Y1);
                ++Arcs;
                break;
            case etCircle:
            case etHole:
                Figures->AddCircle(E.xc, E.yc, Variant(E.Rad));
                ++Circles;
                break;
            case etRectangle:
                Figures->AddRectangle(E.X1, E.Y1, E.X2, E.Y2);
                ++Rectangles;
                break;
            default:
                break;
            }
            if (ShowProgress) Dialog.ProgressStep();
        }
        // Skipped when drawing throws, and so is the count line.
        if (ShowProgress) Dialog.ProgressReset();
        Dialog.LogStatus(Sketch->Name() + " :" + " Lines : " + IntToStr(Lines) +
                         "; Arcs : " + IntToStr(Arcs) + "; Circles : " + IntToStr(Circles) +
                         "; Rectangles : " + IntToStr(Rectangles));
        if (Analyse) {
            Dialog.UpDateCaption("Analysing Sketch");
            AnalyseSketch(Sketch, 1e-4, AnalysisLines);
            Dialog.UpDateCaption("");
        }
        for (int i = 0; i < AnalysisLines.Count(); ++i)
            Dialog.LogVerify(AnalysisLines[i]);
    } catch (const std::exception& e) {
        // Only std::exception is caught. The line names the list, not the sketch.
        Dialog.LogError("Error adding Sketch elements : " + List.ListName + " | " + e.what());
    }
}

// Appends one line for each problem kind with a count above zero. The header is inserted at the
// first appended line only if something was appended, so a clean sketch adds nothing to Lines.
void AnalyseSketch(const std::shared_ptr<IVXSketch>& Sketch, double Tolerance, TStringList& Lines) {
    std::shared_ptr<IVXSketchAnalysis> Analysis =
        Sketch->Analyse(true, true, -1, true, true, true, Tolerance);
    if (!Analysis) return;
    int Before = Lines.Count();
    // Null or empty collections add no line.
    auto AddCount = [&Lines](const std::shared_ptr<IVXAnalysisItems>& Items, const std::string& Title) {
        if (Items && Items->Count() > 0) Lines.Add(Title + IntToStr(Items->Count()));
    };
    AddCount(Analysis->DisjointEnds(), "Disjoint ends: ");
    AddCount(Analysis->OpenLoops(), "Open Loops: ");
    AddCount(Analysis->Intersections(), "Intersections: ");
    AddCount(Analysis->Overlaps(), "Overlaps: ");
    AddCount(Analysis->DegenerateFigures(), "Degenerate Figures: ");
    if (Lines.Count() > Before) Lines.Insert(Before, "Sketch Analysis Results for : " + Sketch->Name());
}

// A boss extruded to Depth from the sketch; Reverse flips its direction. An exception is logged
// with the owner's name and returns null.
std::shared_ptr<IVXFeature> AddBossExtrusion(TVornixIdfImport& Dialog,
                                             const std::shared_ptr<IVXFeatures>& Features,
                                             const std::shared_ptr<IVXSketch>& Sketch, bool Reverse,
                                             double Depth, const std::string& Name,
                                             const std::string& Owner) {
    try {
        return Features->AddBoss(Sketch, Variant(Depth), vxExtentToDepth, kNoReserved, kNoReserved, kNoDraft,
                                 kNoDraftOptions, kNoReserved, kNoReserved, Reverse, Variant(0), false, Name,
                                 kNoReserved, kNoReserved);
    } catch (const std::exception& e) {
        Dialog.ReportException("Exception during Extrusion for : " + Name + OwnerSuffix(Owner), e.what());
        return nullptr;
    }
}

// A cut through all, always with the reverse flag set. An exception is logged and returns null.
std::shared_ptr<IVXFeature> AddCutExtrusion(TVornixIdfImport& Dialog,
                                            const std::shared_ptr<IVXFeatures>& Features,
                                            const std::shared_ptr<IVXSketch>& Sketch,
                                            const std::string& Name) {
    try {
        return Features->AddCut(Sketch, Variant(1), vxExtentThroughAll, kNoReserved, kNoReserved, kNoDraft,
                                kNoDraftOptions, kNoReserved, kNoReserved, true, Variant(0), false, Name,
                                kNoReserved, kNoReserved);
    } catch (const std::exception& e) {
        Dialog.ReportException("Exception during Cut for : " + Name, e.what());
        return nullptr;
    }
}

// Each missing interface, plane or sketch returns null without a log line. The depth comes from
// List.BodyHeight, so callers set it before calling, as CreateAutoPart and ExtrudeBoardOutline do.
// A failed feature is logged but still returned, so callers must check Failed themselves.
std::shared_ptr<IVXFeature> ExtrudeOutlineOnXyPlane(TVornixIdfImport& Dialog,
                                                    const std::shared_ptr<IVXPartModel>& Part,
                                                    const std::string& Name, TBoardOutlineObjectList& List,
                                                    bool Reverse, bool ShowProgress,
                                                    const std::string& Owner) {
    if (!Part) return nullptr;
    std::shared_ptr<IVXPartDesign> Design = Supports<IVXPartDesign>(Part);
    if (!Design) return nullptr;
    std::shared_ptr<IVXFeatures> Features = Part->Features();
    if (!Features) return nullptr;
    std::shared_ptr<IVXDesignPlane> XyPlane = FindXyDesignPlane(Design);
    if (!XyPlane) return nullptr;
    std::shared_ptr<IVXSketch> Sketch = Part->Sketches()->Add(0, XyPlane, Name);
    if (!Sketch) return nullptr;
    DrawOutlineListInSketch(Dialog, Sketch, List, ShowProgress, true);
    std::shared_ptr<IVXFeature> Feature =
        AddBossExtrusion(Dialog, Features, Sketch, Reverse, List.BodyHeight, Name, Owner);
    if (Feature && Feature->Failed())
        Dialog.LogError("Extrusion failed for : " + Name + "  | Part Feature error" + OwnerSuffix(Owner));
    return Feature;
}
