#pragma once
// The per-user settings hive: one text file in the registry export style
//
//   [Software\Trevanic\Vornix\IDF]
//   "Name"="text"
//   "Count"=dword:00000001
//   "Size"=hex:00,00,00,00,00,00,f8,3f
//
// accessed through TRegistry as the class library's registry accessor works.
// Values keep their kind (32-bit integer, text, binary). Every write takes a
// lock, re-reads the file, writes a temporary file, syncs it and renames it
// over the hive, then syncs the folder; a TRegistryBatch gathers many writes
// into one such save. The new file keeps the mode (and where it can the
// owner) of the one it replaces; a new file gets the user's default mode.
// A save that cannot hold the lock ("<hive>.lock") writes and deletes
// nothing and fails with the file and the reason. What a failed save was to
// write stays readable in this process and goes with the next save of the
// file; a write the file could never take (read-only, unreadable) fails at
// once and is not kept.
// A hive that cannot be parsed is moved aside (a ".bad-<time>" name),
// reported on stderr and in HiveProblems(), and reading goes on from empty;
// one the user made read-only is never moved nor written: it is reported
// once, reading goes on from empty and every write fails.
// Key and value names are matched without regard to ASCII case; key names are
// never used as file paths.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"

using HKEY = uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr HKEY HKEY_USERS = 0x80000003u;
constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// The hive file: $VORNIX_IDF_SETTINGS when set, else
// $XDG_CONFIG_HOME/VornixIdf/settings.reg, else ~/.config/VornixIdf/settings.reg.
std::string SettingsHivePath();
// Problems met while reading hives (unparseable files set aside), oldest first.
std::vector<std::string> HiveProblems();
void ClearHiveProblems();

// The steps of one save of a hive file, in order: the temporary file is
// created, written, synced to the disk, then renamed over the hive. A save
// stopped before the rename leaves the old file, one stopped after it the new.
enum class THiveSaveStage { TempCreated, TempWritten, TempSynced, Renamed };
// Called at each step of every save of this process (none when empty); gives
// the observer set before. Lets a caller count saves or stop one part-way.
using THiveSaveObserver = std::function<void(const std::string& file, THiveSaveStage stage)>;
THiveSaveObserver SetHiveSaveObserver(THiveSaveObserver observer);

// Gathers the writes this process makes to one hive file into one save.
// While a batch is open, every TRegistry on that file reads and writes a copy
// in memory, loaded once: a value written is read back at once, and a write
// the file could never take (a read-only or unreadable file) still throws at
// once. Commit, or the end of the outermost batch, writes the file once,
// under the lock, over what is on disk by then: values another process
// changed meanwhile are kept unless this batch changed them too. Batches on
// one file nest, whichever thread of the process opens them: the save is made
// when the last open one ends (the outermost, when they end in order).
class TRegistryBatch {
  public:
    TRegistryBatch(); // the hive at SettingsHivePath()
    explicit TRegistryBatch(const std::string& hiveFile);
    // Commits when Commit was not called; a failure is reported on stderr and
    // in HiveProblems().
    ~TRegistryBatch();
    TRegistryBatch(const TRegistryBatch&) = delete;
    TRegistryBatch& operator=(const TRegistryBatch&) = delete;

    // Ends this batch; the last open one saves the gathered changes (nothing
    // is written when there are none). Throws ERegistryException when the
    // file cannot be written; the changes then stay readable in the process
    // and go with the next save of the file.
    void Commit();

  private:
    std::string FFile;
    bool FDone = false;
};

class TRegistry {
  public:
    // The hive at SettingsHivePath() (looked up at each access, so a test
    // that points the variable elsewhere is followed).
    TRegistry();
    // A hive at an explicit file.
    explicit TRegistry(std::string hiveFile);
    virtual ~TRegistry() = default;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY root);
    std::string HiveFile() const;

    // Opens a key: a path starting with '\' is taken from the root, any other
    // from the key that is open. With canCreate the missing keys are made
    // (and written); without it false when the key does not exist.
    bool OpenKey(const std::string& key, bool canCreate);
    bool OpenKeyReadOnly(const std::string& key);
    // Why the last OpenKey that had to create a key could not write it.
    const std::string& LastError() const { return FLastError; }
    void CloseKey();
    // The open key's path from the root, without a leading '\' ("" for the root).
    std::string CurrentPath() const { return FCurrentPath; }
    bool HasOpenKey() const { return FOpen; }

    bool KeyExists(const std::string& key);
    bool ValueExists(const std::string& name);
    TRegDataType GetDataType(const std::string& name);
    // Size in bytes of the value's data, -1 when missing.
    int GetDataSize(const std::string& name);
    void GetValueNames(TStringList& names);
    void GetKeyNames(TStringList& names);

    // Readers throw ERegistryException when the value is missing ("Failed to
    // get data for 'X'") or of another kind ("Invalid data type for 'X'");
    // ReadString gives "" for a missing value.
    int ReadInteger(const std::string& name);
    bool ReadBool(const std::string& name);
    std::string ReadString(const std::string& name);
    double ReadFloat(const std::string& name); // 8-byte binary
    TDateTime ReadDateTime(const std::string& name);
    // Copies up to bufSize bytes; returns the bytes copied.
    int ReadBinaryData(const std::string& name, void* buffer, int bufSize);

    // Writers throw ERegistryException when the hive cannot be written.
    void WriteInteger(const std::string& name, int value);
    void WriteBool(const std::string& name, bool value);
    void WriteString(const std::string& name, const std::string& value);
    void WriteFloat(const std::string& name, double value);
    void WriteDateTime(const std::string& name, TDateTime value);
    void WriteBinaryData(const std::string& name, const void* buffer, int bufSize);

    bool DeleteValue(const std::string& name);
    // Deletes the key with its values and sub-keys (path rules as OpenKey).
    bool DeleteKey(const std::string& key);

  private:
    std::string FullPath(const std::string& key) const;
    std::string ValueKeyPath() const;
    std::string FHiveFile; // "" = SettingsHivePath()
    HKEY FRootKey = HKEY_CURRENT_USER;
    std::string FCurrentPath;
    bool FOpen = false;
    std::string FLastError;
};
