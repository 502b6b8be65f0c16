// Every STEP file the stand-in's writer put into a test's temporary folder is
// checked as the folder goes: its text and OpenCASCADE's load check.
#include "tests/stepcheck/StepTextCheck.h"
#include "tests/support/TempDir.h"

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
    if (extension != ".vx_prt" && extension != ".vx_asm") return false;
    std::ifstream in(path, std::ios::binary);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t end = head.find("ENDSEC;");
    return end != std::string::npos && head.substr(0, end).find("'Vornix STEP writer'") != std::string::npos;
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
