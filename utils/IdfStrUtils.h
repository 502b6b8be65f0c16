#pragma once
// The string list used for the lines of IDF files and for every log, the IDF
// line tokeniser, and small text helpers of the IDF reader and the reports.
#include <span>
#include <string>
#include <vector>

#include "platform/Classes.h"

class TSearchStringList : public TStringList {
  public:
    TSearchStringList() = default;

    // Replaces every line by its cleaned form (TokeniseIdfLine) and deletes
    // the lines that become two double quotes (empty or blank lines).
    void DelimitStrings();
    // FindAfter(SearchStr, 0).
    int FindFirst(const std::string& SearchStr);
    // Starts a case-insensitive substring search at StartPos.
    int FindAfter(const std::string& SearchStr, int StartPos);
    // The next line from the search index on that contains the search text
    // (ASCII case ignored); -1 when none (an empty search text never matches).
    int FindNext();
    // One line of tab-separated columns: each item but the last followed by
    // (TabbedWidth - length / 8) tabs when positive.
    void AddTabbed(const std::vector<std::string>& Strings);
    // One line of columns: each item but the last right-padded with blanks to
    // PadWidth when its length is above 0 and below PadWidth.
    void AddPadded(const std::vector<std::string>& Strings);

    int PadWidth() const { return FPadWidth; }
    void SetPadWidth(int width) { FPadWidth = width; }
    int TabbedWidth() const { return FTabbedWidth; }
    void SetTabbedWidth(int width) { FTabbedWidth = width; }
    int SearchIndex() const { return FSearchIndex; }
    const std::string& SearchString() const { return FSearchString; }

  protected:
    int FSearchIndex = 0;
    std::string FSearchString;
    int FPadWidth = 32;
    int FTabbedWidth = 3;
};

// The cleaned comma-text form of one raw IDF line: every field in double
// quotes, fields joined by commas; quoted text keeps its blanks, "" becomes
// "UNKNOWN", runs of blanks and tabs separate fields.
std::string TokeniseIdfLine(std::string Line);
// Every occurrence of Part deleted, searching again from the start each time.
std::string DeleteAllSubStr(std::string Text, const std::string& Part);
std::string ReplaceAllChars(std::string Text, char C, char Replacement);
// C replaced only inside double quotes.
std::string ReplaceCharInsideQuotes(std::string Text, char C, char Replacement);
// Text followed by (Width - length / 8) tabs when positive.
std::string AppendColumnTabs(std::string Text, int Width);
std::string BoolToTrueFalseStr(bool Value);
std::string TopOrBottomStr(bool Value);
// \ / : * ? " < > | each replaced by "_".
std::string ReplaceInvalidFileNameChars(std::string Text);
// The member's declared name without its two-character prefix; "" when Value
// is outside the table (or above 21). Names are the type's members in order.
std::string EnumNameWithoutPrefix(std::span<const char* const> Names, int Value);
// The first "." replaced by the decimal separator when that is ",", or the
// first "," by it when it is "."; unchanged with any other separator.
std::string LocaliseDecimalSeparator(std::string Text);
// The path without the extension of its file name (also in utils/WinUtils.h).
std::string StripFileExt(const std::string& Path);
