/*
 * Turns text lines into quoted, comma-separated tokens, searches and naturally sorts string lists,
 * and converts booleans, numbers and fields to and from text. TSearchStringList keeps one search
 * cursor, FSearchIndex with the upper-cased FSearchString, so FindFirst or FindAfter sets it and
 * each FindNext resumes after the last hit. Natural ordering splits a string into a non-digit
 * prefix, a number and the rest. The point-number helpers swap the local decimal separator with
 * '.' for file text.
 */
#include "utils/IdfStrUtils.h"

#include "platform/SysUtils.h"

namespace {
// True for the blank and every control character (code 32 and below), which includes the NUL
// placeholders TokeniseIdfLine puts inside quotes.
bool BelowBlank(char c) {
    return static_cast<unsigned char>(c) < 33;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// -1, 0 or 1 comparing byte by byte as unsigned character codes.
int CompareCodes(const std::string& a, const std::string& b) {
    const int r = a.compare(b); // std::string compares as unsigned char
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
} // namespace

// ---------------------------------------------------------------------------
// TSearchStringList

void TSearchStringList::DelimitStrings() {
    // i advances only when a line is kept, so after a Delete the line that moved into slot i is
    // checked next; an empty or blank line tokenises to "".
    int i = 0;
    while (i < Count()) {
        std::string cleaned = TokeniseIdfLine(Strings(i));
        if (cleaned == "\"\"") {
            Delete(i);
            continue;
        }
        Put(i, cleaned);
        ++i;
    }
}

int TSearchStringList::FindFirst(const std::string& SearchStr) {
    return FindAfter(SearchStr, 0);
}

int TSearchStringList::FindAfter(const std::string& SearchStr, int StartPos) {
    FSearchIndex = StartPos;
    FSearchString = UpperCase(SearchStr);
    return FindNext();
}

int TSearchStringList::FindNext() {
    // An empty search string moves the cursor to the end, so later FindNext calls also give -1
    // until FindFirst or FindAfter sets a new one.
    if (FSearchIndex < 0) FSearchIndex = 0;
    if (FSearchString.empty()) {
        if (FSearchIndex < Count()) FSearchIndex = Count();
        return -1;
    }
    while (FSearchIndex < Count()) {
        // The cursor moves past the hit before returning, so the next FindNext starts at the
        // following line; matching is a case-insensitive substring test.
        const int i = FSearchIndex++;
        if (UpperCase(Strings(i)).find(FSearchString) != std::string::npos) return i;
    }
    return -1;
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so é stored in two bytes
// counts as 1.
int Utf8CharacterCount(const std::string& Text) {
    int n = 0;
    for (char c : Text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

void TSearchStringList::AddTabbed(const std::vector<std::string>& Strings) {
    std::string line;
    for (size_t i = 0; i < Strings.size(); ++i)
        line += (i + 1 < Strings.size()) ? AppendColumnTabs(Strings[i], FTabbedWidth) : Strings[i];
    Add(line);
}

void TSearchStringList::AddPadded(const std::vector<std::string>& Strings) {
    std::string line;
    for (size_t i = 0; i < Strings.size(); ++i)
        line += (i + 1 < Strings.size()) ? PadRightToWidth(Strings[i], ' ', FPadWidth) : Strings[i];
    Add(line);
}

// ---------------------------------------------------------------------------
// Text functions

std::string TokeniseIdfLine(std::string Line) {
    // Example: the line A  "b c" keeps the blank inside the quotes as NUL, drops the quotes,
    // splits at the blanks and gives "A","b c" once the NUL is a blank again; an empty line gives
    // "".
    Line = Trim(Line);
    Line = ReplaceAllChars(Line, '\t', ' ');
    bool quoted = false;
    if (Line.find('"') != std::string::npos) {
        Line = StringReplaceAll(Line, "\"\"", "\"UNKNOWN\"");
        // NUL stands in for blanks inside quotes so the split below does not cut a quoted field;
        // only lines that had a quote get their NULs turned back.
        Line = ReplaceCharInsideQuotes(Line, ' ', '\0');
        Line = DeleteAllSubStr(Line, "\"");
        quoted = true;
    }
    std::string result;
    size_t blank;
    while ((blank = Line.find(' ')) != std::string::npos) {
        result += '"';
        result.append(Line, 0, blank);
        result += "\",";
        Line.erase(0, blank + 1);
        size_t k = 0;
        while (k < Line.size() && BelowBlank(Line[k]))
            ++k;
        Line.erase(0, k);
    }
    result += '"';
    result += Line;
    result += '"';
    if (quoted) result = ReplaceAllChars(result, '\0', ' ');
    return result;
}

std::string DeleteAllSubStr(std::string Text, const std::string& Part) {
    if (Part.empty()) return Text;
    size_t p;
    while ((p = Text.find(Part)) != std::string::npos)
        Text.erase(p, Part.size());
    return Text;
}

std::string ReplaceAllChars(std::string Text, char C, char Replacement) {
    for (char& c : Text)
        if (c == C) c = Replacement;
    return Text;
}

std::string ReplaceCharInsideQuotes(std::string Text, char C, char Replacement) {
    bool inside = false;
    for (char& c : Text) {
        if (c == '"') inside = !inside;
        if (inside && c == C) c = Replacement;
    }
    return Text;
}

std::string AppendColumnTabs(std::string Text, int Width) {
    // The division comes first: Width 3 and a 10-character text give 3 - 10/8 = 2 tabs; no tab is
    // added when the result is 0 or less.
    const int tabs = Width - Utf8CharacterCount(Text) / 8;
    if (tabs > 0) Text.append(tabs, '\t');
    return Text;
}

std::string BoolToTrueFalseStr(bool Value) {
    return Value ? "True" : "False";
}

// True and False match in any case; otherwise any integer counts, non-zero as true, and anything
// else throws EConvertError.
bool StrToBool(const std::string& Text) {
    if (SameText(Text, "True")) return true;
    if (SameText(Text, "False")) return false;
    int64_t n;
    if (TryStrToInt64(Text, n)) return n != 0;
    throw EConvertError("'" + Text + "' is not a valid boolean value");
}

std::string TopOrBottomStr(bool Value) {
    return Value ? "Top" : "Bottom";
}

std::string ReplaceInvalidFileNameChars(std::string Text) {
    for (char& c : Text) {
        switch (c) {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            c = '_';
            break;
        default:
            // A control character (a NUL byte above all, which would end the
            // name where the file system reads it) is no part of a file name.
            if (static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
            break;
        }
    }
    return Text;
}

std::string EnumNameWithoutPrefix(std::span<const char* const> Names, int Value) {
    // Out of range, above 21 or a null entry gives ""; otherwise the first two characters are
    // dropped, and a name of two characters or fewer also gives "".
    if (Value < 0 || Value > 21 || Value >= static_cast<int>(Names.size()) || Names[Value] == nullptr)
        return "";
    std::string name = Names[Value];
    return name.size() > 2 ? name.substr(2) : "";
}

std::string LocaliseDecimalSeparator(std::string Text) {
    const char sep = DecimalSeparator();
    char from;
    // Only the separator that is not the local one is swapped, at its first occurrence only: with
    // ',' local, 1.5 becomes 1,5; any other local separator leaves the text alone.
    if (sep == ',')
        from = '.';
    else if (sep == '.')
        from = ',';
    else
        return Text;
    size_t p = Text.find(from);
    if (p != std::string::npos) Text[p] = sep;
    return Text;
}

// ---------------------------------------------------------------------------
// Natural order

int NonDigitRunLength(const std::string& Text, bool FromStart) {
    const int n = static_cast<int>(Text.size());
    if (FromStart) {
        for (int i = 0; i < n; ++i)
            if (IsDigit(Text[i])) return i;
    } else {
        for (int i = n - 1; i >= 0; --i)
            if (IsDigit(Text[i])) return n - 1 - i;
    }
    return n;
}

int DigitRunLength(const std::string& Text, bool FromStart) {
    const int n = static_cast<int>(Text.size());
    int k = 0;
    if (FromStart)
        while (k < n && IsDigit(Text[k]))
            ++k;
    else
        while (k < n && IsDigit(Text[n - 1 - k]))
            ++k;
    return k;
}

int NaturalCompareStr(const std::string& A, const std::string& B) {
    // Example: item9 against item10 has the equal prefix item, then 9 < 10 gives -1, where a plain
    // code comparison would put item10 first; equal numbers such as 007 and 7 fall through to the
    // text after the digits.
    const int pa = NonDigitRunLength(A, true);
    const int pb = NonDigitRunLength(B, true);
    const int prefix = CompareCodes(A.substr(0, pa), B.substr(0, pb));
    if (prefix != 0) return prefix;
    std::string restA = A.substr(pa, 999);
    std::string restB = B.substr(pb, 999);
    const int da = DigitRunLength(restA, true);
    const int db = DigitRunLength(restB, true);
    const double na = da > 0 ? StrToFloatWithDefault(restA.substr(0, da), 0) : 0;
    const double nb = db > 0 ? StrToFloatWithDefault(restB.substr(0, db), 0) : 0;
    if (na < nb) return -1;
    if (na > nb) return 1;
    return CompareCodes(restA.substr(da, 999), restB.substr(db, 999));
}

void NaturalSortStringList(TStringList& List) {
    List.SetSorted(false);
    List.Sort();
    // The pairwise pass leaves in each slot i the naturally smallest of the entries from i on.
    for (int i = 0; i < List.Count(); ++i)
        for (int j = i + 1; j < List.Count(); ++j)
            if (NaturalCompareStr(List[i], List[j]) > 0) List.Exchange(i, j);
}

// ---------------------------------------------------------------------------
// Fields and quotes

double StrToFloatWithDefault(const std::string& Text, double Default) {
    if (Text.empty()) return Default;
    double v;
    return TryStrToFloat(Text, v) ? v : Default;
}

std::string PadRightToWidth(std::string Text, char PadChar, int Width) {
    // Counts characters, not bytes, and an empty text is not padded: ab with width 5 gets three
    // pad characters, and a text already at or over the width is unchanged.
    const int len = Utf8CharacterCount(Text);
    if (len > 0 && len < Width) Text.append(Width - len, PadChar);
    return Text;
}

std::string QuoteIfNeeded(const std::string& Text) {
    if (Text.empty() || Text.find_first_of(", ") != std::string::npos) return '"' + Text + '"';
    return Text;
}

std::string StripEnclosingQuotes(std::string Text) {
    if (!Text.empty() && Text.front() == '"') Text.erase(0, 1);
    if (!Text.empty() && Text.back() == '"') Text.pop_back();
    return Text;
}

std::string CopyUpToDelimiter(const std::string& Text, int P, char Delimiter) {
    if (P < 0) P = 0;
    if (P >= static_cast<int>(Text.size())) return "";
    const size_t end = Text.find(Delimiter, P);
    return Text.substr(P, end == std::string::npos ? std::string::npos : end - P);
}

std::string GetDelimitedField(const std::string& Text, int N, char Delimiter, bool UpperCaseIt) {
    // N counts from 1: a;b;c with N 2 gives b, with N 4 gives "".
    if (N < 1) return "";
    size_t start = 0;
    for (int k = 1; k < N; ++k) {
        const size_t d = Text.find(Delimiter, start);
        if (d == std::string::npos) return "";
        start = d + 1;
    }
    const size_t end = Text.find(Delimiter, start);
    std::string field = Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return UpperCaseIt ? UpperCase(field) : field;
}

int CountCharOccurrences(const std::string& Text, char C) {
    int n = 0;
    for (char c : Text)
        if (c == C) ++n;
    return n;
}

void SplitToStringList(const std::string& Text, char Delimiter, TStringList& List) {
    if (Text.empty()) return;
    std::string rest = Text;
    // The added delimiter lets the loop take the last field; a text already ending in one gives no
    // empty last item, while a,,b gives a, an empty item and b. Items are appended without
    // clearing List.
    if (rest.back() != Delimiter) rest += Delimiter;
    size_t start = 0, d;
    while ((d = rest.find(Delimiter, start)) != std::string::npos) {
        List.Add(rest.substr(start, d - start));
        start = d + 1;
    }
}

std::string NameOrValuePart(const std::string& Text, const std::string& Separator, bool NamePart) {
    const size_t p = Separator.empty() ? std::string::npos : Text.find(Separator);
    if (NamePart) return p == std::string::npos ? Text : Text.substr(0, p);
    return p == std::string::npos ? "" : Text.substr(p + 1);
}

std::string GetValueForKey(const std::string& Text, char Delimiter, const std::string& Key) {
    TStringList items;
    SplitToStringList(Text, Delimiter, items);
    // The name is compared after its quotes are stripped and case-sensitively; the first match
    // wins and its value is returned with any quotes it has.
    for (const std::string& item : items)
        if (StripEnclosingQuotes(NameOrValuePart(item, "=", true)) == Key)
            return NameOrValuePart(item, "=", false);
    return "";
}

// ---------------------------------------------------------------------------
// Numbers in files

std::string FloatToStrPoint(double Value) {
    // The general form holds no thousands separator: the only separator in it
    // is the decimal one.
    return ReplaceAllChars(FloatToStr(Value), DecimalSeparator(), '.');
}

double StrToFloatPoint(const std::string& Text) {
    const char sep = DecimalSeparator();
    // With a local separator other than '.', text already holding it is rejected, so 1,5 throws
    // under ',' while 1.5 becomes 1,5 and parses.
    if (sep != '.' && Text.find(sep) != std::string::npos)
        throw EConvertError("'" + Text + "' is not a valid floating point value");
    return StrToFloat(ReplaceAllChars(Text, '.', sep));
}
