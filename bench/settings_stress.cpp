// Several processes saving values into one settings file at the same time,
// each value in a save of its own, on a real disk: once with the settings
// lock working and once with it impossible (a folder where the lock file
// goes). Counts the saves that succeeded, those that failed, and the values
// that a save said it wrote but that are not in the file at the end (lost).
//
//   settings_stress [folder] [processes] [values each] [rounds]
//
// The rounds run in a new folder of their own in the given folder, which is
// removed at the end; nothing else in the given folder is touched. Defaults:
// the temporary folder, 2 processes, 200 values, 5 rounds. Exits 1 when any
// value was lost.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace {

struct TResult {
    int Saved = 0;
    int Failed = 0;
    int InFile = 0;
    double Seconds = 0;
};

// One round. Each child writes its count of failed saves into a file of its
// own (an exit code carries no more than 255).
TResult Round(const std::string& folder, int processes, int values, bool blocked) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string hive = folder + "/settings.reg";
    if (blocked) std::filesystem::create_directories(hive + ".lock/in");
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("fork");
            std::exit(2);
        }
        if (child == 0) {
            int failed = 0;
            for (int i = 0; i < values; ++i) {
                try {
                    TRegistry reg(hive);
                    reg.OpenKey("\\Software\\Stress", true);
                    reg.WriteInteger("p" + std::to_string(p) + "v" + std::to_string(i), i);
                } catch (const ERegistryException&) {
                    ++failed;
                }
            }
            std::FILE* f = std::fopen((folder + "/failed" + std::to_string(p)).c_str(), "w");
            if (f) {
                std::fprintf(f, "%d\n", failed);
                std::fclose(f);
            }
            std::_Exit(f ? 0 : 3);
        }
        children.push_back(child);
    }
    TResult r;
    for (int p = 0; p < processes; ++p) {
        int status = 0;
        ::waitpid(children[p], &status, 0);
        int failed = values;
        if (std::FILE* f = std::fopen((folder + "/failed" + std::to_string(p)).c_str(), "r")) {
            if (std::fscanf(f, "%d", &failed) != 1) failed = values;
            std::fclose(f);
        }
        r.Failed += failed;
        r.Saved += values - failed;
    }
    r.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (blocked) std::filesystem::remove_all(hive + ".lock");
    TRegistry reg(hive);
    if (reg.OpenKey("\\Software\\Stress", false)) {
        TStringList names;
        reg.GetValueNames(names);
        r.InFile = names.Count();
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path parent =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
    const std::string folder = (parent / ("settings-stress-" + std::to_string(::getpid()))).string();
    const int processes = argc > 2 ? std::atoi(argv[2]) : 2;
    const int values = argc > 3 ? std::atoi(argv[3]) : 200;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 5;
    std::printf("%d processes x %d values, %d rounds, in %s\n", processes, values, rounds, folder.c_str());
    int lost = 0;
    for (bool blocked : {false, true})
        for (int round = 1; round <= rounds; ++round) {
            const TResult r = Round(folder, processes, values, blocked);
            std::printf("%-16s round %d: %5d saved, %5d failed, %5d in the file, %5d lost, %.2f s\n",
                        blocked ? "lock impossible" : "lock works", round, r.Saved, r.Failed, r.InFile,
                        r.Saved - r.InFile, r.Seconds);
            lost += r.Saved - r.InFile;
        }
    std::filesystem::remove_all(folder);
    return lost > 0 ? 1 : 0;
}
