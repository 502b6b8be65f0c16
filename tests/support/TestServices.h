#pragma once
// Test doubles of the platform services, each installed for the lifetime of
// the object and replaced by what was there before (or the default) after.
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

// A clipboard that keeps its text in memory.
class InMemoryClipboard : public IClipboard {
  public:
    void SetText(const std::string& text) override {
        FText = text;
        ++FSetCount;
    }
    std::string GetText() override { return FText; }
    int SetCount() const { return FSetCount; }

  private:
    std::string FText;
    int FSetCount = 0;
};

class ScopedClipboard {
  public:
    ScopedClipboard();
    ~ScopedClipboard();
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;
    InMemoryClipboard* operator->() { return FClipboard.get(); }
    InMemoryClipboard& operator*() { return *FClipboard; }

  private:
    std::shared_ptr<InMemoryClipboard> FClipboard;
};

// A clock standing still until the test moves it. TickCountMs advances with
// Now; SetAutoAdvanceMs makes every TickCountMs or Now call move it on.
class FixedClock : public IClock {
  public:
    explicit FixedClock(TDateTime now = 45000.5) : FNow(now) {}
    TDateTime Now() override;
    int64_t TickCountMs() override;
    void SetNow(TDateTime now) { FNow = now; }
    void Advance(int64_t ms);
    void SetAutoAdvanceMs(int64_t ms) { FAutoAdvance = ms; }

  private:
    TDateTime FNow;
    int64_t FTicks = 1000000;
    int64_t FAutoAdvance = 0;
};

class ScopedClock {
  public:
    explicit ScopedClock(TDateTime now = 45000.5);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    FixedClock* operator->() { return FClock.get(); }
    FixedClock& operator*() { return *FClock; }

  private:
    std::shared_ptr<FixedClock> FClock;
};

// Sleep() returns at once; the calls are recorded (and move a FixedClock on
// when one is given).
class NoSleep {
  public:
    explicit NoSleep(FixedClock* clock = nullptr);
    ~NoSleep();
    NoSleep(const NoSleep&) = delete;
    NoSleep& operator=(const NoSleep&) = delete;
    const std::vector<int>& Calls() const { return *FCalls; }
    int64_t TotalMs() const;

  private:
    std::shared_ptr<std::vector<int>> FCalls = std::make_shared<std::vector<int>>();
};

// Records the busy cursor and counts pending-message pumps.
class RecordingBusyCursor : public IBusyCursor {
  public:
    void SetBusy(bool busy) override { FHistory.push_back(busy); }
    const std::vector<bool>& History() const { return FHistory; }

  private:
    std::vector<bool> FHistory;
};

class CountingMessagePump : public IMessagePump {
  public:
    void ProcessMessages() override {
        ++FCount;
        if (FOnPump) FOnPump();
    }
    int Count() const { return FCount; }
    // Runs at every pump (a test can press Stop here).
    void SetOnPump(std::function<void()> f) { FOnPump = std::move(f); }

  private:
    int FCount = 0;
    std::function<void()> FOnPump;
};

class ScopedBusyCursor {
  public:
    ScopedBusyCursor();
    ~ScopedBusyCursor();
    ScopedBusyCursor(const ScopedBusyCursor&) = delete;
    ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;
    RecordingBusyCursor* operator->() { return FCursor.get(); }

  private:
    std::shared_ptr<RecordingBusyCursor> FCursor;
};

class ScopedMessagePump {
  public:
    ScopedMessagePump();
    ~ScopedMessagePump();
    ScopedMessagePump(const ScopedMessagePump&) = delete;
    ScopedMessagePump& operator=(const ScopedMessagePump&) = delete;
    CountingMessagePump* operator->() { return FPump.get(); }

  private:
    std::shared_ptr<CountingMessagePump> FPump;
};

// Qt's own pump (the programs install it; the headless default pumps
// nothing), for tests that need queued events delivered at a stop check.
class ScopedQtMessagePump {
  public:
    ScopedQtMessagePump();
    ~ScopedQtMessagePump();
    ScopedQtMessagePump(const ScopedQtMessagePump&) = delete;
    ScopedQtMessagePump& operator=(const ScopedQtMessagePump&) = delete;
};

// Records help requests instead of opening a viewer.
class RecordingHelpViewer : public IHelpViewer {
  public:
    bool ShowHelp(const std::string& helpFile, int context) override {
        FRequests.push_back({helpFile, context});
        return true;
    }
    const std::vector<std::pair<std::string, int>>& Requests() const { return FRequests; }

  private:
    std::vector<std::pair<std::string, int>> FRequests;
};

class ScopedHelpViewer {
  public:
    ScopedHelpViewer();
    ~ScopedHelpViewer();
    ScopedHelpViewer(const ScopedHelpViewer&) = delete;
    ScopedHelpViewer& operator=(const ScopedHelpViewer&) = delete;
    RecordingHelpViewer* operator->() { return FViewer.get(); }

  private:
    std::shared_ptr<RecordingHelpViewer> FViewer;
};

// Sets (or, with nullptr, unsets) an environment variable for its lifetime.
class ScopedEnv {
  public:
    ScopedEnv(const std::string& name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string FName;
    bool FHad = false;
    std::string FOld;
};

// Sets the process's decimal separator for its lifetime (or, made without
// one, keeps the separators as they are and puts them back at the end).
class ScopedDecimalSeparator {
  public:
    ScopedDecimalSeparator();
    explicit ScopedDecimalSeparator(char separator);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

  private:
    char FOldDecimal;
    char FOldThousand;
};

// Points the settings hive (VORNIX_IDF_SETTINGS) at a file in a temporary
// folder for its lifetime.
class TempHive {
  public:
    TempHive();
    ~TempHive();
    TempHive(const TempHive&) = delete;
    TempHive& operator=(const TempHive&) = delete;
    // The hive file (it need not exist yet).
    const std::string& Path() const { return FPath; }
    const TempDir& Dir() const { return FDir; }
    bool Exists() const;
    // The file's text ("" when it does not exist).
    std::string Text() const;
    void Write(const std::string& text) const;

  private:
    TempDir FDir;
    std::string FPath;
    std::unique_ptr<ScopedEnv> FEnv;
};

// Counts the hive saves this process completes (the file renamed into place)
// for its lifetime.
class HiveSaveCounter {
  public:
    HiveSaveCounter() {
        FPrevious = SetHiveSaveObserver([this](const std::string& file, THiveSaveStage stage) {
            if (stage == THiveSaveStage::Renamed) FFiles.push_back(file);
        });
    }
    ~HiveSaveCounter() { SetHiveSaveObserver(std::move(FPrevious)); }
    HiveSaveCounter(const HiveSaveCounter&) = delete;
    HiveSaveCounter& operator=(const HiveSaveCounter&) = delete;
    int Count() const { return static_cast<int>(FFiles.size()); }
    // The files saved, in order.
    const std::vector<std::string>& Files() const { return FFiles; }

  private:
    THiveSaveObserver FPrevious;
    std::vector<std::string> FFiles;
};
