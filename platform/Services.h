#pragma once
// The run-time services the program takes from its surroundings, each behind
// a process-wide current instance that tests replace: clipboard, help viewer,
// busy cursor, pending-message pump, sleep, environment, program file and
// version. The clock is in platform/Clock.h, the prompts in platform/Prompts.h.
// Until something else is installed they are headless: the clipboard keeps
// its text in memory, the help viewer can only say why it shows nothing, the
// busy cursor and the pump do nothing. The programs install the Qt services
// (platform/qt/QtServices.h, a library of its own); the rest of the platform
// never sees Qt.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Prompts.h"

// ---- Clipboard (plain text) ----
class IClipboard {
  public:
    virtual ~IClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;
};
IClipboard& Clipboard();
void SetClipboard(std::shared_ptr<IClipboard> clipboard); // nullptr: the default

// ---- Help viewer ----
class IHelpViewer {
  public:
    virtual ~IHelpViewer() = default;
    // Opens the help file at a context; false when it could not be shown
    // (the viewer itself tells the user why).
    virtual bool ShowHelp(const std::string& helpFile, int context) = 0;
};
IHelpViewer& HelpViewer();
void SetHelpViewer(std::shared_ptr<IHelpViewer> viewer);
// What every viewer tells the user through the prompts: false, after an
// error box saying so, when the help file is missing.
bool HelpFilePresent(const std::string& helpFile);
// The error box for a help file that exists but could not be opened.
void ReportHelpFileNotOpened(const std::string& helpFile);

// ---- Busy cursor ----
class IBusyCursor {
  public:
    virtual ~IBusyCursor() = default;
    virtual void SetBusy(bool busy) = 0;
};
void SetBusyCursorHandler(std::shared_ptr<IBusyCursor> handler);
// The hourglass on (true) or back to the normal cursor (false).
void SetBusyCursor(bool busy);
// What SetBusyCursor was last called with.
bool IsBusyCursor();
// The hourglass for a scope, back to the normal cursor on every way out.
class TBusyCursorScope {
  public:
    TBusyCursorScope() { SetBusyCursor(true); }
    ~TBusyCursorScope() { SetBusyCursor(false); }
    TBusyCursorScope(const TBusyCursorScope&) = delete;
    TBusyCursorScope& operator=(const TBusyCursorScope&) = delete;
};

// ---- Pending-message pump ----
class IMessagePump {
  public:
    virtual ~IMessagePump() = default;
    virtual void ProcessMessages() = 0;
};
void SetMessagePump(std::shared_ptr<IMessagePump> pump);
// Lets pending window messages (repaints, the Stop button) run.
void ProcessMessages();

// ---- Sleep ----
// Waits `ms` milliseconds through the current sleep function; tests replace
// it (NoSleep) so they do not wait.
void Sleep(int ms);
void SetSleepFunction(std::function<void(int)> sleeper); // empty: real sleep

// ---- Environment ----
// The variable's value, "" when unset.
std::string GetEnv(const std::string& name);
bool HasEnv(const std::string& name);

// ---- Program file and version ----
// The running program's full path (from /proc/self/exe unless overridden).
std::string ProgramFileName();
void SetProgramFileName(const std::string& path); // "" restores the real one
// The project version compiled in ("1.0.0"), and its parts.
std::string ProgramVersionString();
int ProgramVersionMajor();
int ProgramVersionMinor();
int ProgramVersionPatch();
