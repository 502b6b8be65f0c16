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
    // The index of the first object whose package name equals aPackageName
    // (ASCII case ignored), else -1.
    int GetIndexOfPackageName(const std::string& aPackageName) const;
    // IsElectrical False on every object of that package (ASCII case ignored).
    void SetAsMechPart(const std::string& PackageName);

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
