// The IDF writer, library side: the model's package sections written back as
// the text of an IDF 2.0 or 3.0 library file into the library line list.
#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IDFfile_WriteRules.h"
#include "platform/SysUtils.h"

namespace {

// The keyword line and the header lines of a library entry.
void AddEntryHeader(TStringList& Target, const TSection& Section, int IDFVersion, int FloatPrecision,
                    TUnitsType SaveUnits) {
    for (const std::string& line : IdfSectionHeaderLines(Section, IDFVersion, FloatPrecision, SaveUnits))
        Target.Add(line);
}

} // namespace

void TIdfFile::WriteLibraryHeader(TSection& /*Section*/, int IDFVersion, int /*FloatPrecision*/,
                                  TUnitsType /*SaveUnits*/) {
    FLibStrings.Add(SectionKeywordLine(stHEADER));
    FLibStrings.Add(IdfHeaderRecordLine("LIBRARY_FILE", IDFVersion, FSource, FFileVersion));
    FLibStrings.Add(SectionEndLine(stHEADER));
}

void TIdfFile::WriteLibElecOrMechSection(TSection& Section, int IDFVersion, int FloatPrecision,
                                         TUnitsType SaveUnits) {
    if (Section.Count() < 2) return;
    AddEntryHeader(FLibStrings, Section, IDFVersion, FloatPrecision, SaveUnits);
    AddSectionData(Section, FLibStrings, FloatPrecision, Section.FUnits, SaveUnits);
    FLibStrings.Add(SectionEndLine(Section.FType));
}

void TIdfFile::WriteAltiumBodiesSection(TSection& Section, int IDFVersion, int FloatPrecision,
                                        TUnitsType SaveUnits) {
    // The body's offset, colour and cylinder-or-sphere text are header
    // fields of its kind: the entry is written as a package is.
    WriteLibElecOrMechSection(Section, IDFVersion, FloatPrecision, SaveUnits);
}

void TIdfFile::WriteStepModelSection(TSection& Section, int IDFVersion, int FloatPrecision,
                                     TUnitsType SaveUnits) {
    AddEntryHeader(FLibStrings, Section, IDFVersion, FloatPrecision, SaveUnits);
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
