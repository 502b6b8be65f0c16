#pragma once
// The IDF section kinds in one table: the keyword that opens each kind (its
// end line is ".END_" and the same word), where it is found, the fields of
// its header lines in IDF 2 and in IDF 3, how the reader reports a section of
// the kind that it cannot create, the summary-log label its count goes to,
// and whether its records are outline points. The scanner walks this table;
// the writer takes its keyword and end lines from it.
#include <cstdint>
#include <span>
#include <string>

#include "CommonObjects/IDFfile_Vocabulary.h"

// Where a section kind is found.
enum class TSectionPlace : uint8_t {
    None,    // the keyword NONE: a status line and nothing else
    Header,  // the file header (read on its own: versions, dates, board name and units)
    Board,   // a section of the board (or panel) file
    Library, // an entry of the library file
};

// What a header field holds. The texts of Name, PartNumber, Units, Height
// and CylOrSphere carry over from section to section within a file.
enum class THeaderRole : uint8_t {
    Owner,
    Layer,
    Name,
    PartNumber,
    Units,
    Height,
    Offset,      // ALTIUMBODYELEMENT body offset (a length)
    Colour,      // ALTIUMBODYELEMENT body colour (a decimal integer)
    CylOrSphere, // ALTIUMBODYELEMENT cylinder-or-sphere text
    Position,    // STEPMODEL X, Y, Z offset and X, Y, Z rotation (the field's index is the axis)
};

// What the reader does when a header line lacks the field.
enum class TAbsentField : uint8_t {
    EndsLoad,       // the list's index error ends the load
    Empty,          // the empty text
    Kept,           // what the section had before (the carried text, or the kind's owner and layer)
    TopLayer,       // layer TOP, with the error line "Other Outline missing Layer Data - assuming Top Layer"
    ZeroHeight,     // height "0", with the error line " No Height entry"
    NumberedRegion, // the name "Place_Region_" followed by the model's next region number
    UnknownName,    // a line of a single field holds the height alone: the name is "UnKnown" and
                    // the fields after the name move one place forward
};

struct THeaderField {
    THeaderRole Role;
    uint8_t Line;  // 1 the keyword line, 2 and 3 the lines after it
    uint8_t Index; // the field's index in its line (on the keyword line 1 is the word after the keyword)
    TAbsentField Absent = TAbsentField::EndsLoad;
    bool LastOnly = false; // read only when it is the line's last field
};

// How the reader reports a section (or entry) that it could not create.
enum class TCommentDetail : uint8_t {
    None,
    KeywordLine, // the keyword line's fields as comma text
    Name,        // the section's name
};

// The field-count rule of a library entry's line 2.
struct TEntryFields {
    uint8_t Min = 0, Max = 0;        // Max 0: no upper limit
    bool Reported = false;           // a line outside the limits is reported (else skipped silently)
    bool StatusNamesPackage = false; // the status line names the package
};

struct TIdfSectionKind {
    TSectionType Type;
    const char* Keyword; // the member name without "st": ".BOARD_OUTLINE" opens, ".END_BOARD_OUTLINE" closes
    TSectionPlace Place;
    // The header fields, in the order the reader takes them.
    std::span<const THeaderField> Idf2, Idf3;
    // The owner and layer of a section whose header names none.
    TOwnerType Owner;
    TLayerType Layer;
    TEntryFields EntryFields;
    // Board sections: status line + ErrorComment + detail + " | " + message.
    // Library entries: ErrorComment + detail, with " | " + message when
    // ErrorWithMessage.
    const char* ErrorComment;
    TCommentDetail CommentDetail;
    bool ErrorWithMessage;
    const char* SummaryLabel; // "" when the kind's count is not summarised
    bool Outline;             // records are loop points (label, x, y, angle)
};

// The row of a kind; every TSectionType member has one, in member order.
const TIdfSectionKind& SectionKind(TSectionType Type);
std::span<const TIdfSectionKind> SectionKinds();

// True for the kinds whose records are outline points: the board, panel and
// other outlines, route and place outlines, the keep-outs, place regions and
// the library's ELECTRICAL, MECHANICAL and ALTIUMBODYELEMENT entries.
bool IsOutlineKind(TSectionType Type);

// The fields of a kind's header in an IDF version (2, or 3 and above).
std::span<const THeaderField> HeaderFields(const TIdfSectionKind& Kind, int Version);
// How many header lines follow the keyword line in an IDF version: the
// records begin that many lines after the line after the keyword line.
int HeaderLinesAfterKeyword(const TIdfSectionKind& Kind, int Version);

// ".BOARD_OUTLINE" and ".END_BOARD_OUTLINE".
std::string SectionKeywordLine(TSectionType Type);
std::string SectionEndLine(TSectionType Type);
