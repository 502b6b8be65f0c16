#include "vornix/StepExchange.h"

#include "TypeLibs/OleExceptions.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace vornix {

namespace {

constexpr const char* kModuleName = "libvornix_step.so";

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

const TStepExchange* Load(std::string& error) {
    std::vector<std::string> candidates;
    if (const std::string folder = ProgramFolder(); !folder.empty())
        candidates.push_back(folder + "/" + kModuleName);
#ifdef VORNIX_STEP_MODULE
    candidates.push_back(VORNIX_STEP_MODULE);
#endif
    for (const std::string& path : candidates) {
        if (::access(path.c_str(), R_OK) != 0) continue;
        // Never unloaded: documents it made may live until the process ends.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!module) {
            const char* why = ::dlerror();
            error = path + ": " + (why ? why : "cannot be loaded");
            continue;
        }
        auto entry = reinterpret_cast<decltype(&VornixStepExchange)>(::dlsym(module, "VornixStepExchange"));
        const TStepExchange* exchange = entry ? entry() : nullptr;
        if (exchange && exchange->Size == sizeof(TStepExchange)) return exchange;
        error = path + ": not a STEP translator of this build";
    }
    if (error.empty()) error = std::string(kModuleName) + " was not found";
    return nullptr;
}

} // namespace

const TStepExchange& StepExchange() {
    static std::mutex lock;
    static const TStepExchange* exchange = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (!exchange) {
        std::string error;
        exchange = Load(error);
        if (!exchange) throw EOleException("The STEP translator cannot be loaded: " + error);
    }
    return *exchange;
}

} // namespace vornix
