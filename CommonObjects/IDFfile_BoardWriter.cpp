// The IDF writer, board side: the model's sections written back as the text
// of an IDF 2.0 or 3.0 board (or panel) file, into the board line list, into
// string lists or into files chosen through the save dialog.
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IDFfile_SectionKinds.h"
#include "CommonObjects/IDFfile_WriteRules.h"
#include "CommonObjects/WriteToIdf.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/MathUtils.h"

std::string IdfDateTimeStr() {
    return IdfHeaderDateTime();
}

namespace {

// The three settings every writer here takes. Idf3 is true for any Version above 2, so version 3
// and up get the IDF 3.0 fields.
struct TWriteParams {
    int Version;
    int Precision;
    TUnitsType SaveUnits;
    bool Idf3() const { return Version > 2; }
};

// The two layouts of the board writers: the fixed-order writer may put the
// part number first and needs two records for a region; the list-order
// writer always puts the package first, needs three records for a region and
// puts two blanks before a placement's rotation.
struct TBoardLayout {
    bool ExchangePackageAndPart;
    int RegionMinRecords;
    const char* BeforeRotation;
};

// Converts a length from the section's own units (FUnits) into the save units, at the given
// precision. Every coordinate and size below goes through this.
std::string Length(double Value, const TSection& Section, const TWriteParams& p) {
    return IdfLengthText(Value, Section.FUnits, p.SaveUnits, p.Precision);
}

// The board file's kinds whose records are loop points: outlines, keep-outs
// and regions.
bool IsBoardOutlineKind(TSectionType Kind) {
    return IsOutlineKind(Kind) && SectionKind(Kind).Place == TSectionPlace::Board;
}

// Writes four lines: the keyword line, the record line (PANEL_FILE or BOARD_FILE, chosen by
// FIsPanelFile), the name with the save-unit word, and the end line. The unit word is the save
// units, not the section's own units.
void WriteHeaderTo(TStringList& Target, const TIdfFile& Idf, const TSection& Section, const TWriteParams& p) {
    Target.Add(SectionKeywordLine(stHEADER));
    Target.Add(IdfHeaderRecordLine(Idf.FIsPanelFile ? "PANEL_FILE" : "BOARD_FILE", p.Version, Idf.FSource,
                                   Idf.FFileVersion));
    Target.Add(IdfTextField(Section.FName) + " " + UnitsTypeName(p.SaveUnits));
    Target.Add(SectionEndLine(stHEADER));
}

// A section with fewer than MinRecords records, or of a kind that is not a board loop kind, writes
// nothing at all. Callers can therefore pass any section here. Otherwise the output is the header
// lines, then one loop-point line per record from AddSectionData, then the end line.
void WriteOutlineTo(TStringList& Target, TIdfFile& Idf, TSection& Section, const TWriteParams& p,
                    int MinRecords) {
    if (Section.Count() < MinRecords || !IsBoardOutlineKind(Section.FType)) return;
    for (const std::string& line : IdfSectionHeaderLines(Section, p.Version, p.Precision, p.SaveUnits))
        Target.Add(line);
    Idf.AddSectionData(Section, Target, p.Precision, Section.FUnits, p.SaveUnits);
    Target.Add(SectionEndLine(Section.FType));
}

// An empty section writes nothing, not even its keyword. The first field is the diameter, 2 *
// Radius, so a radius of 0.5 gives 1.0. The associated part is the designator text for
// apDESIGNATOR, and otherwise its name or NONE. IDF 2 lines stop after that field, leaving a
// trailing blank.
void WriteDrilledHolesTo(TStringList& Target, const TSection& Section, const TWriteParams& p) {
    if (Section.Count() == 0) return;
    Target.Add(SectionKeywordLine(stDRILLED_HOLES));
    for (int i = 0; i < Section.Count(); ++i) {
        const TDataRec& r = *Section.Items(i);
        const std::string assoc = r.AssocPart == apDESIGNATOR ? IdfTextField(r.Designator)
                                                              : IdfWordOr(AssocPartName(r.AssocPart), "NONE");
        std::string line = Length(2 * r.Radius, Section, p) + " " + Length(r.X, Section, p) + " " +
                           Length(r.Y, Section, p) + " " +
                           IdfWordOr(PlatingStyleName(r.PlatingStyle), "NONE") + " " + assoc + " ";
        if (p.Idf3()) {
            // A hole type word the reader kept as text goes back as it was read.
            std::string holeType = IdfWordOr(HoleTypeName(r.HoleType), "NONE");
            // The stored word is used only for htOTHER, only when it is non-empty, and only when
            // it does not parse as a known hole type. A stored word that reads back as a known
            // type is dropped for the plain type name.
            if (r.HoleType == htOTHER && !r.UserHoleType.empty() &&
                HoleTypeFromWord(r.UserHoleType) == IdfInvalid<THoleType>())
                holeType = IdfTextField(r.UserHoleType);
            line += holeType + " " + IdfOwnerWord(r.HoleOwner);
        }
        Target.Add(line);
    }
    Target.Add(SectionEndLine(stDRILLED_HOLES));
}

void WriteNotesTo(TStringList& Target, const TSection& Section, const TWriteParams& p) {
    // Notes exist only in IDF 3. For version 2 nothing is written, even when the section has
    // records. The note text is taken from the Designator field.
    if (Section.Count() == 0 || !p.Idf3()) return;
    Target.Add(SectionKeywordLine(stNOTES));
    for (int i = 0; i < Section.Count(); ++i) {
        const TDataRec& r = *Section.Items(i);
        Target.Add(Length(r.X, Section, p) + " " + Length(r.Y, Section, p) + " " +
                   Length(r.TextHeight, Section, p) + " " + Length(r.TextLength, Section, p) + " " +
                   IdfTextField(r.Designator));
    }
    Target.Add(SectionEndLine(stNOTES));
}

// Each record gives two lines: first the package, part and designator; then position, rotation,
// side and status. This call changes the records themselves, so the defaults below stay in the
// model after writing.
void WritePlacementTo(TStringList& Target, TSection& Section, const TWriteParams& p,
                      const TBoardLayout& Layout) {
    if (Section.Count() == 0) return;
    Target.Add(SectionKeywordLine(stPLACEMENT));
    for (int i = 0; i < Section.Count(); ++i) {
        TDataRec& r = *Section.Items(i);
        // What the reader would have taken for a missing or unknown word is
        // filled into the record itself.
        if (r.Side == ltNONE || LayerTypeName(r.Side).empty()) r.Side = ltTOP;
        if (r.Status == otNONE || OwnerTypeName(r.Status).empty()) r.Status = otPLACED;
        if (r.PartNo.empty()) r.PartNo = "Unknown";

        const std::string package = IdfTextField(r.PackageName);
        const std::string part = IdfTextField(r.PartNo);
        // With the exchange flag set, the part number comes before the package name. The
        // designator is always last.
        Target.Add((Layout.ExchangePackageAndPart ? part + " " + package : package + " " + part) + " " +
                   IdfTextField(r.Designator));

        // The offset field is written only for IDF 3. The rotation goes through IdfNumberText
        // rather than Length, so it is never unit-converted. The status word is chosen for version
        // 3 or 2.
        std::string line = Length(r.X, Section, p) + " " + Length(r.Y, Section, p);
        if (p.Idf3()) line += " " + Length(r.Offset, Section, p);
        line += Layout.BeforeRotation + IdfNumberText(r.Rotation, p.Precision) + " " + LayerTypeName(r.Side) +
                " " + IdfPlacementStatusWord(r.Status, p.Idf3() ? 3 : 2);
        Target.Add(line);
    }
    Target.Add(SectionEndLine(stPLACEMENT));
}

// Walks the sections in list order and tests each one against every kind given. For
// {stBOARD_OUTLINE, stPANEL_OUTLINE}, whichever comes first in the list wins. Returns nullptr when
// none matches.
TSection* FirstSectionOf(const TObjectList<TSection>& Sections, std::initializer_list<TSectionType> Kinds) {
    for (const auto& s : Sections)
        for (TSectionType k : Kinds)
            if (s->FType == k) return s.get();
    return nullptr;
}

// The outline sections that the fixed-order writer writes as they stand in
// the list (the board or panel outline goes first).
bool IsFixedOrderOutlineKind(TSectionType Kind) {
    // The board and panel outlines are left out because WriteBoardFileDataExt writes the first of
    // them before the holes. A later board or panel outline therefore never appears in the
    // fixed-order output.
    return IsBoardOutlineKind(Kind) && Kind != stBOARD_OUTLINE && Kind != stPANEL_OUTLINE;
}

} // namespace

// ---- sections ----

void TIdfFile::WriteBoardHeader(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    WriteHeaderTo(FBoardStrings, *this, Section, {IDFVersion, FloatPrecision, SaveUnits});
    // FLibStrings receives a copy of FBoardStrings as it stands at this point. That is just the
    // header when the header is the first thing written.
    FLibStrings.Assign(FBoardStrings);
}

void TIdfFile::WriteOutlines(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    // In the fixed-order writer every loop section, place regions included, needs at least two
    // records.
    WriteOutlineTo(FBoardStrings, *this, Section, {IDFVersion, FloatPrecision, SaveUnits}, 2);
}

// Writes one line per record: loop number, X, Y and a final angle. A line gets 0, an arc its
// signed sweep, and a circle 360. Any other record type ends in a trailing blank with no angle.
void TIdfFile::AddSectionData(TSection& ThisSection, TStringList& TargetStrings, int FloatPrecision,
                              TUnitsType SourceUnits, TUnitsType SaveUnits) {
    for (int i = 0; i < ThisSection.Count(); ++i) {
        const TDataRec& r = *ThisSection.Items(i);
        std::string line = IntToStr(r.Loop) + " " +
                           IdfLengthText(r.X, SourceUnits, SaveUnits, FloatPrecision) + " " +
                           IdfLengthText(r.Y, SourceUnits, SaveUnits, FloatPrecision) + " ";
        switch (r.RecType) {
        case rtLINE:
            line += IdfNumberText(0, FloatPrecision);
            break;
        case rtARC: {
            // The sweep from the previous point; an arc without one is
            // written as the start of the outline.
            double angle = 0;
            if (i > 0) {
                const TDataRec& prev = *ThisSection.Items(i - 1);
                // The sweep runs from the previous point, about the centre (Xorig, Yorig), to this
                // point. A negative Direction selects the -1 sign and anything else +1.
                angle = SignedIncludedAngle({prev.X, prev.Y}, {r.Xorig, r.Yorig}, {r.X, r.Y},
                                            r.Direction < 0 ? -1 : 1);
            }
            line += IdfNumberText(angle, FloatPrecision);
            break;
        }
        case rtCIRCLE:
            line += IdfNumberText(360, FloatPrecision);
            break;
        default:
            break;
        }
        TargetStrings.Add(line);
    }
}

void TIdfFile::WriteDrilledHoles(TSection& Section, int IDFVersion, int FloatPrecision,
                                 TUnitsType SaveUnits) {
    WriteDrilledHolesTo(FBoardStrings, Section, {IDFVersion, FloatPrecision, SaveUnits});
}

void TIdfFile::WritePlacement(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    // The fixed-order layout: the package/part order follows fExchangePackageNameAndPartType, and
    // a single blank goes before the rotation.
    WritePlacementTo(FBoardStrings, Section, {IDFVersion, FloatPrecision, SaveUnits},
                     {fExchangePackageNameAndPartType, 2, " "});
}

void TIdfFile::WriteNotes(TSection& Section, int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    WriteNotesTo(FBoardStrings, Section, {IDFVersion, FloatPrecision, SaveUnits});
}

// ---- the board file ----

void TIdfFile::WriteBoardFileDataExt(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    // The order is fixed: the first header, the first board or panel outline, and the first
    // drilled-holes section. Then come the remaining loop sections and every notes section, in
    // list order, and last the first placement section. Second headers, hole sections or
    // placements are not written.
    FBoardStrings.Clear();
    if (TSection* header = FirstSectionOf(FSectionList, {stHEADER}))
        WriteBoardHeader(*header, IDFVersion, FloatPrecision, SaveUnits);
    if (TSection* outline = FirstSectionOf(FSectionList, {stBOARD_OUTLINE, stPANEL_OUTLINE}))
        WriteOutlines(*outline, IDFVersion, FloatPrecision, SaveUnits);
    if (TSection* holes = FirstSectionOf(FSectionList, {stDRILLED_HOLES}))
        WriteDrilledHoles(*holes, IDFVersion, FloatPrecision, SaveUnits);
    for (const auto& s : FSectionList) {
        if (IsFixedOrderOutlineKind(s->FType))
            WriteOutlines(*s, IDFVersion, FloatPrecision, SaveUnits);
        else if (s->FType == stNOTES)
            WriteNotes(*s, IDFVersion, FloatPrecision, SaveUnits);
    }
    if (TSection* placement = FirstSectionOf(FSectionList, {stPLACEMENT}))
        WritePlacement(*placement, IDFVersion, FloatPrecision, SaveUnits);
}

void TIdfFile::WriteBoardFileData(int IDFVersion, int FloatPrecision, TUnitsType SaveUnits) {
    // Every section is written in list order with the list-order layout: package first, at least
    // three records for a place region, and two blanks before the rotation.
    FBoardStrings.Clear();
    const TWriteParams p{IDFVersion, FloatPrecision, SaveUnits};
    const TBoardLayout layout{false, 3, "  "};
    for (const auto& s : FSectionList) {
        switch (s->FType) {
        case stHEADER:
            WriteBoardHeader(*s, IDFVersion, FloatPrecision, SaveUnits);
            break;
        case stDRILLED_HOLES:
            WriteDrilledHolesTo(FBoardStrings, *s, p);
            break;
        case stNOTES:
            WriteNotesTo(FBoardStrings, *s, p);
            break;
        case stPLACEMENT:
            WritePlacementTo(FBoardStrings, *s, p, layout);
            break;
        case stPLACE_REGION:
            WriteOutlineTo(FBoardStrings, *this, *s, p, layout.RegionMinRecords);
            break;
        default:
            WriteOutlineTo(FBoardStrings, *this, *s, p, 2); // nothing for kinds without an outline
            break;
        }
    }
}

void TIdfFile::OtherOutlineSectionToList(const std::string& aGeometryName, TUnitsType aUnits,
                                         TStringList& List) {
    // Sections are matched by name without regard to case, and only the first match is written. It
    // is always written as IDF 3 with precision 2 in aUnits, whatever the model's save settings.
    for (TSection* s = FindFirstSection(stOTHER_OUTLINE); s; s = FindNextSection()) {
        if (!SameText(s->FName, aGeometryName)) continue;
        // Rendered on its own: the model's board lines stay as they are.
        TStringList lines;
        WriteOutlineTo(lines, *this, *s, {3, 2, aUnits}, 2);
        List.AddStrings(lines);
        return;
    }
}

std::string TIdfFile::GetLibFileExtension(const std::string& BoardPath) {
    // The board extension includes its dot, so anything shorter than two characters (empty, or
    // just ".") has no mapping. The map key is the extension without the dot, compared without
    // regard to case. For example, ".brd" looks up "brd", and its value comes back with a dot in
    // front.
    const std::string boardExt = ExtractFileExt(BoardPath);
    if (boardExt.size() < 2) return "";
    for (int i = 0; i < FFileExtMap.Count(); ++i)
        if (SameText(FFileExtMap.Names(i), boardExt.substr(1))) return "." + FFileExtMap.ValueFromIndex(i);
    return "";
}

// ---- files and lists ----

namespace {

// Why the model cannot be written as IDF text ("" when it can).
std::string WriteRefusal(const TIdfFile& Idf, TUnitsType SaveUnits) {
    // Only MM, THOU and TNM are accepted. utNONE is spelled out in the message as NONE instead of
    // going through UnitsTypeName.
    if (SaveUnits != utMM && SaveUnits != utTHOU && SaveUnits != utTNM)
        return "IDF files not written : the length unit " +
               (SaveUnits == utNONE ? std::string("NONE") : UnitsTypeName(SaveUnits)) +
               " is not one that IDF files are read in (MM, THOU or TNM)";
    if (!FirstSectionOf(Idf.FSectionList, {stHEADER}))
        return "IDF files not written : the model has no HEADER section";
    return "";
}

} // namespace

bool TIdfFile::SaveIdfToLists(int IDFVersion, TUnitsType SaveUnits, int FloatPrecision, TStringList& BrdList,
                              TStringList& LibList) {
    // A refusal is logged and returns false with both lists untouched. Otherwise the output is
    // appended to the caller's lists, which are never cleared here.
    const std::string refusal = WriteRefusal(*this, SaveUnits);
    if (!refusal.empty()) {
        FErrorLog.Add(refusal);
        return false;
    }
    FBoardStrings.Clear();
    WriteBoardFileDataExt(IDFVersion, FloatPrecision, SaveUnits);
    BrdList.AddStrings(FBoardStrings);
    // The board pass runs first, so its header call has already copied the header into FLibStrings
    // before the library pass starts.
    WriteLibraryFileData(IDFVersion, FloatPrecision, SaveUnits);
    LibList.AddStrings(FLibStrings);
    return true;
}

bool TIdfFile::SaveIDFfiles(int IDFVersion, TUnitsType SaveUnits, int FloatPrecision,
                            std::string& DefaultPath, const std::string& BrdExt, const std::string& LibExt,
                            bool PromptOnOverwrite) {
    const std::string refusal = WriteRefusal(*this, SaveUnits);
    if (!refusal.empty()) {
        FErrorLog.Add(refusal);
        // Here the refusal is also shown to the user, besides being logged as in SaveIdfToLists.
        MessageDlg(refusal, mtError, TMsgDlgButtons{mbOK});
        return false;
    }

    bool ask = false;
    const std::string folder = ExtractFilePath(DefaultPath);
    // The dialog is needed when the path has no folder, or the folder is missing and cannot be
    // created. It is also needed when there is no file name, or when overwrite checking finds the
    // board file or its library partner already present.
    if (folder.empty())
        ask = true;
    else if (!DirectoryExists(folder) && !CreateDir(folder))
        ask = true;
    TSaveDialog& dlg = *FSaveDialog;
    // When asking, the dialog starts with an empty initial folder rather than the unusable
    // default.
    dlg.InitialDir = ask ? std::string() : folder;

    const std::string fileName = ExtractFileName(DefaultPath);
    if (fileName.empty()) ask = true;
    // Neither file of the pair is replaced without asking when the caller
    // wants to be asked.
    if (PromptOnOverwrite &&
        (FileExists(DefaultPath) || (!fileName.empty() && FileExists(StripFileExt(DefaultPath) + LibExt))))
        ask = true;
    dlg.FileName = fileName;
    // The filter label shows the extension in lower case, while the pattern uses upper case.
    dlg.Filter = "IDF Board files (*" + LowerCase(BrdExt) + ")|*" + UpperCase(BrdExt);
    dlg.Title = "Save IDF files [*" + UpperCase(BrdExt) + "]";

    // Cancelling the dialog returns false, and no file is written.
    if (ask && !dlg.Execute()) return false;

    // The extension is stripped and BrdExt / LibExt are appended, so any extension typed in the
    // dialog is replaced. For example, a chosen "out/x.txt" becomes "out/x" + BrdExt.
    const std::string base = StripFileExt(ask ? dlg.FileName : DefaultPath);
    const std::string libPath = base + LibExt;
    // The library file's replacement is confirmed separately, and only when the dialog was shown.
    // Answering anything but Yes writes neither file.
    if (ask && PromptOnOverwrite && FileExists(libPath) &&
        MessageDlg(libPath + " already exists.\nDo you want to replace it?", mtConfirmation, mbYesNo) !=
            mrYes)
        return false;

    TStringList board, library;
    // The text is built only after both paths are settled, so a refusal here leaves the disk
    // unchanged. DefaultPath is then updated to the board path actually written.
    if (!SaveIdfToLists(IDFVersion, SaveUnits, FloatPrecision, board, library)) return false;
    DefaultPath = base + BrdExt;
    board.SaveToFile(DefaultPath);
    library.SaveToFile(libPath);
    return true;
}
