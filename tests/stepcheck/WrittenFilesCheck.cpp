// Every STEP file the stand-in's writer put into a test's temporary folder is
// checked as the folder goes: its text and OpenCASCADE's load check.
#include "tests/stepcheck/StepTextCheck.h"
#include "tests/support/TempDir.h"
#include "vornix/VornixStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace stepcheck {

namespace {

namespace fs = std::filesystem;

bool WrittenByTheStandIn(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (extension == ".vx_prt" || extension == ".vx_asm") && vornix::WrittenByUs(path.string());
}

void CheckFolder(const std::string& folder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || !WrittenByTheStandIn(it->path())) continue;
        for (const std::string& fault : CheckStepFile(it->path().string()))
            ADD_FAILURE() << it->path().string() << ": " << fault;
    }
}

const bool kRegistered = (TempDir::BeforeRemove = &CheckFolder, true);

} // namespace

} // namespace stepcheck
