#pragma once
// The user's settings as named values of one key of the per-user settings
// hive. Every read names a default returned when the value is missing or
// unreadable, so a first run works on an empty hive. Each operation opens the
// key itself; nothing depends on a key left open by an earlier one.
#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "platform/Registry.h"

// A form's position and size as the settings keep them (values named by the
// form's name followed by "Top", "Left", "Width" and "Height").
struct TFormBounds {
    std::string Name;
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
};

class TGetInfoFromRegistry {
  public:
    // AOwner is not used (kept for the callers' shape).
    explicit TGetInfoFromRegistry(void* AOwner = nullptr);
    virtual ~TGetInfoFromRegistry();
    TGetInfoFromRegistry(const TGetInfoFromRegistry&) = delete;
    TGetInfoFromRegistry& operator=(const TGetInfoFromRegistry&) = delete;

    static constexpr const char* KeyPrefix = "\\Software\\Trevanic\\";

    // FRegDir := "\Software\Trevanic\" + aAppKey
    void SetKey(const std::string& aAppKey);
    // FRegDir := aKey unchanged
    void SetKeyAnywhere(const std::string& aKey);
    // FRegDir without the first occurrence of the prefix.
    std::string GetAppRegKey() const;
    std::string RegKey() const { return GetAppRegKey(); }
    const std::string& RegDir() const { return FRegDir; }
    TRegistry& MyRegistry() { return *FRegistry; }

    int GetIntegerFromRegistryExt(const std::string& aName, int aDefault);
    int GetIntegerFromRegistry(const std::string& aName); // default -1
    bool GetBooleanFromRegistryExt(const std::string& aName, bool aDefault);
    bool GetBooleanFromRegistry(const std::string& aName); // default false
    // The value when it exists and is not empty, else aDefault.
    std::string GetStringFromRegistryExt(const std::string& aName, const std::string& aDefault);
    std::string GetStringFromRegistry(const std::string& aName); // default ""
    double GetRealFromRegistryExt(const std::string& aName, double aDefault);
    double GetRealFromRegistry(const std::string& aName); // default -1
    // -1 when missing or unreadable (nothing written back).
    TDateTime GetDateTimeFromRegistry(const std::string& aName);

    // Writers: open the key creating it, write, close; false on a hive error.
    bool SetIntegerInRegistry(const std::string& aName, int aValue);
    bool SetBooleanInRegistry(const std::string& aName, bool aValue);
    bool SetStringInRegistry(const std::string& aName, const std::string& aValue);
    bool SetRealInRegistry(const std::string& aName, double aValue);
    bool SetDateTimeInRegistry(const std::string& aName, TDateTime aValue);

    // Gathers the writes made through this object while it lives into one
    // save of the settings file (see TRegistryBatch); a failure of that save
    // becomes the WriteError when no write failed before it.
    class TSaveBatch {
      public:
        explicit TSaveBatch(TGetInfoFromRegistry& reg);
        ~TSaveBatch() { Commit(); }
        TSaveBatch(const TSaveBatch&) = delete;
        TSaveBatch& operator=(const TSaveBatch&) = delete;
        // Saves now (the outermost batch of the file saves); later writes are
        // saved one by one again.
        void Commit();

      private:
        TGetInfoFromRegistry& FReg;
        TRegistryBatch FBatch;
    };

    // The reason the first write since ClearWriteError failed ("" when none did).
    const std::string& WriteError() const { return FWriteError; }
    void ClearWriteError() { FWriteError.clear(); }

    // Write aDefault first when the value is missing, then read.
    int GetIntegerWithCreate(const std::string& aName, int aDefault);
    double GetDoubleWithCreate(const std::string& aName, double aDefault);
    bool GetBooleanWithCreateExt(const std::string& aName, bool aDefault);
    bool GetBooleanWithCreate(const std::string& aName);

    // The plain operation in the sub-key aFolder (appended unless empty or
    // already part of the key path); the key path is restored afterwards,
    // also when an error passes.
    bool GetBooleanInFolder(const std::string& aFolder, const std::string& aName, bool aDefault);
    std::string GetStringInFolder(const std::string& aFolder, const std::string& aName,
                                  const std::string& aDefault);
    bool SetBooleanInFolder(const std::string& aFolder, const std::string& aName, bool aValue);
    bool SetStringInFolder(const std::string& aFolder, const std::string& aName, const std::string& aValue);

    // True when the value exists under the key (the key is left open).
    bool EntryExists(const std::string& aKey);
    bool DeleteEntry(const std::string& aValue);
    bool DeleteValue(const std::string& aKey);
    // Deletes the sub-key FRegDir\aKey with its values.
    bool DeleteKeyEntry(const std::string& aKey);
    // Deletes the key aKey given from the current user's root.
    bool DeleteKeyAnywhereInCurrentUser(const std::string& aKey);
    // Opens aKey under aRoot (creating it) and writes the integer; errors pass.
    void CreateKeyIntWithRoot(const std::string& aKey, const std::string& aValueName, int aValue, HKEY aRoot);

    // Reads the bounds (defaults: the values given) / writes them.
    void FormSettingsFromReg(TFormBounds& aForm);
    void FormSettingsToReg(const TFormBounds& aForm);

  protected:
    // Opens FRegDir under the current user's root.
    virtual bool OpenDir(bool canCreate);
    std::string FRegDir;
    std::unique_ptr<TRegistry> FRegistry;
    std::string FWriteError;
};
