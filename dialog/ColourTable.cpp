/*
 * Reads, writes and queries the import dialog's colour table. SplitColourTable and JoinColourTable
 * convert between the stored text and a list of entries, and quoting lets a joined list split back
 * into the same entries. ColourTableFromSetting falls back to the built-in default when the stored
 * text is empty. The lookup and info functions read each entry as a key and a value, split at its
 * first "=".
 */
#include "dialog/ColourTable.h"

#include "geometry/ColourText.h"
#include "platform/SysUtils.h"

const std::vector<std::string>& DefaultColourTablePieces() {
    // The first piece starts with "|", so splitting the joined default gives an empty first entry,
    // which ColourTableFromSetting drops.
    static const std::vector<std::string> pieces{
        "|PCB=$003AC556|A=clMaroon|B=clGreen|C=clAqua|D=clBlack|",
        "E=clPurple|F=clTeal|G=clGray|H=clSilver|I=clRed|J=$00FF8000|K=clYellow|",
        "L=clBlue|M=clFuchsia|N=clOlive|O=clMaroon|P=$00FF8080|Q=clBlack|R=clRed|",
        "S=clPurple|T=$00FF0080|U=clBlack|V=clSilver|W=clRed|",
        "X=$008080FF|Y=clYellow|Z=clBlue|OTHER=clRed|COPPER=$007D88C6|OVERLAY=clWhite|",
        "OUTLINE=clRed|KEEPOUT=clSKYBLUE"};
    return pieces;
}

std::vector<std::string> SplitColourTable(const std::string& text) {
    std::vector<std::string> entries;
    if (text.empty()) return entries;
    std::string current;
    bool quoted = false;
    bool fieldStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes a doubled quote is one literal quote and "|" is kept. A quote that does
        // not start a field is an ordinary character.
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    current += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == '"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else if (c == '|') {
            entries.push_back(current);
            current.clear();
            fieldStart = true;
        } else {
            current += c;
            fieldStart = false;
        }
    }
    // The last field is always pushed, so a trailing "|" gives a trailing empty entry: a|"b|c"|
    // splits to a, b|c and an empty entry.
    entries.push_back(current);
    return entries;
}

std::string JoinColourTable(const std::vector<std::string>& entries) {
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) text += '|';
        const std::string& e = entries[i];
        if (e.find_first_of("|\" ") != std::string::npos) {
            text += '"';
            for (char c : e) {
                // Doubling every quote lets the split read it back: say "hi" is written as "say
                // ""hi""".
                if (c == '"') text += '"';
                text += c;
            }
            text += '"';
        } else {
            text += e;
        }
    }
    return text;
}

std::vector<std::string> ColourTableFromSetting(const std::string& text) {
    std::vector<std::string> table = SplitColourTable(text);
    // Only an empty text gives no entry. A text of just "|" gives two empty entries; the first is
    // dropped below, which leaves one empty entry and no default.
    if (table.empty()) {
        std::string joined;
        for (const auto& piece : DefaultColourTablePieces())
            joined += piece;
        table = SplitColourTable(joined);
    }
    if (!table.empty() && table.front().empty()) table.erase(table.begin());
    return table;
}

std::string ColourEntryKey(const std::string& entry) {
    const auto eq = entry.find('=');
    return eq == std::string::npos ? entry : entry.substr(0, eq);
}

std::string ColourEntryValue(const std::string& entry) {
    const auto eq = entry.find('=');
    return eq == std::string::npos ? std::string() : entry.substr(eq + 1);
}

bool TextToColour(const std::string& text, TColor& colour) {
    return IdentToColor(Trim(text), colour);
}

std::string ColourToText(TColor colour) {
    return ColorToString(colour);
}

TColor LookUpPrefixColour(const std::vector<std::string>& table, const std::string& key) {
    for (const auto& entry : table) {
        // Entries without "=" are skipped. The first entry whose key matches decides, so a bad
        // value returns -1 even when a later entry with the same key holds a colour.
        if (entry.find('=') == std::string::npos) continue;
        if (!SameText(ColourEntryKey(entry), key)) continue;
        TColor colour = -1;
        const std::string value = ColourEntryValue(entry);
        if (value.empty() || !TextToColour(value, colour)) return -1;
        return colour;
    }
    return -1;
}

std::string ColourInfoText(const std::vector<std::string>& table,
                           const std::function<bool(char)>& letterInUse) {
    std::string text;
    for (const auto& entry : table) {
        const std::string key = ColourEntryKey(entry);
        // An entry with an empty key, such as an empty entry or one starting with "=", is never
        // listed.
        if (key.size() > 1 || (key.size() == 1 && letterInUse(key[0]))) text += entry + "\r";
    }
    return text;
}

std::string PcbPartColourInfoText(const std::vector<std::string>& table) {
    std::string text;
    for (const char* key : {"PCB", "COPPER", "OVERLAY", "OTHER", "OUTLINE", "KEEPOUT"})
        for (const auto& entry : table)
            if (SameText(ColourEntryKey(entry), key)) {
                text += entry + "\r";
                break;
            }
    return text;
}
