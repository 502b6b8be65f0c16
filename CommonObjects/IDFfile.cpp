// The IDF model: life cycle, choosing and pairing the board and library
// files, reading, cleaning and checking them, and the small members the
// dialog and the building steps use.
#include "CommonObjects/IDFfile.h"

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

TFilePath FilePathOf(const std::string& FullName) {
    TFilePath p;
    p.Path = FullName;
    p.Directory = ExtractFilePath(FullName);
    p.Extension = ExtractFileExt(FullName);
    const std::string name = ExtractFileName(FullName);
    // The name part is the file name cut by the extension's length, so "board.emn" gives Extension
    // ".emn" and FileName "board"; a name with no extension keeps its whole name.
    p.FileName = name.substr(0, name.size() - p.Extension.size());
    return p;
}

namespace {

// H:M:S of a time-of-day difference, each a plain integer; a run that passes
// midnight counts on into the next day.
std::string HmsText(TDateTime Start, TDateTime Finish) {
    // TDateTime counts days, so the difference times 86,400,000 is milliseconds, rounded to the
    // nearest one.
    long long ms = std::llround((Finish - Start) * 86400000.0);
    // A negative span means the finish time-of-day lies past midnight; adding one day turns a
    // start of 23:00 and a finish of 01:00 (-22 h) into 2 h, shown as "2:0:0" with no zero
    // padding.
    if (ms < 0) ms += 86400000LL;
    const long long h = ms / 3600000;
    const long long m = (ms / 60000) % 60;
    const long long s = (ms / 1000) % 60;
    return IntToStr(h) + ":" + IntToStr(m) + ":" + IntToStr(s);
}

// The first field of line Index of a cleaned list; false when the line does
// not exist or holds no field.
bool FirstFieldOfLine(const TSearchStringList& List, int Index, std::string& Field) {
    // Any index outside the list is refused here, so a caller may pass the line after a header
    // line without checking that it exists.
    if (Index < 0 || Index >= List.Count()) return false;
    std::vector<std::string> fields;
    SplitIdfFields(List[Index], fields);
    if (fields.empty()) return false;
    Field = fields[0];
    return true;
}

// Deletes every line whose first field begins with "#".
void DeleteCommentLines(TSearchStringList& List) {
    // The field vector is reused for every line that needs splitting.
    std::vector<std::string> fields;
    // Walking from the last line down keeps the indexes of the lines not yet visited valid after
    // each Delete.
    for (int i = List.Count() - 1; i >= 0; --i) {
        const std::string& line = List[i];
        bool comment;
        // A line opening with one quote is taken as an already cleaned, quoted first field whose
        // first character is line[1]; a line opening with two quotes (an empty quoted field) falls
        // through to the full split.
        if (line.size() >= 2 && line[0] == '"' && line[1] != '"') {
            comment = line[1] == '#'; // the cleaned form: the first field in quotes
        } else {
            SplitIdfFields(line, fields);
            comment = !fields.empty() && !fields[0].empty() && fields[0][0] == '#';
        }
        if (comment) List.Delete(i);
    }
}

} // namespace

TIdfFile::TIdfFile() {
    FCreated = DateTimeToStr(Now());
    FSaveDialog = std::make_unique<TSaveDialog>();
    FOpenDialog = std::make_unique<TOpenDialog>();
    // These pairs fill the board-to-library extension map that GetLibFileExtension searches.
    for (const char* pair : {"brd=lib", "brd=pro", "bdf=ldf", "emn=emp", "idb=idl"})
        FFileExtMap.Add(pair);
    // Both assembly lists own their elements and differ only in their Top flag.
    fTopAssemblyElements = std::make_shared<TBoardOutlineObjectList>();
    fTopAssemblyElements->SetOwnsObjects(true);
    fTopAssemblyElements->Top = true;
    fBottomAssemblyElements = std::make_shared<TBoardOutlineObjectList>();
    fBottomAssemblyElements->SetOwnsObjects(true);
    fBottomAssemblyElements->Top = false;
    FCommandList = std::make_shared<TBoardOutlineObjectList>();
    FCommandList->SetOwnsObjects(true);
}

TIdfFile::~TIdfFile() = default;

std::string TIdfFile::LastStatus() const {
    // LoadIdfData reports an exception under this last status line, which names the step that was
    // running.
    return FStatusLog.Count() > 0 ? FStatusLog.Last() : std::string();
}

// ---- choosing the files ----

bool TIdfFile::OpenIdfFiles(const std::string& DefaultPath) {
    // The entry becomes the status that an exception during loading is reported under.
    FStatusLog.Add("OpenIDFfiles>" + DefaultPath);
    TOpenDialog& dlg = *FOpenDialog;
    dlg.InitialDir = ExtractFilePath(DefaultPath);
    dlg.Filter = SetBoardFileBrowseExt();
    dlg.Title = "Select IDF Board file";
    // A cancelled dialog returns false before anything is read.
    if (!dlg.Execute()) return false;

    FBoardFile = FilePathOf(dlg.FileName);
    // The board is first read by a throwaway model to learn whether it has placements; only then
    // is a library needed.
    if (!CheckForPlacementSection()) {
        // A board without placements needs no library.
        FLibFile = TFilePath();
        return LoadFiles(true);
    }

    PairLibraryFile(ExtractFilePath(DefaultPath));
    return LoadFiles(false);
}

bool TIdfFile::OpenIDFfilesNoDialogue(const std::string& aIdfBrdFile) {
    // IdfBoardFileExists sets only FileName and Extension, with the spelling found on disk; the
    // directory is taken from the caller's path.
    if (!IdfBoardFileExists(aIdfBrdFile)) return false;
    FStatusLog.Add("Board File>" + aIdfBrdFile);
    // IdfBoardFileExists has set the spelling on disk of the probed file.
    FBoardFile.Directory = ExtractFilePath(aIdfBrdFile);
    FBoardFile.Path = FBoardFile.Directory + FBoardFile.FileName + FBoardFile.Extension;

    if (!CheckForPlacementSection()) {
        // A board without placements needs no library: the library record
        // is cleared so that nothing (never the board itself) is read as one.
        FLibFile = TFilePath();
        return LoadFiles(true);
    }

    // No initial directory is passed, so the library dialog, if shown, opens wherever it last was.
    PairLibraryFile(std::nullopt);
    if (!FileExists(FBoardFile.Path)) return false;
    return LoadFiles(false);
}

void TIdfFile::PairLibraryFile(const std::optional<std::string>& InitialDir) {
    // The library starts as a copy of the board's parts; this copy must precede the extension
    // lookup, which for ".BRD" probes FLibFile's directory and name.
    FLibFile = FBoardFile;
    FLibFile.Extension = GetLibraryFileExtFromBoardFileExt(FBoardFile.Extension);
    FLibFile.Path = FLibFile.Directory + FLibFile.FileName + FLibFile.Extension;
    // The paired name is looked up ignoring case, so "BOARD.EMP" on disk is found for "board.emp".
    const std::string onDisk = FindFileNoCase(FLibFile.Path);
    if (FileExists(onDisk)) {
        FLibFile = FilePathOf(onDisk);
        return;
    }
    TOpenDialog& dlg = *FOpenDialog;
    // Filter index 1 selects the first entry, the one listing every library extension.
    dlg.FilterIndex = 1;
    dlg.Filter = SetLibFileBrowseExt();
    if (InitialDir) dlg.InitialDir = *InitialDir;
    dlg.FileName.clear();
    dlg.Title = "Select IDF Library file";
    if (dlg.Execute() && FileExists(dlg.FileName)) {
        // FileName and Extension stay the paired ones; the missing-library message in
        // PreFormatIdfData is built from them.
        FLibFile.Path = dlg.FileName;
        FLibFile.Directory = ExtractFilePath(dlg.FileName);
    } else {
        // No library: nothing of the board's name is left to be read as one.
        FLibFile.Path.clear();
        FLibFile.Directory.clear();
    }
}

bool TIdfFile::IdfBoardFileExists(const std::string& aIdfBoardFileName) {
    const std::string base = StripFileExt(aIdfBoardFileName);
    // The first extension found wins, so with both "x.emn" and "x.brd" present the ".emn" file is
    // used.
    for (const char* ext : {".emn", ".brd", ".bdf", ".idb"}) {
        const std::string onDisk = FindFileNoCase(base + ext);
        if (FileExists(onDisk)) {
            // The names on disk are used as they are spelt there.
            const TFilePath found = FilePathOf(onDisk);
            FBoardFile.FileName = found.FileName;
            FBoardFile.Extension = found.Extension;
            return true;
        }
    }
    return false;
}

bool TIdfFile::CheckForPlacementSection() {
    // A separate model keeps this model's sections, line lists and logs untouched by the probe.
    TIdfFile probe;
    probe.FBoardFile = FBoardFile;
    // Units and the decimal-point setting are copied so the probe parses numbers as this model
    // would.
    probe.FOutputUnits = FOutputUnits;
    probe.FIgnoreRegionalDecPoint = FIgnoreRegionalDecPoint;
    // The probe skips the library; a board that fails the header checks is not scanned, leaves no
    // sections and so gives false.
    probe.LoadFiles(true);
    return probe.FindFirstSection(stPLACEMENT) != nullptr;
}

std::string TIdfFile::GetLibraryFileExtFromBoardFileExt(const std::string& aBrdFileExt) {
    // Case is ignored by comparing upper-case forms; an unknown extension gives "", so the library
    // name then has no extension.
    const std::string ext = UpperCase(aBrdFileExt);
    if (ext == ".BRD") {
        const std::string lib = FindFileNoCase(FLibFile.Directory + FLibFile.FileName + ".lib");
        // A ".brd" board pairs with a ".lib" file beside it when there is one, and with ".pro"
        // otherwise.
        return FileExists(lib) ? ".lib" : ".pro";
    }
    if (ext == ".BDF") return ".ldf";
    if (ext == ".EMN") return ".emp";
    if (ext == ".IDB") return ".idl";
    return "";
}

// ---- reading ----

bool TIdfFile::LoadFiles(bool aIgnoreLibFile) {
    FStatusLog.Add("LoadFiles");
    // Read into temporary lists first, so that a file that cannot be read
    // leaves the line lists as they were.
    TSearchStringList board;
    board.LoadFromFile(FBoardFile.Path);
    TSearchStringList lib;
    // The library is read only when it is wanted and a path for it is set.
    const bool readLib = !aIgnoreLibFile && !FLibFile.Path.empty();
    if (readLib) lib.LoadFromFile(FLibFile.Path);
    FBoardStrings.Assign(board);
    if (readLib) FLibStrings.Assign(lib);

    // A file failing the checks stops before any section is scanned.
    if (!PreFormatIdfData(aIgnoreLibFile)) return false;
    return LoadIdfData();
}

bool TIdfFile::PreFormatIdfData(bool aIgnoreLibFile) {
    // Only some failures clear the result; a missing or empty library is logged and the board
    // still loads.
    bool result = true;
    if (FBoardStrings.Count() == 0) {
        FErrorLog.Add("Board file : " + FBoardFile.Path + " is an empty file");
        result = false;
    } else {
        // Cleaning comes before the comment pass, whose fast test relies on the quoted form that
        // DelimitStrings gives.
        FBoardStrings.DelimitStrings();
        DeleteCommentLines(FBoardStrings);
        const int h = FBoardStrings.FindFirst(".HEADER");
        std::string kind;
        // The line after ".HEADER" must start with BOARD_FILE or PANEL_FILE (any case); a missing
        // line or field fails too.
        if (!FirstFieldOfLine(FBoardStrings, h + 1, kind) ||
            (UpperCase(kind) != "BOARD_FILE" && UpperCase(kind) != "PANEL_FILE")) {
            // Also a file of blank or comment lines only, or one that ends
            // right after its ".HEADER" line.
            FErrorLog.Add(FBoardFile.Path + " is not a valid IDF Board or IDF Panel file.");
            result = false;
        } else {
            // The panel flag is set only for a valid header, otherwise it keeps its earlier value.
            FIsPanelFile = UpperCase(kind) == "PANEL_FILE";
        }
    }

    if (aIgnoreLibFile) return result;

    // The reported name joins the board's directory with the paired name and extension that
    // PairLibraryFile left in place.
    if (FLibStrings.Count() == 0 && FLibFile.Path.empty()) {
        // Not beside the board and none chosen: the name the board asked for.
        FErrorLog.Add("Library file : " + FBoardFile.Directory + FLibFile.FileName + FLibFile.Extension +
                      " is missing and none was chosen; components are placed without outlines");
        return result;
    }
    if (FLibStrings.Count() == 0) {
        FErrorLog.Add("Library file : " + FLibFile.Path + " is an empty file");
        return result;
    }
    FLibStrings.DelimitStrings();
    DeleteCommentLines(FLibStrings);
    const int h = FLibStrings.FindFirst(".HEADER");
    std::string kind;
    // No line after the library's ".HEADER" is a hard failure.
    if (h + 1 < 0 || h + 1 >= FLibStrings.Count()) {
        FErrorLog.Add(FLibFile.Path + " is not a valid library file.");
        return false;
    }
    // A line with no field is logged but does not fail the load; a wrong file kind does.
    if (!FirstFieldOfLine(FLibStrings, h + 1, kind)) {
        FErrorLog.Add(FLibFile.Path + " is not a valid library file" + " | " + "No Header data");
    } else if (UpperCase(kind) != "LIBRARY_FILE") {
        FErrorLog.Add(FLibFile.Path + " is not a valid library file.");
        result = false;
    }
    return result;
}

bool TIdfFile::LoadIdfData() {
    try {
        // Board sections are appended before library sections, so section order follows file
        // order.
        LoadSections(FBoardStrings);
        LoadSections(FLibStrings);

        FSummaryLog.AddTabbed({"Elec Parts", IntToStr(FElecPartCount)});
        FSummaryLog.AddTabbed({"Mech Parts", IntToStr(FMechPartCount)});
        if (FAltiumBodyCount > 0) FSummaryLog.AddTabbed({"Altium Body Parts", IntToStr(FAltiumBodyCount)});
        if (FStepModelCount > 0) FSummaryLog.AddTabbed({"Step Models", IntToStr(FStepModelCount)});

        // The verify log starts with the summary lines, then each section's own log, each block
        // led by a rule line.
        for (const std::string& line : FSummaryLog)
            FVerifyLog.Add(line);
        // Every section's own log; the board's HEADER section has nothing to show.
        for (int i = 0; i < FSectionList.Count(); ++i) {
            const TSection& s = *FSectionList[i];
            // Only a HEADER in the first position is skipped.
            if (i == 0 && s.FType == stHEADER) continue;
            FVerifyLog.Add("-----------------------------------");
            if (s.FLog)
                for (const std::string& line : *s.FLog)
                    FVerifyLog.Add(line);
        }
    } catch (const std::exception& e) {
        ReportException(LastStatus(), e.what());
        return false;
    }
    return true;
}

// ---- queries and small members ----

TSection* TIdfFile::FindFirstSection(TSectionType SectionType) {
    // One cursor is shared by all walks, so starting a new walk abandons any walk in progress.
    FFindSectionType = SectionType;
    FFindSectionIndex = 0;
    return FindNextSection();
}

TSection* TIdfFile::FindNextSection() {
    while (FFindSectionIndex < FSectionList.Count()) {
        TSection* s = FSectionList[FFindSectionIndex].get();
        // The cursor passes the match before returning, so the next call resumes after it.
        ++FFindSectionIndex;
        if (s->FType == FFindSectionType) return s;
    }
    // After the end the cursor is pinned at Count, and every further call returns nullptr.
    FFindSectionIndex = FSectionList.Count();
    return nullptr;
}

int TIdfFile::AddSection(TSection*& Section, TSectionType SectionType, const std::string& GeometryName,
                         TUnitsType Units) {
    std::shared_ptr<TSection> s = TSection::CreateNew();
    s->FType = SectionType;
    s->FName = GeometryName;
    s->FUnits = Units;
    // The caller's raw pointer stays valid while the section list holds the shared pointer.
    Section = s.get();
    return FSectionList.Add(std::move(s));
}

void TIdfFile::UpdateBoardThickness() {
    // The search cursor is the model's one; keep the caller's search intact.
    const TSectionType keepType = FFindSectionType;
    const int keepIndex = FFindSectionIndex;
    // Restoring type and index right after the search lets a caller run this in the middle of its
    // own FindNextSection walk.
    TSection* s = FindFirstSection(stBOARD_OUTLINE);
    FFindSectionType = keepType;
    FFindSectionIndex = keepIndex;
    // Without a BOARD_OUTLINE section the thickness keeps its earlier value.
    if (s) FBoardThickness = s->FThickness;
}

std::string TIdfFile::GetNameValueData(const std::string& NameValueStr, const std::string& Delim, bool Name) {
    // An empty delimiter counts as not found: the whole text is the name and the value is "". With
    // "=", "a=b" gives name "a" and value "b", the value starting one character after the match.
    const size_t p = Delim.empty() ? std::string::npos : NameValueStr.find(Delim);
    if (Name) return p == std::string::npos ? NameValueStr : NameValueStr.substr(0, p);
    return p == std::string::npos ? std::string() : NameValueStr.substr(p + 1);
}

std::string TIdfFile::IdfFileTypeToStr(TFileType FileType) {
    switch (FileType) {
    case ftBOARD_FILE:
        return "Board File";
    case ftPANEL_FILE:
        return "Panel File";
    case ftLIBRARY_FILE:
        return "Library File";
    default:
        // Any other file type gives an empty text.
        return "";
    }
}

void TIdfFile::ReportException(const std::string& aComment, const std::string& aErrorDetail) {
    FErrorLog.Add("Exception : " + aComment + " | " + aErrorDetail);
}

void TIdfFile::ReportErrors(const std::string& aErrorDetail) {
    FErrorLog.Add(aErrorDetail);
}

std::string TIdfFile::SetBoardFileBrowseExt() {
    // The filter alternates a description and its patterns, separated by "|": first all board
    // extensions together, then one entry per kind.
    return std::string("IDF Board files (*.emn;*.brd;*.bdf;*.idb)|*.EMN;*.BRD;*.BDF;*.IDB") +
           "|IDF Board Files(*.emn)|*.EMN" + "|PCAD IDF Board Files(*.brd)|*.BRD" +
           "|Allegro IDF Board Files(*.bdf)|*.BDF" + "|IDF Board Files(*.idb)|*.IDB";
}

std::string TIdfFile::SetLibFileBrowseExt() {
    return std::string("IDF Library files (*.lib;*.ldf;*.emp;*.idl;*.pro)|*.LIB;*.LDF;*.EMP;*.IDL;*.PRO") +
           "|IDF Library Files(*.emp)|*.EMP" + "|PCAD IDF Library Files(*.pro)|*.Pro" +
           "|IDF Library Files(*.lib)|*.LIB" + "|Allegro IDF Library Files(*.ldf)|*.LDF" +
           "|IDF Library Files(*.idl)|*.IDL";
}

void TIdfFile::SetTime(bool Start) {
    // Start selects which stamp is set; ElapsedTime needs both.
    if (Start)
        FTimeStart = Time();
    else
        FTimeFinish = Time();
}

std::string TIdfFile::ElapsedTime() const {
    return "Time elapsed : " + HmsText(FTimeStart, FTimeFinish);
}

void TIdfFile::SetProgressTime(bool Start) {
    if (Start)
        FProgressTimeStart = Time();
    else
        FProgressTimeFinish = Time();
}

std::string TIdfFile::ProgressElapsedTime() const {
    return HmsText(FProgressTimeStart, FProgressTimeFinish);
}

void TIdfFile::SetDecimalSep() {
    // Ignoring the regional setting forces the dot as the decimal separator for all later number
    // conversions.
    if (FIgnoreRegionalDecPoint) {
        SetDecimalSeparator('.');
        FDecimalSepStr = "Dot - Regional Setting Ignored";
        return;
    }
    const char sep = DecimalSeparator();
    if (sep == '.')
        FDecimalSepStr = "Dot";
    else if (sep == ',')
        FDecimalSepStr = "Comma";
    else
        FDecimalSepStr = std::string(1, sep) + " (Unknown)";
}
