// The IDF writer, library side: the model's package sections written back as
// the text of an IDF 2.0 or 3.0 library file into the library line list.
#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IDFfile_WriteRules.h"
#include "platform/SysUtils.h"

namespace {

// Package name, part number, unit and height: the line after the keyword of
// every library entry.
std::string EntryLine(const TSection& s, int FloatPrecision, TUnitsType SaveUnits) {
    return IdfTextField(s.FName) + " " + IdfTextField(s.FPartNumber) + " " + UnitsTypeName(SaveUnits) + " " +
           IdfLengthText(s.FThickness, s.FUnits, SaveUnits, FloatPrecision);
}

} // namespace

void TIdfFile::WriteLibraryHeader(TSection& /*Section*/, int IDFVersion, int /*FloatPrecision*/,
                                  TUnitsType /*SaveUnits*/) {
    FLibStrings.Add(SectionKeywordLine(stHEADER));
    FLibStrings.Add(IdfHeaderRecordLine("LIBRARY_FILE", IDFVersion, FSource, FFileVersion));
    FLibStrings.Add(SectionEndLine(stHEADER));
}

void TIdfFile::WriteLibElecOrMechSection(TSection& Section, int /*IDFVersion*/, int FloatPrecision,
                                         TUnitsType SaveUnits) {
    if (Section.Count() < 2) return;
    FLibStrings.Add(SectionKeywordLine(Section.FType));
    FLibStrings.Add(EntryLine(Section, FloatPrecision, SaveUnits));
    AddSectionData(Section, FLibStrings, FloatPrecision, Section.FUnits, SaveUnits);
    FLibStrings.Add(SectionEndLine(Section.FType));
}

void TIdfFile::WriteAltiumBodiesSection(TSection& Section, int /*IDFVersion*/, int FloatPrecision,
                                        TUnitsType SaveUnits) {
    if (Section.Count() < 2) return;
    FLibStrings.Add(SectionKeywordLine(Section.FType));
    std::string line = EntryLine(Section, FloatPrecision, SaveUnits) + " " +
                       IdfLengthText(Section.FOffset, Section.FUnits, SaveUnits, FloatPrecision) + " " +
                       IntToStr(Section.FBodyColour);
    if (!Section.FCylOrSphereData.empty()) line += " " + IdfTextField(Section.FCylOrSphereData);
    FLibStrings.Add(line);
    AddSectionData(Section, FLibStrings, FloatPrecision, Section.FUnits, SaveUnits);
    FLibStrings.Add(SectionEndLine(Section.FType));
}

void TIdfFile::WriteStepModelSection(TSection& Section, int /*IDFVersion*/, int FloatPrecision,
                                     TUnitsType SaveUnits) {
    FLibStrings.Add(SectionKeywordLine(stSTEPMODEL));
    FLibStrings.Add(EntryLine(Section, FloatPrecision, SaveUnits));
    std::string position;
    for (double v :
         {Section.FXoffset, Section.FYoffset, Section.FZOffset, Section.FXRot, Section.FYRot, Section.FZRot})
        position += (position.empty() ? "" : " ") + IdfGeneralNumberText(v);
    FLibStrings.Add(position);
    FLibStrings.Add(SectionEndLine(stSTEPMODEL));
}

void TIdfFile::WriteLibraryFileDataExt(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    FLibStrings.Clear();
    for (const auto& s : FSectionList) {
        switch (s->FType) {
        case stHEADER:
            WriteLibraryHeader(*s, IDFVersion, FloatPrecision, SaveUnits);
            break;
        case stELECTRICAL:
        case stMECHANICAL:
            WriteLibElecOrMechSection(*s, IDFVersion, FloatPrecision, SaveUnits);
            break;
        case stALTIUMBODYELEMENT:
            WriteAltiumBodiesSection(*s, IDFVersion, FloatPrecision, SaveUnits);
            break;
        case stSTEPMODEL:
            WriteStepModelSection(*s, IDFVersion, FloatPrecision, SaveUnits);
            break;
        default:
            break;
        }
    }
}

void TIdfFile::WriteLibraryFileData(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    // The list-order library file is the same text as the one written through
    // the section writers.
    WriteLibraryFileDataExt(IDFVersion, FloatPrecision, SaveUnits);
}
