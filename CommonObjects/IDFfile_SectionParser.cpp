// The section parser: TSection's parsing constructor, which turns the record
// lines of one section into records in the model's output unit, and the
// section's own log.
#include <cmath>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"

namespace {

// The text is first put into the current decimal separator, so StrToFloat reads "1.5" and "1,5"
// alike whatever the separator is.
double LocalFloat(const std::string& Text) {
    return StrToFloat(LocaliseDecimalSeparator(Text));
}

// At most MaxBytes bytes, never ending inside a UTF-8 sequence.
std::string CutText(const std::string& Text, size_t MaxBytes) {
    // Example: "abcdefghijké" is 13 bytes, with é at bytes 11 and 12. With MaxBytes 12, Text[12]
    // is a continuation byte, so n steps back to 11 and the cut returns "abcdefghijk", which drops
    // the whole é.
    if (Text.size() <= MaxBytes) return Text;
    size_t n = MaxBytes;
    while (n > 0 && (static_cast<unsigned char>(Text[n]) & 0xC0) == 0x80)
        --n;
    return Text.substr(0, n);
}

} // namespace

TSection::TSection() = default;
TSection::~TSection() = default;

// Builds a blank section with fixed defaults and no parsing. Both string lists are allocated so
// that later Add or AppendRecordsOf calls can use them.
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

// The record stays owned by the section. The pointer lasts only until that record is deleted or
// moved out by AppendRecordsOf.
PDataRec TSection::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return FItems[static_cast<size_t>(index)].get();
}

int TSection::Add(std::unique_ptr<TDataRec> Rec) {
    FItems.push_back(std::move(Rec));
    return Count() - 1;
}

// Moves every record of Other onto the end of this section, leaving Other with no records. Only
// the drilled-hole, placement and loop counters are summed. Both logs and property lists are
// appended.
void TSection::AppendRecordsOf(TSection& Other) {
    for (auto& rec : Other.FItems)
        FItems.push_back(std::move(rec));
    Other.FItems.clear();
    FNumDrilledHoles += Other.FNumDrilledHoles;
    FNumPlaceMents += Other.FNumPlaceMents;
    FNumLoops += Other.FNumLoops;
    FLog->AddStrings(*Other.FLog);
    FProperties->AddStrings(*Other.FProperties);
}

// Unlike Items and Delete, index may equal Count(), which appends.
void TSection::Insert(int index, std::unique_ptr<TDataRec> Rec) {
    if (index < 0 || index > Count()) throw EListError(index);
    FItems.insert(FItems.begin() + index, std::move(Rec));
}

void TSection::Delete(int index) {
    if (index < 0 || index >= Count()) throw EListError(index);
    FItems.erase(FItems.begin() + index);
}

// Parses the record lines DataStart..DataEnd into records. Every length is scaled to the model's
// output unit. The constructor then logs the section and adopts that unit. Parse errors go to the
// file's logs; a failed number conversion or a circle with no record before it throws out of the
// constructor.
TSection::TSection(TIdfFile* IDFParent, TSectionType SectionType, TOwnerType Owner, TLayerType LayerType,
                   const std::string& Name, const std::string& PartNumber, const std::string& Units,
                   const std::string& aThickness, TSearchStringList& DataStrings, int DataStart,
                   int DataEnd) {
    TIdfFile& idf = *IDFParent;
    FType = SectionType;
    FOwner = Owner;
    FLayerType = LayerType;
    // The stored name is made usable as a file name. The original text is kept in FNameAsWritten
    // only when cleaning changed it.
    FName = ReplaceInvalidFileNameChars(Name);
    if (FName != Name) FNameAsWritten = Name;
    FPartNumber = PartNumber;
    FLog = std::make_unique<TSearchStringList>();
    FProperties = std::make_unique<TSearchStringList>();

    // Sets FUnits to the file's unit and returns the factor that turns file lengths into
    // FOutputUnits. Every length read below is multiplied by it.
    FUnitFactor = IdfUnitFactor(Units, idf.FOutputUnits, FUnits);

    std::string thickness = LocaliseDecimalSeparator(aThickness);
    // An empty thickness text leaves FThickness untouched.
    if (!thickness.empty()) FThickness = StrToFloat(thickness) * FUnitFactor;

    if (IsOutlineKind(FType)) {
        if (DataEnd <= DataStart) {
            // Fewer than two record lines: no outline, and the section keeps
            // the file's unit.
            idf.FWarningLog.Add(idf.LastStatus() + " No outline data");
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

    // The log is written while FUnits still holds the file's unit, so a part's "Input:" line shows
    // the unit it was read in. FUnits then becomes the output unit, since all lengths now are in
    // it.
    WriteSectionLog(Name, idf.FOutputUnits);
    FUnits = idf.FOutputUnits;
}

void TSection::ParseOutline(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd) {
    const std::string kind = SectionTypeName(FType);

    // When thickness is zero, outline kinds only warn. A place outline keeps 0, meaning no height
    // limit. Keepouts and regions get 1e-5, so they keep a thickness that is not zero.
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

        // PROP lines add no record; their fields go to FProperties and are later printed in a
        // part's log.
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
        // Only the point is scaled. The fourth field is an angle in degrees and is read as given.
        rec->Loop = StrToInt(fields[0]);
        rec->X = LocalFloat(fields[1]) * FUnitFactor;
        rec->Y = LocalFloat(fields[2]) * FUnitFactor;
        const double angle = LocalFloat(fields[3]);

        if (angle == 0) {
            rec->RecType = rtLINE;
            // The first record line is the start point, so it is not counted as a line. A closed
            // square of five points gives FNumLines 4.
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
            // The sign of the angle gives the turning direction. The arc's start is the point on
            // the raw line before this one, read again from DataStrings and not from the last
            // record.
            rec->RecType = rtARC;
            rec->Direction = angle < 0 ? -1 : 1;
            try {
                SplitIdfFields(DataStrings[i - 1], previous);
                TRealPoint start, end, centre;
                start.X = LocalFloat(IdfFieldAt(previous, 1)) * FUnitFactor;
                start.Y = LocalFloat(IdfFieldAt(previous, 2)) * FUnitFactor;
                end.X = rec->X;
                end.Y = rec->Y;
                ArcCentreFromEndPoints(centre, start, end, DegreesToRadians(angle));
                // A centre that is not finite is handled like any other exception here: the arc is
                // logged as invalid and no record is added.
                if (!std::isfinite(centre.X) || !std::isfinite(centre.Y)) throw EInvalidOp();
                rec->Xorig = centre.X;
                rec->Yorig = centre.Y;
                ++FNumArcs;
                Add(std::move(rec));
            } catch (const std::exception&) {
                std::vector<std::string> prevFields;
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
    // Loop numbers are shifted so the first record's loop becomes 0. Loops 1,1,1,2,2 become
    // 0,0,0,1,1, and FNumLoops is then 2, taken from the last record.
    const int first = FItems.front()->Loop;
    if (first != 0)
        for (auto& r : FItems)
            r->Loop -= first;
    FNumLoops = FItems.back()->Loop + 1;
}

void TSection::ParseDrilledHoles(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart,
                                 int DataEnd) {
    const std::string kind = SectionTypeName(FType);
    // Any version other than 2 is read as IDF 3: seven fields per hole, against five in IDF 2.
    const bool idf3 = Idf.FBrdFileVersion != 2;
    const size_t wanted = idf3 ? 7 : 5;
    std::vector<std::string> fields;
    for (int i = DataStart; i <= DataEnd; ++i) {
        Idf.FStatusLog.Add(kind + ">" + " Line:" + IntToStr(i + 1));
        SplitIdfFields(DataStrings[i], fields);
        // The record is built before the field check; a line with the wrong count logs an error
        // and its record is dropped.
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtDRILLED_HOLE;
        rec->Loop = 0;
        rec->AssocPart = apBOARD;
        rec->HoleType = htPIN;
        rec->HoleOwner = otUNOWNED;
        if (fields.size() != wanted) {
            Idf.FErrorLog.Add(Idf.LastStatus() + " incorrect number of fields" + " | " +
                              IdfFieldsCommaText(fields));
            continue;
        }
        ++FNumDrilledHoles;
        // The first field is the diameter, so the radius is half of it after scaling. For example,
        // 0.8 in mm with factor 1 gives radius 0.4.
        rec->Radius = LocalFloat(fields[0]) * FUnitFactor / 2;
        rec->X = LocalFloat(fields[1]) * FUnitFactor;
        rec->Y = LocalFloat(fields[2]) * FUnitFactor;
        rec->PlatingStyle = PlatingStyleFromWord(fields[3]);
        rec->AssocPart = AssocPartFromWord(fields[4]);
        // A word that is not a known associated part is taken as a reference designator and kept
        // as written.
        if (rec->AssocPart == IdfInvalid<TAssocPart>()) {
            rec->AssocPart = apDESIGNATOR;
            rec->Designator = fields[4];
        }
        if (idf3) {
            rec->HoleType = HoleTypeFromWord(fields[5]);
            if (rec->HoleType == IdfInvalid<THoleType>()) {
                rec->HoleType = htOTHER;
                // An unknown hole type keeps its text, cut to at most 12 bytes on a character
                // boundary.
                rec->UserHoleType = CutText(fields[5], 12);
            }
            rec->HoleOwner = OwnerTypeFromWord(fields[6]);
        }
        Add(std::move(rec));
    }
    // Each drilled hole counts as one loop.
    FNumLoops = FNumDrilledHoles;
}

void TSection::ParseNotes(TIdfFile& Idf, const TSearchStringList& DataStrings, int DataStart, int DataEnd) {
    const std::string kind = SectionTypeName(FType);
    std::vector<std::string> fields;
    for (int i = DataStart; i <= DataEnd; ++i) {
        Idf.FStatusLog.Add(kind + ">" + " Line:" + IntToStr(i + 1));
        SplitIdfFields(DataStrings[i], fields);
        // Note lines need exactly five fields: X, Y, text height, text length and the text. Others
        // are logged and skipped.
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
        // The package name is cleaned for file names and cut to 255 bytes. The raw text, cut the
        // same way, is kept only when cleaning changed it.
        rec->PackageName = CutText(ReplaceInvalidFileNameChars(a[0]), 255);
        if (rec->PackageName != CutText(a[0], 255)) rec->PackageNameAsWritten = CutText(a[0], 255);
        rec->PartNo = CutText(a[1], 255);
        // A known word such as a board or panel name stores its canonical name as the designator.
        // Any other word is kept as a designator.
        rec->RefDesignator = AssocPartFromWord(a[2]);
        if (rec->RefDesignator == IdfInvalid<TAssocPart>()) {
            rec->RefDesignator = apDESIGNATOR;
            rec->Designator = a[2];
        } else {
            rec->Designator = AssocPartName(rec->RefDesignator);
        }
        rec->X = LocalFloat(b[0]) * FUnitFactor;
        rec->Y = LocalFloat(b[1]) * FUnitFactor;
        // An IDF 3 second line carries a scaled mounting offset before the rotation. IDF 2 has
        // none, so the offset is 0. Rotation is never scaled.
        if (idf3) {
            rec->Offset = LocalFloat(b[2]) * FUnitFactor;
            rec->Rotation = LocalFloat(b[3]);
            rec->Side = LayerTypeFromWord(b[4]);
            rec->Status = OwnerTypeFromWord(b[5]);
        } else {
            rec->Offset = 0;
            rec->Rotation = LocalFloat(b[2]);
            rec->Side = LayerTypeFromWord(b[3]);
            // IDF 2 calls a placement the MCAD side owns FIXED.
            rec->Status = SameText(b[4], "FIXED") ? otMCAD : OwnerTypeFromWord(b[4]);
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
        rec->Designator = DataStrings[i];
        Add(std::move(rec));
    }
}

// The first log line is the section kind, or "PART" for electrical and mechanical sections. The
// kind-specific lines follow as label and value pairs. Thickness prints with three decimals, so
// 1.6 becomes "1.600". A height adds the lowercased output unit name.
void TSection::WriteSectionLog(const std::string& Name, TUnitsType OutputUnits) {
    TSearchStringList& log = *FLog;
    const bool part = FType == stELECTRICAL || FType == stMECHANICAL;
    log.Add(part ? std::string("PART") : SectionTypeName(FType));

    const std::string owner = OwnerTypeName(FOwner);
    const std::string layer = LayerTypeName(FLayerType);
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
        // The part's PROP lines follow its counts, one log line each.
        for (const std::string& p : *FProperties)
            log.Add(p);
        break;
    default:
        break;
    }
}
