// The root object, document sessions and the connection to the stand-in.
#include "vornix/VornixConnection.h"
#include "vornix/VornixModel.h"
#include "vornix/VornixStep.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace vornix {

namespace {

// Counts a variable as set only when it exists, is non-empty and is not exactly "0": "1" or "no"
// count as set, while "" or "0" do not.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string(value) != "0";
}

} // namespace

// ---------------------------------------------------------------------------
void TVxDocument::CheckOpen() const {
    // Every public document operation below calls this first, so a closed document rejects later
    // use instead of acting on stale state.
    if (FClosed) Fail("The document " + FName + " has been closed");
}

void TVxDocument::SaveAs(const Variant& Folder, const std::string& Name) {
    CheckOpen();
    const std::string folder = Folder.AsString();
    if (folder.empty()) Fail("No folder given to save " + FName);
    // Rejects names that would leave the folder or name no file: any name with a slash, ".", "..",
    // and the empty name.
    if (Name.empty() || Name.find('/') != std::string::npos || Name == "." || Name == "..")
        Fail("Invalid document name: \"" + Name + "\"");
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) Fail("The folder " + folder + " does not exist");
    std::string path = folder;
    // Adds a separator only when it is missing, so the folder "/tmp" and the name "a" both give
    // "/tmp/a" followed by FExt.
    if (path.back() != '/') path += '/';
    path += Name + FExt;
    WriteFile(path);
    // The full name is recorded only after WriteFile returns, so a failed write leaves the
    // previous save location in place for Close(true).
    FFullName = path;
}

void TVxDocument::SaveToFolder(const std::string& Folder) {
    SaveAs(Variant(Folder), FName);
}

void TVxDocument::Close(bool Save) {
    CheckOpen();
    if (Save) {
        // Close(true) can only write back to a location set by an earlier SaveAs or SaveToFolder;
        // it never picks a folder itself.
        if (FFullName.empty()) Fail("The document " + FName + " has never been saved");
        WriteFile(FFullName);
    }
    FClosed = true;
    // The root may already be gone, so the weak reference is checked; otherwise the root drops its
    // own reference to this document.
    if (auto root = FRoot.lock()) root->Forget(this);
}

std::shared_ptr<IVXGeometryFactory> TVxDocument::GeometryFactory() {
    CheckOpen();
    return std::make_shared<TVxGeometryFactory>();
}

// ---------------------------------------------------------------------------
std::shared_ptr<IVXPartModel> TVxRoot::NewPart(const std::string& Name, int) {
    // A default name counts the documents still open: with two open, the next unnamed part is
    // "Part3".
    const std::string name = Name.empty() ? "Part" + std::to_string(FDocuments.size() + 1) : Name;
    auto part = std::make_shared<TVxPart>(weak_from_this(), name);
    FDocuments.push_back(part);
    return part;
}

std::shared_ptr<IVXAssemblyModel> TVxRoot::NewAssembly(const std::string& Name) {
    const std::string name = Name.empty() ? "Assembly" + std::to_string(FDocuments.size() + 1) : Name;
    auto assembly = std::make_shared<TVxAssembly>(weak_from_this(), name);
    FDocuments.push_back(assembly);
    return assembly;
}

IDispatchPtr TVxRoot::Probe() {
    // While the not-ready variable is set, every probe fails with a retry-later error; otherwise
    // the root itself is returned as the probe result.
    if (EnvSet(kVornixNotReadyEnv))
        throw EOleException("Vornix is not ready: the call was rejected by the callee",
                            RPC_E_SERVERCALL_RETRYLATER);
    return shared_from_this();
}

std::shared_ptr<IVXSessions> TVxRoot::Sessions() {
    return shared_from_this();
}

int TVxRoot::Count() {
    return static_cast<int>(FDocuments.size());
}

IDispatchPtr TVxRoot::Item(const Variant& Index) {
    return std::dynamic_pointer_cast<IDispatch>(ItemAt(FDocuments, Index.AsInteger(), "Session"));
}

// Matches on the raw address because a document passes only itself, and removes every entry
// holding it.
void TVxRoot::Forget(const TVxDocument* doc) {
    FDocuments.erase(std::remove_if(FDocuments.begin(), FDocuments.end(),
                                    [doc](const std::shared_ptr<TVxDocument>& d) { return d.get() == doc; }),
                     FDocuments.end());
}

std::shared_ptr<TLoadedFile> TVxRoot::Load(const std::string& path) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    // If the time lookup failed, the size lookup is skipped and the error stays set, which rules
    // out reuse below.
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    auto it = FLoaded.find(path);
    // A cached file is reused only when both lookups succeeded and the time and size both match;
    // otherwise the file is read again and replaces the cache entry.
    if (it != FLoaded.end() && !ec && it->second->Time == time && it->second->Size == size) return it->second;
    auto file = ReadStepFile(path);
    FLoaded[path] = file;
    return file;
}

void TVxRoot::Remember(const std::shared_ptr<TLoadedFile>& file) {
    FLoaded[file->Path] = file;
}

IDispatchPtr TVxHook::Root() {
    // Each hook creates its root on first use and returns that same root afterwards.
    if (!FRoot) FRoot = std::make_shared<TVxRoot>();
    return FRoot;
}

} // namespace vornix

// ---------------------------------------------------------------------------
// Connection.
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define VORNIX_FREE_SESSION_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VORNIX_FREE_SESSION_AT_EXIT 1
#endif
#endif

// The running instance holds the session: every document it built with its
// shapes. When the process ends the session is not taken apart shape by
// shape, which on a big board is a noticeable part of the whole run: the
// operating system takes the memory back at once. Nothing is lost by it,
// because every file the session writes is complete, closed and renamed into
// place before its save returns, and the session's objects do nothing else
// when they are freed. Sanitizer builds free it, so that their leak check
// sees everything released.
std::shared_ptr<IAutomationHook>& ActiveInstance() {
#ifdef VORNIX_FREE_SESSION_AT_EXIT
    static std::shared_ptr<IAutomationHook> active;
    return active;
#else
    // The pointer is never deleted, so the held session's destructor never runs at exit.
    static auto* active = new std::shared_ptr<IAutomationHook>;
    return *active;
#endif
}

std::mutex gMutex;
TVornixFactory gFactory;

std::shared_ptr<IAutomationHook> NewInstance() {
    if (vornix::EnvSet(kVornixNotRegisteredEnv))
        throw EOleSysError("Class not registered", REGDB_E_CLASSNOTREG);
    TVornixFactory factory;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // The factory is copied under the lock and called after releasing it, because std::mutex
        // is not recursive and a factory that registers or queries instances would otherwise
        // deadlock.
        factory = gFactory;
    }
    auto instance = factory ? factory() : CreateVornixStandIn();
    if (!instance) throw EOleSysError("Server execution failed", static_cast<int32_t>(0x80080005u));
    std::lock_guard<std::mutex> lock(gMutex);
    // Only the first instance created becomes the active one; later new instances are returned but
    // not registered.
    if (!ActiveInstance()) ActiveInstance() = instance;
    return instance;
}

} // namespace

std::shared_ptr<IAutomationHook> GetActiveVornix() {
    std::lock_guard<std::mutex> lock(gMutex);
    return ActiveInstance();
}

void RegisterActiveVornix(const std::shared_ptr<IAutomationHook>& Instance) {
    std::lock_guard<std::mutex> lock(gMutex);
    // Unlike NewInstance, this replaces any instance already registered.
    ActiveInstance() = Instance;
}

void RevokeActiveVornix() {
    std::lock_guard<std::mutex> lock(gMutex);
    ActiveInstance().reset();
}

std::shared_ptr<IAutomationHook> CreateVornixStandIn() {
    return std::make_shared<vornix::TVxHook>();
}

void SetVornixInstanceFactory(TVornixFactory Factory) {
    std::lock_guard<std::mutex> lock(gMutex);
    gFactory = std::move(Factory);
}

void TAutomationHook::Connect() {
    // Connecting is done once; call Disconnect first to pick up a different instance.
    if (FIntf) return;
    switch (ConnectKind) {
    case ckNewInstance:
        FIntf = NewInstance();
        break;
    case ckRunningInstance:
        if (vornix::EnvSet(kVornixNotRegisteredEnv))
            throw EOleSysError("Class not registered", REGDB_E_CLASSNOTREG);
        FIntf = GetActiveVornix();
        // A running-instance connection never creates one: it fails when nothing has been created
        // or registered yet.
        if (!FIntf) throw EOleSysError("Operation unavailable", static_cast<int32_t>(0x800401E3u));
        break;
    case ckRunningOrNew:
        if (vornix::EnvSet(kVornixNotRegisteredEnv))
            throw EOleSysError("Class not registered", REGDB_E_CLASSNOTREG);
        FIntf = GetActiveVornix();
        if (!FIntf) FIntf = NewInstance();
        break;
    }
}

void TAutomationHook::Disconnect() {
    // Drops only this hook's reference; the registered active instance, if any, stays available to
    // others.
    FIntf.reset();
}

std::shared_ptr<IAutomationHook> TAutomationHook::DefaultInterface() {
    Connect();
    return FIntf;
}
