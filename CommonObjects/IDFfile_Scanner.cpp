// The section scanner: walks the cleaned lines of one IDF file, finds each
// section by its keyword line and its end line, reads the section's header
// lines as the table of section kinds (IDFfile_SectionKinds.h) describes
// them, and hands its record lines to the section parser.
#include <cmath>
#include <map>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"

namespace {

// A name without any folder part: the text after the last backslash, slash
// or colon.
std::string WithoutFolder(const std::string& Name) {
    const size_t p = Name.find_last_of("\\/:");
    return p == std::string::npos ? Name : Name.substr(p + 1);
}

// Library heights below 5e-5 (in the file's unit), or no number at all, read as 0.
std::string CheckedHeight(const std::string& Thickness) {
    double v = 0;
    if (!TryStrToFloat(LocaliseDecimalSeparator(Thickness), v) || std::fabs(v) < 5e-5) return "0";
    return Thickness;
}

// Puts the decimal separator back when a scan ends, however it ends.
class TSeparatorGuard {
  public:
    TSeparatorGuard() : FSeparator(DecimalSeparator()) {}
    ~TSeparatorGuard() { SetDecimalSeparator(FSeparator); }
    TSeparatorGuard(const TSeparatorGuard&) = delete;
    TSeparatorGuard& operator=(const TSeparatorGuard&) = delete;

  private:
    char FSeparator;
};

// The header texts carried from section to section within one file: a
// section whose header lacks one takes the one read last.
struct TCarriedTexts {
    std::string Name, PartNumber, Units, Height, CylOrSphere;
};

// What one section's header lines give besides the carried texts.
struct TSectionHeader {
    TOwnerType Owner = otUNOWNED;
    TLayerType Layer = ltTOP;
    std::string Offset, Colour;
    double Position[6] = {};
};

} // namespace

// One scan of one file's lines.
class TIdfSectionScanner {
  public:
    TIdfSectionScanner(TIdfFile& Idf, TSearchStringList& Lines) : FIdf(Idf), FLines(Lines) {}

    // Reads what begins at line i; returns the line where scanning goes on.
    int Scan(int i) {
        SplitIdfFields(FLines[i], K);
        const TSectionType type = SectionTypeFromWord(K.empty() ? std::string() : DeleteAllSubStr(K[0], "."));
        if (type == IdfInvalid<TSectionType>()) return i + 1;
        const TIdfSectionKind& kind = SectionKind(type);
        if (kind.Place != TSectionPlace::Library)
            FIdf.FStatusLog.Add(std::string(kind.Keyword) + ">Line:" + IntToStr(i + 1));
        SplitIdfFields(FLines[i + 1], F2); // a keyword on the last line ends the load
        switch (kind.Place) {
        case TSectionPlace::None:
            return i + 1;
        case TSectionPlace::Header:
            ReadFileHeader(i);
            return EndLine(kind, i) + 1;
        case TSectionPlace::Library:
            return ReadLibraryEntry(kind, i);
        case TSectionPlace::Board:
            break;
        }
        return ReadBoardSection(kind, i);
    }

  private:
    TIdfFile& FIdf;
    TSearchStringList& FLines;
    TCarriedTexts FCarried;
    // The first section of each kind this scan read, and where the summary
    // counts the first DRILLED_HOLES and PLACEMENT section.
    std::map<TSectionType, TSection*> FFirstOfKind;
    std::map<TSectionType, int> FSummaryLines;
    // The fields of the keyword line, line 2 and line 3.
    std::vector<std::string> K, F2, F3;

    int EndLine(const TIdfSectionKind& Kind, int i) {
        const int e = FLines.FindAfter(SectionEndLine(Kind.Type), i);
        if (e < 1) throw Exception("Section end not found!");
        return e;
    }

    // The header fields of the kind in the board file's IDF version.
    void ReadHeader(const TIdfSectionKind& Kind, TSectionHeader& Header) {
        Header.Owner = Kind.Owner;
        Header.Layer = Kind.Layer;
        int shift = 0; // -1 once a line of a single field has shown no name
        for (const THeaderField& f : HeaderFields(Kind, FIdf.FBrdFileVersion)) {
            const std::vector<std::string>& line = f.Line == 1 ? K : f.Line == 2 ? F2 : F3;
            const int index = f.Index + (f.Line == 2 ? shift : 0);
            const int count = static_cast<int>(line.size());
            const bool present = f.Absent == TAbsentField::UnknownName ? count != 1
                                 : f.LastOnly                          ? count == index + 1
                                                                       : count > index;
            if (present || f.Absent == TAbsentField::EndsLoad)
                Take(f, IdfFieldAt(line, index), Header);
            else
                TakeAbsent(f, Header, shift);
        }
    }

    void Take(const THeaderField& f, const std::string& Text, TSectionHeader& Header) {
        switch (f.Role) {
        case THeaderRole::Owner:
            Header.Owner = OwnerTypeFromWord(Text);
            break;
        case THeaderRole::Layer:
            Header.Layer = LayerTypeFromWord(Text);
            break;
        case THeaderRole::Name:
            FCarried.Name = Text;
            break;
        case THeaderRole::PartNumber:
            FCarried.PartNumber = Text;
            break;
        case THeaderRole::Units:
            FCarried.Units = Text;
            break;
        case THeaderRole::Height:
            FCarried.Height = Text;
            break;
        case THeaderRole::Offset:
            Header.Offset = Text;
            break;
        case THeaderRole::Colour:
            Header.Colour = Text;
            break;
        case THeaderRole::CylOrSphere:
            FCarried.CylOrSphere = Text;
            break;
        case THeaderRole::Position:
            // Not a number ends the load.
            Header.Position[f.Index] = StrToFloat(LocaliseDecimalSeparator(Text));
            break;
        }
    }

    void TakeAbsent(const THeaderField& f, TSectionHeader& Header, int& Shift) {
        switch (f.Absent) {
        case TAbsentField::EndsLoad:
        case TAbsentField::Kept:
            break;
        case TAbsentField::Empty:
            Take(f, std::string(), Header);
            break;
        case TAbsentField::TopLayer:
            FIdf.FErrorLog.Add(FIdf.LastStatus() + " Other Outline missing Layer Data - assuming Top Layer" +
                               " | " + IdfFieldsCommaText(K));
            break;
        case TAbsentField::ZeroHeight:
            Take(f, "0", Header);
            FIdf.FErrorLog.Add(FIdf.LastStatus() + " No Height entry");
            break;
        case TAbsentField::NumberedRegion:
            Take(f, "Place_Region_" + IntToStr(++FIdf.FMissingPlaceRegionNameIndex), Header);
            break;
        case TAbsentField::UnknownName:
            Take(f, "UnKnown", Header);
            Shift = -1;
            break;
        }
    }

    std::shared_ptr<TSection> CreateSection(const TIdfSectionKind& Kind, const TSectionHeader& Header, int i,
                                            int e) {
        const int first = i + 1 + HeaderLinesAfterKeyword(Kind, FIdf.FBrdFileVersion);
        return std::make_shared<TSection>(&FIdf, Kind.Type, Header.Owner, Header.Layer, FCarried.Name,
                                          FCarried.PartNumber, FCarried.Units, FCarried.Height, FLines, first,
                                          e - 1);
    }

    std::string ErrorComment(const TIdfSectionKind& Kind) const {
        std::string comment = Kind.ErrorComment;
        if (Kind.CommentDetail == TCommentDetail::KeywordLine) comment += IdfFieldsCommaText(K);
        if (Kind.CommentDetail == TCommentDetail::Name) comment += FCarried.Name;
        return comment;
    }

    int ReadBoardSection(const TIdfSectionKind& Kind, int i) {
        TSectionHeader header;
        ReadHeader(Kind, header);
        const int e = EndLine(Kind, i);
        std::shared_ptr<TSection> section;
        try {
            section = CreateSection(Kind, header, i, e);
        } catch (const std::exception& ex) {
            FIdf.ReportException(FIdf.LastStatus() + ErrorComment(Kind), ex.what());
        }
        if (section && JoinToFirst(*section, i)) return e + 1;
        if (section) {
            FIdf.FSectionList.Add(section);
            FFirstOfKind.emplace(section->FType, section.get());
            Adopt(*section);
            // Only the first board (or panel) outline is built: say so of a further one.
            if ((section->FType == stBOARD_OUTLINE || section->FType == stPANEL_OUTLINE) &&
                SectionsOfType(section->FType) > 1)
                FIdf.FWarningLog.Add("Further " + SectionTypeName(section->FType) +
                                     " section left out : Line:" + IntToStr(i + 1));
        }
        return e + 1;
    }

    int ReadLibraryEntry(const TIdfSectionKind& Kind, int i) {
        const int e = EndLine(Kind, i);
        if (HeaderLinesAfterKeyword(Kind, FIdf.FBrdFileVersion) > 1) SplitIdfFields(FLines[i + 2], F3);
        const TEntryFields& rule = Kind.EntryFields;
        if (F2.size() < rule.Min || (rule.Max && F2.size() > rule.Max)) {
            if (rule.Reported) {
                FIdf.FErrorLog.Add("Library File Line: " + IntToStr(i + 1) +
                                   " > Incorrect number of fields (should be " + IntToStr(rule.Min) +
                                   " - there are " + IntToStr(F2.size()) + ")");
                FIdf.FErrorLog.Add("            " + IdfFieldsCommaText(F2));
            }
            return e + 1;
        }
        TSectionHeader header;
        ReadHeader(Kind, header);
        FCarried.Height = CheckedHeight(FCarried.Height);
        if (rule.StatusNamesPackage)
            FIdf.FStatusLog.Add("Library file : " + std::string(Kind.Keyword) +
                                " | Package Name: " + FCarried.Name + ">" + "Line:" + IntToStr(i + 1));
        else
            FIdf.FStatusLog.Add(std::string(Kind.Keyword) + ">" + "Line:" + IntToStr(i + 1));
        try {
            auto section = CreateSection(Kind, header, i, e);
            ApplyEntryData(*section, header);
            FIdf.FSectionList.Add(section);
            Adopt(*section);
        } catch (const std::exception& ex) {
            if (Kind.ErrorWithMessage)
                FIdf.ReportException(ErrorComment(Kind), ex.what());
            else
                FIdf.FErrorLog.Add(ErrorComment(Kind));
        }
        return e + 1;
    }

    // The body and model data of a library entry, beside its records.
    void ApplyEntryData(TSection& s, const TSectionHeader& Header) {
        if (s.FType == stALTIUMBODYELEMENT) {
            s.FOffset = StrToFloat(LocaliseDecimalSeparator(Header.Offset)) * s.FUnitFactor;
            s.FBodyColour = StrToInt(Header.Colour);
            s.FCylOrSphereData = FCarried.CylOrSphere;
        } else if (s.FType == stSTEPMODEL) {
            s.FXoffset = Header.Position[0];
            s.FYoffset = Header.Position[1];
            s.FZOffset = Header.Position[2];
            s.FXRot = Header.Position[3];
            s.FYRot = Header.Position[4];
            s.FZRot = Header.Position[5];
        }
    }

    // A further DRILLED_HOLES or PLACEMENT section is read as part of the
    // first of its kind, as if the file held one section of each: its
    // records are appended to the first's, the summary's count of that
    // section becomes the sum, and the warning log names the section.
    bool JoinToFirst(TSection& Further, int Line) {
        if (Further.FType != stDRILLED_HOLES && Further.FType != stPLACEMENT) return false;
        const auto found = FFirstOfKind.find(Further.FType);
        if (found == FFirstOfKind.end()) return false;
        TSection* first = found->second;
        first->AppendRecordsOf(Further);
        FIdf.FWarningLog.Add("Further " + SectionTypeName(Further.FType) +
                             " section read as part of the first : Line:" + IntToStr(Line + 1));
        const bool holes = Further.FType == stDRILLED_HOLES;
        std::string& count = holes ? FIdf.FDrilledHolesInPCB : FIdf.FPartsOnPCB;
        count = IntToStr(holes ? first->FNumDrilledHoles : first->FNumPlaceMents);
        TSearchStringList summary;
        summary.SetTabbedWidth(FIdf.FSummaryLog.TabbedWidth());
        summary.AddTabbed({SectionKind(Further.FType).SummaryLabel, count});
        FIdf.FSummaryLog.Put(FSummaryLines.at(Further.FType), summary[0]);
        return true;
    }

    int SectionsOfType(TSectionType Type) const {
        int count = 0;
        for (int i = 0; i < FIdf.FSectionList.Count(); ++i)
            if (FIdf.FSectionList[i]->SectType() == Type) ++count;
        return count;
    }

    // What the model keeps of a section just added: the board thickness,
    // the summarised counts and the library entry counts.
    void Adopt(const TSection& s) {
        const char* label = SectionKind(s.FType).SummaryLabel;
        switch (s.FType) {
        case stBOARD_OUTLINE:
        case stPANEL_OUTLINE:
            // The first section of the kind is the board (or panel): a
            // further one leaves the thickness as it was.
            if (SectionsOfType(s.FType) == 1) FIdf.FBoardThickness = s.FThickness;
            break;
        case stDRILLED_HOLES:
            FIdf.FDrilledHolesInPCB = IntToStr(s.FNumDrilledHoles);
            FSummaryLines[s.FType] = FIdf.FSummaryLog.Count();
            FIdf.FSummaryLog.AddTabbed({label, FIdf.FDrilledHolesInPCB});
            break;
        case stPLACEMENT:
            FIdf.FPartsOnPCB = IntToStr(s.FNumPlaceMents);
            FSummaryLines[s.FType] = FIdf.FSummaryLog.Count();
            FIdf.FSummaryLog.AddTabbed({label, FIdf.FPartsOnPCB});
            break;
        case stELECTRICAL:
            ++FIdf.FElecPartCount;
            break;
        case stMECHANICAL:
            ++FIdf.FMechPartCount;
            break;
        case stALTIUMBODYELEMENT:
            ++FIdf.FAltiumBodyCount;
            break;
        case stSTEPMODEL:
            ++FIdf.FStepModelCount;
            break;
        default:
            break;
        }
    }

    // The file header: versions, source and dates, and for a board file the
    // board name and units, the HEADER section and the summary's first lines.
    void ReadFileHeader(int i) {
        FIdf.SetDecimalSep();
        const TFileType fileKind = FileTypeFromWord(IdfFieldAt(F2, 0));
        const bool board = fileKind == ftBOARD_FILE || fileKind == ftPANEL_FILE;
        if (board) {
            FIdf.FBrdFileVersion = IdfFieldAt(F2, 1).starts_with("2") ? 2 : 3;
        } else if (fileKind == ftLIBRARY_FILE) {
            FIdf.FLibFileVersion = IdfFieldAt(F2, 1).starts_with("2") ? 2 : 3;
            FIdf.FIdfLibraryName = WithoutFolder(IdfFieldAt(F2, 2));
            FIdf.FLibCreated = IdfFieldAt(F2, 3);
            FIdf.FLibRelease = IdfFieldAt(F2, 4);
        }
        if (board) {
            FIdf.FSource = IdfFieldAt(F2, 2);
            FIdf.FCreated = FIdf.FBrdCreated = IdfFieldAt(F2, 3);
            FIdf.FFileVersion = FIdf.FBrdRelease = IdfFieldAt(F2, 4);
            SplitIdfFields(FLines[i + 2], F3);
            if (F3.size() > 1) {
                if (F3.size() != 2) {
                    FIdf.FWarningLog.Add("The second line of the Board File Header section has an incorrect "
                                         "number of entries");
                    FIdf.FWarningLog.Add(
                        "If the board name contains spaces, it should be enclosed in quotes");
                }
                const std::string boardName = WithoutFolder(F3[0]);
                FIdf.FIdfBoardName = boardName;
                FCarried.Name = boardName;
                std::string units = F3[1];
                const std::string upper = UpperCase(units);
                // TNM is a unit the reader has a factor for: a board
                // written in it reads back in it.
                if (!Contains(upper, "MM") && !Contains(upper, "THOU") && upper != "TNM") {
                    FIdf.FWarningLog.Add(
                        "The units defined in the Board File Header section are incorrect : " + units);
                    FIdf.FWarningLog.Add("They can either be mm or thou");
                    units = F3.back();
                    if (UpperCase(units) != "MM" && UpperCase(units) != "THOU") units = "mm";
                    FIdf.FWarningLog.Add("Defaulting to : " + units);
                }
                FIdf.FIdfBoardUnits = units;
                FCarried.Units = units;

                TSection* header = nullptr;
                FIdf.AddSection(header, stHEADER, boardName, utMETRE);

                FIdf.FSummaryLog.AddTabbed({"IDF Import Log ", DateTimeToStr(Now())});
                FIdf.FSummaryLog.AddTabbed({"Board File:    ", FIdf.FBoardFile.Path});
                FIdf.FSummaryLog.AddTabbed({"Lib File:      ", FIdf.FLibFile.Path});
                FIdf.FSummaryLog.AddTabbed({"Board Units:   ", FIdf.FIdfBoardUnits});
                FIdf.FSummaryLog.AddTabbed({"Board IDF Ver:", IntToStr(FIdf.FBrdFileVersion) + ".0"});
                FIdf.FSummaryLog.AddTabbed({"Board Source:  ", FIdf.FSource});
                FIdf.FSummaryLog.AddTabbed({"Board Created: ", FIdf.FBrdCreated});
                FIdf.FSummaryLog.AddTabbed({"Board Release: ", FIdf.FBrdRelease});
                FIdf.FSummaryLog.AddTabbed({"Target Units: ", UnitsTypeName(FIdf.FOutputUnits)});
            } else {
                // No board name and units line: the board's sections are
                // read without a unit, so their lengths stay unscaled.
                const std::string msg =
                    "Board file : " + FIdf.FBoardFile.Path +
                    " | No units in the Board File Header section - lengths are not converted";
                FIdf.FWarningLog.Add(msg);
                FIdf.FErrorLog.Add(msg);
            }
        }
    }
};

void TIdfFile::LoadSections(TSearchStringList& DataStrings) {
    FStatusLog.Add("LoadSections");
    TSeparatorGuard separatorGuard;
    TIdfSectionScanner scanner(*this, DataStrings);
    int i = 0;
    while (i < DataStrings.Count())
        i = scanner.Scan(i);
}
