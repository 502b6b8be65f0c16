/*
 * Holds the headless default services and the process-wide slot behind each run-time service. Each
 * Current* accessor keeps a function-local static created on first use, and each Set* call
 * replaces it, falling back to a fresh default when given null, so the slots never hold null. The
 * public getters dereference the slot at call time, so a reference from Clipboard() or
 * HelpViewer() belongs to whichever instance was installed then. Sleep and the program file name
 * each take an optional override, and the version comes from macros compiled in.
 */
#include "platform/Services.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

#include "platform/SysUtils.h"
#include "platform/Version.h"

namespace {

// ---- the headless services, in force until others are installed ----

class TMemoryClipboard : public IClipboard {
  public:
    // The text lives only in this object, so nothing outside the process sees it, and a new
    // default made by SetClipboard(nullptr) starts empty.
    void SetText(const std::string& text) override { FText = text; }
    std::string GetText() override { return FText; }

  private:
    std::string FText;
};

// Without a desktop there is nothing to open the help file with.
class THeadlessHelpViewer : public IHelpViewer {
  public:
    // The context is ignored. HelpFilePresent already shows the missing-file box, so the second
    // box appears only for a file that exists, and the result is false either way.
    bool ShowHelp(const std::string& helpFile, int) override {
        if (HelpFilePresent(helpFile)) ReportHelpFileNotOpened(helpFile);
        return false;
    }
};

class TNoBusyCursor : public IBusyCursor {
  public:
    void SetBusy(bool) override {}
};

class TNoMessagePump : public IMessagePump {
  public:
    void ProcessMessages() override {}
};

std::shared_ptr<IClipboard> DefaultClipboard() {
    return std::make_shared<TMemoryClipboard>();
}
std::shared_ptr<IHelpViewer> DefaultHelpViewer() {
    return std::make_shared<THeadlessHelpViewer>();
}
std::shared_ptr<IBusyCursor> DefaultBusyCursor() {
    return std::make_shared<TNoBusyCursor>();
}
std::shared_ptr<IMessagePump> DefaultMessagePump() {
    return std::make_shared<TNoMessagePump>();
}

std::shared_ptr<IClipboard>& CurrentClipboard() {
    static std::shared_ptr<IClipboard> c = DefaultClipboard();
    return c;
}

std::shared_ptr<IHelpViewer>& CurrentHelpViewer() {
    static std::shared_ptr<IHelpViewer> h = DefaultHelpViewer();
    return h;
}

std::shared_ptr<IBusyCursor>& CurrentBusyCursor() {
    static std::shared_ptr<IBusyCursor> b = DefaultBusyCursor();
    return b;
}

// Kept apart from the handler so IsBusyCursor can report the last request even while the default
// handler ignores it.
bool& BusyState() {
    static bool busy = false;
    return busy;
}

std::shared_ptr<IMessagePump>& CurrentPump() {
    static std::shared_ptr<IMessagePump> p = DefaultMessagePump();
    return p;
}

// Empty until SetSleepFunction installs a sleeper; Sleep then waits for real.
std::function<void(int)>& CurrentSleeper() {
    static std::function<void(int)> s;
    return s;
}

// An empty override means the real path is read from /proc each time it is asked for.
std::string& ProgramOverride() {
    static std::string path;
    return path;
}

} // namespace

IClipboard& Clipboard() {
    return *CurrentClipboard();
}
void SetClipboard(std::shared_ptr<IClipboard> clipboard) {
    CurrentClipboard() = clipboard ? std::move(clipboard) : DefaultClipboard();
}

IHelpViewer& HelpViewer() {
    return *CurrentHelpViewer();
}
void SetHelpViewer(std::shared_ptr<IHelpViewer> viewer) {
    CurrentHelpViewer() = viewer ? std::move(viewer) : DefaultHelpViewer();
}

bool HelpFilePresent(const std::string& helpFile) {
    if (FileExists(helpFile)) return true;
    // Shown through the current prompts, with OK as its only button.
    Prompts().MessageDlg("The help file \"" + helpFile + "\" is missing.", mtError, TMsgDlgButtons{mbOK});
    return false;
}

void ReportHelpFileNotOpened(const std::string& helpFile) {
    Prompts().MessageDlg("The help file \"" + helpFile + "\" could not be opened.", mtError,
                         TMsgDlgButtons{mbOK});
}

void SetBusyCursorHandler(std::shared_ptr<IBusyCursor> handler) {
    CurrentBusyCursor() = handler ? std::move(handler) : DefaultBusyCursor();
}

void SetBusyCursor(bool busy) {
    // The state is stored before the handler runs, so IsBusyCursor reflects the request even if
    // the handler throws.
    BusyState() = busy;
    CurrentBusyCursor()->SetBusy(busy);
}

bool IsBusyCursor() {
    return BusyState();
}

void SetMessagePump(std::shared_ptr<IMessagePump> pump) {
    CurrentPump() = pump ? std::move(pump) : DefaultMessagePump();
}

void ProcessMessages() {
    CurrentPump()->ProcessMessages();
}

void Sleep(int ms) {
    // An installed sleeper gets ms unchanged, even zero or negative; only the real sleep skips
    // values of zero or below.
    if (CurrentSleeper()) {
        CurrentSleeper()(ms);
        return;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetSleepFunction(std::function<void(int)> sleeper) {
    CurrentSleeper() = std::move(sleeper);
}

std::string GetEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

bool HasEnv(const std::string& name) {
    return std::getenv(name.c_str()) != nullptr;
}

std::string ProgramFileName() {
    if (!ProgramOverride().empty()) return ProgramOverride();
    // No length limit: grow the buffer until the whole path fits.
    std::string buf(256, '\0');
    // readlink neither terminates nor reports truncation, so a result that fills the buffer may be
    // cut short and the size is doubled: a 300-character path fills 256 bytes, then fits in 512. A
    // failed readlink gives "".
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return "";
        if (static_cast<size_t>(n) < buf.size()) {
            buf.resize(static_cast<size_t>(n));
            return buf;
        }
        buf.resize(buf.size() * 2);
    }
}

void SetProgramFileName(const std::string& path) {
    ProgramOverride() = path;
}

std::string ProgramVersionString() {
    return VORNIX_IDF_VERSION_STRING;
}
int ProgramVersionMajor() {
    return VORNIX_IDF_VERSION_MAJOR;
}
int ProgramVersionMinor() {
    return VORNIX_IDF_VERSION_MINOR;
}
int ProgramVersionPatch() {
    return VORNIX_IDF_VERSION_PATCH;
}
