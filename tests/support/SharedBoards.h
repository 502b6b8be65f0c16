#pragma once
// The folder of real boards shared beside the project: VORNIX_SHARED_BOARDS
// when set, else "shared/boards" beside the source tree or beside the folder
// of work trees the source tree is in. With a trailing '/'; the first place
// looked at when none exists.
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string SharedBoardsFolder() {
    if (const char* set = std::getenv("VORNIX_SHARED_BOARDS")) return std::string(set) + "/";
    const char* root = std::getenv("VORNIX_SOURCE_DIR");
    const std::string source = root ? root : ".";
    for (const char* up : {"/../shared/boards/", "/../../shared/boards/"})
        if (std::filesystem::is_directory(source + up)) return source + up;
    return source + "/../shared/boards/";
}
