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
// The characters of UTF-8 text (not its bytes): every byte that does not
// continue a sequence starts one.
int Utf8CharacterCount(const std::string& Text);
// Text followed by (Width - length / 8) tabs when positive.
std::string AppendColumnTabs(std::string Text, int Width);
std::string BoolToTrueFalseStr(bool Value);
// "True" or "False" (ASCII case ignored) or an integer (0 is False);
// EConvertError "'x' is not a valid boolean value" otherwise.
bool StrToBool(const std::string& Text);
std::string TopOrBottomStr(bool Value);
// \ / : * ? " < > | and every control character (codes 0-31 and 127) each
// replaced by "_".
std::string ReplaceInvalidFileNameChars(std::string Text);
// The member's declared name without its two-character prefix; "" when Value
// is outside the table (or above 21). Names are the type's members in order.
std::string EnumNameWithoutPrefix(std::span<const char* const> Names, int Value);
// The first "." replaced by the decimal separator when that is ",", or the
// first "," by it when it is "."; unchanged with any other separator.
std::string LocaliseDecimalSeparator(std::string Text);
// The path without the extension of its file name (also in utils/WinUtils.h).
std::string StripFileExt(const std::string& Path);

// ---- natural order ----
// -1, 0 or 1: the letter prefixes (before the first digit) compared by
// character code, then the leading numbers of the rests, then what follows
// them by character code; so R2 < R10 < R10A.
int NaturalCompareStr(const std::string& A, const std::string& B);
// The list's lines put in natural order (sorting switched off).
void NaturalSortStringList(TStringList& List);
// Characters before the first decimal digit (FromStart) or after the last
// one; the whole length when there is no digit.
int NonDigitRunLength(const std::string& Text, bool FromStart);
// Decimal digits at the start (FromStart) or at the end.
int DigitRunLength(const std::string& Text, bool FromStart);

// ---- fields and quotes ----
// The text in the current number format; Default for an empty text or one
// that does not convert.
double StrToFloatWithDefault(const std::string& Text, double Default);
// Text followed by PadChar up to Width when its length is above 0 and below
// Width; otherwise unchanged.
std::string PadRightToWidth(std::string Text, char PadChar, int Width);
// Text in double quotes when it is empty or holds a comma or a blank.
std::string QuoteIfNeeded(const std::string& Text);
// Text without a double quote at its start and without one at its end.
std::string StripEnclosingQuotes(std::string Text);
// The characters from position P + 1 (counting from 1) up to, not including,
// the next Delimiter or the end.
std::string CopyUpToDelimiter(const std::string& Text, int P, char Delimiter);
// The N-th (from 1) field of Text split at Delimiter; "" when there are fewer.
std::string GetDelimitedField(const std::string& Text, int N, char Delimiter, bool UpperCaseIt);
int CountCharOccurrences(const std::string& Text, char C);
// Appends each field of Text (split at Delimiter) to List; empty fields are
// added as empty lines; a delimiter at the very end adds no further field; an
// empty text adds nothing.
void SplitToStringList(const std::string& Text, char Delimiter, TStringList& List);
// NamePart: the text before the first Separator (all of it when absent);
// otherwise the text after the first character of that occurrence ("" when absent).
std::string NameOrValuePart(const std::string& Text, const std::string& Separator, bool NamePart);
// The value after "=" of the first item (Text split at Delimiter) whose name,
// without enclosing quotes, equals Key exactly; "" when none does.
std::string GetValueForKey(const std::string& Text, char Delimiter, const std::string& Key);

// ---- numbers in files read on any machine ----
// FloatToStr with "." as decimal separator whatever the process uses.
std::string FloatToStrPoint(double Value);
// The text (with "." as decimal separator) as a number; EConvertError when it
// is not one.
double StrToFloatPoint(const std::string& Text);
