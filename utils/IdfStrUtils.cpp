#include "utils/IdfStrUtils.h"

#include "platform/SysUtils.h"

namespace {
bool BelowBlank(char c) {
    return static_cast<unsigned char>(c) < 33;
}
} // namespace

// ---------------------------------------------------------------------------
// TSearchStringList

void TSearchStringList::DelimitStrings() {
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
    if (FSearchIndex < 0) FSearchIndex = 0;
    if (FSearchString.empty()) {
        if (FSearchIndex < Count()) FSearchIndex = Count();
        return -1;
    }
    while (FSearchIndex < Count()) {
        const int i = FSearchIndex++;
        if (UpperCase(Strings(i)).find(FSearchString) != std::string::npos) return i;
    }
    return -1;
}

void TSearchStringList::AddTabbed(const std::vector<std::string>& Strings) {
    std::string line;
    for (size_t i = 0; i < Strings.size(); ++i)
        line += (i + 1 < Strings.size()) ? AppendColumnTabs(Strings[i], FTabbedWidth) : Strings[i];
    Add(line);
}

void TSearchStringList::AddPadded(const std::vector<std::string>& Strings) {
    std::string line;
    for (size_t i = 0; i < Strings.size(); ++i) {
        std::string item = Strings[i];
        const int len = static_cast<int>(item.size());
        if (i + 1 < Strings.size() && len > 0 && len < FPadWidth) item.append(FPadWidth - len, ' ');
        line += item;
    }
    Add(line);
}

// ---------------------------------------------------------------------------
// Text functions

std::string TokeniseIdfLine(std::string Line) {
    Line = Trim(Line);
    Line = ReplaceAllChars(Line, '\t', ' ');
    bool quoted = false;
    if (Line.find('"') != std::string::npos) {
        Line = StringReplaceAll(Line, "\"\"", "\"UNKNOWN\"");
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
    const int tabs = Width - static_cast<int>(Text.size()) / 8;
    if (tabs > 0) Text.append(tabs, '\t');
    return Text;
}

std::string BoolToTrueFalseStr(bool Value) {
    return Value ? "True" : "False";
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
            break;
        }
    }
    return Text;
}

std::string EnumNameWithoutPrefix(std::span<const char* const> Names, int Value) {
    if (Value < 0 || Value > 21 || Value >= static_cast<int>(Names.size()) || Names[Value] == nullptr)
        return "";
    std::string name = Names[Value];
    return name.size() > 2 ? name.substr(2) : "";
}

std::string LocaliseDecimalSeparator(std::string Text) {
    const char sep = DecimalSeparator();
    char from;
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
