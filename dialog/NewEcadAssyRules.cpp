/*
 * Runs both folder checks independently, so one path can earn both messages, drive first.
 */
#include "dialog/NewEcadAssyRules.h"

#include "platform/SysUtils.h"

std::vector<std::string> NewEcadAssyPathErrors(const std::string& path) {
    std::vector<std::string> errors;
    if (!IsAbsolutePath(path)) errors.push_back("No Drive specified in Directory");
    if (ExtractFilePath(path).empty()) errors.push_back("No Path specified in Directory");
    return errors;
}
