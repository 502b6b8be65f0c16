// Header records of IDF files and the sample board of a new ECAD design.
#include "CommonObjects/WriteToIdf.h"

#include <exception>

#include "platform/DateTime.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"

namespace {

// "3.0" for 3: header versions are numbers of the file format and are always
// written with ".", whatever the process's decimal separator.
std::string VersionText(int Version) {
    return IntToStr(Version) + ".0";
}

std::string HeaderRecord(const char* FileKind, int Version, const std::string& Source, char Separator) {
    const std::string sep(1, Separator);
    // Fields in order: kind, version, source, date-time and a final 1; kind BOARD_FILE, version 3,
    // source Src and a blank separator give "BOARD_FILE 3.0 Src <date-time> 1".
    return FileKind + sep + VersionText(Version) + sep + Source + sep + IdfHeaderDateTime() + sep + "1";
}

void ShowError(const std::string& Text) {
    MessageDlg(Text, mtError, TMsgDlgButtons{mbOK});
}

} // namespace

std::string BlankControlChars(const std::string& Text) {
    std::string out = Text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return out;
}

bool ContainsBlank(const std::string& Text) {
    return Text.find(' ') != std::string::npos;
}

std::string QuoteIfContainsBlank(const std::string& Text) {
    return ContainsBlank(Text) ? "\"" + Text + "\"" : Text;
}

std::string IdfHeaderDateTime() {
    int year, month, day, hour, minute, second, ms;
    // Now is read once, so date and time come from the same instant and cannot straddle midnight.
    const TDateTime now = Now();
    DecodeDate(now, year, month, day);
    DecodeTime(now, hour, minute, second, ms);
    // The year is unpadded and the rest two digits wide; milliseconds are decoded but not written.
    return Format("%d/%02d/%02d.%02d:%02d:%02d", year, month, day, hour, minute, second);
}

void WriteIdfBoardFileHeader(TStringList& List, const std::string& BoardName, const std::string& Units,
                             const std::string& Source, int Version, char Separator) {
    // Only reported: writing goes on, and empty units fall back to "MM" below.
    if (BoardName.empty() || Units.empty() || Source.empty())
        ShowError("Programmer Error\n\rBoard File Header String Unassigned");
    try {
        // Control characters are blanked before the blank test, so a tab in the source also gets
        // it quoted.
        const std::string source = QuoteIfContainsBlank(BlankControlChars(Source));
        // Inserted before the version check, so a bad version leaves just this line at position 0.
        List.Insert(0, ".HEADER");
        if (Version != 2 && Version != 3) {
            // Without its record the header would not be one; the list's own
            // lines stay as they were.
            ShowError("Problem writing IDF Header section");
            return;
        }
        // Fixed positions 1 to 3 keep the header in order above whatever the list already held.
        List.Insert(1, HeaderRecord("BOARD_FILE", Version, source, Separator));
        const std::string units = Units.empty() ? std::string("MM") : BlankControlChars(Units);
        List.Insert(2,
                    QuoteIfContainsBlank(BlankControlChars(BoardName)) + std::string(1, Separator) + units);
        List.Insert(3, ".END_HEADER");
    } catch (const std::exception&) {
        ShowError("Problem writing IDF Header section");
    }
}

// Unlike the board header, an empty source is not reported here.
void WriteIdfLibraryFileHeader(TStringList& List, const std::string& Source, int Version, char Separator) {
    try {
        const std::string source = QuoteIfContainsBlank(BlankControlChars(Source));
        List.Insert(0, ".HEADER");
        if (Version != 2 && Version != 3) {
            ShowError("Problem writing Library File Header section");
            return;
        }
        List.Insert(1, HeaderRecord("LIBRARY_FILE", Version, source, Separator));
        List.Insert(2, ".END_HEADER");
    } catch (const std::exception&) {
        ShowError("Problem writing Library File Header section");
    }
}

namespace {

// The sample board after its header, in millimetres.
const char* const SampleBoardLines[] = {
    ".BOARD_OUTLINE ECAD", "1.00", "0 99.00 100.00 0.00", "0 1.00 100.00 0.00", "0 0.00 99.00 90.00",
    "0 0.00 1.00 0.00", "0 1.00 0.00 90.00", "0 99.00 0.00 0.00", "0 100.00 1.00 90.00",
    "0 100.00 99.00 0.00", "0 99.00 100.00 90.00", ".END_BOARD_OUTLINE",
    // holes
    ".DRILLED_HOLES", "1.00 10.00 10.00 PTH BOARD TOOL MCAD", "1.00 20.00 10.00 NPTH BOARD TOOL MCAD",
    "1.00 30.00 10.00 PTH BOARD MTG MCAD", "1.00 40.00 10.00 NPTH BOARD PIN ECAD",
    "1.00 50.00 10.00 PTH BOARD VIA ECAD", "1.00 60.00 10.00 PTH BOARD OTHER MCAD",
    "1.00 70.00 10.00 NPTH BOARD OTHER MCAD", ".END_DRILLED_HOLES",
    // route outline
    ".ROUTE_OUTLINE ECAD", "TOP", "0 95.00 82.42 0.00", "0 81.54 82.42 0.00", "0 79.54 84.42 -90.00",
    "0 79.54 95.00 0.00", "0 93.00 95.00 0.00", "0 95.00 93.00 -90.00", "0 95.00 82.42 0.00",
    ".END_ROUTE_OUTLINE",
    // placement outlines
    ".PLACE_OUTLINE ECAD", "TOP 5.00", "0 18.00 90.00 0.00", "0 10.00 90.00 0.00", "0 10.00 82.00 0.00",
    "0 12.00 80.00 90.00", "0 20.00 80.00 0.00", "0 20.00 88.00 0.00", "0 18.00 90.00 90.00",
    ".END_PLACE_OUTLINE", ".PLACE_OUTLINE ECAD", "TOP 2.00", "0 50.00 50.00 0.00", "0 30.00 50.00 0.00",
    "0 30.00 30.00 0.00", "0 50.00 30.00 0.00", "0 50.00 50.00 0.00", ".END_PLACE_OUTLINE",
    ".PLACE_OUTLINE ECAD", "BOTTOM 5.00", "0 19.69 79.85 0.00", "0 19.69 89.97 0.00", "0 9.62 89.97 0.00",
    "0 9.62 79.85 0.00", "0 19.69 79.85 0.00", ".END_PLACE_OUTLINE",
    // route keep-outs
    ".ROUTE_KEEPOUT ECAD", "TOP", "0 30.00 60.00 0.00", "0 40.00 60.00 0.00", "0 40.00 70.00 0.00",
    "0 30.00 70.00 0.00", "0 30.00 60.00 0.00", ".END_ROUTE_KEEPOUT", ".ROUTE_KEEPOUT ECAD", "BOTTOM",
    "0 29.86 60.16 0.00", "0 37.86 60.16 0.00", "0 39.86 62.16 90.00", "0 39.86 70.16 0.00",
    "0 31.86 70.16 0.00", "0 29.86 68.16 90.00", "0 29.86 60.16 0.00", ".END_ROUTE_KEEPOUT",
    // via keep-out
    ".VIA_KEEPOUT ECAD", "0 90.62 27.27 0.00", "0 80.62 27.27 0.00", "0 80.62 17.27 0.00",
    "0 90.62 17.27 0.00", "0 90.62 27.27 0.00", ".END_VIA_KEEPOUT",
    // placement keep-outs
    ".PLACE_KEEPOUT ECAD", "BOTTOM 2.00", "0 20.00 70.00 0.00", "0 10.00 70.00 0.00", "0 10.00 60.00 0.00",
    "0 20.00 60.00 0.00", "0 20.00 70.00 0.00", ".END_PLACE_KEEPOUT", ".PLACE_KEEPOUT ECAD", "TOP 2.00",
    "0 19.88 69.97 0.00", "0 9.88 69.97 0.00", "0 9.88 59.97 0.00", "0 19.88 59.97 0.00",
    "0 19.88 69.97 0.00", ".END_PLACE_KEEPOUT",
    // placed parts
    ".PLACEMENT", "Template1 PartNum1 Tmp1", "40.00 40.00 0.00 0.00 TOP PLACED", "Template2 PartNum2 Tmp2",
    "60.00 40.00 0.00 360.00 BOTTOM PLACED", ".END_PLACEMENT"};

// The sample library after its header.
const char* const SampleLibraryLines[] = {".ELECTRICAL",        "Template1 PartNum1 MM 1.00",
                                          "0 1.36 -3.94 0.00",  "0 8.26 -3.94 0.00",
                                          "0 8.26 0.40 0.00",   "0 7.26 1.40 90.00",
                                          "0 -0.64 1.40 0.00",  "0 -0.64 -1.94 0.00",
                                          "0 1.36 -3.94 90.00", ".END_ELECTRICAL",
                                          ".ELECTRICAL",        "Template2 PartNum2 MM 2.00",
                                          "0 8.26 -9.02 0.00",  "0 8.26 0.40 0.00",
                                          "0 7.26 1.40 90.00",  "0 -0.64 1.40 0.00",
                                          "0 -0.64 -7.02 0.00", "0 1.36 -9.02 90.00",
                                          "0 8.26 -9.02 0.00",  ".END_ELECTRICAL"};

} // namespace

// Each header is built in its own list and appended, because the writers insert at position 0:
// written straight into brd or lib it would land above what those lists already held.
void CreateIDFDataForNewECAD(TStringList& brd, TStringList& lib, const std::string& BoardName) {
    TStringList header;
    // An empty BoardName brings the programmer-error message, and the sample is still written.
    WriteIdfBoardFileHeader(header, BoardName, "MM", "Trevanic", 3, ' ');
    brd.AddStrings(header);
    for (const char* line : SampleBoardLines)
        brd.Add(line);

    // Cleared so the library header does not carry the board header's lines.
    header.Clear();
    WriteIdfLibraryFileHeader(header, "Trevanic", 3, ' ');
    lib.AddStrings(header);
    for (const char* line : SampleLibraryLines)
        lib.Add(line);
}
