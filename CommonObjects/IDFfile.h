#pragma once
// The IDF model: one loaded board (or panel) file with its library file, read
// into an ordered list of sections whose records hold every length in the
// model's output unit, plus the logs that the reader and the building steps
// write.
//
// Conventions of this header:
//  - Fields keep their F/f names and are public, so that the model's own
//    operations spread over several files and the dialog can set them up.
//  - Each published property is also a member function of the property's
//    name returning the field (by reference for objects).
//  - Enumerations are stored in one byte; a file word that names no member
//    gives the invalid value 255 (IdfInvalid<T>()), which matches no member.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CommonObjects/IDFfile_SectionKinds.h"
#include "CommonObjects/IDFfile_Vocabulary.h"
#include "CommonObjects/IdfFileDialogs.h"
#include "CommonObjects/ThreeDBoardsmithConstants.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/DateTime.h"
#include "utils/IdfStrUtils.h"
#include "utils/MathUtils.h"

// The words, unit factors and field splitting of the IDF format are in
// CommonObjects/IDFfile_Vocabulary.h; the table of section kinds in
// CommonObjects/IDFfile_SectionKinds.h.

// ---- IDF words to outline elements ----

// The outline element's hole class for an IDF hole type (htIdfOther for
// htOTHER, htNONE and any other value).
TIdfHoleType HoleTypeToIdfHoleType(THoleType aHoleType);
// The outline element's hole class in the same position as the IDF hole
// type (htIdfNONE for htNONE; htIdfOther for a value that names no type).
TIdfHoleType IdfHoleClassAtPosition(THoleType aHoleType);

// The current local date and time as yyyy/mm/dd.hh:nn:ss, the layout of IDF
// header records.
std::string IdfDateTimeStr();

// The hole class a name speaks of ("Pin", "Via", "Mounting", "Tooling",
// "Other", in that order; case respected); htNONE when none.
THoleType HoleTypeFromName(const std::string& aName);

// The layer a feature name speaks of: the first of TOP, BOTTOM, BOTH, INNER,
// ALL it holds in any case; ltTOP when none.
TLayerType LayerFromFeatureName(const std::string& Name);

// The layer part of section attribute and feature names: "_Top_",
// "_Bottom_", "_Both_", "_Inner _" (with its blank), "_All_"; "_" otherwise.
std::string IdfLayerNamePart(TLayerType Layer);

// ---- files ----

struct TFilePath {
    std::string Path;      // full path as used for reading
    std::string Directory; // folder with its trailing delimiter
    std::string FileName;  // name without extension
    std::string Extension; // with its leading dot
};

// The parts of a full file name ("" for a part it does not have).
TFilePath FilePathOf(const std::string& FullName);

// ---- records ----

// One record of a section. Only the group of fields that belongs to the
// record's kind is meaningful.
struct TDataRec {
    // common
    int Loop = 0;
    double X = 0, Y = 0;
    std::string Designator;
    bool Tag = false;
    TRecordType RecType = rtNONE;
    // arc data (rtLINE, rtARC)
    int8_t Direction = 0; // +1 counter-clockwise, -1 clockwise
    double Xorig = 0, Yorig = 0;
    // hole and circle data (rtCIRCLE, rtDRILLED_HOLE)
    double Radius = 0;
    TPlatingStyle PlatingStyle = psNONE;
    TAssocPart AssocPart = apNONE;
    THoleType HoleType = htNONE;
    TOwnerType HoleOwner = otNONE;
    std::string UserHoleType; // at most 12 bytes
    // placement data (rtPLACEMENT); outline records set Side to ltTOP
    std::string PackageName; // at most 255 bytes
    // The package name as the file writes it, when cleaning it for a file
    // name changed it (empty otherwise): tells apart packages whose names
    // clean alike.
    std::string PackageNameAsWritten;
    std::string PartNo; // at most 255 bytes
    TAssocPart RefDesignator = apNONE;
    double Offset = 0;
    double Rotation = 0; // degrees as written
    TLayerType Side = ltNONE;
    TUpdatePlacementAction UpdatePlacementAction = upNONE;
    TOwnerType Status = otNONE;
    // note data (rtNOTE)
    double TextHeight = 0, TextLength = 0;

    // Takes over where and how another placement record of the same part is
    // placed (position, offset, rotation, side) and its package, and marks
    // the record as moved.
    void TakePlacementFrom(const TDataRec& aOther) {
        X = aOther.X;
        Y = aOther.Y;
        Offset = aOther.Offset;
        Rotation = aOther.Rotation;
        Side = aOther.Side;
        PackageName = aOther.PackageName;
        PackageNameAsWritten = aOther.PackageNameAsWritten;
        UpdatePlacementAction = upMOVE;
    }
    const std::string& WrittenPackageName() const {
        return PackageNameAsWritten.empty() ? PackageName : PackageNameAsWritten;
    }
};
using PDataRec = TDataRec*;

class TIdfFile;
class TIdfPartPlacementObject;
class TIdfPartPlacementObjectList;
class TGetInfoFromRegistry;
class TBoardMaterial;

// ---- sections ----

// One IDF section: its records (owned) and the data of its header lines.
class TSection {
  public:
    // An empty section of kind stNONE with an empty log and property list
    // (CreateNew gives the defaults of a section built in code).
    TSection();
    // The parsing constructor: reads the record lines DataStart..DataEnd of
    // DataStrings, converting every length into IDFParent's output unit and
    // writing findings to IDFParent's logs. Errors (an unreadable number, a
    // circle before any record) leave the constructor.
    TSection(TIdfFile* IDFParent, TSectionType SectionType, TOwnerType Owner, TLayerType LayerType,
             const std::string& Name, const std::string& PartNumber, const std::string& Units,
             const std::string& aThickness, TSearchStringList& DataStrings, int DataStart, int DataEnd);
    // An empty section for sections that are built rather than read.
    static std::shared_ptr<TSection> CreateNew();
    // A new section holding copies of aSection's records, header data, log
    // and properties.
    static std::shared_ptr<TSection> CreateCopy(const TSection& aSection);
    virtual ~TSection();
    TSection(const TSection&) = delete;
    TSection& operator=(const TSection&) = delete;

    // ---- the record list ----
    int Count() const { return static_cast<int>(FItems.size()); }
    // The record at index; EListError outside 0..Count-1.
    PDataRec Items(int index) const;
    PDataRec operator[](int index) const { return Items(index); }
    PDataRec First() const { return Items(0); }
    PDataRec Last() const { return Items(Count() - 1); }
    // Appends a record (the section owns it); returns its index.
    int Add(std::unique_ptr<TDataRec> Rec);
    void Insert(int index, std::unique_ptr<TDataRec> Rec);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    // Moves every record of Other to the end of this section, with Other's
    // hole, placement and loop counts, log lines and properties; Other is
    // left without records.
    void AppendRecordsOf(TSection& Other);

    // ---- properties ----
    TSectionType SectType() const { return FType; }
    void SetSectType(TSectionType v) { FType = v; }
    TOwnerType OwnerType() const { return FOwner; }
    void SetOwnerType(TOwnerType v) { FOwner = v; }
    const std::string& GeometryName() const { return FName; }
    void SetGeometryName(const std::string& v) {
        FName = v;
        FNameAsWritten.clear();
    }
    // The name as the file writes it, before cleaning it for a file name.
    const std::string& WrittenName() const { return FNameAsWritten.empty() ? FName : FNameAsWritten; }
    const std::string& PartNumber() const { return FPartNumber; }
    void SetPartNumber(const std::string& v) { FPartNumber = v; }
    TUnitsType Units() const { return FUnits; }
    void SetUnits(TUnitsType v) { FUnits = v; }
    double Thickness() const { return FThickness; }
    void SetThickness(double v) { FThickness = v; }
    double Offset() const { return FOffset; }
    void SetOffset(double v) { FOffset = v; }
    int BodyColour() const { return FBodyColour; }
    void SetBodyColour(int v) { FBodyColour = v; }
    const std::string& CylOrSphereData() const { return FCylOrSphereData; }
    void SetCylOrSphereData(const std::string& v) { FCylOrSphereData = v; }
    TLayerType LayerType() const { return FLayerType; }
    void SetLayerType(TLayerType v) { FLayerType = v; }
    double Xoffset() const { return FXoffset; }
    void SetXoffset(double v) { FXoffset = v; }
    double Yoffset() const { return FYoffset; }
    void SetYoffset(double v) { FYoffset = v; }
    double Zoffset() const { return FZOffset; }
    void SetZoffset(double v) { FZOffset = v; }
    double XRot() const { return FXRot; }
    void SetXRot(double v) { FXRot = v; }
    double YRot() const { return FYRot; }
    void SetYRot(double v) { FYRot = v; }
    double ZRot() const { return FZRot; }
    void SetZRot(double v) { FZRot = v; }
    int NumLines() const { return FNumLines; }
    void SetNumLines(int v) { FNumLines = v; }
    int NumArcs() const { return FNumArcs; }
    void SetNumArcs(int v) { FNumArcs = v; }
    int NumCircles() const { return FNumCircles; }
    int NumNotes() const { return FNumNotes; }
    int NumLoops() const { return FNumLoops; }
    void SetNumLoops(int v) { FNumLoops = v; }
    int NumDrilledHoles() const { return FNumDrilledHoles; }
    void SetNumDrilledHoles(int v) { FNumDrilledHoles = v; }
    int NumPlacements() const { return FNumPlaceMents; }
    void SetNumPlacements(int v) { FNumPlaceMents = v; }
    // The section's own log.
    TSearchStringList* Log() const { return FLog.get(); }
    // The "PROP" lines of the section, as comma texts.
    TSearchStringList* Properties() const { return FProperties.get(); }
    double UnitFactor() const { return FUnitFactor; }

    // ---- queries ----
    // For a PLACEMENT section: a record's package name equals PackageName
    // (ASCII case ignored). False for other kinds.
    bool hasPackageName(const std::string& PackageName) const;
    // The kind's name without "st" ("BOARD_OUTLINE").
    std::string TypeName() const;
    // The cylinder-or-sphere text names a sphere.
    bool IsSphere() const;
    // The cylinder-or-sphere text as "RotX|RotY|BasePlaneId": true with its
    // three parts; RotX and RotY are 0 otherwise.
    bool IsCyl(double& RotX, double& RotY, std::string& BasePlaneId) const;

    // ---- fields ----
    TSectionType FType = stNONE;
    TOwnerType FOwner = otNONE;
    std::string FName;
    std::string FNameAsWritten; // only when cleaning changed the name
    std::string FPartNumber;
    TUnitsType FUnits = utNONE;
    double FThickness = 0;
    double FOffset = 0;
    int FBodyColour = 0;
    std::string FCylOrSphereData;
    TLayerType FLayerType = ltNONE;
    double FXoffset = 0, FYoffset = 0, FZOffset = 0, FXRot = 0, FYRot = 0, FZRot = 0;
    int FNumLines = 0, FNumCircles = 0, FNumArcs = 0, FNumDrilledHoles = 0, FNumLoops = 0, FNumNotes = 0,
        FNumPlaceMents = 0;
    // Every section has its (possibly empty) log and property list.
    std::unique_ptr<TSearchStringList> FLog = std::make_unique<TSearchStringList>();
    std::unique_ptr<TSearchStringList> FProperties = std::make_unique<TSearchStringList>();
    double FUnitFactor = 1.0;

  private:
    std::vector<std::unique_ptr<TDataRec>> FItems;

    void ParseOutline(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd);
    void ParseDrilledHoles(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd);
    void ParseNotes(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd);
    void ParsePlacement(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd);
    void ParseStepLines(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd);
    void WriteSectionLog(const std::string& Name, TUnitsType OutputUnits);
};
using TSectionPtr = std::shared_ptr<TSection>;

// ---- the model ----

class TIdfFile {
  public:
    // A usable, empty model: logs, line lists, dialogs, the extension map and
    // the element lists created; output unit metre; IDF version 3.
    TIdfFile();
    virtual ~TIdfFile();
    TIdfFile(const TIdfFile&) = delete;
    TIdfFile& operator=(const TIdfFile&) = delete;

    // ---- loading (each true on success) ----
    // Asks for the board file (and, when it has placements and no library
    // file lies beside it, for the library file), then reads both.
    bool OpenIdfFiles(const std::string& DefaultPath);
    // The same for a board file the caller names.
    bool OpenIDFfilesNoDialogue(const std::string& aIdfBrdFile);
    // Probes the name without extension with .emn, .brd, .bdf and .idb (in
    // that order, ASCII case ignored); the first found sets the board file.
    bool IdfBoardFileExists(const std::string& aIdfBoardFileName);
    // True when the board file has a PLACEMENT section (read by a temporary
    // model). File errors pass to the caller.
    bool CheckForPlacementSection();
    // Sets the library file beside the board file (its extension paired with
    // the board's); when none lies there, asks for one (the dialog opening in
    // InitialDir when given). No file picked leaves the library path empty.
    void PairLibraryFile(const std::optional<std::string>& InitialDir);
    std::string GetLibraryFileExtFromBoardFileExt(const std::string& aBrdFileExt);
    // Reads the board file (and, unless aIgnoreLibFile, the library file),
    // cleans and checks them and scans them into sections. A file that
    // cannot be read throws EInOutError; the line lists then keep their lines.
    bool LoadFiles(bool aIgnoreLibFile);
    bool PreFormatIdfData(bool aIgnoreLibFile);
    bool LoadIdfData();
    // Scans the cleaned lines of one file into sections.
    void LoadSections(TSearchStringList& DataStrings);

    // ---- queries and small members ----
    TSection* FindFirstSection(TSectionType SectionType);
    TSection* FindNextSection();
    int AddSection(TSection*& Section, TSectionType SectionType, const std::string& GeometryName,
                   TUnitsType Units);
    void UpdateBoardThickness();
    std::string GetNameValueData(const std::string& NameValueStr, const std::string& Delim, bool Name);
    std::string IdfFileTypeToStr(TFileType FileType);
    // "Exception : " + aComment + " | " + aErrorDetail into the error log.
    void ReportException(const std::string& aComment, const std::string& aErrorDetail);
    void ReportErrors(const std::string& aErrorDetail);
    std::string SetBoardFileBrowseExt();
    std::string SetLibFileBrowseExt();
    void SetTime(bool Start);
    std::string ElapsedTime() const;
    void SetProgressTime(bool Start);
    std::string ProgressElapsedTime() const;
    void SetDecimalSep();

    // ---- sections to outline lists, board outline and cut-outs ----
    // Appends the elements of Section to List (every length times Factor) and
    // gives List the section's properties; true when List then holds at least
    // one element. A section without records changes nothing.
    bool SectionToOutlineList(TSection& Section, TBoardOutlineObjectList& List, double Factor);
    bool SectionToOutlineList(TSection* Section, TBoardOutlineObjectList& List, double Factor);
    static std::string LayerTypeStringFromLayerType(TLayerType aLayerType);
    static bool TopOrBottomLayerToBoolean(TLayerType aLayerType);
    static bool TranslatePlatingStyleToBoolean(TPlatingStyle aPlatingStyle);
    static TOutlineType SectionTypeToShapeType(TSectionType aSectionType);
    // The first PANEL_OUTLINE section (panel files) or else BOARD_OUTLINE
    // section into aList; no such section leaves aList unchanged.
    void GetBoardOutlineOrPanelToList(TBoardOutlineObjectList& aList);
    // The closed shapes of the board (or panel) outline, the board shape first.
    bool GetBoardOutlineorPanelData(TOutlineLists& Lists);
    // The board shape's elements and properties appended to aList.
    bool BoardOutlineOrPanelToList(TBoardOutlineObjectList& aList);
    // One new list per cut-out appended to Lists; reported in the verify log.
    void CutOutsToLists(TOutlineLists& Lists);
    // The elements of all cut-outs moved into List.
    void CutOutsToList(TBoardOutlineObjectList& List);
    // As CutOutsToList, but a closed cut-out whose outline crosses or touches
    // the board's outline, another cut-out's or itself is appended to
    // CutSeparately instead: in one sketch with the board its profile would
    // cross another, and the board could not be extruded. Such cut-outs are
    // cut through the board on their own after it is extruded.
    void CutOutsToList(TBoardOutlineObjectList& List, TOutlineLists& CutSeparately);
    // The list report of aList appended to the verify log.
    void OutlineListToVerifyLog(const TBoardOutlineObjectList& aList);
    // Names in the error log, as aWhat and loop label, every loop of aList
    // that shape building cannot close whole; true when every loop closes.
    bool ReportOpenLoops(const TBoardOutlineObjectList& aList, const std::string& aWhat);
    // Takes out of a hole list, before it is cut, the holes that would cut
    // nothing: each hole wholly beside the board is named in the error log,
    // each wholly inside material already cut away in the warning log.
    void LeaveOutHolesThatCutNothing(TBoardOutlineObjectList& Holes, const TBoardMaterial& Material);

    // ---- drilled holes ----
    // Fills List (created by the caller, normally empty) with the holes of
    // aSection of one hole type and plating style, optionally filtered by
    // diameter (aHoleFilterValueInMeters, in the model's unit: with
    // aIsGreaterThan holes up to that size stay, otherwise holes from that
    // size up), names the list for its class and closes it into one shape per
    // hole; overlapping holes are merged into one outline. Findings go to the
    // warning and error logs; nothing is raised.
    void DrilledHolesSectionToOutlineList(TSection* aSection, THoleType aHoleType,
                                          TPlatingStyle aPlatingStyle, bool aHoleFilterIsActive,
                                          bool aIsGreaterThan, double aHoleFilterValueInMeters,
                                          TBoardOutlineObjectList& List);
    // "PthPinHoleCutAttribute", "NpthToolingHoleCutAttribute", ...; "" for psNONE.
    static std::string BuildIdfHoleAttributeName(TPlatingStyle aPlatingStyle, THoleType aHoleType);
    // The plating word ("Plated", "NonPlated") and the hole word ("PinHoles",
    // "ViaHoles", ...); plated vias are "ViaHoles" alone.
    static std::string DrilledHolesListName(TPlatingStyle aPlatingStyle, THoleType aHoleType);

    // ---- codecs: plating, layers, angles, holes, attribute names ----
    // psPTH for True, psNPTH for False.
    static TPlatingStyle PlatingStyleFromBoolean(bool aPlated);
    // ltTOP for True, ltBOTTOM for False.
    static TLayerType TopOrBottomLayerFromBoolean(bool aTop);
    // "TOP", "BOTTOM", "BOTH", "ALL" (and "INNER" outside IDF 2), ASCII case
    // ignored; any other word gives ltTOP.
    static TLayerType LayerTypeFromLayerStr(const std::string& aLayerStr, int aIdfVersion);
    // A placement angle seen from the given side: on the bottom 180 degrees
    // are added (up to 180) or taken off; 360 becomes 0.
    static double GetIdfAngle(bool aTop, double aAngle);
    // The section kind of a keep-out or outline kind; stNONE for the board,
    // cut-out and body kinds, which have none.
    static TSectionType ShapeTypeToSectionType(TOutlineType aShapeType);
    // Plating word + hole word ("NonPlatedPinHoles"); a plated via is "ViaHoles".
    static std::string BuildHoleId(THoleType HoleType, TPlatingStyle PlatingStyle);
    // "PthPinHoleCutAttribute" ... "NpthNoneHoleCutAttribute" decoded; an
    // unknown text leaves both outputs as they were.
    static void HoleSectionDataFromAttributeField(const std::string& AttributeName, THoleType& HoleType,
                                                  TPlatingStyle& PlatingStyle);
    // The boss attribute name of a special PCB feature ("TopPadsBoss").
    static std::string BuildSpecialPcbFeatureAttributeName(const std::string& aFeatureName, bool aTop);
    // The attribute name of an outline section ("ROUTE_OUTLINE__Top|2"); ""
    // for kinds without one.
    static std::string BuildGenericIdfSectionAttributeNameWithIndex(const TSection& Section, int Index);
    // Decodes nothing: SectionType keeps the caller's value.
    static void DecodeSectionDataFromAttributeName(const std::string& AttributeName,
                                                   TSectionType& SectionType);
    // The text between the first and second "_" of the name.
    static std::string PlaceRegionComponentGroupNameFromFeatureName(const std::string& aFeatureName);
    // A component-group name not yet in aList, asked through the input box
    // (the default name in test mode); "" when the user declines a name that
    // is already taken.
    static std::string GetPlaceRegionName(const std::string& aFeatureName,
                                          const std::string& aDefaultRegionName, const TStringList& aList,
                                          bool aTestMode);
    // Text|REFDES|Font|Rotation|Side[|Justification] decoded; any other text
    // leaves the outputs as they were. A rotation that is not a number is 0
    // and logged.
    void DecodeRefDesData(const std::string& DataStr, std::string& Des, std::string& FontName,
                          double& Rotation, bool& Top, std::string& Justificationstr);

    // ---- codecs: section, layer and hole names ----
    // "BOARD_OUTLINE", "Route_Keepout", "Place_Region", ...; "" for the body kind.
    static std::string SectionNameFromSectionType(TSectionType aSectionType);
    static std::string SectionNameFromType(const TSection& aSection);
    // The section name, for OTHER_OUTLINE to PLACE_REGION followed by " > "
    // and the layer name.
    static std::string FeatureDetailFromSectionAndLayer(TSectionType aSectionType, TLayerType aLayerType);
    // "Top", "Bottom", "Both", "Inner", "All"; "" otherwise.
    static std::string LayerNameFromLayerType(TLayerType LayerType);
    // The hole class and plating a hole list name speaks of ("Non Plated"
    // with its blank marks a non-plated one); True for a known hole class.
    static bool DrilledHoleDataFromName(const std::string& aDrilledHoleFeatureName, THoleType& HoleType,
                                        TPlatingStyle& PlatingStyle);
    // "Plated" / "Non Plated" run together with the hole word, then " Hole".
    static std::string DrilledHoleFeatureDetail(TIdfHoleType aHoleType, const TPlatingStyle& aPlatingStyle);
    // Section kinds recognised in names, attribute values and sketch names by
    // ordered substring tests (ASCII case ignored); stNONE when none holds.
    static TSectionType MiscSectionTypeFromName(const std::string& aSectionName);
    static TSectionType SectionTypeFromName(const std::string& SectionName);
    static TSectionType SectionTypeFromAttributeValue(const std::string& aAttributeValue);
    static TSectionType SectionTypeFromSeTracewiseAttributeValue(const std::string& aAttributeValue);
    static TSectionType SectionTypeFromSketchName(const std::string& aSketchName);
    static TLayerType SectionLayerTypeFromSketchNameAndLayer(const std::string& aSketchName, bool aTop);
    // Kind, name and layer of a feature named after its section.
    static void SectionInfoFromFeatureName(const std::string& ElementName, TSectionType& SectionType,
                                           std::string& Name, TLayerType& Layer);
    // Kind and layer from an attribute name ("RouteOutline", ... "Top", ...);
    // False (ROUTE_OUTLINE) when no kind is named.
    static bool GetPlaceOrRouteOrViaOutlineDataFromAttributeName(const std::string& aAttributeName,
                                                                 TSectionType& SectionType,
                                                                 TLayerType& LayerType);
    // The first of "Top", "Bottom", "All", "Both", "Inner" the name holds; "Top" otherwise.
    static std::string LayerTypeStringFromAttributeName(const std::string& aAttributeName);

    // ---- feature names and PCB-feature name tests ----
    // The feature name of a misc outline section: kind word, index and side
    // ("RouteKeepout_2_Bottom_"); "" for kinds that are no misc outline.
    static std::string BuildIdfMiscOutlineSectionFeatureNameWithIndex(const TSection& Section, int Index);
    // A new feature name base + "_" + index (or region name) + "_" + side word
    // for a misc kind (aTypeIndex 0..6, base names from the settings store),
    // taking the smallest index that no name of aFeatureNames uses. Side word
    // from the z range; FeatureIndex one more than the names holding the
    // base. A region (index 5) asks for its group name and also returns it in
    // PlaceRegionName.
    static std::string BuildTracewiseMiscOutlineFeatureName(const std::string& aFeatureName, int aTypeIndex,
                                                            TGetInfoFromRegistry& aReg,
                                                            const TStringList& aFeatureNames,
                                                            const TStringList& aPlaceRegionNames, double aZl,
                                                            double aZh, int& FeatureIndex,
                                                            std::string& PlaceRegionName, bool aTestMode);
    // The name holds (any case) aTopName or aBottomName and not "ERROR".
    static bool PcbFeatureNameTest(const std::string& aGeometryName, const std::string& aTopName,
                                   const std::string& aBottomName);
    static bool SilkScreenTest(const std::string& aGeometryName);
    static bool SilkScreenTextTest(const std::string& aGeometryName);
    static bool PlanarPcbTest(const std::string& aGeometryName);
    // Conductors, pads, tracks, polygons, vias, solder mask, silk screen and
    // its text, copper, pours and planar traces.
    static bool IsPcbFeatureOtherOutlineSectionName(const std::string& aSectionName);
    static bool IsPcbFeatureOtherOutlineSection(const TSection& aSection);
    // An OTHER_OUTLINE named exactly (any case) as one of the special layers.
    static bool IsSpecialOtherOutlineSection(const TSection& Section);
    static bool IsSpecialOtherOutlineSectionFromName(const std::string& Name);
    // A keep-out, region or route outline section name, or one holding "Place_Outline".
    static bool IdfOutlineTest(const std::string& OutlineName);
    // The nine hole sketch names appended.
    static void PopulateDrilledHolesSketchList(TStringList& SketchList);

    // ---- sections built from outline lists ----
    // New sections are appended to the section list (which owns them); the
    // index returned is their position there. Records of a loop carry its
    // number (DRILLED_HOLES records carry 0, as read from a file).
    //
    // One group of records per loop of OutlineList appended to Section; the
    // list's NumLoops is updated.
    void OutlineObjectListToSection(TSection& Section, TBoardOutlineObjectList& OutlineList);
    // A NOTES section takes its records from the text of every element (an
    // element holding the section's name is inserted at the front of Outline).
    int CreateSectionFromOutlineList(TSectionType SectionType, const std::string& GeometryName,
                                     TUnitsType Units, TBoardOutlineObjectList& Outline, double Thickness,
                                     TLayerType Layer, const std::string& Comment);
    // Name, thickness and loop count from the list.
    int CreateSectionFromOutlineListExt(TSectionType aSectionType, TUnitsType aUnits, TLayerType aLayer,
                                        TBoardOutlineObjectList& aList);
    // Outline (scaled in place) and thickness converted from Units into the
    // output unit; region and other-outline names are cut at their first "_".
    int AddGeometrySection(TSection*& Section, TSectionType SectionType, const std::string& GeometryName,
                           TUnitsType Units, TBoardOutlineObjectList& Outline, double Thickness,
                           TLayerType Layer, const std::string& Comment);
    int AddOutlineSectionFromOutlineObjectList(const std::string& SectionName, TSectionType SectionType,
                                               TLayerType LayerType, TBoardOutlineObjectList& List,
                                               double Thickness, TUnitsType Units);
    // One section per loop; the index of the last, -1 for an empty list.
    int AddMultipleOutlineSectionsFromOutlineObjectList(const std::string& SectionName,
                                                        TSectionType SectionType, TLayerType LayerType,
                                                        TBoardOutlineObjectList& List, double Thickness,
                                                        TUnitsType Units);
    // The list is moved by minus the model's offset first.
    int AddSectionWithOffsetFromOutlineObjectList(const std::string& aSectionName, TSectionType aSectionType,
                                                  TLayerType aLayerType, TBoardOutlineObjectList& aList,
                                                  TUnitsType aUnits);
    // One section per list; True when any section was added.
    bool AddMultipleSectionsWithOffsetFromOutlineObjectLists(const std::string& aSectionName,
                                                             TSectionType aSectionType, TLayerType aLayerType,
                                                             const TOutlineLists& aLists, TUnitsType aUnits);
    // All lists (emptied) as the loops of one section of the first list's kind.
    void AddMultipleSectionsWithOffsetFromLists(const TOutlineLists& aLists, TUnitsType aUnits,
                                                int aIdfVersion);
    // An OTHER_OUTLINE section in metres; a bottom list has its arcs reversed.
    int PcbFeatureListToIdf(TBoardOutlineObjectList& aList);
    // One OTHER_OUTLINE section from all lists (emptied); a failure is logged.
    void PcbFeaturesListsToIdf(const TOutlineLists& aLists);
    int AddStepModelSection(const std::string& SectionName, TLayerType LayerType,
                            const TBoardOutlineObjectList& List, double Thickness, TUnitsType Units);
    void AddStepModelDataToSection(TSection& Section, const TStringList& List);
    int AddHeader(const std::string& aGeometryName, TUnitsType aUnits);
    // The number of sections of the type; a section walk in progress is left
    // where it was.
    int SectionCount(TSectionType SectionType);

    // ---- notes sections as keyed data ----
    // The first record's text of a NOTES section is its id; further records
    // hold the data.
    bool AddStringListLinesToCommentInNotesSection(TSection& Section, const TStringList& aList);
    int CreateNotesSectionFromStringList(const std::string& aId, const TStringList& aList);
    void AddTextToNotesSectionFromList(TSection& aSection, TBoardOutlineObjectList& aList);
    void NotesSectionFromStringList(const std::string& aSectionId, double aXbl, double aYbl,
                                    double aTextHeight, double aTextSpacing, const TStringList& aNotesList);
    static std::string GetIdFromNotesSection(const TSection& aSection);
    static bool IsSketchTextNotesSection(const TSection& aSection);
    bool TestForSketchTextNotesSection();
    // The first NOTES section of that id (any case) holding data; nullptr when none.
    TSection* GetNotesSectionById(const std::string& aId);
    bool GetAltiumOrigin(double& X, double& Y);
    // The sketch texts of one side appended as text elements.
    void GetRefDesTextFromNotes(bool Top, TBoardOutlineObjectList& RefDesText);
    bool SketchTextFromNotesSection(bool aTop, TBoardOutlineObjectList& List);
    bool ListFromNotesSection(const std::string& aId, TStringList& List);
    bool ColourDataToList(TStringList& ColourDataList);
    bool LoadAltiumVariantDataFromIdf(TStringList& Variants);
    // The PDM lines, re-quoted as "|"-delimited text.
    void PdmDataToList(TStringList& PdmDataList);
    void AddSketchTextDataToIdfExt(const std::string& aId, const TBoardOutlineObjectList& aTopObjectList,
                                   const TBoardOutlineObjectList& aBotObjectList);
    // Groups are lists of outline lists; the first whose first list's name
    // holds "TOP" (and "BOTTOM") gives the texts of that side.
    void AddAltiumSketchTextDataToIdfFromLists(const std::string& aId,
                                               const TObjectList<TOutlineLists>& aLists);

    // ---- misc outlines into sections ----
    // A misc outline is an outline list of a keep-out, route or place outline
    // or place region kind (OutlineType) on a layer (LayerName: "Top",
    // "Bottom", "Both", "Inner" or "All", case respected).
    //
    // One new group (copies of the lists) per layer name that occurs, in the
    // layer order Top, Bottom, Both, Inner, All; other names end in no group.
    static void GroupMiscOutlineListsByLayer(const TOutlineLists& aLists,
                                             TObjectList<TOutlineLists>& GroupedLists);
    // The same per section kind, in the order ROUTE_OUTLINE, PLACE_OUTLINE,
    // ROUTE_KEEPOUT, VIA_KEEPOUT, PLACE_KEEPOUT, PLACE_REGION.
    static void GroupMiscOutlineListsByType(const TOutlineLists& aLists,
                                            TObjectList<TOutlineLists>& GroupedLists);
    // Splits the lists of one group into closed shapes; the first shape left
    // becomes an outline and every later shape sharing area with it (inside
    // or crossing) one of its voids. Appends one list per outline to
    // OutlineLists: the outline as loop 0 with its properties, its voids as
    // loops 1, 2, ... A chain that does not close is nobody's void and takes
    // none. True when OutlineLists is not empty afterwards.
    static bool FindAndAddVoidsToMiscIdfOutlines(const TOutlineLists& Lists, TOutlineLists& OutlineLists);
    // One section per outline with its voids as further loops, for every
    // layer and kind of misc outline in aLists (see the members above).
    void MiscOutlineSectionsToIdfWithVoidHandling(const TOutlineLists& aLists, int aIdfVersion,
                                                  TEcadDataType aTargetIdfImporter);
    // One section per list, its largest shape as loop 0 and its other shapes
    // as further loops (for Mentor Expedition the largest shape alone, with a
    // warning when voids are dropped); moved by minus the model's offset, in
    // metres. A region is named by its ListComment ("PlaceRegion" when
    // empty). True when any section was added; a list whose shapes cannot
    // be built gives none.
    bool HandleMiscOutlineShapesAndSendToIdf(const TOutlineLists& aGroupedLists, int aIdfVersion,
                                             TEcadDataType aTargetIdfImporter);
    // One misc outline list as sections in metres, moved by minus the model's
    // offset: an outline or keep-out gives one unnamed section per loop (each
    // with the list's height; the list itself is not moved), a place region
    // one section of all its loops named as MiscSectionName gives (the list
    // is moved). Other kinds add nothing.
    void AddMiscSectionToIdf(TBoardOutlineObjectList& aList, int aIdfVersion);
    // At most one ROUTE_OUTLINE and one PLACE_OUTLINE section; a warning for
    // each kind with more. The section walk ends at the end of the list.
    bool MentorExpeditionChecks();
    // MentorExpeditionChecks for Mentor Expedition; False for every other target.
    bool CheckIdfData(TEcadDataType aTargetIdfImporter);

    // ---- model queries ----
    // Walks of one section kind use the model's search cursor.
    //
    // An ELECTRICAL, MECHANICAL or STEPMODEL section of that name (ASCII case
    // ignored).
    bool LibrarySectionExists(const std::string& PackageName);
    // Sets the update action of the MCAD record at MCadPlaceSectionIndex from
    // the IDF placement of the same designator (exactly): upNONE when position,
    // rotation (360 read as 0, one turn added to a negative one) and side
    // match within 1e-7, upMOVE with the IDF placement copied in when they do
    // not, upDELETE when no record has the designator; the IDF record found
    // is tagged. An index outside the MCAD section raises EListError.
    static void FindPartFromIDFPlacement(TSection& IdfPlaceSection, TSection& MCadPlaceSection,
                                         int MCadPlaceSectionIndex);
    // One package=designator line per package of the first PLACEMENT
    // section, the first designator of a package winning (package names
    // compared as the list's names, ASCII case ignored).
    void GetDesVsPackageName(TStringList& List);
    // The same into PackageNameVDesList.
    void GetDesVsPackageNameExt();
    // Each package of the first PLACEMENT section once (ASCII case ignored).
    void GetPackageNameListFromIdfPlacementSection(TStringList& List);
    // The names of all ELECTRICAL sections, then of all MECHANICAL ones.
    void GetPackageNameListFromIdfLibraryFile(TStringList& List);
    // Every ROUTE_OUTLINE (ROUTE_KEEPOUT) section appended; the model keeps them too.
    void RoutOutlinesToList(TObjectList<TSection>& List);
    void RoutKeepoutsToList(TObjectList<TSection>& List);
    // A circle or hole element becomes a hole of that class (plated unless
    // psNPTH); other elements are left as they are.
    static void AssignHoleData(TOutlineObject& aObj, THoleType aHoleType, TPlatingStyle aPlatingStyle);

    // ---- outline lists from sections ----
    // Each list made here is a new owning list of one section's elements
    // (SectionToOutlineList, factor 1), appended to the caller's list of lists.
    //
    // One list per section of the kind, PCB-feature OTHER_OUTLINEs left out;
    // named aName + "_" + n (n from 1), regions keeping their section name.
    void MiscOutlinesToOutlineList(TOutlineLists& Lists, TSectionType aTargetSectionType,
                                   const std::string& aName);
    // One list per PCB-feature OTHER_OUTLINE, then "TopNotesText" and
    // "BottomNotesText" with the sketch texts of each side that has any.
    void PcbFeatureOtherOutlinesToOutlineList(TOutlineLists& Lists);
    // One list per ELECTRICAL, then MECHANICAL section that has elements.
    void GetElecAndMechOutlines(TOutlineLists& List);
    // One list per route and place outline, keep-out and region section
    // (kind by kind), named for its feature and attribute, with its height
    // (the section's thickness for place outlines and keep-outs, else a
    // default for the section's unit), side flags and outline kind.
    void GetMiscFeatureOutlineLists(TOutlineLists& OutlineLists);
    // The lists of aLists whose name speaks of that kind move to TargetLists.
    static void GetMiscOutlinesFromListByType(TSectionType aSectionType, TOutlineLists& aLists,
                                              TOutlineLists& TargetLists);

    // ---- hole lists ----
    // The section's elements (factor 1) split into closed shapes (chained
    // within aTol) appended to Lists; True when the section gave elements and
    // shapes.
    bool SectionToLists(TSection& aSection, double aTol, TOutlineLists& Lists);
    // The first PANEL_OUTLINE (aIsPanelFile) or BOARD_OUTLINE section's
    // elements into aList; True when such a section exists.
    bool IdfBoardOutlineToList(TBoardOutlineObjectList& aList, bool aIsPanelFile);
    // A new list of the section's holes of one class (DrilledHolesSectionToOutlineList
    // without the filter), appended to Lists when it holds any.
    void DrilledHolesToListsByHoleTypeAndPlatingStyle(TSection& aSection, THoleType aHoleType,
                                                      TPlatingStyle aPlatingStyle, TOutlineLists& Lists);
    // The lists of the first DRILLED_HOLES section's classes that hold a
    // hole: pin plated and non-plated, via plated, mounting, tooling and
    // other, each plated then non-plated.
    void DrilledHolesToLists(TOutlineLists& Lists);
    // A copy (elements and properties) of the list of that class appended to
    // Holes: the first list named exactly for the class, else the first list
    // whose name is no class name and speaks of the class; nothing when none.
    static void DrilledHolesFromListsByHoleTypeAndPlatingStyle(THoleType aHoleType,
                                                               TPlatingStyle aPlatingStyle,
                                                               const TOutlineLists& aLists,
                                                               TBoardOutlineObjectList& Holes);
    // List named for the class; every shape after the first whose first
    // element is a circle gives a copy of it as a hole of the class.
    static void AddDrilledHoleCirclesToList(const TOutlineLists& aShapes, THoleType aHoleType,
                                            TPlatingStyle aPlatingStyle, TBoardOutlineObjectList& List);

    // ---- placement lists and the PLACEMENT section ----
    // Designator, package, part number (as Comment), position, rotation as
    // written, side (top unless ltBOTTOM) and offset (as IdfOffset).
    static void UpdatePlaceObjectFromDataRec(const TDataRec& aDataRec, TIdfPartPlacementObject& aPlaceObj);
    // One new placement per record of the first PLACEMENT section appended.
    void LoadPlacementList(TIdfPartPlacementObjectList& PlaceList);
    // Each placement of an ELECTRICAL or MECHANICAL section's name (exactly)
    // takes its thickness as Height and its outline appended to the
    // package outline, section by section.
    void AddOutlinesToPlacementList(TIdfPartPlacementObjectList& PlaceList);
    // Each placement takes from the first package outline list of its name
    // (exactly) its height and a copy of its elements and properties.
    void AddOutlinesToPlacementListExt(TIdfPartPlacementObjectList& PlaceList);
    // A PLACEMENT section named "Unknown" in aUnits, one record per
    // placement, after every placement was moved by minus the model's offset
    // (the caller's list changes). Rotations: with aAltiumRotation the
    // bottom ones as 180 - rotation, otherwise as seen from the placement's
    // side (GetIdfAngle).
    void CreatePlacementSectionFromPartPlacementList(TIdfPartPlacementObjectList& aPlaceList,
                                                     TUnitsType aUnits, bool aAltiumRotation);
    void CreatePlacementSectionFromAltiumPartPlacementList(TIdfPartPlacementObjectList& aPlaceList,
                                                           TUnitsType aUnits);
    void CreatePlacementSectionFromIdfPartPlacementList(TIdfPartPlacementObjectList& aPlaceList,
                                                        TUnitsType aUnits);
    // A HEADER section named after the board.
    void CreateHeader(const std::string& IdfBoardName, TUnitsType Units);
    // Designator | package | part number of each record of the first
    // PLACEMENT section, shown with the offer to copy them.
    void ShowPlacementSection();

    // ---- library sections from placements ----
    // Sections are named after the placement's package, on its side's layer,
    // in aUnits (the placement's lengths taken as they are).
    //
    // An ELECTRICAL (electrical placement) or MECHANICAL section of the
    // package outline, Height thick, part number the Comment.
    void CreateElecOrMechSectionFromPlacementObject(const TIdfPartPlacementObject& aObj, TUnitsType aUnits);
    // An ALTIUMBODYELEMENT section from the body at aBodyIndex (EListError
    // outside the bodies), a leading cylinder or sphere written as a circle;
    // the placement's body stays as it is. The section's index.
    int CreateLibEntryForBody(const TIdfPartPlacementObject& aObj, TUnitsType aUnits, int aBodyIndex);
    // One section per body with its height, offset, colour and cylinder
    // ("RotX|RotY|BasePlaneId") or sphere ("Sphere") data.
    void CreateLibEntriesForBodies(const TIdfPartPlacementObject& aObj, TUnitsType aUnits);
    // A STEPMODEL section with the placement's STEP lines, Height, part
    // number and STEP offsets and rotations.
    void CreateLibEntryForStepModels(const TIdfPartPlacementObject& aObj, TUnitsType aUnits);
    // For the first placement of each package (ASCII case ignored): its
    // bodies' sections, else, when it has a package outline, its ELECTRICAL
    // or MECHANICAL section.
    void CreateLibraryFileDataFromPartPlacementList(const TIdfPartPlacementObjectList& aPlaceList,
                                                    TUnitsType aUnits);

    // ---- the whole model ----
    // Copies of the other model's sections (records, properties and logs)
    // appended, and its board file's name taken: both models stay whole and
    // independent.
    void AssignFromIdfFile(const TIdfFile& Idffile);
    // Writes the board and library lines (BoardStrings, LibStrings) and reads
    // them back into a temporary model. True when that model read them with
    // neither errors nor warnings; otherwise its error and warning lines are
    // appended to this model's logs.
    bool ValidateIdfData(int aIdfVersion, int aFloatPrecision, TUnitsType aSaveUnits);

    // ---- tree-view lists and header list ----
    // Appends the model's nodes for a tree view: each line a node's text with
    // a new string list of its child texts as its object (held by the
    // caller): "BoardOutline", "CutOuts", "Holes" (when there are any),
    // "MiscOutlinesId" and "PcbFeaturesId" (always), "Components" (when there
    // are any), then one node per package outline.
    void PopulateTreeViewLists(TStringList& Lists);
    // The names of aAllMiscOutlineNames that name a section of that kind.
    static void PopulateMiscOutlineTreeViewStringListsByType(TSectionType aIdfSectionType,
                                                             const TStringList& aAllMiscOutlineNames,
                                                             TStringList& TargetList);
    // "BoardName=", "Type=", "Source=", "Date=" and "Version=" lines of the
    // board file's header; nothing without a HEADER section.
    void BoardFileHeaderToList(TStringList& List);

    // ---- upkeep: sections, logs and file names ----
    // Takes every section out of the model (they are released).
    void ClearAllSections();
    // Takes every section of that kind out, from the last to the first.
    void DeleteSectionByType(TSectionType aSectionType);
    // Empties the summary, detail, error, warning and status logs.
    void ClearAllLogs();
    // Sets the parts of the board (library) file whose argument is not empty.
    void SetBoardFileFields(const std::string& Path, const std::string& Dir, const std::string& Name,
                            const std::string& ext);
    void SetLibraryFileFields(const std::string& Path, const std::string& Dir, const std::string& Name,
                              const std::string& ext);
    // Writes the summary log anew from the header data and the counts.
    void CreateIdfSummary();
    // One new list of note texts per NOTES section that has records.
    void NotesToList(TObjectList<TStringList>& aList);
    // A STEPMODEL section's name, part number, height and position into a
    // placement object.
    void StepSectiontoPlacementObject(const TSection& Section, TIdfPartPlacementObject& PlaceObj);
    // The STEP text lines of a STEPMODEL section appended to List.
    void StepSectiontoStepList(const TSection& Section, TStringList& List);

    // ---- the model as line lists ----
    // Reads the board and library lines from the two lists (copied) as
    // LoadFiles reads files.
    bool LoadFiles(const TStringList& BrdLst, const TStringList& LibLst);
    // Appends the sample board and library lines (board name "TestIdf") to
    // the line lists; true when both then hold lines.
    bool LoadInternalStringListsWithTestData();
    // The sample board read into the model.
    bool PopulateIdfWithTestData();
    // The board (library) lines rebuilt from the sections (IDF 3.0, three
    // decimals, thou) and shown with the offer to copy them.
    void ShowBoardFile();
    void ShowLibraryFile();
    // Both line lists rebuilt from the sections (IDF 3.0, three decimals).
    void LoadLists(TUnitsType Units);

    // ---- writing IDF text: files and board file ----
    // The write parameters: IDFVersion 2 or 3 (above 2 writes IDF 3.0),
    // FloatPrecision the decimals of every number, SaveUnits the unit of the
    // written lengths (each section's lengths are converted from its own unit).
    //
    // Writes the board and library files, asking through the save dialog
    // where they go when DefaultPath names no file or PromptOnOverwrite finds
    // one of them there. False, with nothing written, when the user cancels,
    // when the save unit is not one the reader can take back (MM, THOU, TNM)
    // or when the model has no HEADER section. DefaultPath becomes the
    // written board file's path.
    bool SaveIDFfiles(int IDFVersion, TUnitsType SaveUnits, int FloatPrecision, std::string& DefaultPath,
                      const std::string& BrdExt, const std::string& LibExt, bool PromptOnOverwrite);
    // Appends the board file lines to BrdList and the library file lines to
    // LibList (the model's own line lists are overwritten on the way). False,
    // with nothing appended, on the same refusals as SaveIDFfiles.
    bool SaveIdfToLists(int IDFVersion, TUnitsType SaveUnits, int FloatPrecision, TStringList& BrdList,
                        TStringList& LibList);
    // The board file into BoardStrings in the fixed section order: header,
    // board or panel outline, holes, the other outlines and notes as they
    // stand, placement.
    void WriteBoardFileDataExt(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // The board file into BoardStrings in section-list order.
    void WriteBoardFileData(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // The header section appended to BoardStrings; LibStrings becomes a copy.
    void WriteBoardHeader(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // One outline, keep-out or region section of two or more records.
    void WriteOutlines(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // One loop-point line per record of the section.
    void AddSectionData(TSection& ThisSection, TStringList& TargetStrings, int FloatPrecision,
                        TUnitsType SourceUnits, TUnitsType SaveUnits);
    void WriteDrilledHoles(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // Also fills in a missing side (TOP), status (PLACED) and part number
    // ("Unknown") in the records.
    void WritePlacement(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // IDF 3.0 only.
    void WriteNotes(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // The IDF text of the first OTHER_OUTLINE section of that name (ASCII
    // case ignored) appended to List; BoardStrings is left as it was.
    void OtherOutlineSectionToList(const std::string& aGeometryName, TUnitsType aUnits, TStringList& List);
    // "." + the library extension paired with the board path's extension in
    // the extension map (ASCII case ignored); "" when none is.
    std::string GetLibFileExtension(const std::string& BoardPath);

    // ---- writing IDF text: library file ----
    // The library file into LibStrings in section-list order.
    void WriteLibraryFileData(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    void WriteLibraryFileDataExt(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    void WriteLibraryHeader(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);
    // One ELECTRICAL or MECHANICAL section of two or more records.
    void WriteLibElecOrMechSection(TSection& Section, int IDFVersion, int FloatPrecision,
                                   TUnitsType SaveUnits);
    void WriteAltiumBodiesSection(TSection& Section, int IDFVersion, int FloatPrecision,
                                  TUnitsType SaveUnits);
    // A STEPMODEL section's header and position lines (its STEP lines are
    // not written).
    void WriteStepModelSection(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits);

    // ---- units ----
    // "mm", "thou", "tnm", "inch", "metre", "cm"; "" for utNONE.
    static std::string UnitsToStr(TUnitsType aUnits);
    // The unit a word names, ASCII case ignored; utNONE for any other word.
    static TUnitsType StrToUnits(const std::string& aUnitStr);
    // The unit of the first HEADER section; utNONE without one.
    TUnitsType GetBoardFileUnits() const;
    std::string GetBoardFileUnitStr() const;

    // ---- properties ----
    TSearchStringList& BoardStrings() { return FBoardStrings; }
    TSearchStringList& LibStrings() { return FLibStrings; }
    TSearchStringList& SummaryLog() { return FSummaryLog; }
    TSearchStringList& VerifyLog() { return FVerifyLog; }
    TSearchStringList& ErrorLog() { return FErrorLog; }
    TSearchStringList& WarningLog() { return FWarningLog; }
    TSearchStringList& StatusLog() { return FStatusLog; }
    TFilePath& BoardFile() { return FBoardFile; }
    TFilePath& LibFile() { return FLibFile; }
    TUnitsType OutputUnits() const { return FOutputUnits; }
    void SetOutputUnits(TUnitsType u) { FOutputUnits = u; }
    int BrdFileVersion() const { return FBrdFileVersion; }
    int LibFileVersion() const { return FLibFileVersion; }
    const std::string& FileCreated() const { return FCreated; }
    const std::string& Source() const { return FSource; }
    TSaveDialog& SaveDialog() { return *FSaveDialog; }
    const std::string& IdfBoardName() const { return FIdfBoardName; }
    const std::string& IDFBoardUnits() const { return FIdfBoardUnits; }
    const std::string& IDFLibraryName() const { return FIdfLibraryName; }
    int ElecPartCount() const { return FElecPartCount; }
    int MechPartCount() const { return FMechPartCount; }
    int AltiumBodyCount() const { return FAltiumBodyCount; }
    const std::string& BrdRelease() const { return FBrdRelease; }
    const std::string& LibRelease() const { return FLibRelease; }
    const std::string& BrdCreated() const { return FBrdCreated; }
    const std::string& LibCreated() const { return FLibCreated; }
    double BoardThickness() const { return FBoardThickness; }
    void SetBoardThickness(double t) { FBoardThickness = t; }
    bool IgnoreRegionalDecPoint() const { return FIgnoreRegionalDecPoint; }
    void SetIgnoreRegionalDecPoint(bool b) { FIgnoreRegionalDecPoint = b; }
    TStringList& PackageNameVDesList() { return FPackageNameVDesList; }
    bool IsPanelFile() const { return FIsPanelFile; }
    const std::string& PartsOnPCB() const { return FPartsOnPCB; }
    const std::string& DrilledHolesInPCB() const { return FDrilledHolesInPCB; }
    TObjectList<TSection>& SectionList() { return FSectionList; }
    const std::string& IdfSeparator() const { return FIdfSeparator; }
    TStringList& DebugLog() { return FDebugLog; }
    bool DebugOn() const { return FDebugOn; }
    TOpenDialog& OpenDialog() { return *FOpenDialog; }
    const std::string& DecimalSepStr() const { return FDecimalSepStr; }
    bool ExchangePackageNameAndPartType() const { return fExchangePackageNameAndPartType; }
    TBoardOutlineObjectList& TopAssemblyElements() { return *fTopAssemblyElements; }
    TBoardOutlineObjectList& BottomAssemblyElements() { return *fBottomAssemblyElements; }
    double Xoffset() const { return FXoffset; }
    double Yoffset() const { return FYoffset; }
    TBoardOutlineObjectList& CommandList() { return *FCommandList; }

    // ---- fields ----
    int FBrdFileVersion = 3;
    int FLibFileVersion = 3;
    std::string FSource = "Trevanic IDF";
    std::string FCreated;
    std::string FBrdCreated, FLibCreated;
    std::string FFileVersion = "1.0";
    std::string FBrdRelease, FLibRelease;
    std::unique_ptr<TSaveDialog> FSaveDialog;
    TSectionType FFindSectionType = stNONE;
    int FFindSectionIndex = 0;
    std::string FIdfBoardName;
    std::string FIdfBoardUnits;
    std::string FIdfLibraryName;
    TFilePath FBoardFile, FLibFile;
    TSearchStringList FBoardStrings, FLibStrings;
    TSearchStringList FSummaryLog;
    TSearchStringList FVerifyLog;
    TSearchStringList FErrorLog;
    TSearchStringList FWarningLog;
    TSearchStringList FStatusLog;
    // Board-to-library extension pairs "brd=lib", "brd=pro", "bdf=ldf", "emn=emp", "idb=idl".
    TSearchStringList FFileExtMap;
    TObjectList<TSection> FSectionList{true};
    TUnitsType FOutputUnits = utMETRE;
    int FElecPartCount = 0, FMechPartCount = 0, FAltiumBodyCount = 0, FStepModelCount = 0;
    TDateTime FTimeStart = 0, FTimeFinish = 0;
    TDateTime FProgressTimeStart = 0, FProgressTimeFinish = 0;
    double FBoardThickness = 0;
    std::string FDecimalSepStr;
    bool FIgnoreRegionalDecPoint = false;
    int FMissingPlaceRegionNameIndex = 0;
    TStringList FPackageNameVDesList;
    bool FIsPanelFile = false;
    std::string FPartsOnPCB;
    std::string FDrilledHolesInPCB;
    std::string FIdfSeparator = " ";
    TStringList FDebugLog;
    bool FDebugOn = false;
    std::unique_ptr<TOpenDialog> FOpenDialog;
    bool fExchangePackageNameAndPartType = false;
    std::shared_ptr<TBoardOutlineObjectList> fTopAssemblyElements, fBottomAssemblyElements;
    double FXoffset = 0, FYoffset = 0;
    std::shared_ptr<TBoardOutlineObjectList> FCommandList;

  private:
    // The name a misc outline section of aType made from aList is written
    // with: a place region keeps its group (ListComment, "PlaceRegion" when
    // empty), other kinds are unnamed.
    static std::string MiscSectionName(TSectionType aType, const TBoardOutlineObjectList& aList);
    // The status log's last line ("" when it is empty).
    std::string LastStatus() const;
    // Error log: "Warning : " + aWhat + " of diameter " + d + " left out" +
    // aWhere + x + ", " + y + " {mm}", the circle's size and centre in mm.
    void LogLeftOutCircle(const std::string& aWhat, const TOutlineObject& aCircle, const std::string& aWhere);
    friend class TSection;
    friend class TIdfSectionScanner;
};
