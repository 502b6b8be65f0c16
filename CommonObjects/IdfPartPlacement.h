#pragma once
// One placed component of the board (designator, package, part number,
// position, rotation, side, part file, auto-part flag, package height and
// outline) and the owning list of them.
//
// Fields keep their F/f names and are public; each published property is
// also a getter of the property's name and a setter Set<Name>.
#include <cstdint>
#include <memory>
#include <string>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/Graphics.h"
#include "platform/TreeView.h"

enum TUpdateAction : uint8_t {
    uaNONE,
    uaMOVE,
    uaPLACE,
    uaDELETE,
    uaCHANGEPART,
    uaMOVEDINASSEMBLY,
    uaMOVEDINPCB,
    uaCHANGESIDE
};
enum TCompareStatus : uint8_t {
    csNONE,
    csMOVEDINOTHERLIST,
    csMISSINGFROMTHISLIST,
    csMISSINGFROMOTHERLIST,
    csCHANGEDINOTHERLIST
};
enum TSortMethod : uint8_t {
    smNONE,
    smDESIGNATOR,
    smIDFPACKAGENAME,
    smIDFPARTNUMBER,
    smPARTNAME,
    smFOOTPRINT
};
enum TStepModelSource : uint8_t { ssUNKNOWN, ssALTIUM, ssPADS, ssOPENCASCADE, ssEWDRAW };

class TIdfPartPlacementObject {
  public:
    // Empty texts, zero position and rotation, bottom side.
    TIdfPartPlacementObject();
    // The constructor of the import: a negative rotation and exactly 360 are
    // folded by one turn (-90 gives 270, 360 gives 0). Errors reach the caller.
    TIdfPartPlacementObject(const std::string& aDes, const std::string& aPackageName,
                            const std::string& aComment, double aX, double aY, double aRot, bool aTop);
    virtual ~TIdfPartPlacementObject();
    TIdfPartPlacementObject(const TIdfPartPlacementObject&) = delete;
    TIdfPartPlacementObject& operator=(const TIdfPartPlacementObject&) = delete;

    // Sets the defaults and creates the owned lists (both constructors call it).
    void InitObject();

    // "Top" or "Bottom"; writing sets Top exactly when the text is "Top" (any case).
    std::string TopAsString() const;
    void SetTopAsString(const std::string& Value);
    // "Electrical" or "Mechanical"; writing sets IsElectrical exactly when the
    // text is "Electrical" (any case).
    std::string IsElectricalAsString() const;
    void SetIsElectricalAsString(const std::string& Value);

    // ---- properties of the import's road ----
    const std::string& Des() const { return FDes; }
    void SetDes(const std::string& v) { FDes = v; }
    const std::string& PackageName() const { return FPackageName; }
    void SetPackageName(const std::string& v) { FPackageName = v; }
    const std::string& Comment() const { return FComment; }
    void SetComment(const std::string& v) { FComment = v; }
    const std::string& DisplayName() const { return FDisplayName; }
    void SetDisplayName(const std::string& v) { FDisplayName = v; }
    double X() const { return FX; }
    void SetX(double v) { FX = v; }
    double Y() const { return FY; }
    void SetY(double v) { FY = v; }
    double Z() const { return FZ; }
    void SetZ(double v) { FZ = v; }
    double Rotation() const { return FRotation; }
    void SetRotation(double v) { FRotation = v; }
    double Height() const { return FHeight; }
    void SetHeight(double v) { FHeight = v; }
    bool Top() const { return FTop; }
    void SetTop(bool v) { FTop = v; }
    const std::string& PartFolder() const { return FPartFolder; }
    void SetPartFolder(const std::string& v) { FPartFolder = v; }
    const std::string& PartName() const { return FPartName; }
    void SetPartName(const std::string& v) { FPartName = v; }
    const std::string& PartExt() const { return FPartExt; }
    void SetPartExt(const std::string& v) { FPartExt = v; }
    const std::string& PartConfig() const { return FPartConfig; }
    void SetPartConfig(const std::string& v) { FPartConfig = v; }
    const std::string& PdmKey() const { return FPdmKey; }
    void SetPdmKey(const std::string& v) { FPdmKey = v; }
    const std::string& AttributeName() const { return FAttributeName; }
    void SetAttributeName(const std::string& v) { FAttributeName = v; }
    const std::string& ActualPart() const { return FActualPart; }
    void SetActualPart(const std::string& v) { FActualPart = v; }
    bool AutoPart() const { return FAutoPart; }
    void SetAutoPart(bool v) { FAutoPart = v; }
    bool IsElectrical() const { return FIsElectrical; }
    void SetIsElectrical(bool v) { FIsElectrical = v; }
    int PlaceSectionIndex() const { return FPlaceSectionIndex; }
    void SetPlaceSectionIndex(int v) { FPlaceSectionIndex = v; }
    double IdfOffset() const { return FIdfOffset; }
    void SetIdfOffset(double v) { FIdfOffset = v; }
    // The package outline (owned by this object).
    TBoardOutlineObjectList& OutlineList() const { return *FOutlineList; }
    TUpdateAction UpdateAction() const { return FUpdateAction; }
    void SetUpdateAction(TUpdateAction v) { FUpdateAction = v; }
    TCompareStatus CompareStatus() const { return FCompareStatus; }
    void SetCompareStatus(TCompareStatus v) { FCompareStatus = v; }
    const std::string& Footprint() const { return fFootprint; }
    void SetFootprint(const std::string& v) { fFootprint = v; }
    const std::string& UniquePackageName() const { return fUniquePackageName; }

    // ---- copies and updates ----
    // A new placement with the defaults, then UpdateFromObject(aPartObject).
    static std::shared_ptr<TIdfPartPlacementObject>
    CreateFromObject(const TIdfPartPlacementObject& aPartObject);
    // Takes the other's texts, position, side, part file, flags and STEP data;
    // the package outline's elements are replaced by copies of the other's;
    // designator lists, STEP lines, top silk screen and bodies are appended
    // as copies. Not taken: the section index, update action, compare
    // status, STEP origin offsets, colour, unique name and id, bottom silk
    // screen, assembly data and elements, board region and designator text.
    // Updating a placement from itself changes nothing.
    void UpdateFromObject(const TIdfPartPlacementObject& aPlaceObject);
    // A copy of each list of aBodies (elements and properties) appended to Bodies.
    void AddCopiesOfBodies(const TOutlineLists& aBodies);
    // The six STEP offsets and rotations, then HasRotationsOrOffsets recomputed.
    void UpdateRotationsAndOffsetsFromObject(const TIdfPartPlacementObject& aObj);
    // The other's STEP lines appended, then its offsets and rotations.
    void UpdateStepDataFromObject(const TIdfPartPlacementObject& aObj);
    void ResetRotationsAndOffsets();
    // IsOffset True and the six values stored.
    void AddOffsetData(double aXo, double aYo, double aZo, double aXr, double aYr, double aZr);
    void ExchangePackageNameAndPartNumber();
    // AttributeName := Des + "_" + PackageName.
    void AssignPartAttributeName();

    // ---- transforms ----
    void OffsetToObject(double aXOffset, double aYOffset);
    // Moves the package outline.
    void OffsetToObjectOutlines(double aXOffset, double aYOffset);
    // X, Y, Z, Height, IdfOffset and the three STEP offsets (not the rotations).
    void ApplyScaleFactor(double aScaleFactor);
    // The package outline and both silk-screen lists.
    void ApplyScaleFactorToOutline(double aScaleFactor);
    void ApplyScaleFactorToObject(double aScaleFactor);
    void ApplyScaleFactorToBodies(double aScaleFactor);
    void ApplyScaleFactorToStepModelOffsets(double aScaleFactor);
    // Exactly 360 or -360 becomes 0.
    void NormaliseRotation();
    // Rotation := 180 - Rotation.
    void UpdateRotationForAltiumBottomPlacement();
    // X and Y of the placement; Z the conductor thickness, plus IdfOffset when
    // that differs from 0 by more than 1e-6.
    void AssignPlacementCoords(double aConductorThickness, double& aX, double& aY, double& aZ) const;
    // Z := the Z of AssignPlacementCoords.
    void AssignZVal(double aConductorThickness);

    // ---- comparisons ----
    bool CompareTop(const TIdfPartPlacementObject& aObject) const;
    bool ComparePosition(const TIdfPartPlacementObject& aObject, double aTolerance) const;
    bool CompareOffset(const TIdfPartPlacementObject& aObject, double aTolerance) const;
    // Both rotations folded by one turn (360 gives 0, -r gives 360 - r), then
    // equal within 0.01.
    static double FoldRotation(double aRotation);
    bool CompareRotation(const TIdfPartPlacementObject& aObject) const;
    // Same position, other side.
    bool ChangeSideTest(const TIdfPartPlacementObject& aObject, double aTolerance) const;
    // True when position, offset, rotation and side match; each mismatch but
    // the position appends a note to Comment (" | Offset Changed",
    // " | Rotation Changed a > b", " | Changed Sides").
    bool CompareWithObject(const TIdfPartPlacementObject& aObject, double aTolerance);
    // PackageName and Comment equal the texts (ASCII case ignored).
    bool MatchByPackageNameAndPartNumber(const std::string& aPackageName,
                                         const std::string& aPartNumber) const;
    // SchParams read as "|"-delimited Name=Value items (the string list's
    // delimited-text rule, blanks separating too): the name is present and
    // its value equals aParameterValue (ASCII case ignored).
    bool CheckForParameter(const std::string& aParameterName, const std::string& aParameterValue) const;
    // That value, "" when the name is absent.
    std::string GetParamValue(const std::string& aParameterName) const;

    // ---- STEP model data ----
    // PackageName (file-name characters replaced) + "=" + the comma text of
    // TOP/BOTTOM, the three offsets, the three rotations and aSource.
    std::string GetStepData(const std::string& aSource) const;
    // Reads a comma text of at least eight items: items 1 to 6 the offsets and
    // rotations, item 7 the source. All six numbers are converted before any
    // is stored (EConvertError leaves the placement as it was). False, and
    // nothing changed, for fewer than eight items.
    bool LoadStepRotationAndOffsetData(const std::string& aData);
    // LoadStepRotationAndOffsetData, then StepModel read from the file when it
    // exists; the result is HasStepModel (not changed here).
    bool AddStepData(const std::string& aData, const std::string& aStepFileName);
    // LoadStepRotationAndOffsetData, then StepModel a copy of aStepFile when
    // that has lines; True when StepModel has lines.
    bool AddStepDataExt(const std::string& aStepModelTransformData, const TStringList& aStepFile);
    // Any rotation not exactly 0.
    bool CheckForStepModelRotations() const;
    // Any offset further than 1e-4 from 0.
    bool CheckForStepModelOffsets() const;
    bool CheckStepModelForOffsetsAndRotations() const;
    // Offsets beyond aTol: NoOffsets False, True (NoRotations untouched).
    // Otherwise NoOffsets True, NoRotations when no rotation is beyond 0.1,
    // and the result is !NoRotations.
    bool Adjust3dPartToMatchEcadOriginAndOrientation(double aTol, bool& NoOffsets, bool& NoRotations) const;
    // Each |rotation| within 0.1 of 0, 90, 180, 270 or 360.
    bool CheckFor90DegreeIncrementRotations() const;

    // ---- bodies ----
    // The package outline receives the four lines of the box around all
    // bodies, the name PackageName + "_Default_Brect" and the bodies' greatest
    // height; then the bodies are dropped.
    void PopulateOutlineFromBodies();
    // Merges bodies that can be extruded together: extruded bodies (neither
    // cylinder nor sphere) with height and offset within 100, the same colour
    // and exactly the same opacity; cylinders likewise and with their three
    // rotations within 100; a sphere stays alone. Each group is rebuilt into
    // ordered loops. An empty body counts as extruded.
    void GroupBodies();

    // ---- texts ----
    // The fixed header of the DisplayObject columns.
    static std::string ShowFields();
    std::string DisplayObject() const;
    std::string ObjectDataToString() const;
    std::string ObjectCoordsToString() const;
    std::string DisplayStepModelRotations() const;
    std::string DisplayStepModelOffsets() const;
    std::string ReportAxisRotations() const;
    // The ShowFields line, then the DisplayObject line.
    void DisplayObjectInList(TStringList& aList) const;
    // One "Label : value" line per field (numbers "0.00").
    void ReportObjectToList(TStringList& List) const;
    // The list report of the package outline, when it has elements.
    void DisplayPartOutline(TStringList& aList) const;
    void DisplayBodies(TStringList& aList) const;
    // Each assembly-data line, then the report of the outline list attached
    // to it (a line without a list gets no report).
    void DisplayAssemblyData(TStringList& aList) const;
    void DisplayObjectShapesToList(TStringList& aList) const;
    // DisplayObjectShapesToList shown under the package name, with the offer
    // to copy it to the clipboard.
    void ShowObjectShapes() const;

    // ---- CSV line ----
    // Eleven items: Des, PackageName, Comment, ActualPart, X, Y, rotation,
    // height (general form, "." as decimal separator), Top ("True"/"False"),
    // PartName, PartConfig; items holding blanks, commas or quotes are quoted.
    std::string ObjectToCsvLine() const;
    // The reverse; items 9 and 10 only when present. Fewer than nine items
    // raise EListError, a bad number or side EConvertError; either way the
    // placement is left as it was.
    void ObjectFromCsvLine(const std::string& aCsvLine);

    // ---- designator text and assembly-drawing elements ----
    // The designator text's height for an available height A and length B:
    // L when A >= L (S when the text is then longer than B); else S when
    // S < A (M when too long); else max(0.6 A, M) (M when too long). Sizes are
    // model lengths in metres, measured through the text's font metrics.
    static double FitDesignatorTextHeight(const TOutlineObject& aText, double aAvailableHeight,
                                          double aAvailableLength, double aLargeSize, double aSmallSize,
                                          double aMinimumSize);
    // Copies of the drawing elements (mirrored in x for a bottom placement,
    // arcs reversed when the given list is not Top) turned by the placement's
    // rotation, with a designator text, moved to (X, Y) / aScaleFactor; the
    // text sized to fit their box (turned a quarter when the box is tall).
    // Copies appended to List. EZeroDivide for a scale factor of 0.
    void AddPadsAssemblyDrawingElements(const TBoardOutlineObjectList& aAssemblyDrawingElements,
                                        double aLargeTextSize, double aSmalTextSize, double aMinimumTextSize,
                                        TBoardOutlineObjectList& List, double aScaleFactor) const;
    // Copies of the drawing elements and a designator text at their centre,
    // sized to fit their box (turned a quarter when the box is tall), moved
    // into List.
    void AddCadenceAssemblyDrawingElements(const TBoardOutlineObjectList& aAssemblyDrawingElements,
                                           double aLargeTextSize, double aSmalTextSize,
                                           double aMinimumTextSize, TBoardOutlineObjectList& List) const;

    // ---- tree nodes ----
    // A node with the designator under aParent; under it "Part Outline" when
    // the package outline has elements and "Bodies" with one node per body
    // name when there are bodies. Returns the designator node.
    TTreeNode* AddToTreeView(ITreeView& aTreeView, TTreeNode* aParent) const;
    // A node with the footprint under aParent, one node per DesListByFootprint
    // line under it. Returns the footprint node.
    TTreeNode* AddFootprintToTreeView(ITreeView& aTreeView, TTreeNode* aParent) const;

    // ---- fields ----
    std::string FDes;
    std::string FPackageName;
    std::string FComment;
    std::string FDisplayName;
    double FX = 0, FY = 0;
    double FZ = 0;
    double FRotation = 0;
    double FHeight = 0;
    bool FTop = false;
    std::string FPartFolder, FPartName, FPartExt;
    std::string FPartConfig;
    std::string FPdmKey;
    std::string FAttributeName;
    std::string FActualPart;
    bool FAutoPart = false;
    bool FIsElectrical = true;
    int FPlaceSectionIndex = 0;
    double FIdfOffset = 0;
    std::shared_ptr<TBoardOutlineObjectList> FOutlineList;
    TUpdateAction FUpdateAction = uaNONE;
    TCompareStatus FCompareStatus = csNONE;
    std::string fFootprint;
    int fSubAssyIndex = 0;
    std::string fSchParams;
    std::string fStepFileName;
    double fStepOriginOffsetX = 0, fStepOriginOffsetY = 0;
    TColor fPartColour = 0;
    std::string fUniquePackageName;
    std::string fUniqueId;
    std::string fBomData;
    std::shared_ptr<TStringList> fDesListByComment, fDesListByFootprint, fDesListByParameter;
    bool FIsOffset = false;
    double FXOffset = 0, FYOffset = 0, FZOffset = 0;
    double FXRot = 0, FYRot = 0, FZRot = 0;
    std::shared_ptr<TOutlineLists> fBodies;
    std::shared_ptr<TBoardOutlineObjectList> fSilkScreen;
    std::shared_ptr<TBoardOutlineObjectList> fSilkScreenBottom;
    // Assembly-drawing items: each line a name with an outline list as its
    // object (not owned by this object).
    std::shared_ptr<TStringList> fAssemblyData;
    std::shared_ptr<TStringList> fStepModel;
    TStepModelSource fStepModelSource = ssUNKNOWN;
    std::string fBoardRegion;
    bool fHasCoordSys = false, fHasStepModel = false, fHasRotationsOrOffsets = false;
    std::shared_ptr<TBoardOutlineObjectList> fTopAssemblyElements, fBottomAssemblyElements;
    std::shared_ptr<TOutlineObject> fDesText;
};
using TIdfPartPlacementObjectPtr = std::shared_ptr<TIdfPartPlacementObject>;

// The owning list of placements.
class TIdfPartPlacementObjectList : public TObjectList<TIdfPartPlacementObject> {
  public:
    TIdfPartPlacementObjectList();
    ~TIdfPartPlacementObjectList() override;

    // The object at index; EListError outside the list.
    TIdfPartPlacementObject* GetPartRecord(int index) const;
    // IsElectrical False on every object of that package (ASCII case ignored).
    void SetAsMechPart(const std::string& PackageName);

    // ---- look-ups ----
    // Index of the first match in list order, -1 when none. "Exactly" compares
    // the texts as they are, the others ignore ASCII case.
    int GetIndexOfDes(const std::string& aDes) const; // exactly
    int GetIndexOfPackageName(const std::string& aPackageName) const;
    int GetIndexOfDisplayName(const std::string& aDisplayName) const;
    int GetIndexOfFootprint(const std::string& aFootprint) const;
    int GetIndexOfPartName(const std::string& aPartName) const;
    int GetIndexOfComment(const std::string& aComment) const;
    int GetIndexOfUniqueId(const std::string& aUniqueId) const;
    int GetIndexOfActualPart(const std::string& aActualPart) const;
    // ActualPart without its extension against aActualPartNoExt.
    int GetIndexOfActualPartNoExt(const std::string& aActualPartNoExt) const;
    int GetIndexOfPackageNameAndPartNumber(const std::string& aPackageName,
                                           const std::string& aPartNumber) const;
    int GetIndexOfPartBySchParameterNameAndValue(const std::string& aParameterName,
                                                 const std::string& aParameterValue) const;
    int GetIndexOfFirstBottomPart() const;
    // Z of the first bottom placement, -1.0 when there is none.
    double GetZValForFirstBottomPart() const;
    // The field of the placement with that designator (exactly); EListError
    // for an unknown designator.
    std::string GetCommentForDes(const std::string& aDes) const;
    std::string GetPackageNameForDes(const std::string& aDes) const;
    std::string GetConfigForDes(const std::string& aDes) const;
    std::string GetFootprintForDes(const std::string& aDes) const;
    // Des of the last placement whose PartName / Footprint matches; "" when none.
    std::string GetDesForPartName(const std::string& aPartName) const;
    std::string GetDesForFootprint(const std::string& aFootprint) const;
    bool AttributeNameExists(const std::string& aAttributeName) const; // exactly
    // Some designator begins with aPrefix (exactly).
    bool DesPrefixInUse(char aPrefix) const;

    // ---- adding ----
    // A new placement from Rec's designator, package, comment, position,
    // rotation and side, then UpdateFromObject(Rec); its index.
    int AddFromRecord(const TIdfPartPlacementObject& Rec);
    // AddFromRecord for every placement of List (as many as it held at the call).
    void AddFromList(const TIdfPartPlacementObjectList& List);
    // A plain placement with only that text set; its index.
    int AddPartbyPackageName(const std::string& aPackageName);
    int AddPartbyDes(const std::string& aDes);
    // The first placement of the package (ASCII case ignored) and every later
    // one with exactly its package get copies of aList's elements appended to
    // their silk screen, whose AttributeName becomes the package name.
    void AddSilkScreenByPackageName(const std::string& aPackageName, const TBoardOutlineObjectList& aList);
    void AddBottomSilkScreenByPackageName(const std::string& aPackageName,
                                          const TBoardOutlineObjectList& aList);

    // ---- bulk changes ----
    void ApplyFactor(double aFactor);                // ApplyScaleFactor on each
    void ApplyScaleFactorToOutlines(double aFactor); // ApplyScaleFactorToOutline on each
    void ApplyFactorToObjects(double aFactor);       // ApplyScaleFactorToObject on each
    void ApplyScaleFactorToStepModelOffsetsForList(double aFactor);
    void ApplyOffset(double aXOffset, double aYOffset);           // OffsetToObject on each
    void ApplyOffsetToOutlines(double aXOffset, double aYOffset); // OffsetToObjectOutlines on each
    void ExchangePackageNameAndPartNumbers();
    void NormaliseRotations();
    void AssignZValForUpdatePlacement(double aConductorThickness); // AssignZVal on each
    // The bodies of the first placement of each package (ASCII case ignored).
    void ApplyScaleFactorToPartBodies(double aFactor);
    void AssignAllAsAutoParts();
    void SetTopPartsToMove();
    void SetBottomPartsToMove();
    // UpdateRotationForAltiumBottomPlacement on the bottom placements.
    void UpdateForAltiumBottomPlacement();
    // Frees every placement; the list is left empty.
    void FreeObjectsInList();
    // The package outline of the placement at index (only): a bottom one first
    // brought from the bottom side (TransformFromBottom by -Rotation about
    // (xo, yo)), then rotated by -Rotation about (xo, yo).
    void XformOutline(int index, double xo, double yo);
    // ActualPart of that placement, then UpdateOtherFootprintsWithActualPart.
    void PostStepModelSaveActions(int aPlaceIndex, const std::string& aActualPartName);
    // Every package name that begins with "#" gets "_" in its place, logged.
    void CheckPackagesNamesForCommentCharAndFix(TStringList& Log);

    // ---- propagation ----
    // From the placement at index to every later one whose key is exactly its key.
    void UpdateOtherPackageNamesWithHeight(int index);
    void UpdateOtherCommentsWithHeight(int index);
    void UpdateOtherFootprintsWithActualPart(int index);
    void UpdateOtherPackageNamesWithStepData(int index);
    void UpdateOtherPartsWithOriginAdjustment(int index);
    // For the first placement of each part name (ASCII case ignored): copies
    // of its outline (elements and properties) and of its bodies are appended
    // to every later placement with exactly that PartName.
    void UpdateOtherEntriesWithOutlinesByPartName();

    // ---- grouping by package, comment and footprint ----
    // Package + "_0" for the first placement of a package, then "_1", "_2", ...
    // per package (ASCII case ignored).
    void AssignUniquePackageNames();
    // Designators gathered under the first placement of each comment (ASCII
    // case ignored), then handed to the later placements with exactly that
    // comment.
    void PopulateDesListsByComment();
    void PopulateDesListsByFootprint();
    // One line per package not yet in List (ASCII case ignored), the first
    // placement of that package as its object.
    void GetPlaceListOfParts(TStringList& List) const;

    // ---- sorting (natural text order) ----
    // Exchange sort by the method's key: Des, PackageName, Comment, the file
    // name of ActualPart or Footprint; smNONE keeps the order. True.
    bool SortListAlphaNumeric(TSortMethod aSortMethod);
    bool SortByDesignator();
    bool SortByPackageName();
    bool SortByIdfPartNumber();
    bool SortByPartName();
    bool SortByFootprint();
    // The designators naturally sorted, then each placement moved to its
    // designator's position.
    bool SortBydesignatorComplex();

    // ---- sub-assemblies ----
    // Groups placements in list order: a new group at the first placement,
    // after PartsPerSubAssembly placements (no limit when that is 0 or less)
    // and where the designator's first letter (upper-cased) changes; each
    // group appends first letter + "_SubAssy_" + its number (from 1) to
    // SubAssemblyNameList. An empty designator has an empty prefix.
    void AssignObjectsToSubAssemblies();
    // SubAssemblyPartIndexList := the indices of the placements of that group.
    void GetPartsForSubAssy(int aSubAssyindex);
    // Each group name followed by the ActualPart of its placements, in a message.
    void TestPlaceBySubAssy();

    // ---- CSV file ----
    // One ObjectToCsvLine per placement.
    void SavePlaceListToCsvFile(const std::string& aFilename) const;
    // A placement per line appended; True when every line gave one.
    // EInOutError when the file cannot be read.
    bool PopulateFromCsvFile(const std::string& aFilename);

    // ---- comparison with another list (designators matched exactly) ----
    // CompareWithObject of the placement at aIndex (which may append notes to
    // its Comment).
    bool CompareObjects(int aIndex, const TIdfPartPlacementObject& aPlacementObject, double aTolerance);
    // Designator and package (footprint) both equal exactly.
    bool CompareDesAndPackageName(int index, const TIdfPartPlacementObject& PlacementObject) const;
    bool CompareDesAndFootprint(int index, const TIdfPartPlacementObject& PlacementObject) const;
    // The placement at index takes the other's position, rotation, IdfOffset,
    // side, Comment, IsElectrical, Height, AutoPart, part file fields,
    // ActualPart, AttributeName and PdmKey; its package outline becomes a copy
    // of the other's (elements and list properties).
    void UpdateFromObject(int index, const TIdfPartPlacementObject& PlacementObject);
    // Marks each placement with its UpdateAction and CompareStatus against
    // OtherList: uaDELETE when the other lacks it; uaCHANGEPART (package
    // taken over); uaCHANGESIDE (side taken over) for the same position on
    // the other side; uaMOVE (position, height, offset, rotation and side
    // taken over). Placements only in OtherList are appended as copies with
    // uaPLACE.
    void ComparePlacementLists(const TIdfPartPlacementObjectList& OtherList, double Tolerance);
    // The same against an assembly's placements, by footprint; values are
    // taken over only with aUpdatePcbFromAssembly, and assembly placements
    // this list lacks are appended (uaPLACE when updating, else uaDELETE)
    // unless only selected components are compared without updating. True
    // when any difference was found.
    bool ComparePlacementListsForAltium(const TIdfPartPlacementObjectList& aAssemblyList, double aTolerance,
                                        bool aUpdatePcbFromAssembly, bool aHaveSelectedComponents);
    // ComparePlacementLists, then ReportDifferences.
    void GetDifferenceReport(const TIdfPartPlacementObjectList& OtherList, double Tolerance,
                             TStringList& ReportList);

    // ---- reports (each appends lines to the list given) ----
    // One line per placement with a CompareStatus, this list being the
    // assembly ("No differences between Assembly and IDF" when List is still
    // empty), under an empty line, "Placement Differences Report" and an
    // empty line inserted at the top.
    void ReportAssemblyIdfCompareResult(TStringList& List) const;
    // The same with this list being the IDF placements, without a title.
    void ReportIdfAssemblyCompareResult(TStringList& List) const;
    // One line per placement with an UpdateAction under "Placement
    // Differences Report" and an empty line inserted at the top; "No
    // Placement Differences" appended when there is none.
    void ReportDifferences(TStringList& ReportList) const;
    // With ContainsStepModels, the GetStepData line of each placement with a
    // STEP model.
    void ReportStepRotationsAndOffsets(TStringList& List) const;
    // Nothing for an empty list; else the ShowFields header, one
    // DisplayObject line per placement (with Detail followed by its shapes),
    // then the sub-assembly names.
    void ShowList(bool Detail, TStringList& List) const;
    // ShowList without detail, with the offer to copy it.
    void DisplayList() const;
    // ShowList with detail appended to a memo's lines.
    void ListToMemo(TStringList& aMemoLines) const;
    // The shapes of the first placement of each package.
    void ShowAllOutlinesToList(TStringList& List) const;
    void ShowAllOutlines() const;
    // Every placement's STEP model lines, with the offer to copy them.
    void ShowStepFiles() const;
    // The list report of each placement's non-empty top assembly elements.
    void ShowAssemblyDrawingData(TStringList& aList) const;
    // Under aNode: "Placement" with a node per placement, then (the list
    // sorted by footprint) "Parts" with a node per footprint (ASCII case
    // ignored) holding its designators.
    void PopulateTreeView(ITreeView& aTreeView, TTreeNode* aNode);

    // ---- STEP models and bodies ----
    // A placement has a STEP model when its StepModel holds lines. "The first
    // placement of each package" below ignores ASCII case.
    // PopulateOutlineFromBodies on the first placement of each package.
    void PopulateOutlinesFromBodies();
    // For the first placement with a STEP model of each package: its
    // GetStepData(aStepModelSource) line is collected and StepModels gets
    // "<package>.step" (file-name characters replaced) with that placement's
    // STEP lines as its object; then, when lines were collected, the board
    // file name with the extension ".PCO" with the collected lines. True.
    bool PopulateStepData(const std::string& aBoardFileName, const std::string& aStepModelSource,
                          TStringList& StepModels) const;
    // For each placement of aList, the first placement here with its package
    // gets a copy of its STEP lines in place of its own. False for an empty aList.
    bool UpdateStepModelsInPlaceList(const TIdfPartPlacementObjectList& aList);
    // Copies of the first placement of each package that has a STEP model
    // with offsets or rotations, appended to List (which holds them). True
    // when any was appended.
    bool GetObjectsWithStepModelsToTransform(TIdfPartPlacementObjectList& List) const;
    // Each placement's STEP lines written to the temporary folder as the
    // designator (file-name characters replaced) + aStepFileExt (".stp" when
    // empty, a dot put in front when it has none); StepFileName becomes that
    // file. EInOutError when a file cannot be written. The number of files written.
    int SaveStepModelsToFiles(const std::string& aStepFileExt = "");

    // ---- part files ----
    // With UseXref: the file PartFolder + PartName + the placement's PartExt
    // when PartFolder is set, else PartName + its PartExt on the search path
    // of FolderList. Without: PartName + PartExt, then + AssyExt, on that
    // search path. On a hit the folder (with a trailing '/') and extension.
    bool PartExistsCheckAlt(int index, const TStringList& FolderList, const std::string& PartExt,
                            const std::string& AssyExt, bool UseXref, std::string& ActualPartDir,
                            std::string& ActualExt) const;
    // Without UseXref: PartName with PartExt or AssyExt in the folders of
    // DirList (and their sub-folders when asked). With UseXref: in PartFolder
    // when the placement has one; else with the placement's PartExt in those
    // folders, then "/" + PartName + PartExt.
    bool PartExistsCheck(int index, const TStringList& DirList, const std::string& PartExt,
                         const std::string& AssyExt, bool UseXref, bool SearchSubFolders,
                         std::string& ActualPartDir, std::string& ActualExt) const;
    // Removes, from the highest index down, each placement whose ActualPart
    // file does not exist, appending its ActualPart to RemovedLog. True when
    // none is left without its file.
    bool RemoveObjectsWithNoActualPart(TStringList& RemovedLog);
    // Copies each existing ActualPart into aFolder as the designator (file-
    // name characters replaced, so the copy stays in aFolder) + its
    // extension, never replacing a file; ActualPart becomes the copy. True
    // when every copy succeeded. LogStr is left as it is.
    bool CopyPartsAndReNameWithDes(const std::string& aFolder, std::string& LogStr);

    double DefaultHeight() const { return fDefaultHeight; }
    void SetDefaultHeight(double v) { fDefaultHeight = v; }
    int PartsPerSubAssembly() const { return fPartsPerSubAssembly; }
    void SetPartsPerSubAssembly(int v) { fPartsPerSubAssembly = v; }
    TStringList& SubAssemblyNameList() { return fSubAssemblyNameList; }
    TStringList& SubAssemblyPartIndexList() { return fSubAssemblyPartIndexList; }
    TStringList& AutoPartLog() { return fAutoPartLog; }
    bool ContainsStepModels() const { return fContainsStepModels; }
    void SetContainsStepModels(bool v) { fContainsStepModels = v; }

    double fDefaultHeight = 0;
    TStringList fSubAssemblyNameList;
    int fPartsPerSubAssembly = 0;
    TStringList fSubAssemblyPartIndexList;
    TStringList fAutoPartLog; // sorted, duplicates ignored
    bool fContainsStepModels = false;
};
