#pragma once
// TVornixIdfImport: the import dialog of both programs. It extends the import
// dialog with the options only the Vornix build needs (anchoring, part
// creation visibility, vault mode and its folders) and builds the model in
// Vornix when Create Assembly is pressed: the auto parts, the board part with
// its holes and features, and the assembly.
//
// The members are implemented over several files:
//   VornixIdfImportForm.cpp           creation, controls, handlers, settings,
//                                     vault mode, About details
//   VornixIdfImportForm_Sketch.cpp    parts, sketches and extrusions
//   VornixIdfImportForm_Parts.cpp     auto parts and the board part
//   VornixIdfImportForm_Features.cpp  cut-outs cut on their own, hole cuts
//                                     and feature bosses
//   VornixIdfImportForm_Assembly.cpp  the run, the assembly and placement

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "TypeLibs/Vornix_TLB.h"
#include "dialog/IdfImportFormV4.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TBoardMaterial;
class TBoardOutlineObjectList;
class TIdfPartPlacementObject;
class TStringList;
class TPlacePartsThread;

class TVornixIdfImport : public TIdfImportFormV4 {
    Q_OBJECT

  public:
    explicit TVornixIdfImport(QWidget* parent = nullptr);
    ~TVornixIdfImport() override;

    // ---- the replaced handlers (each runs the base handler first) ----
    void FormCreate(QObject* Sender) override;
    void FormDestroy(QObject* Sender) override;
    void ImportFormShow(QObject* Sender) override;
    void ImportButtonClick(QObject* Sender) override;
    void AssemblyPathButtonClick(QObject* Sender) override;
    void UseVaultCbClick(QObject* Sender);

    // ---- own settings and modes ----
    void RunOnShowFunctions();
    void LoadSettings();
    void SaveSettings();
    void ApplyVaultMode();
    void ResetUnitFactor() { fVornixFactor = 1.0; }
    void AssignCommonSettings(const std::string& LocalApptitle);
    bool InVaultMode() const;
    // In vault mode the assembly edit shows the vault folder.
    bool AssemblyFolderIsFixed() const override { return InVaultMode(); }

    // The About details: product, version, date, host product and version,
    // maker; offered for copying to the clipboard.
    void ShowAboutDetailsExt(const std::string& aProduct, const std::string& aHostProduct,
                             const std::string& aHostVersion);

    // ---- building ----
    // One import run in Vornix.
    void CreateAssembly();
    bool StopRequested();
    void PlaceBoardPart(const std::shared_ptr<IVXAssemblyModel>& Assembly);
    void PlaceParts(const std::shared_ptr<IVXAssemblyModel>& Assembly);
    std::shared_ptr<IVXOccurrence> PlacePart(const std::shared_ptr<IVXAssemblyModel>& Assembly, int Index,
                                             std::string* Why = nullptr);
    // Whether the part of a placement has a library outline to be built from.
    bool PartHasOutline(const TIdfPartPlacementObject& P) const;

    void CreateAutoParts();
    bool CreateAutoPart(int Index);
    void CreatePcbPartNew(bool aCloseWhenDone);
    std::shared_ptr<IVXFeature> ExtrudeBoardOutline(const std::shared_ptr<IVXPartModel>& Part,
                                                    TBoardOutlineObjectList& List);

    // The cut-outs that cannot share the board's sketch (they meet its
    // outline, another cut-out or themselves), each cut through the extruded
    // board from its top face as a feature of its own; one that cannot be cut
    // is named in the error log.
    // Each cut-out cut is added to Material.
    void CutOutsOnTheirOwn(const std::shared_ptr<IVXPartModel>& Part, TOutlineLists& CutOuts,
                           TBoardMaterial& Material);
    // Holes that would cut nothing (wholly beside the board, or wholly in
    // material already cut away) are left out of their list before it is cut
    // (LeaveOutHolesThatCutNothing); the holes of each list cut are added to
    // Material.
    void CutDrilledHoles(const std::shared_ptr<IVXPartModel>& Part, TBoardMaterial& Material);
    // True when the list was cut.
    bool CutHoleList(const std::shared_ptr<IVXPartModel>& Part, TBoardOutlineObjectList& List);
    // Sketches the list on Face and cuts it through the part under the list's
    // name; true when the cut removed material. An open sketch or a failed
    // cut is named in the error log ("Cut Extrude failed for " + name). The
    // walls of the cut take WallColour (-1: the part's own).
    bool CutListThroughFace(const std::shared_ptr<IVXPartModel>& Part, const std::shared_ptr<IVXFace>& Face,
                            TBoardOutlineObjectList& List, int WallColour = -1);
    void CreateMiscFeatures(const std::shared_ptr<IVXPartModel>& Part);
    void CreateMiscFeature(const std::shared_ptr<IVXPartModel>& Part, bool Top, const std::string& Name,
                           TBoardOutlineObjectList& List, double Height);
    std::shared_ptr<IVXFeature> ExtrudeMiscFeature(const std::shared_ptr<IVXPartModel>& Part,
                                                   const std::shared_ptr<IVXSketch>& Sketch,
                                                   const std::string& Name, double Height);

    // Name of the Vornix part built for placement Index: the package name, or
    // the part name when the library holds several outlines under that
    // package and the placement uses its own (package, part number) part.
    std::string AutoPartDocumentName(int Index) const;
    // What the auto part of placement Index is built from: its height and
    // the elements of its outline, as text ("" when it is not built).
    std::string AutoPartShape(int Index) const;
    // For each auto part that a run of this dialog built (by upper-cased part
    // file), what it was built from: a part whose height or outline has
    // changed since, or whose file is gone, is built again; one whose building
    // left an error line is not remembered.
    std::map<std::string, std::string> FBuiltAutoPartShapes;

    // ---- entries no control reaches ----
    // Rebuilds the placement list and prepares a parts-placing worker on it
    // (replacing the one before); the worker is never started.
    void PlacePartsInAssemblyInThread();
    const TPlacePartsThread* PlacePartsThread() const { return FPlacePartsThread.get(); }
    // Runs the dialog (ActionIndex 0) or its help (2) for a root handed in by
    // a caller; an object that is not a root raises EInvalidCast before
    // anything is shown. The root is released when it returns.
    void Run_Import(int ActionIndex, const IDispatchPtr& Root);
    void ImportActions();
    void Run_Test();

    // ---- the IDF model's logs, as the building steps write them ----
    void LogStatus(const std::string& Line);
    void LogVerify(const std::string& Line);
    void LogError(const std::string& Line);
    void LogSummary(const std::string& Line);
    // "Exception : " + Comment + " | " + Message in the error log.
    void ReportException(const std::string& Comment, const std::string& Message);

    // ---- controls the form adds ----
    QLabel* InVaultLabel = nullptr;
    QCheckBox* UseVaultCb = nullptr;
    QCheckBox* AnchorPartsCb = nullptr;
    QCheckBox* ShowPartCreateCb = nullptr;
    QLabel* HolesPerFeatureLabel = nullptr;
    QLineEdit* HolesPerFeatureEdit = nullptr;

    // ---- fields ----
    std::shared_ptr<IVXRoot> fVornixRoot;
    double fVornixFactor = 1.0;
    std::shared_ptr<IVXBody> fBoardOutlineBody;
    std::string fWindowsFileSystemAssemblyFolder;
    std::string fVaultAssemblyFolder;
    double fBoardOutlineCentroidX = 0, fBoardOutlineCentroidY = 0;

    // A developer's hook: when set, each building step reports its name and
    // its wall-clock time in seconds when it ends (the summary log keeps
    // whole seconds only).
    std::function<void(const std::string& Step, double Seconds)> OnStepTimed;

  private:
    std::shared_ptr<TPlacePartsThread> FPlacePartsThread;
    void BuildVornixControls();
    // Vault mode's view: the vault folder in the disabled edit, "In Vault",
    // "Assembly Path from IDF Files" off and disabled.
    void ShowVaultFolder();
    // The steps of CreatePcbPartNew between its set-up and its time line: the
    // part, the outline extrusion, holes, features and the save. A stop or a
    // missing part ends them early.
    void BuildPcbPart(bool aCloseWhenDone);
    // Reports the seconds since Started to OnStepTimed.
    void ReportStepTime(const std::string& Step, std::chrono::steady_clock::time_point Started);
    // Ends a run that an unexpected error broke off: shows the error, then the
    // Status tab with the run's logs; the dialog stays open.
    void EndRunAfterError(const std::exception& e);
};

// ---- sketches, extrusions and parts (they log through the dialog) ----

// A new part named Name on the dialog's root (or Root); nil when Vornix fails,
// which is logged.
std::shared_ptr<IVXPartModel> CreateNewPart(TVornixIdfImport& Dialog, const std::shared_ptr<IVXRoot>& Root,
                                            const std::string& Name);

// Draws the list's lines, arcs, circles, holes and rectangles into the sketch;
// logs the counts (status log) and, with Analyse, the sketch analysis (detail
// log). A failure while drawing is logged and ends the drawing.
void DrawOutlineListInSketch(TVornixIdfImport& Dialog, const std::shared_ptr<IVXSketch>& Sketch,
                             TBoardOutlineObjectList& List, bool ShowProgress, bool Analyse);

// Analysis lines of the sketch ("Disjoint ends: " n, ...) under a heading.
void AnalyseSketch(const std::shared_ptr<IVXSketch>& Sketch, double Tolerance, TStringList& Lines);

// Owner, when given, is the part the feature is built for; an exception's
// line names it after the feature, whose name every auto part shares.
std::shared_ptr<IVXFeature> AddBossExtrusion(TVornixIdfImport& Dialog,
                                             const std::shared_ptr<IVXFeatures>& Features,
                                             const std::shared_ptr<IVXSketch>& Sketch, bool Reverse,
                                             double Depth, const std::string& Name,
                                             const std::string& Owner = "");
std::shared_ptr<IVXFeature> AddCutExtrusion(TVornixIdfImport& Dialog,
                                            const std::shared_ptr<IVXFeatures>& Features,
                                            const std::shared_ptr<IVXSketch>& Sketch,
                                            const std::string& Name);

// Sketches the list on the part's XY plane and extrudes it by the list's
// BodyHeight (downwards with Reverse). Owner, when given, is named after the
// feature in the lines of a failed extrusion (see AddBossExtrusion).
std::shared_ptr<IVXFeature> ExtrudeOutlineOnXyPlane(TVornixIdfImport& Dialog,
                                                    const std::shared_ptr<IVXPartModel>& Part,
                                                    const std::string& Name, TBoardOutlineObjectList& List,
                                                    bool Reverse, bool ShowProgress,
                                                    const std::string& Owner = "");
