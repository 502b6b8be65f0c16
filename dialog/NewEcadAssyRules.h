#pragma once
// The checks of the New ECAD Assembly form, kept apart from its window.
#include <string>
#include <vector>

// The error texts an entered assembly folder earns, in the order they are
// shown: a folder that is not an absolute path has no drive; one without a
// folder part (a bare name) has no path. An accepted folder earns none.
std::vector<std::string> NewEcadAssyPathErrors(const std::string& path);

// Where the form opens when no position is stored.
inline constexpr int NewEcadFormDefaultTop = 250;
inline constexpr int NewEcadFormDefaultLeft = 250;
