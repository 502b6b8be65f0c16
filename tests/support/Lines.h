#pragma once
// Looking into a list of lines (log lines, faults a check reports) in tests.
#include <algorithm>
#include <string>
#include <vector>

// Whether any line holds Part.
inline bool AnyLineHas(const std::vector<std::string>& Lines, const std::string& Part) {
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const std::string& l) { return l.find(Part) != std::string::npos; });
}

// The lines as one text, each ended by a line feed, for a failure message.
inline std::string JoinedLines(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const auto& l : Lines)
        Text += l + "\n";
    return Text;
}
