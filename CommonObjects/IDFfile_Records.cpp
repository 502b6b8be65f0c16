// Sections and records: the IDF vocabulary, the unit factors and the parsing
// constructor that turns the record lines of one section into records.
#include <cmath>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"

// The position of each name is the enum ordinal, since IdfEnumOrdinal returns the index that the
// *FromWord functions cast. A name must therefore keep its place and its two-letter prefix.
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

// Compares a word with each name after its two-letter prefix, ignoring ASCII case: "placement"
// matches "stPLACEMENT" and gives 13. No match gives 255, beyond the index of any table in this
// file.
int IdfEnumOrdinal(std::span<const char* const> Names, const std::string& Word) {
    for (size_t i = 0; i < Names.size(); ++i) {
        const char* name = Names[i];
        // name = two-letter prefix + member word
        size_t n = std::char_traits<char>::length(name);
        // The length test comes first, so "PLACE" cannot match "stPLACE_OUTLINE" by prefix alone.
        if (n != Word.size() + 2) continue;
        bool same = true;
        for (size_t k = 0; k < Word.size() && same; ++k) {
            unsigned char a = static_cast<unsigned char>(name[k + 2]);
            unsigned char b = static_cast<unsigned char>(Word[k]);
            // Only the ASCII letters a to z are folded; every other byte is compared as it is.
            if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 32);
            if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 32);
            same = a == b;
        }
        if (same) return static_cast<int>(i);
    }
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

double IdfUnitFactor(const std::string& UnitsWord, TUnitsType OutputUnits, TUnitsType& FileUnits) {
    // The first switch gives metres per file unit. Only MM, THOU and TNM are known here; any other
    // word, inch included, gives factor 1 and sets FileUnits to utNONE.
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
    // Rescales to the output unit: a THOU file read into MM gives 2.54e-5 * 1000, which is 0.0254.
    // utMETRE and the rest keep metres.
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
    // Blank means any byte from 1 to 32, so tabs separate too; a NUL byte is not blank.
    auto isBlank = [](char c) { return c != 0 && static_cast<unsigned char>(c) <= ' '; };
    size_t p = 0;
    while (p < n && isBlank(Line[p]))
        ++p;
    // Examples: `a, "b ""c""" d` gives a, b "c" and d; "a,,b" gives a, an empty field and b; ",a"
    // gives an empty field and a.
    while (p < n) {
        std::string item;
        if (Line[p] == '"') {
            ++p;
            while (p < n) {
                const size_t q = Line.find('"', p);
                // An unclosed quote takes the rest of the line as the item.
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
            while (p < n && !isBlank(Line[p]) && Line[p] != ',')
                ++p;
            item.assign(Line, s, p - s);
        }
        Fields.push_back(std::move(item));
        while (p < n && isBlank(Line[p]))
            ++p;
        if (p < n && Line[p] == ',') {
            // A comma ending the line adds an empty last field, so "a," gives two fields.
            if (p + 1 == n) Fields.emplace_back();
            do
                ++p;
            while (p < n && isBlank(Line[p]));
        }
    }
}

// Joins fields with commas, the reverse of SplitIdfFields. A field with a space, comma or quote is
// quoted and its quotes are doubled; an empty field is written as nothing.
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

// ---- TSection ----

namespace {

// The field at index; EListError as the class library's list gives it.
const std::string& FieldAt(const std::vector<std::string>& Fields, int index) {
    if (index < 0 || index >= static_cast<int>(Fields.size())) throw EListError(index);
    return Fields[static_cast<size_t>(index)];
}

double LocalFloat(const std::string& Text) {
    return StrToFloat(LocaliseDecimalSeparator(Text));
}

// At most MaxBytes bytes, never ending inside a UTF-8 sequence.
std::string CutText(const std::string& Text, size_t MaxBytes) {
    // If the byte at the cut point is a UTF-8 continuation byte, the cut moves back to the lead
    // byte. "abé" cut at 3 bytes backs off the second byte of é and returns "ab".
    if (Text.size() <= MaxBytes) return Text;
    size_t n = MaxBytes;
    while (n > 0 && (static_cast<unsigned char>(Text[n]) & 0xC0) == 0x80)
        --n;
    return Text.substr(0, n);
}

// The section types whose records are outline points in loops; stSTEPMODEL and the rest are parsed
// otherwise.
bool IsOutlineKind(TSectionType t) {
    switch (t) {
    case stBOARD_OUTLINE:
    case stPANEL_OUTLINE:
    case stOTHER_OUTLINE:
    case stROUTE_OUTLINE:
    case stPLACE_OUTLINE:
    case stROUTE_KEEPOUT:
    case stVIA_KEEPOUT:
    case stPLACE_KEEPOUT:
    case stPLACE_REGION:
    case stELECTRICAL:
    case stMECHANICAL:
    case stALTIUMBODYELEMENT:
        return true;
    default:
        return false;
    }
}

} // namespace

TSection::TSection() = default;
TSection::~TSection() = default;

// A section with fixed defaults and empty logs; it has no records and no unit factor from a file.
std::shared_ptr<TSection> TSection::CreateNew() {
    auto s = std::make_shared<TSection>();
    s->FType = stNONE;
    s->FOwner = otECAD;
    s->FName = "UndefinedName";
    s->FPartNumber = "UndefinedPart";
    s->FUnits = utMM;
    s->FThickness = 1.0;
    s->FLayerType = ltTOP;
    s->FLog = std::make_unique<TSearchStringList>();
    s->FProperties = std::make_unique<TSearchStringList>();
    return s;
}

// Returns a raw pointer; the section keeps ownership.
PDataRec TSection::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return FItems[static_cast<size_t>(index)].get();
}

int TSection::Add(std::unique_ptr<TDataRec> Rec) {
    FItems.push_back(std::move(Rec));
    return Count() - 1;
}

// An index equal to Count appends.
void TSection::Insert(int index, std::unique_ptr<TDataRec> Rec) {
    if (index < 0 || index > Count()) throw EListError(index);
    FItems.insert(FItems.begin() + index, std::move(Rec));
}

void TSection::Delete(int index) {
    if (index < 0 || index >= Count()) throw EListError(index);
    FItems.erase(FItems.begin() + index);
}

// DataStart and DataEnd are inclusive line indices into DataStrings. Values are converted from the
// file's units to the model's output units as they are read.
TSection::TSection(TIdfFile* IDFParent, TSectionType SectionType, TOwnerType Owner, TLayerType LayerType,
                   const std::string& Name, const std::string& PartNumber, const std::string& Units,
                   const std::string& aThickness, TSearchStringList& DataStrings, int DataStart,
                   int DataEnd) {
    TIdfFile& idf = *IDFParent;
    FType = SectionType;
    FOwner = Owner;
    FLayerType = LayerType;
    FName = ReplaceInvalidFileNameChars(Name);
    FPartNumber = PartNumber;
    FLog = std::make_unique<TSearchStringList>();
    FProperties = std::make_unique<TSearchStringList>();

    // Also sets FUnits to the file's unit, or utNONE. WriteSectionLog reads that before it is
    // replaced by the output unit.
    FUnitFactor = IdfUnitFactor(Units, idf.FOutputUnits, FUnits);

    std::string thickness = LocaliseDecimalSeparator(aThickness);
    // An empty thickness keeps the member's default; a given one is scaled like coordinates.
    if (!thickness.empty()) FThickness = StrToFloat(thickness) * FUnitFactor;

    if (IsOutlineKind(FType)) {
        if (DataEnd <= DataStart) {
            // Fewer than two record lines: no outline, and the section keeps
            // the file's unit.
            idf.FWarningLog.Add(idf.LastStatus() + " No outline data");
            // The log is not written in this case.
            return;
        }
        ParseOutline(idf, DataStrings, DataStart, DataEnd);
    } else if (FType == stDRILLED_HOLES) {
        ParseDrilledHoles(idf, DataStrings, DataStart, DataEnd);
    } else if (FType == stNOTES) {
        ParseNotes(idf, DataStrings, DataStart, DataEnd);
    } else if (FType == stPLACEMENT) {
        ParsePlacement(idf, DataStrings, DataStart, DataEnd);
    } else if (FType == stSTEPMODEL) {
        ParseStepLines(idf, DataStrings, DataStart, DataEnd);
    }

    WriteSectionLog(Name, idf.FOutputUnits);
    FUnits = idf.FOutputUnits;
}

void TSection::ParseOutline(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd) {
    const std::string kind = SectionTypeName(FType);

    // A zero thickness on board, panel, other, electrical and mechanical outlines only adds a
    // warning. Place outlines keep exactly 0, and place keepouts and regions get 1e-5 output
    // units.
    if (SameValue(FThickness, 0, 1e-7)) {
        switch (FType) {
        case stBOARD_OUTLINE:
        case stPANEL_OUTLINE:
        case stOTHER_OUTLINE:
        case stELECTRICAL:
        case stMECHANICAL:
            Idf.FWarningLog.Add(Idf.LastStatus() + " thickness is zero");
            break;
        case stPLACE_OUTLINE:
            Idf.FVerifyLog.Add(Idf.LastStatus() + " thickness is zero, no height restriction");
            FThickness = 0;
            break;
        case stPLACE_KEEPOUT:
        case stPLACE_REGION:
            Idf.FVerifyLog.Add(Idf.LastStatus() + " thickness is zero, applies to all Parts");
            FThickness = 1e-5;
            break;
        default:
            break;
        }
    }

    std::vector<std::string> fields, previous;
    for (int i = DataStart; i <= DataEnd; ++i) {
        Idf.FStatusLog.Add(kind + ">" + " Line:" + IntToStr(i + 1));
        SplitIdfFields(DataStrings[i], fields);

        // PROP lines go, re-joined, to the properties and make no record; a line with another
        // field count is logged and skipped.
        if (!fields.empty() && UpperCase(fields[0]) == "PROP") {
            FProperties->Add(IdfFieldsCommaText(fields));
            continue;
        }
        if (fields.size() != 4) {
            std::string msg = Idf.LastStatus() + " incorrect number of fields (should be 4)" + " | " +
                              IdfFieldsCommaText(fields);
            if (FType == stOTHER_OUTLINE) msg += " | " + FName;
            Idf.FErrorLog.Add(msg);
            continue;
        }

        auto rec = std::make_unique<TDataRec>();
        rec->Side = ltTOP;
        rec->Loop = StrToInt(fields[0]);
        rec->X = LocalFloat(fields[1]) * FUnitFactor;
        rec->Y = LocalFloat(fields[2]) * FUnitFactor;
        const double angle = LocalFloat(fields[3]);

        // An angle of 0 is a point of a line. The first line of the section only starts the
        // outline, so a closed square of five points counts four lines.
        if (angle == 0) {
            rec->RecType = rtLINE;
            if (i != DataStart) ++FNumLines;
            Add(std::move(rec));
        } else if (angle == 360 || angle == -360) {
            // The circle's centre is the point of the record before it; a
            // full turn either way round is a circle.
            PDataRec centre = Items(Count() - 1);
            rec->RecType = rtCIRCLE;
            rec->Radius = DistanceBetweenPoints(centre->X, centre->Y, rec->X, rec->Y);
            ++FNumCircles;
            Add(std::move(rec));
        } else {
            // The sign of the angle gives the direction. The arc's start point is read again from
            // the text line just before, and any std::exception while finding the centre, a
            // non-finite centre included, drops the arc and logs that line.
            rec->RecType = rtARC;
            rec->Direction = angle < 0 ? -1 : 1;
            try {
                SplitIdfFields(DataStrings[i - 1], previous);
                TRealPoint start, end, centre;
                start.X = LocalFloat(FieldAt(previous, 1)) * FUnitFactor;
                start.Y = LocalFloat(FieldAt(previous, 2)) * FUnitFactor;
                end.X = rec->X;
                end.Y = rec->Y;
                ArcCentreFromEndPoints(centre, start, end, DegreesToRadians(angle));
                if (!std::isfinite(centre.X) || !std::isfinite(centre.Y)) throw EInvalidOp();
                rec->Xorig = centre.X;
                rec->Yorig = centre.Y;
                ++FNumArcs;
                Add(std::move(rec));
            } catch (const std::exception&) {
                std::vector<std::string> prevFields;
                // The check keeps the error message itself from indexing outside DataStrings.
                if (i - 1 >= 0 && i - 1 < DataStrings.Count()) SplitIdfFields(DataStrings[i - 1], prevFields);
                Idf.FErrorLog.Add(Idf.LastStatus() + " invalid arc definition" + " | " +
                                  IdfFieldsCommaText(prevFields));
            }
        }
    }

    if (Count() == 0) {
        Idf.FErrorLog.Add(Idf.LastStatus() + " No items added to section : " + FName);
        return;
    }
    const int first = FItems.front()->Loop;
    // Loops are renumbered to start at 0: loops 1, 1, 2 become 0, 0, 1, and FNumLoops is then 2,
    // read from the last record.
    if (first != 0)
        for (auto& r : FItems)
            r->Loop -= first;
    FNumLoops = FItems.back()->Loop + 1;
}

void TSection::ParseDrilledHoles(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart,
                                 int DataEnd) {
    const std::string kind = SectionTypeName(FType);
    // A version 2 file has 5 fields per hole; any other version has 7, adding hole type and owner.
    const bool idf3 = Idf.FBrdFileVersion != 2;
    const size_t wanted = idf3 ? 7 : 5;
    std::vector<std::string> fields;
    for (int i = DataStart; i <= DataEnd; ++i) {
        Idf.FStatusLog.Add(kind + ">" + " Line:" + IntToStr(i + 1));
        SplitIdfFields(DataStrings[i], fields);
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtDRILLED_HOLE;
        rec->Loop = 0;
        rec->AssocPart = apBOARD;
        rec->HoleType = htPIN;
        rec->HoleOwner = otUNOWNED;
        // The record built above is discarded when the count is wrong.
        if (fields.size() != wanted) {
            Idf.FErrorLog.Add(Idf.LastStatus() + " incorrect number of fields" + " | " +
                              IdfFieldsCommaText(fields));
            continue;
        }
        ++FNumDrilledHoles;
        // The file gives the diameter, so a 0.8 mm hole is stored with radius 0.4.
        rec->Radius = LocalFloat(fields[0]) * FUnitFactor / 2;
        rec->X = LocalFloat(fields[1]) * FUnitFactor;
        rec->Y = LocalFloat(fields[2]) * FUnitFactor;
        rec->PlatingStyle = PlatingStyleFromWord(fields[3]);
        rec->AssocPart = AssocPartFromWord(fields[4]);
        // A word that names no associated part is taken as a component designator.
        if (rec->AssocPart == IdfInvalid<TAssocPart>()) {
            rec->AssocPart = apDESIGNATOR;
            rec->Designator = fields[4];
        }
        if (idf3) {
            rec->HoleType = HoleTypeFromWord(fields[5]);
            if (rec->HoleType == IdfInvalid<THoleType>()) {
                rec->HoleType = htOTHER;
                // Unknown hole-type words become htOTHER, and the word is kept in at most 12 bytes
                // without splitting a UTF-8 sequence.
                rec->UserHoleType = CutText(fields[5], 12);
            }
            rec->HoleOwner = OwnerTypeFromWord(fields[6]);
        }
        Add(std::move(rec));
    }
    FNumLoops = FNumDrilledHoles;
}

void TSection::ParseNotes(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd) {
    const std::string kind = SectionTypeName(FType);
    std::vector<std::string> fields;
    for (int i = DataStart; i <= DataEnd; ++i) {
        Idf.FStatusLog.Add(kind + ">" + " Line:" + IntToStr(i + 1));
        SplitIdfFields(DataStrings[i], fields);
        // Fields are X, Y, text height, text length and the note text, which is stored in
        // Designator.
        if (fields.size() != 5) {
            Idf.FErrorLog.Add(Idf.LastStatus() + " incorrect number of fields");
            continue;
        }
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtNOTE;
        ++FNumNotes;
        rec->X = LocalFloat(fields[0]) * FUnitFactor;
        rec->Y = LocalFloat(fields[1]) * FUnitFactor;
        rec->TextHeight = LocalFloat(fields[2]) * FUnitFactor;
        rec->TextLength = LocalFloat(fields[3]) * FUnitFactor;
        rec->Designator = fields[4];
        Add(std::move(rec));
    }
}

void TSection::ParsePlacement(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart,
                              int DataEnd) {
    const std::string kind = SectionTypeName(FType);
    const bool idf3 = Idf.FBrdFileVersion != 2;
    const size_t wantedB = idf3 ? 6 : 5;
    std::vector<std::string> a, b;
    // Pairs of lines; an odd last line of three or more is ignored, a single
    // line is paired with the section's end line.
    const int lastPair = (DataEnd - DataStart - 1) / 2;
    for (int k = 0; k <= lastPair; ++k) {
        const int lineA = DataStart + 2 * k;
        Idf.FStatusLog.Add(kind + ">" + " Line:" + IntToStr(lineA + 1));
        SplitIdfFields(DataStrings[lineA], a);
        SplitIdfFields(DataStrings[lineA + 1], b);
        const bool badA = a.size() != 3;
        const bool badB = b.size() != wantedB;
        // A bad second line decides the message when both lines are bad; both lines are logged
        // either way.
        if (badA || badB) {
            Idf.FErrorLog.Add(
                badB ? "Part Ommitted from Placement Section - incorrect number of fields in second line:"
                     : "Part Ommitted from Placement Section - incorrect number of fields in first line:");
            Idf.FErrorLog.Add("Line 1: " + IdfFieldsCommaText(a));
            Idf.FErrorLog.Add("Line 2: " + IdfFieldsCommaText(b));
            continue;
        }
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtPLACEMENT;
        rec->Tag = false;
        ++FNumPlaceMents;
        // The package name has invalid file-name characters replaced and is cut to 255 bytes, as
        // the writer cuts it.
        rec->PackageName = CutText(ReplaceInvalidFileNameChars(a[0]), 255);
        rec->PartNo = CutText(a[1], 255);
        rec->RefDesignator = AssocPartFromWord(a[2]);
        // A recognised word such as NOREFDES keeps its enum and has its name without prefix stored
        // as the designator, so the two fields agree.
        if (rec->RefDesignator == IdfInvalid<TAssocPart>()) {
            rec->RefDesignator = apDESIGNATOR;
            rec->Designator = a[2];
        } else {
            rec->Designator = AssocPartName(rec->RefDesignator);
        }
        rec->X = LocalFloat(b[0]) * FUnitFactor;
        rec->Y = LocalFloat(b[1]) * FUnitFactor;
        // Version 3 adds a scaled offset field at index 2, which moves rotation, side and status
        // one place on. The rotation is never scaled by the unit factor.
        if (idf3) {
            rec->Offset = LocalFloat(b[2]) * FUnitFactor;
            rec->Rotation = LocalFloat(b[3]);
            rec->Side = LayerTypeFromWord(b[4]);
            rec->Status = OwnerTypeFromWord(b[5]);
        } else {
            rec->Offset = 0;
            rec->Rotation = LocalFloat(b[2]);
            rec->Side = LayerTypeFromWord(b[3]);
            rec->Status = OwnerTypeFromWord(b[4]);
        }
        Add(std::move(rec));
    }
}

void TSection::ParseStepLines(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart,
                              int DataEnd) {
    const std::string kind = SectionTypeName(FType);
    for (int i = DataStart; i <= DataEnd; ++i) {
        Idf.FStatusLog.Add(kind + ">" + " Line:" + IntToStr(i + 1));
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtSTEPLINE;
        // Each STEP line is kept verbatim in Designator, with no field splitting.
        rec->Designator = DataStrings[i];
        Add(std::move(rec));
    }
}

void TSection::WriteSectionLog(const std::string& Name, TUnitsType OutputUnits) {
    TSearchStringList& log = *FLog;
    const bool part = FType == stELECTRICAL || FType == stMECHANICAL;
    // Electrical and mechanical sections are headed "PART". Types with no case below, such as
    // HEADER and STEPMODEL, log only this heading.
    log.Add(part ? std::string("PART") : SectionTypeName(FType));

    const std::string owner = OwnerTypeName(FOwner);
    const std::string layer = LayerTypeName(FLayerType);
    // Height is the thickness with three decimals followed by the lowercased output unit name; a
    // thickness of 1.6 starts as "1.600".
    const std::string thickness = FormatFloat("0.000", FThickness);
    const std::string height = thickness + LowerCase(UnitsTypeName(OutputUnits));
    const std::string lines = IntToStr(FNumLines), arcs = IntToStr(FNumArcs), circles = IntToStr(FNumCircles);

    switch (FType) {
    case stBOARD_OUTLINE:
    case stPANEL_OUTLINE:
        log.AddTabbed({"Name:        ", Name});
        log.AddTabbed({"Owner:       ", owner});
        log.AddTabbed({"Thickness:", thickness});
        log.AddTabbed({"Lines:       ", lines});
        log.AddTabbed({"Arcs:        ", arcs});
        log.AddTabbed({"Circles:     ", circles});
        break;
    case stOTHER_OUTLINE:
        log.AddTabbed({"Name:   ", Name});
        log.AddTabbed({"Owner:  ", owner});
        log.AddTabbed({"Side:   ", layer});
        log.AddTabbed({"Lines:  ", lines});
        log.AddTabbed({"Arcs:   ", arcs});
        log.AddTabbed({"Circles:", circles});
        break;
    case stROUTE_OUTLINE:
    case stROUTE_KEEPOUT:
        log.AddTabbed({"Owner:  ", owner});
        log.AddTabbed({"Layer:  ", layer});
        log.AddTabbed({"Lines:  ", lines});
        log.AddTabbed({"Arcs:   ", arcs});
        log.AddTabbed({"Circles:", circles});
        break;
    case stPLACE_OUTLINE:
    case stPLACE_KEEPOUT:
        log.AddTabbed({"Owner:  ", owner});
        log.AddTabbed({"Side:   ", layer});
        log.AddTabbed({"Height: ", height});
        log.AddTabbed({"Lines:  ", lines});
        log.AddTabbed({"Arcs:   ", arcs});
        log.AddTabbed({"Circles:", circles});
        break;
    case stVIA_KEEPOUT:
        log.AddTabbed({"Owner:  ", owner});
        log.AddTabbed({"Lines:  ", lines});
        log.AddTabbed({"Arcs:   ", arcs});
        log.AddTabbed({"Circles:", circles});
        break;
    case stPLACE_REGION:
        log.AddTabbed({"Owner:  ", owner});
        log.AddTabbed({"Side:   ", layer});
        log.AddTabbed({"Group:  ", Name});
        log.AddTabbed({"Lines:  ", lines});
        log.AddTabbed({"Arcs:   ", arcs});
        log.AddTabbed({"Circles:", circles});
        break;
    case stDRILLED_HOLES:
        log.AddTabbed({"Drilled holes:   ", IntToStr(FNumDrilledHoles)});
        break;
    case stNOTES:
        log.AddTabbed({"Notes:     ", IntToStr(FNumNotes)});
        break;
    case stPLACEMENT:
        log.AddTabbed({"Parts:     ", IntToStr(FNumPlaceMents)});
        break;
    case stELECTRICAL:
    case stMECHANICAL:
        log.AddTabbed({"Name:    ", FName});
        log.AddTabbed({"Part Num:", FPartNumber});
        log.AddTabbed({"Input:   ", UnitsTypeName(FUnits)});
        log.AddTabbed({"Height   ", height});
        log.AddTabbed({"Lines:   ", lines});
        log.AddTabbed({"Arcs     ", arcs});
        log.AddTabbed({"Circles: ", circles});
        log.AddTabbed({"Loops:   ", IntToStr(FNumLoops)});
        log.AddTabbed({"Type:    ", SectionTypeName(FType)});
        // Only electrical and mechanical sections copy their PROP lines into the log.
        for (const std::string& p : *FProperties)
            log.Add(p);
        break;
    default:
        break;
    }
}
