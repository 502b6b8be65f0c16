/*
 * Builds the test doubles declared in the support headers and installs them through the platform
 * setters. Each Scoped* constructor creates its double and passes it to the matching setter, and
 * its destructor passes nullptr to that same setter. TempDir makes a uniquely named folder and
 * deletes it recursively when it goes. TempHive combines a TempDir with a ScopedEnv so the
 * settings hive lives in that folder. FixedClock and NoSleep work together: a NoSleep given the
 * clock turns each requested sleep into a clock advance.
 */
#include "tests/support/TestServices.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/SysUtils.h"
#include "platform/qt/QtServices.h"

namespace fs = std::filesystem;

// ---- TempDir ----

TempDir::TempDir() {
    std::string base = "/tmp";
    // An unset or empty TMPDIR keeps /tmp as the base.
    if (const char* t = std::getenv("TMPDIR"); t && *t) base = t;
    std::string templ = base + "/vornix-test-XXXXXX";
    // mkdtemp replaces the X's in place, which needs the writable buffer from data(); a failure
    // throws, so no TempDir exists without its folder.
    if (!::mkdtemp(templ.data())) throw std::runtime_error("cannot create a temporary folder in " + base);
    // The trailing '/' lets File() append names directly.
    FPath = templ + "/";
}

// A single hook is shared by every TempDir, and it stays null until a test sets it.
void (*TempDir::BeforeRemove)(const std::string& folder) = nullptr;

TempDir::~TempDir() {
    // The hook runs while the folder's files still exist.
    if (BeforeRemove) BeforeRemove(FPath);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(FPath, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& content) const {
    const std::string path = File(name);
    // Parent folders are created first, so names such as "b/c/x" work; binary plus trunc writes
    // the content byte for byte over any older file.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return path;
}

std::string TempDir::Read(const std::string& name) const {
    return ReadFileText(File(name));
}

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    // A file that cannot be opened gives the stream nothing to copy, so the result is empty.
    ss << in.rdbuf();
    return ss.str();
}

std::string TempDir::MakeDir(const std::string& name) const {
    fs::create_directories(File(name));
    // The folder path is returned with a trailing delimiter added.
    return IncludeTrailingPathDelimiter(File(name));
}

// ---- Clipboard ----

ScopedClipboard::ScopedClipboard() : FClipboard(std::make_shared<InMemoryClipboard>()) {
    SetClipboard(FClipboard);
}
ScopedClipboard::~ScopedClipboard() {
    SetClipboard(nullptr);
}

// ---- Clock ----

TDateTime FixedClock::Now() {
    TDateTime n = FNow;
    // Now and TickCountMs both return the value held before the auto-advance, so the first call
    // sees the starting time and each later call sees it moved on by FAutoAdvance.
    if (FAutoAdvance) Advance(FAutoAdvance);
    return n;
}

int64_t FixedClock::TickCountMs() {
    int64_t t = FTicks;
    if (FAutoAdvance) Advance(FAutoAdvance);
    return t;
}

void FixedClock::Advance(int64_t ms) {
    FTicks += ms;
    // TDateTime counts days, so milliseconds are divided by the 86400000 ms in a day:
    // Advance(43200000) adds 43200000 to FTicks and 0.5 to FNow.
    FNow += static_cast<double>(ms) / 86400000.0;
}

ScopedClock::ScopedClock(TDateTime now) : FClock(std::make_shared<FixedClock>(now)) {
    SetClock(FClock);
}
ScopedClock::~ScopedClock() {
    SetClock(nullptr);
}

// ---- Sleep ----

NoSleep::NoSleep(FixedClock* clock) {
    // The lambda holds its own copy of the shared vector, so recording keeps working if the sleep
    // function outlives this object; the clock pointer is not owned and must outlive every sleep
    // call.
    auto calls = FCalls;
    SetSleepFunction([calls, clock](int ms) {
        calls->push_back(ms);
        // Zero or negative sleeps are recorded but do not move the clock.
        if (clock && ms > 0) clock->Advance(ms);
    });
}

NoSleep::~NoSleep() {
    SetSleepFunction(nullptr);
}

int64_t NoSleep::TotalMs() const {
    int64_t total = 0;
    for (int ms : *FCalls)
        total += ms;
    return total;
}

// ---- Busy cursor, pump, help ----

ScopedBusyCursor::ScopedBusyCursor() : FCursor(std::make_shared<RecordingBusyCursor>()) {
    SetBusyCursorHandler(FCursor);
}
ScopedBusyCursor::~ScopedBusyCursor() {
    SetBusyCursorHandler(nullptr);
}

ScopedMessagePump::ScopedMessagePump() : FPump(std::make_shared<CountingMessagePump>()) {
    SetMessagePump(FPump);
}
ScopedMessagePump::~ScopedMessagePump() {
    SetMessagePump(nullptr);
}

ScopedQtMessagePump::ScopedQtMessagePump() {
    SetMessagePump(CreateQtMessagePump());
}
ScopedQtMessagePump::~ScopedQtMessagePump() {
    SetMessagePump(nullptr);
}

ScopedHelpViewer::ScopedHelpViewer() : FViewer(std::make_shared<RecordingHelpViewer>()) {
    SetHelpViewer(FViewer);
}
ScopedHelpViewer::~ScopedHelpViewer() {
    SetHelpViewer(nullptr);
}

// ---- Environment ----

ScopedEnv::ScopedEnv(const std::string& name, const char* value) : FName(name) {
    // The flag records whether the variable was set at all, so a variable that was set but empty
    // is restored as empty rather than unset.
    if (const char* old = std::getenv(name.c_str())) {
        FHad = true;
        FOld = old;
    }
    if (value)
        ::setenv(name.c_str(), value, 1);
    else
        ::unsetenv(name.c_str());
}

ScopedEnv::~ScopedEnv() {
    if (FHad)
        ::setenv(FName.c_str(), FOld.c_str(), 1);
    else
        ::unsetenv(FName.c_str());
}

// ---- Decimal separator ----

ScopedDecimalSeparator::ScopedDecimalSeparator()
    : FOldDecimal(DecimalSeparator()), FOldThousand(ThousandSeparator()) {}

// The delegated constructor saves both separators before the decimal one changes, and the
// destructor restores the thousand separator as well.
ScopedDecimalSeparator::ScopedDecimalSeparator(char separator) : ScopedDecimalSeparator() {
    SetDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() {
    SetDecimalSeparator(FOldDecimal);
    SetThousandSeparator(FOldThousand);
}

// ---- TempHive ----

TempHive::TempHive() : FPath(FDir.File("settings.reg")) {
    // FDir is declared before FPath, so the folder exists when FPath is built; FEnv is declared
    // last and destroyed first, which restores the variable before the folder is removed.
    FEnv = std::make_unique<ScopedEnv>("VORNIX_IDF_SETTINGS", FPath.c_str());
}

TempHive::~TempHive() = default;

bool TempHive::Exists() const {
    return FileExists(FPath);
}

std::string TempHive::Text() const {
    // Exists() is checked first, so a missing file reads as "" without being opened.
    return Exists() ? FDir.Read("settings.reg") : "";
}

void TempHive::Write(const std::string& text) const {
    FDir.Write("settings.reg", text);
}
