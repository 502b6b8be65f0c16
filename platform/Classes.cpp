/*
 * A list of strings, each with a shared object, kept in the vector FItems, either in insertion
 * order or sorted through CompareStrings according to FCaseSensitive. When FSorted is set,
 * AddObject inserts at the position Find reports and FDuplicates decides what a repeated string
 * does, while Insert, InsertObject and Put throw, so the order from Sort holds. Name=value access,
 * line text and delimited text all read and rebuild the same items. SaveToFile writes a temporary
 * file and only then renames it onto the target.
 */
#include "platform/Classes.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "platform/SysUtils.h"
#include "platform/TextFile.h"

int TStringList::CompareStrings(const std::string& a, const std::string& b) const {
    // The case-sensitive path gives -1, 0 or 1 from a bytewise std::string comparison; the other
    // delegates to CompareText.
    if (FCaseSensitive) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return CompareText(a, b);
}

bool TStringList::Find(const std::string& s, int& index) const {
    // Binary search that keeps moving left after a match, so index ends at the first equal string
    // or at the insertion point; for "b" in a,b,b,c both duplicate modes give 1. The list must
    // already be in CompareStrings order.
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = CompareStrings(FItems[mid].Text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (FDuplicates != dupAccept) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

int TStringList::Add(const std::string& s) {
    return AddObject(s, nullptr);
}

int TStringList::AddObject(const std::string& s, std::shared_ptr<void> object) {
    // Unsorted lists append; sorted ones insert before any equal string, except that dupIgnore
    // returns the existing index without adding and dupError throws.
    int index = Count();
    if (FSorted) {
        if (Find(s, index)) {
            if (FDuplicates == dupIgnore) return index;
            if (FDuplicates == dupError) throw EListError("String list does not allow duplicates");
        }
    }
    FItems.insert(FItems.begin() + index, TItem{s, std::move(object)});
    return index;
}

void TStringList::AddStrings(const TStringList& other) {
    // Each item goes through AddObject, so a sorted target places it in order and applies its
    // duplicate rule; the shared_ptr copies share each object with the source.
    for (int i = 0; i < other.Count(); ++i)
        AddObject(other.FItems[i].Text, other.FItems[i].Object);
}

void TStringList::Insert(int index, const std::string& s) {
    InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(int index, const std::string& s, std::shared_ptr<void> object) {
    if (FSorted) throw EListError("Operation not allowed on sorted list");
    // index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) throw EListError(index);
    FItems.insert(FItems.begin() + index, TItem{s, std::move(object)});
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
}

void TStringList::Exchange(int a, int b) {
    CheckIndex(a);
    CheckIndex(b);
    std::swap(FItems[a], FItems[b]);
}

void TStringList::Move(int from, int to) {
    if (from == to) return;
    CheckIndex(from);
    CheckIndex(to);
    // The item is copied before the erase, and it ends at index to in the shortened list, so
    // moving 0 to 2 in a,b,c gives b,c,a; sorted lists are not checked here.
    TItem item = FItems[from];
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, std::move(item));
}

const std::string& TStringList::Strings(int index) const {
    CheckIndex(index);
    return FItems[index].Text;
}

void TStringList::Put(int index, const std::string& s) {
    // Put throws on a sorted list, since new text could break the order Find relies on.
    if (FSorted) throw EListError("Operation not allowed on sorted list");
    CheckIndex(index);
    FItems[index].Text = s;
}

std::shared_ptr<void> TStringList::Objects(int index) const {
    CheckIndex(index);
    return FItems[index].Object;
}

void TStringList::PutObject(int index, std::shared_ptr<void> object) {
    CheckIndex(index);
    FItems[index].Object = std::move(object);
}

int TStringList::IndexOf(const std::string& s) const {
    // Sorted lists use the binary search, others a linear scan; both compare through
    // CompareStrings.
    if (FSorted) {
        int index;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[i].Text, s) == 0) return i;
    return -1;
}

int TStringList::IndexOfObject(const std::shared_ptr<void>& object) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].Object == object) return i;
    return -1;
}

std::string TStringList::Names(int index) const {
    const std::string& s = Strings(index);
    // Splits at the first separator, so "a=b=c" has name "a" and value "b=c"; a line without one
    // has empty name and value.
    size_t p = s.find(FNameValueSeparator);
    return p == std::string::npos ? "" : s.substr(0, p);
}

std::string TStringList::ValueFromIndex(int index) const {
    const std::string& s = Strings(index);
    size_t p = s.find(FNameValueSeparator);
    return p == std::string::npos ? "" : s.substr(p + 1);
}

int TStringList::IndexOfName(const std::string& name) const {
    // This always scans linearly, because sorting orders whole lines, not names.
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = FItems[i].Text;
        size_t p = s.find(FNameValueSeparator);
        if (p != std::string::npos && CompareStrings(s.substr(0, p), name) == 0) return i;
    }
    return -1;
}

std::string TStringList::Values(const std::string& name) const {
    int i = IndexOfName(name);
    return i < 0 ? "" : ValueFromIndex(i);
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
    int i = IndexOfName(name);
    std::string line = name + FNameValueSeparator + value;
    // An empty value removes the name; a sorted list deletes and re-adds the line so it lands in
    // order, while an unsorted one replaces it in place.
    if (value.empty()) {
        if (i >= 0) Delete(i);
    } else if (i < 0) {
        Add(line);
    } else if (FSorted) {
        Delete(i);
        Add(line);
    } else {
        Put(i, line);
    }
}

std::string TStringList::Text() const {
    std::string out;
    // Every line is followed by FLineBreak, the last included; an empty list gives "".
    for (const auto& item : FItems) {
        out += item.Text;
        out += FLineBreak;
    }
    return out;
}

void TStringList::SetText(const std::string& text) {
    Clear();
    // Lines break at CR, LF or CRLF; a trailing break adds no empty line, but "a\n\nb" gives three
    // lines, the middle one empty.
    size_t i = 0, n = text.size();
    while (i < n) {
        size_t start = i;
        while (i < n && text[i] != '\r' && text[i] != '\n')
            ++i;
        Add(text.substr(start, i - start));
        if (i < n && text[i] == '\r') ++i;
        if (i < n && text[i] == '\n') ++i;
    }
}

std::string TStringList::DelimitedText() const {
    // A single empty item becomes two quote characters, which parse back as one empty item; an
    // empty list gives "".
    if (Count() == 1 && FItems[0].Text.empty()) return std::string(2, FQuoteChar);
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = FItems[i].Text;
        bool quote = false;
        for (char c : s) {
            unsigned char u = static_cast<unsigned char>(c);
            // An item is quoted when it holds the quote character, the delimiter, or, when not
            // strict, any space or control character; inner quotes are doubled, so a"b becomes
            // "a""b".
            if (c == FQuoteChar || c == FDelimiter || (!FStrictDelimiter && u >= 1 && u <= ' ')) {
                quote = true;
                break;
            }
        }
        if (i > 0) out += FDelimiter;
        if (quote) {
            out += FQuoteChar;
            for (char c : s) {
                if (c == FQuoteChar) out += FQuoteChar;
                out += c;
            }
            out += FQuoteChar;
        } else {
            out += s;
        }
    }
    return out;
}

void TStringList::SetDelimitedText(const std::string& text) {
    Clear();
    const size_t n = text.size();
    size_t p = 0;
    auto isSpace = [&](size_t i) {
        unsigned char u = static_cast<unsigned char>(text[i]);
        return !FStrictDelimiter && u >= 1 && u <= ' ';
    };
    // Leading spaces and control characters are skipped unless the delimiter is strict.
    while (p < n && isSpace(p))
        ++p;
    while (p < n) {
        std::string s;
        // A doubled quote yields one quote, and an unclosed quote runs to the end of the text;
        // text right after a closing quote starts another item.
        if (text[p] == FQuoteChar) {
            ++p;
            while (p < n) {
                if (text[p] == FQuoteChar) {
                    if (p + 1 < n && text[p + 1] == FQuoteChar) {
                        s += FQuoteChar;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += text[p++];
            }
        } else {
            size_t start = p;
            // An unquoted field ends at the delimiter or, when not strict, at a space or control
            // character, so "a b" gives two items.
            while (p < n && text[p] != FDelimiter && !(isSpace(p) || (!FStrictDelimiter && text[p] == '\0')))
                ++p;
            s = text.substr(start, p - start);
        }
        Add(s);
        while (p < n && isSpace(p))
            ++p;
        if (p < n && text[p] == FDelimiter) {
            // A delimiter that ends the text adds an empty last item, so "a," gives "a" and "";
            // "a,,b" gives an empty middle item through the unquoted branch.
            if (p + 1 == n) Add("");
            do {
                ++p;
            } while (p < n && isSpace(p));
        }
    }
}

std::string TStringList::CommaText() const {
    // Only the items are copied into a fresh list, so this list's delimiter, quote and strictness
    // settings are not used.
    TStringList copy;
    copy.FItems = FItems;
    return copy.DelimitedText(); // default delimiter ',' and quote '"'
}

void TStringList::SetCommaText(const std::string& text) {
    // Comma, double quote and non-strict parsing are set for the parse only; the previous settings
    // come back on every exit, including when parsing throws.
    char d = FDelimiter, q = FQuoteChar;
    bool strict = FStrictDelimiter;
    FDelimiter = ',';
    FQuoteChar = '"';
    FStrictDelimiter = false;
    try {
        SetDelimitedText(text);
    } catch (...) {
        FDelimiter = d, FQuoteChar = q, FStrictDelimiter = strict;
        throw;
    }
    FDelimiter = d, FQuoteChar = q, FStrictDelimiter = strict;
}

void TStringList::LoadFromFile(const std::string& fileName) {
    SetText(ReadTextFile(fileName));
}

void TStringList::SaveToFile(const std::string& fileName) const {
    // The temporary name uses the process id, and only a fully written, flushed file is renamed
    // onto fileName; the temporary file is removed on failure, and each error names the target.
    const std::string temp = fileName + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw EInOutError("Cannot create file \"" + fileName + "\"");
        const std::string text = Text();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            throw EInOutError("Cannot write file \"" + fileName + "\"");
        }
    }
    if (std::rename(temp.c_str(), fileName.c_str()) != 0) {
        std::remove(temp.c_str());
        throw EInOutError("Cannot create file \"" + fileName + "\"");
    }
}

void TStringList::SetSorted(bool sorted) {
    // Switching on sorts first; switching off keeps the current order. Existing duplicates stay in
    // either case.
    if (sorted && !FSorted) Sort();
    FSorted = sorted;
}

void TStringList::Sort() {
    // The stable sort keeps equal strings in their previous order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TItem& a, const TItem& b) { return CompareStrings(a.Text, b.Text) < 0; });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
    // Sort a permutation with the caller's index-based comparison.
    std::vector<int> order(FItems.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // compare receives indexes into the list as it was, since FItems is replaced only after the
    // sort; FSorted is left unchanged.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<TItem> sorted;
    sorted.reserve(FItems.size());
    for (int i : order)
        sorted.push_back(FItems[i]);
    FItems = std::move(sorted);
}

// Only the texts are returned; the objects are left out.
std::vector<std::string> TStringList::ToVector() const {
    std::vector<std::string> v;
    v.reserve(FItems.size());
    for (const auto& item : FItems)
        v.push_back(item.Text);
    return v;
}
