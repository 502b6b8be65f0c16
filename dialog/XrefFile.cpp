/*
 * Reads and writes list files through TStringList, dropping blank lines both ways. An entry splits
 * at its first "=" into package and value, and a value splits at its first "|" into part file and
 * configuration. The build, put and merge functions all compose lines through XrefLine. Sorting
 * copies the lines to a vector, stable-sorts them with CompareText on a key, and refills the list.
 */
#include "dialog/XrefFile.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

bool IsBlank(const std::string& s) {
    // A line of only whitespace counts as blank, as well as an empty one.
    return Trim(s).empty();
}

} // namespace

TStringList LoadListFile(const std::string& fileName) {
    TStringList raw;
    raw.LoadFromFile(fileName);
    TStringList lines;
    for (const auto& l : raw)
        if (!IsBlank(l)) lines.Add(l);
    return lines;
}

void SaveListFile(const std::string& fileName, const TStringList& lines) {
    TStringList out;
    for (const auto& l : lines)
        if (!IsBlank(l)) out.Add(l);
    out.SaveToFile(fileName);
}

void SaveXrefFile(const std::string& fileName, const TStringList& lines) {
    TStringList named;
    for (const auto& line : lines)
        if (!Trim(XrefName(line)).empty()) named.Add(line);
    SaveListFile(fileName, named);
}

std::string GetDataFromNameValueDelimitedString(const std::string& NameValueStr, const std::string& Delim,
                                                bool Name) {
    // An empty delimiter counts as not found. Example: "A=b=c" with "=" gives name "A" and value
    // "b=c", since only the first delimiter splits.
    const size_t p = Delim.empty() ? std::string::npos : NameValueStr.find(Delim);
    if (p == std::string::npos) return Name ? NameValueStr : std::string();
    return Name ? NameValueStr.substr(0, p) : NameValueStr.substr(p + Delim.size());
}

std::string XrefName(const std::string& line) {
    return GetDataFromNameValueDelimitedString(line, "=", true);
}
std::string XrefValue(const std::string& line) {
    return GetDataFromNameValueDelimitedString(line, "=", false);
}

int FindXrefEntry(const TStringList& lib, const std::string& name) {
    for (int i = 0; i < lib.Count(); ++i)
        if (SameText(XrefName(lib[i]), name)) return i;
    return -1;
}

TXrefValue SplitXrefValue(const std::string& value, bool includePath) {
    TXrefValue v;
    v.PartFile = GetDataFromNameValueDelimitedString(value, "|", true);
    // "lib/r.prt|Cfg1" gives PartFile "lib/r.prt" and Configuration "Cfg1"; without "|" the
    // configuration is empty.
    v.Configuration = GetDataFromNameValueDelimitedString(value, "|", false);
    if (!includePath) v.PartFile = ExtractFileName(v.PartFile);
    return v;
}

std::string XrefLine(const std::string& package, const std::string& partFile,
                     const std::string& configuration) {
    std::string line = package + "=" + partFile;
    if (!configuration.empty()) line += "|" + configuration;
    return line;
}

TStringList BuildBoardPackageEntries(const std::vector<std::string>& packages, const TStringList& lib,
                                     bool includePath) {
    TStringList out;
    for (const auto& package : packages) {
        const int i = FindXrefEntry(lib, package);
        // An entry with an empty value is treated like a missing one and gives "package=".
        const std::string value = i >= 0 ? XrefValue(lib[i]) : std::string();
        if (value.empty()) {
            out.Add(package + "=");
        } else {
            const TXrefValue v = SplitXrefValue(value, includePath);
            out.Add(XrefLine(package, v.PartFile, v.Configuration));
        }
    }
    return out;
}

TStringList BuildAllXrefEntries(const TStringList& lib, bool includePath) {
    TStringList out;
    for (const auto& line : lib) {
        // A line without "=" has an empty value, so it comes out as "name=".
        const TXrefValue v = SplitXrefValue(XrefValue(line), includePath);
        out.Add(XrefLine(XrefName(line), v.PartFile, v.Configuration));
    }
    return out;
}

void PutXrefRow(TStringList& lib, const std::string& package, const std::string& partFile) {
    const int i = FindXrefEntry(lib, package);
    std::string configuration;
    // The old configuration is kept only when the entry exists and the new part file is not empty.
    // Clearing the part file therefore yields a bare "package=" line.
    if (i >= 0 && !partFile.empty()) configuration = SplitXrefValue(XrefValue(lib[i]), true).Configuration;
    const std::string line = XrefLine(package, partFile, configuration);
    if (i >= 0)
        lib.Put(i, line);
    else
        lib.Add(line);
}

void UpdateXrefFile(const std::string& fileName, const TStringList& lib) {
    TStringList file;
    // A missing file merges into an empty list, so the saved file holds only lib's valued lines.
    if (FileExists(fileName)) file = LoadListFile(fileName);
    for (const auto& line : lib) {
        const std::string value = XrefValue(line);
        const int i = FindXrefEntry(file, XrefName(line));
        // Empty values never add or overwrite, so a cleared grid row leaves the file's entry
        // intact.
        if (i < 0) {
            if (!value.empty()) file.Add(line);
        } else if (!value.empty()) {
            // The file's own spelling of the package name is kept; only the value is replaced.
            file.Put(i, XrefName(file[i]) + "=" + value);
        }
    }
    SortNoCase(file);
    SaveXrefFile(fileName, file);
}

void SortNoCase(TStringList& lines, bool ascending) {
    std::vector<std::string> v = lines.ToVector();
    // Stable, so lines equal apart from case keep their order; descending order just flips the
    // comparison, and ties stay stable.
    std::stable_sort(v.begin(), v.end(), [ascending](const std::string& a, const std::string& b) {
        const int c = CompareText(a, b);
        return ascending ? c < 0 : c > 0;
    });
    lines.Clear();
    for (const auto& s : v)
        lines.Add(s);
}

namespace {

// Sorts the lines by a key text of each, without regard to ASCII case (stable).
template <class Key> void SortByKey(std::vector<std::string>& lines, bool ascending, Key key) {
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
        const int c = CompareText(key(a), key(b));
        return ascending ? c < 0 : c > 0;
    });
}

} // namespace

void SortXrefLinesByPartFile(TStringList& lines, bool ascending) {
    std::vector<std::string> v = lines.ToVector();
    // The parts swapped: part file "=" package.
    SortByKey(v, ascending, [](const std::string& line) { return XrefValue(line) + "=" + XrefName(line); });
    lines.Clear();
    for (const auto& s : v)
        lines.Add(s);
}

void SortXrefLinesByConfiguration(TStringList& lines, bool ascending) {
    std::vector<std::string> configured, others;
    // Partitioning keeps each group in input order; only the configured group is sorted.
    for (const auto& line : lines)
        (XrefValue(line).find('|') != std::string::npos ? configured : others).push_back(line);
    // The parts in reverse: configuration "=" part file "=" package.
    SortByKey(configured, ascending, [](const std::string& line) {
        const TXrefValue v = SplitXrefValue(XrefValue(line), true);
        // Example: "U1=a.prt|C2" sorts under "C2=a.prt=U1".
        return v.Configuration + "=" + v.PartFile + "=" + XrefName(line);
    });
    lines.Clear();
    for (const auto& s : configured)
        lines.Add(s);
    for (const auto& s : others)
        lines.Add(s);
}

TStringList SortedSearchPaths(const TStringList& paths) {
    TStringList sorted;
    for (const auto& p : paths) {
        if (IsBlank(p)) continue;
        bool seen = false;
        for (const auto& q : sorted)
            seen = seen || SameText(p, q);
        if (!seen) sorted.Add(p);
    }
    // Sorted only after dropping duplicates, so the kept spelling depends on input order, not on
    // sort order.
    SortNoCase(sorted);
    return sorted;
}
