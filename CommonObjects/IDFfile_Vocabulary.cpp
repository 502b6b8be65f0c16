// The IDF vocabulary: member names and words, unit factors, field splitting.
#include "CommonObjects/IDFfile_Vocabulary.h"

#include "platform/Exceptions.h"
#include "utils/IdfStrUtils.h"

// Each array lists names in enum order, so the index of a name is the member's ordinal; every name
// carries the two-letter prefix that IdfEnumOrdinal skips.
const char* const TSectionTypeNames[18] = {"stNONE",
                                           "stHEADER",
                                           "stBOARD_OUTLINE",
                                           "stPANEL_OUTLINE",
                                           "stOTHER_OUTLINE",
                                           "stROUTE_OUTLINE",
                                           "stPLACE_OUTLINE",
                                           "stROUTE_KEEPOUT",
                                           "stVIA_KEEPOUT",
                                           "stPLACE_KEEPOUT",
                                           "stPLACE_REGION",
                                           "stDRILLED_HOLES",
                                           "stNOTES",
                                           "stPLACEMENT",
                                           "stELECTRICAL",
                                           "stMECHANICAL",
                                           "stALTIUMBODYELEMENT",
                                           "stSTEPMODEL"};
const char* const TRecordTypeNames[8] = {"rtNONE",         "rtLINE",      "rtARC",  "rtCIRCLE",
                                         "rtDRILLED_HOLE", "rtPLACEMENT", "rtNOTE", "rtSTEPLINE"};
const char* const TOwnerTypeNames[6] = {"otNONE", "otMCAD", "otECAD", "otUNOWNED", "otPLACED", "otUNPLACED"};
const char* const TLayerTypeNames[6] = {"ltNONE", "ltTOP", "ltBOTTOM", "ltBOTH", "ltINNER", "ltALL"};
const char* const TPlatingStyleNames[3] = {"psNONE", "psPTH", "psNPTH"};
const char* const THoleTypeNames[6] = {"htNONE", "htPIN", "htVIA", "htMTG", "htTOOL", "htOTHER"};
const char* const TAssocPartNames[5] = {"apNONE", "apBOARD", "apNOREFDES", "apPANEL", "apDESIGNATOR"};
const char* const TUpdatePlacementActionNames[4] = {"upNONE", "upMOVE", "upDELETE", "upPLACE"};
const char* const TFileTypeNames[4] = {"ftNONE", "ftBOARD_FILE", "ftPANEL_FILE", "ftLIBRARY_FILE"};

// Matches Word against each name minus its two-letter prefix, ignoring ASCII case; the first match
// wins. "board_outline" matches "stBOARD_OUTLINE" and gives 2.
int IdfEnumOrdinal(std::span<const char* const> Names, const std::string& Word) {
    for (size_t i = 0; i < Names.size(); ++i) {
        const char* name = Names[i];
        // name = two-letter prefix + member word
        size_t n = std::char_traits<char>::length(name);
        // The length check comes first, so an empty Word matches nothing: no name is only two
        // characters long.
        if (n != Word.size() + 2) continue;
        bool same = true;
        for (size_t k = 0; k < Word.size() && same; ++k) {
            unsigned char a = static_cast<unsigned char>(name[k + 2]);
            unsigned char b = static_cast<unsigned char>(Word[k]);
            if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 32);
            if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 32);
            same = a == b;
        }
        if (same) return static_cast<int>(i);
    }
    // No match gives 255, which the FromWord functions below cast straight into their enum type.
    return 255;
}

TSectionType SectionTypeFromWord(const std::string& Word) {
    return static_cast<TSectionType>(IdfEnumOrdinal(TSectionTypeNames, Word));
}
TOwnerType OwnerTypeFromWord(const std::string& Word) {
    return static_cast<TOwnerType>(IdfEnumOrdinal(TOwnerTypeNames, Word));
}
TLayerType LayerTypeFromWord(const std::string& Word) {
    return static_cast<TLayerType>(IdfEnumOrdinal(TLayerTypeNames, Word));
}
TPlatingStyle PlatingStyleFromWord(const std::string& Word) {
    return static_cast<TPlatingStyle>(IdfEnumOrdinal(TPlatingStyleNames, Word));
}
THoleType HoleTypeFromWord(const std::string& Word) {
    return static_cast<THoleType>(IdfEnumOrdinal(THoleTypeNames, Word));
}
TAssocPart AssocPartFromWord(const std::string& Word) {
    return static_cast<TAssocPart>(IdfEnumOrdinal(TAssocPartNames, Word));
}
TFileType FileTypeFromWord(const std::string& Word) {
    return static_cast<TFileType>(IdfEnumOrdinal(TFileTypeNames, Word));
}
TUnitsType UnitsTypeFromWord(const std::string& Word) {
    return static_cast<TUnitsType>(IdfEnumOrdinal(TUnitsTypeNames, Word));
}

std::string SectionTypeName(TSectionType Value) {
    return EnumNameWithoutPrefix(TSectionTypeNames, Value);
}
std::string RecordTypeName(TRecordType Value) {
    return EnumNameWithoutPrefix(TRecordTypeNames, Value);
}
std::string OwnerTypeName(TOwnerType Value) {
    return EnumNameWithoutPrefix(TOwnerTypeNames, Value);
}
std::string LayerTypeName(TLayerType Value) {
    return EnumNameWithoutPrefix(TLayerTypeNames, Value);
}
std::string PlatingStyleName(TPlatingStyle Value) {
    return EnumNameWithoutPrefix(TPlatingStyleNames, Value);
}
std::string HoleTypeName(THoleType Value) {
    return EnumNameWithoutPrefix(THoleTypeNames, Value);
}
std::string AssocPartName(TAssocPart Value) {
    return EnumNameWithoutPrefix(TAssocPartNames, Value);
}
std::string FileTypeName(TFileType Value) {
    return EnumNameWithoutPrefix(TFileTypeNames, Value);
}

// FileUnits is set from the word, but only utMM, utTHOU and utTNM get a factor; any other unit,
// inches and centimetres included, is treated as metres with factor 1 and FileUnits reset to
// utNONE. For example, utTHOU into utMM gives 0.0254 / 1000 * 1000, about 0.0254.
double IdfUnitFactor(const std::string& UnitsWord, TUnitsType OutputUnits, TUnitsType& FileUnits) {
    FileUnits = UnitsTypeFromWord(UnitsWord);
    double factor;
    switch (FileUnits) {
    case utMM:
        factor = 0.001;
        break;
    case utTHOU:
        factor = 0.0254 / 1000; // 2.5399999999999997e-05
        break;
    case utTNM:
        factor = 1e-9;
        break;
    default:
        factor = 1.0;
        FileUnits = utNONE;
        break;
    }
    // The multiplication comes before the division so that the results are
    // always the same doubles.
    switch (OutputUnits) {
    case utMM:
        factor = factor * 1000;
        break;
    case utTHOU:
        factor = factor * 1000000;
        factor = factor / 25.4;
        break;
    case utINCH:
        factor = factor * 1000;
        factor = factor / 25.4;
        break;
    case utCM:
        factor = factor * 100;
        break;
    default:
        break;
    }
    return factor;
}

void SplitIdfFields(const std::string& Line, std::vector<std::string>& Fields) {
    // The comma-text rule of the class library: outside quotes blanks and
    // commas separate items; a quoted item runs to its closing quote (a
    // doubled quote stands for one quote).
    Fields.clear();
    const size_t n = Line.size();
    // Every control character and the space count as blanks, but NUL does not.
    auto isBlank = [](char c) { return c != 0 && static_cast<unsigned char>(c) <= ' '; };
    size_t p = 0;
    while (p < n && isBlank(Line[p]))
        ++p;
    while (p < n) {
        std::string item;
        if (Line[p] == '"') {
            ++p;
            while (p < n) {
                const size_t q = Line.find('"', p);
                // A quote with no closing quote takes the rest of the line as its item.
                if (q == std::string::npos) {
                    item.append(Line, p, n - p);
                    p = n;
                    break;
                }
                item.append(Line, p, q - p);
                p = q + 1;
                if (p < n && Line[p] == '"') {
                    item += '"'; // a doubled quote stands for one
                    ++p;
                    continue;
                }
                break;
            }
        } else {
            size_t s = p;
            // An unquoted item ends at a blank or comma; a quote inside it is kept as a plain
            // character.
            while (p < n && !isBlank(Line[p]) && Line[p] != ',')
                ++p;
            item.assign(Line, s, p - s);
        }
        Fields.push_back(std::move(item));
        // Example: a, "b c",,d gives "a", "b c", "" and "d"; the empty third item comes from the
        // two commas in a row.
        while (p < n && isBlank(Line[p]))
            ++p;
        if (p < n && Line[p] == ',') {
            // A comma at the very end adds a final empty field, so "a," gives "a" and "".
            if (p + 1 == n) Fields.emplace_back();
            do
                ++p;
            while (p < n && isBlank(Line[p]));
        }
    }
}

// Fields holding a blank, comma or quote are quoted with inner quotes doubled, so b"c is written
// as "b""c"; an empty field is written as nothing.
std::string IdfFieldsCommaText(const std::vector<std::string>& Fields) {
    std::string out;
    for (size_t i = 0; i < Fields.size(); ++i) {
        if (i) out += ',';
        const std::string& f = Fields[i];
        bool quote = f.find_first_of(" ,\"") != std::string::npos;
        if (!quote) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

const std::string& IdfFieldAt(const std::vector<std::string>& Fields, int index) {
    // Out-of-range indices throw EListError carrying the index rather than reading past the
    // vector.
    if (index < 0 || index >= static_cast<int>(Fields.size())) throw EListError(index);
    return Fields[static_cast<size_t>(index)];
}
