// The section scanner: walks the cleaned lines of one IDF file, reads each
// section's keyword and header lines and hands its record lines to the
// section parser.
#include <cmath>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"

namespace {

// A missing field throws EListError. The calls made in LoadSections sit outside its try blocks, so
// such a short header line ends the whole scan.
const std::string& FieldAt(const std::vector<std::string>& Fields, int index) {
    if (index < 0 || index >= static_cast<int>(Fields.size())) throw EListError(index);
    return Fields[static_cast<size_t>(index)];
}

// A name without any folder part: the text after the last backslash, slash
// or colon.
std::string WithoutFolder(const std::string& Name) {
    // Example: "C:\lib\parts.emp" gives "parts.emp".
    const size_t p = Name.find_last_of("\\/:");
    return p == std::string::npos ? Name : Name.substr(p + 1);
}

// Library heights below 5e-5 (in the file's unit), or no number at all, read as 0.
std::string CheckedHeight(const std::string& Thickness) {
    // "0.00001" and "abc" both give "0". "0.50" is returned exactly as written, not reformatted.
    double v = 0;
    if (!TryStrToFloat(LocaliseDecimalSeparator(Thickness), v) || std::fabs(v) < 5e-5) return "0";
    return Thickness;
}

// Puts the decimal separator back when a scan ends, however it ends.
class TSeparatorGuard {
  public:
    // The separator is captured on construction. SetDecimalSep, called for a HEADER, may change
    // it; the destructor puts it back on a normal return or an exception.
    TSeparatorGuard() : FSeparator(DecimalSeparator()) {}
    ~TSeparatorGuard() { SetDecimalSeparator(FSeparator); }
    TSeparatorGuard(const TSeparatorGuard&) = delete;
    TSeparatorGuard& operator=(const TSeparatorGuard&) = delete;

  private:
    char FSeparator;
};

} // namespace

// Scans line by line. A line whose first word, with dots removed, is a known section keyword
// starts a section. The scan then jumps past that section's ".END_" line, and any other line is
// skipped.
void TIdfFile::LoadSections(TSearchStringList& DataStrings) {
    FStatusLog.Add("LoadSections");
    TSeparatorGuard separatorGuard;

    // Header texts carried from section to section within this file.
    std::string curName, curPartNumber, curUnits, curThickness, curCylOrSphere;
    std::vector<std::string> K, F2, F3;

    int i = 0;
    while (i < DataStrings.Count()) {
        SplitIdfFields(DataStrings[i], K);
        // Dots are removed, so ".BOARD_OUTLINE" and "BOARD_OUTLINE" are read as the same keyword.
        const std::string word = K.empty() ? std::string() : DeleteAllSubStr(K[0], ".");
        const TSectionType kind = SectionTypeFromWord(word);
        if (kind == IdfInvalid<TSectionType>()) {
            ++i;
            continue;
        }
        const std::string kindName = SectionTypeName(kind);
        const bool libraryEntry = kind == stELECTRICAL || kind == stMECHANICAL ||
                                  kind == stALTIUMBODYELEMENT || kind == stSTEPMODEL;
        if (!libraryEntry) FStatusLog.Add(kindName + ">" + "Line:" + IntToStr(i + 1));

        // The line after the keyword is split for every kind. It is the first header line, or the
        // first record line for kinds that have no header.
        SplitIdfFields(DataStrings[i + 1], F2);
        TOwnerType owner = otUNOWNED;
        TLayerType layer = ltTOP;

        if (kind == stNONE) {
            ++i;
            continue;
        }

        // Finds the line holding ".END_" plus the kind name, searching after i. A result below 1
        // throws an Exception that nothing in LoadSections catches.
        auto findEnd = [&]() {
            const int e = DataStrings.FindAfter(".END_" + kindName, i);
            if (e < 1) throw Exception("Section end not found!");
            return e;
        };

        // A library entry's first line: package name, part number, units and
        // height (a height too small or not a number reads as 0).
        auto takeEntryHeader = [&]() {
            curName = F2[0];
            curPartNumber = F2[1];
            curUnits = F2[2];
            curThickness = CheckedHeight(F2[3]);
        };

        // The version is 2 when the second field starts with "2", otherwise 3. For example, "3.0"
        // gives 3 and "2.0" gives 2.
        if (kind == stHEADER) {
            SetDecimalSep();
            const TFileType fileKind = FileTypeFromWord(FieldAt(F2, 0));
            const bool board = fileKind == ftBOARD_FILE || fileKind == ftPANEL_FILE;
            if (board) {
                FBrdFileVersion = FieldAt(F2, 1).starts_with("2") ? 2 : 3;
            } else if (fileKind == ftLIBRARY_FILE) {
                FLibFileVersion = FieldAt(F2, 1).starts_with("2") ? 2 : 3;
                FIdfLibraryName = WithoutFolder(FieldAt(F2, 2));
                FLibCreated = FieldAt(F2, 3);
                FLibRelease = FieldAt(F2, 4);
            }
            if (board) {
                FSource = FieldAt(F2, 2);
                FCreated = FBrdCreated = FieldAt(F2, 3);
                FFileVersion = FBrdRelease = FieldAt(F2, 4);
                SplitIdfFields(DataStrings[i + 2], F3);
                if (F3.size() > 1) {
                    if (F3.size() != 2) {
                        FWarningLog.Add("The second line of the Board File Header section has an incorrect "
                                        "number of entries");
                        FWarningLog.Add("If the board name contains spaces, it should be enclosed in quotes");
                    }
                    const std::string boardName = WithoutFolder(F3[0]);
                    FIdfBoardName = boardName;
                    curName = boardName;
                    std::string units = F3[1];
                    const std::string upper = UpperCase(units);
                    // TNM is a unit the reader has a factor for: a board
                    // written in it reads back in it.
                    if (!Contains(upper, "MM") && !Contains(upper, "THOU") && upper != "TNM") {
                        FWarningLog.Add(
                            "The units defined in the Board File Header section are incorrect : " + units);
                        FWarningLog.Add("They can either be mm or thou");
                        units = F3.back();
                        if (UpperCase(units) != "MM" && UpperCase(units) != "THOU") units = "mm";
                        FWarningLog.Add("Defaulting to : " + units);
                    }
                    FIdfBoardUnits = units;
                    // curUnits set here is the unit every later board section is read in, until a
                    // library entry overwrites it.
                    curUnits = units;

                    TSection* header = nullptr;
                    AddSection(header, stHEADER, boardName, utMETRE);

                    FSummaryLog.AddTabbed({"IDF Import Log ", DateTimeToStr(Now())});
                    FSummaryLog.AddTabbed({"Board File:    ", FBoardFile.Path});
                    FSummaryLog.AddTabbed({"Lib File:      ", FLibFile.Path});
                    FSummaryLog.AddTabbed({"Board Units:   ", FIdfBoardUnits});
                    FSummaryLog.AddTabbed({"Board IDF Ver:", IntToStr(FBrdFileVersion) + ".0"});
                    FSummaryLog.AddTabbed({"Board Source:  ", FSource});
                    FSummaryLog.AddTabbed({"Board Created: ", FBrdCreated});
                    FSummaryLog.AddTabbed({"Board Release: ", FBrdRelease});
                    FSummaryLog.AddTabbed({"Target Units: ", UnitsTypeName(FOutputUnits)});
                } else {
                    // No board name and units line: the board's sections are
                    // read without a unit, so their lengths stay unscaled.
                    const std::string msg =
                        "Board file : " + FBoardFile.Path +
                        " | No units in the Board File Header section - lengths are not converted";
                    FWarningLog.Add(msg);
                    FErrorLog.Add(msg);
                }
            }
            // The scan resumes on the line after the section's end line.
            i = findEnd() + 1;
            continue;
        }

        // Electrical and mechanical entries need exactly four header fields. Records run from two
        // lines below the keyword to the line before the end line.
        if (kind == stELECTRICAL || kind == stMECHANICAL) {
            const int e = findEnd();
            if (F2.size() != 4) {
                FErrorLog.Add("Library File Line: " + IntToStr(i + 1) +
                              " > Incorrect number of fields (should be 4 - there are " +
                              IntToStr(F2.size()) + ")");
                FErrorLog.Add("            " + IdfFieldsCommaText(F2));
                i = e + 1;
                continue;
            }
            takeEntryHeader();
            FStatusLog.Add("Library file : " + kindName + " | Package Name: " + curName + ">" +
                           "Line:" + IntToStr(i + 1));
            try {
                auto s = std::make_shared<TSection>(this, kind, otNONE, ltNONE, curName, curPartNumber,
                                                    curUnits, curThickness, DataStrings, i + 2, e - 1);
                FSectionList.Add(s);
                // The counters rise only when the section was built without an exception.
                if (kind == stELECTRICAL)
                    ++FElecPartCount;
                else
                    ++FMechPartCount;
            } catch (const std::exception& ex) {
                FErrorLog.Add("Exception : " + std::string("creating Library file entry for ") + curName +
                              " | " + ex.what());
            }
            i = e + 1;
            continue;
        }

        // An entry with fewer than six header fields is skipped whole. The fifth field is an
        // offset, scaled by the new section's own unit factor. The sixth is a colour read as an
        // integer. A seventh field sets the cylinder or sphere text.
        if (kind == stALTIUMBODYELEMENT) {
            const int e = findEnd();
            if (F2.size() < 6) {
                i = e + 1;
                continue;
            }
            takeEntryHeader();
            const std::string offsetText = F2[4];
            const std::string colourText = F2[5];
            if (F2.size() == 7) curCylOrSphere = F2[6];
            FStatusLog.Add("Library file : " + std::string("ALTIUMBODYELEMENT") +
                           " | Package Name: " + curName + ">" + "Line:" + IntToStr(i + 1));
            try {
                auto s = std::make_shared<TSection>(this, kind, otNONE, ltNONE, curName, curPartNumber,
                                                    curUnits, curThickness, DataStrings, i + 2, e - 1);
                // A bad offset or colour throws inside the try, so the entry is logged and not
                // added.
                s->FOffset = StrToFloat(LocaliseDecimalSeparator(offsetText)) * s->FUnitFactor;
                s->FBodyColour = StrToInt(colourText);
                s->FCylOrSphereData = curCylOrSphere;
                FSectionList.Add(s);
                ++FAltiumBodyCount;
            } catch (const std::exception&) {
                FErrorLog.Add("Exception creating Library file Altium Body element entry for " + curName);
            }
            i = e + 1;
            continue;
        }

        // The third line holds six numbers: three offsets and three rotations, stored unscaled.
        // Records start at the fourth line. The numbers are read before the try, so a bad one ends
        // the scan.
        if (kind == stSTEPMODEL) {
            const int e = findEnd();
            SplitIdfFields(DataStrings[i + 2], F3);
            if (F2.size() < 4) {
                i = e + 1;
                continue;
            }
            takeEntryHeader();
            double position[6];
            for (int k = 0; k < 6; ++k)
                position[k] = StrToFloat(LocaliseDecimalSeparator(FieldAt(F3, k)));
            FStatusLog.Add("STEPMODEL" + std::string(">") + "Line:" + IntToStr(i + 1));
            try {
                auto s = std::make_shared<TSection>(this, kind, otNONE, ltNONE, curName, curPartNumber,
                                                    curUnits, curThickness, DataStrings, i + 3, e - 1);
                s->FXoffset = position[0];
                s->FYoffset = position[1];
                s->FZOffset = position[2];
                s->FXRot = position[3];
                s->FYRot = position[4];
                s->FZRot = position[5];
                FSectionList.Add(s);
                ++FStepModelCount;
            } catch (const std::exception&) {
                FErrorLog.Add("Exception creating Library file Step Model element entry for " + curName);
            }
            i = e + 1;
            continue;
        }

        // Board-file kinds: read the header lines, then the records.
        const bool idf3 = FBrdFileVersion > 2;
        int first = i + 1;
        std::string comment;
        switch (kind) {
        case stBOARD_OUTLINE:
        case stPANEL_OUTLINE:
            // In IDF 3 the keyword line's second field is the owner.
            if (idf3) owner = OwnerTypeFromWord(FieldAt(K, 1));
            curThickness = FieldAt(F2, 0);
            first = i + 2;
            comment = kind == stBOARD_OUTLINE ? " creating Board Outline section : " + IdfFieldsCommaText(K)
                                              : std::string(" creating Panel Outline section");
            break;
        case stOTHER_OUTLINE:
            if (idf3) owner = OwnerTypeFromWord(FieldAt(K, 1));
            // An IDF 2 OTHER_OUTLINE has no layer field.
            if (F2.size() >= 3)
                layer = LayerTypeFromWord(F2[2]);
            else if (idf3)
                FErrorLog.Add(LastStatus() + " Other Outline missing Layer Data - assuming Top Layer" +
                              " | " + IdfFieldsCommaText(K));
            // A single header field is read as the thickness alone, and the outline gets the name
            // "UnKnown".
            if (F2.size() == 1) {
                curName = "UnKnown";
                curThickness = F2[0];
            } else {
                curName = FieldAt(F2, 0);
                curThickness = FieldAt(F2, 1);
            }
            first = i + 2;
            comment = " creating Other Outline section : " + curName;
            break;
        // In IDF 2 a route outline has no layer line, so its records start right after the
        // keyword.
        case stROUTE_OUTLINE:
            if (idf3) {
                owner = OwnerTypeFromWord(FieldAt(K, 1));
                layer = LayerTypeFromWord(FieldAt(F2, 0));
                first = i + 2;
            }
            comment = " creating Route Outline section";
            break;
        case stPLACE_OUTLINE:
            if (idf3) {
                owner = OwnerTypeFromWord(FieldAt(K, 1));
                layer = LayerTypeFromWord(FieldAt(F2, 0));
                // An IDF 3 place outline without a second field gets height "0", and an error is
                // logged.
                if (F2.size() == 2) {
                    curThickness = F2[1];
                } else {
                    curThickness = "0";
                    FErrorLog.Add(LastStatus() + " No Height entry");
                }
                first = i + 2;
            }
            comment = " creating Place Outline section";
            break;
        case stROUTE_KEEPOUT:
            if (idf3) owner = OwnerTypeFromWord(FieldAt(K, 1));
            layer = LayerTypeFromWord(FieldAt(F2, 0));
            first = i + 2;
            comment = " creating Route Keepout section";
            break;
        case stVIA_KEEPOUT:
            if (idf3) owner = OwnerTypeFromWord(FieldAt(K, 1));
            comment = " creating Via Keepout section";
            break;
        case stPLACE_KEEPOUT:
            layer = LayerTypeFromWord(FieldAt(F2, 0));
            if (!idf3) {
                curThickness = FieldAt(F2, 1);
            } else {
                owner = OwnerTypeFromWord(FieldAt(K, 1));
                curThickness = F2.size() >= 2 ? F2[1] : std::string();
            }
            first = i + 2;
            comment = " creating Place Keepout section";
            break;
        case stPLACE_REGION:
            if (idf3) owner = OwnerTypeFromWord(FieldAt(K, 1));
            layer = LayerTypeFromWord(FieldAt(F2, 0));
            if (F2.size() >= 2) {
                curName = F2[1];
            } else {
                // The counter runs across the whole file, so unnamed regions become
                // "Place_Region_1", "Place_Region_2" and so on.
                ++FMissingPlaceRegionNameIndex;
                curName = "Place_Region_" + IntToStr(FMissingPlaceRegionNameIndex);
            }
            first = i + 2;
            comment = " creating Place Region section";
            break;
        case stDRILLED_HOLES:
            comment = " creating Drilled Holes section";
            break;
        case stNOTES:
            comment = " creatingr Notes section";
            break;
        case stPLACEMENT:
            owner = otNONE;
            layer = ltNONE;
            comment = " creating Placement section";
            break;
        default:
            break;
        }

        // A section that throws while being built is reported with this kind's text and is not
        // added. The scan still moves past its end line.
        const int e = findEnd();
        std::shared_ptr<TSection> section;
        try {
            section = std::make_shared<TSection>(this, kind, owner, layer, curName, curPartNumber, curUnits,
                                                 curThickness, DataStrings, first, e - 1);
        } catch (const std::exception& ex) {
            ReportException(LastStatus() + comment, ex.what());
        }
        if (section) {
            FSectionList.Add(section);
            if (kind == stBOARD_OUTLINE || kind == stPANEL_OUTLINE) {
                // The last board or panel outline read sets the board thickness, already in the
                // output unit.
                FBoardThickness = section->FThickness;
            } else if (kind == stDRILLED_HOLES) {
                FDrilledHolesInPCB = IntToStr(section->FNumDrilledHoles);
                FSummaryLog.AddTabbed({"Drilled Holes: ", FDrilledHolesInPCB});
            } else if (kind == stPLACEMENT) {
                FPartsOnPCB = IntToStr(section->FNumPlaceMents);
                FSummaryLog.AddTabbed({"Parts:         ", FPartsOnPCB});
            }
        }
        i = e + 1;
    }
}
