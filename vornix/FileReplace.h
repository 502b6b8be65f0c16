// Writing a file so that a failure never costs the old one: the content goes
// into a new temporary file beside it, which is renamed over the old file
// only once it is complete (and on disk, when it replaces one).
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace vornix {

// Writes path through a temporary file in its folder. Write fills the stream
// and returns false when it could not produce the content. An existing file
// that is read-only is not replaced. Raises EOleException "Cannot write the
// file <path>: <reason>" (the system's own reason where there is one) and
// then leaves the old file as it was and no temporary file behind.
void ReplaceFile(const std::string& path, const std::function<bool(std::ostream&)>& write);

} // namespace vornix
