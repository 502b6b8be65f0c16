/*
 * Finds and loads the separately built STEP translator module at run time, and accepts it only
 * when it matches this program. StepModulePlaces derives candidate paths from the executable's own
 * location. LoadStepExchange tries those paths in order with a three-part handshake. StepExchange
 * caches the first success behind a mutex.
 */
#include "vornix/StepExchange.h"

#include "TypeLibs/OleExceptions.h"
#include "vornix/StepModuleBuild.h"

#include <Standard_Version.hxx>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <mutex>

namespace vornix {

namespace {

constexpr const char* kModuleName = "libvornix_step.so";

// The folder of the running program's own file; empty when the system cannot
// tell it.
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    // On Linux this link names the running executable; an error or a relative target yields an
    // empty folder.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec || !exe.is_absolute() ? std::filesystem::path() : exe.parent_path();
}

std::string Text(const char* text) {
    // Null strings from the module read as "none", so comparisons and messages never handle a null
    // pointer.
    return text ? text : "none";
}

} // namespace

const char* StepModuleOcctVersion() {
    return OCC_VERSION_COMPLETE;
}

const char* StepModuleBuildId() {
    return VORNIX_STEP_MODULE_BUILD_ID;
}

std::vector<std::string> StepModulePlaces() {
    const std::filesystem::path folder = ProgramFolder();
    if (folder.empty()) return {};
    // For an executable in a folder …/bin, these are …/bin/libvornix_step.so and then
    // …/lib/libvornix_step.so.
    return {(folder / kModuleName).string(), (folder.parent_path() / "lib" / kModuleName).string()};
}

const TStepExchange* LoadStepExchange(const std::vector<std::string>& places, std::string& error) {
    std::string reasons;
    auto refuse = [&](const std::string& path, const std::string& why) {
        reasons += (reasons.empty() ? "" : "; ") + path + ": " + why;
    };
    for (const std::string& path : places) {
        // Checking for the file first gives a short reason for a missing file instead of the
        // loader's message.
        if (::access(path.c_str(), F_OK) != 0) {
            refuse(path, "not there");
            continue;
        }
        // Never unloaded: documents it made may live until the process ends.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!module) {
            const char* why = ::dlerror();
            refuse(path, why ? why : "cannot be loaded");
            continue;
        }
        auto entry = reinterpret_cast<decltype(&VornixStepExchange)>(::dlsym(module, "VornixStepExchange"));
        const TStepExchange* exchange = entry ? entry() : nullptr;
        // Size is compared before the strings are read, because a module with another layout would
        // hold other data at those members.
        if (!exchange || exchange->Size != sizeof(TStepExchange)) {
            refuse(path, "not a STEP translator of this program");
        } else if (std::strcmp(Text(exchange->OcctVersion).c_str(), StepModuleOcctVersion()) != 0) {
            refuse(path, "built against OpenCASCADE " + Text(exchange->OcctVersion) +
                             ", this program against " + StepModuleOcctVersion());
        } else if (std::strcmp(Text(exchange->BuildId).c_str(), StepModuleBuildId()) != 0) {
            refuse(path, "made by another build (" + Text(exchange->BuildId) + ", this program " +
                             StepModuleBuildId() + ")");
        } else {
            return exchange;
        }
    }
    // The reasons name each refused place, joined by "; ".
    error = places.empty() ? std::string("the program's own folder cannot be told") : reasons;
    return nullptr;
}

const TStepExchange& StepExchange() {
    // The mutex serialises the first load. A failed load leaves the pointer null, so every later
    // call tries again and throws again.
    static std::mutex lock;
    static const TStepExchange* exchange = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (!exchange) {
        std::string error;
        exchange = LoadStepExchange(StepModulePlaces(), error);
        if (!exchange)
            throw EOleException("The STEP translator " + std::string(kModuleName) +
                                " cannot be loaded: " + error);
    }
    return *exchange;
}

} // namespace vornix
