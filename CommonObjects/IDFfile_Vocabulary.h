#pragma once
// The IDF vocabulary: the enumerations of the format with their member names
// and the words of a file that name them, the unit factors, and the splitting
// of a cleaned line into fields. Shared by the reader and the writer.
//
// Enumerations are stored in one byte; a file word that names no member
// gives the invalid value 255 (IdfInvalid<T>()), which matches no member.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "utils/MathUtils.h"

enum TSectionType : uint8_t {
    stNONE,
    stHEADER,
    stBOARD_OUTLINE,
    stPANEL_OUTLINE,
    stOTHER_OUTLINE,
    stROUTE_OUTLINE,
    stPLACE_OUTLINE,
    stROUTE_KEEPOUT,
    stVIA_KEEPOUT,
    stPLACE_KEEPOUT,
    stPLACE_REGION,
    stDRILLED_HOLES,
    stNOTES,
    stPLACEMENT,
    stELECTRICAL,
    stMECHANICAL,
    stALTIUMBODYELEMENT,
    stSTEPMODEL
};
enum TRecordType : uint8_t {
    rtNONE,
    rtLINE,
    rtARC,
    rtCIRCLE,
    rtDRILLED_HOLE,
    rtPLACEMENT,
    rtNOTE,
    rtSTEPLINE
};
// IDF owners and placement statuses.
enum TOwnerType : uint8_t { otNONE, otMCAD, otECAD, otUNOWNED, otPLACED, otUNPLACED };
// IDF layers and board sides.
enum TLayerType : uint8_t { ltNONE, ltTOP, ltBOTTOM, ltBOTH, ltINNER, ltALL };
enum TPlatingStyle : uint8_t { psNONE, psPTH, psNPTH };
enum THoleType : uint8_t { htNONE, htPIN, htVIA, htMTG, htTOOL, htOTHER };
enum TAssocPart : uint8_t { apNONE, apBOARD, apNOREFDES, apPANEL, apDESIGNATOR };
enum TUpdatePlacementAction : uint8_t { upNONE, upMOVE, upDELETE, upPLACE };
enum TFileType : uint8_t { ftNONE, ftBOARD_FILE, ftPANEL_FILE, ftLIBRARY_FILE };

// Member names in declaration order, with their two-letter prefix.
extern const char* const TSectionTypeNames[18];
extern const char* const TRecordTypeNames[8];
extern const char* const TOwnerTypeNames[6];
extern const char* const TLayerTypeNames[6];
extern const char* const TPlatingStyleNames[3];
extern const char* const THoleTypeNames[6];
extern const char* const TAssocPartNames[5];
extern const char* const TUpdatePlacementActionNames[4];
extern const char* const TFileTypeNames[4];

// The value a file word that names no member is given.
template <class E> constexpr E IdfInvalid() {
    return static_cast<E>(255);
}

// The member named prefix + Word (the prefix is the first two characters of
// the names), ignoring ASCII case; IdfInvalid<E>() when none matches.
int IdfEnumOrdinal(std::span<const char* const> Names, const std::string& Word);

// Typed forms for every IDF enumeration (and the units).
TSectionType SectionTypeFromWord(const std::string& Word);
TOwnerType OwnerTypeFromWord(const std::string& Word);
TLayerType LayerTypeFromWord(const std::string& Word);
TPlatingStyle PlatingStyleFromWord(const std::string& Word);
THoleType HoleTypeFromWord(const std::string& Word);
TAssocPart AssocPartFromWord(const std::string& Word);
TFileType FileTypeFromWord(const std::string& Word);
TUnitsType UnitsTypeFromWord(const std::string& Word);

// Member names without their prefix ("BOARD_OUTLINE", "TOP"); "" for an
// invalid value.
std::string SectionTypeName(TSectionType Value);
std::string RecordTypeName(TRecordType Value);
std::string OwnerTypeName(TOwnerType Value);
std::string LayerTypeName(TLayerType Value);
std::string PlatingStyleName(TPlatingStyle Value);
std::string HoleTypeName(THoleType Value);
std::string AssocPartName(TAssocPart Value);
std::string FileTypeName(TFileType Value);

// The factor that converts a length written in the file unit named by
// UnitsWord into OutputUnits. FileUnits receives the unit the word names,
// utNONE for every word other than MM, THOU and TNM (those read with 1.0).
double IdfUnitFactor(const std::string& UnitsWord, TUnitsType OutputUnits, TUnitsType& FileUnits);

// The fields of one cleaned IDF line ("a","b c","d" gives a | b c | d).
void SplitIdfFields(const std::string& Line, std::vector<std::string>& Fields);
// The field at index; EListError ("List index out of bounds (%d)") when the
// line has no such field.
const std::string& IdfFieldAt(const std::vector<std::string>& Fields, int index);
// Fields joined by commas; a field holding a blank, a comma or a double
// quote is enclosed in double quotes (inner quotes doubled).
std::string IdfFieldsCommaText(const std::vector<std::string>& Fields);
