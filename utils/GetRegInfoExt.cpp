/*
 * Each reader passes a lambda to RunReader, which opens FRegDir without creating it, reads the
 * value only when present, closes the key and, when the registry throws, returns the default and
 * has a writer store it over the entry. Each writer opens FRegDir with create through
 * OpenDir(true) and goes through RunWriter, which closes the key and keeps the first failure
 * reason in FWriteError. The folder methods lengthen FRegDir for one call with TRegDirGuard, and
 * TSaveBatch wraps the hive file in a TRegistryBatch so writes made while it lives are saved
 * together.
 */
#include "utils/GetRegInfoExt.h"

#include "platform/Exceptions.h"

namespace {

// Puts the remembered key path back when it goes out of scope.
class TRegDirGuard {
  public:
    // Appends only when folder is non-empty and not found anywhere in dir: \Software\Trevanic\App
    // with folder Grid becomes \Software\Trevanic\App\Grid, while folder App leaves it unchanged
    // because it is already a substring.
    TRegDirGuard(std::string& dir, const std::string& folder) : FDir(dir), FSaved(dir) {
        if (!folder.empty() && dir.find(folder) == std::string::npos) dir += "\\" + folder;
    }
    // Restoring in the destructor puts FRegDir back also when the wrapped call throws, so later
    // calls do not stay in the sub-key.
    ~TRegDirGuard() { FDir = FSaved; }
    TRegDirGuard(const TRegDirGuard&) = delete;
    TRegDirGuard& operator=(const TRegDirGuard&) = delete;

  private:
    // Refers to the owner's FRegDir, so a guard must not outlive the object whose path it changed.
    std::string& FDir;
    std::string FSaved;
};

} // namespace

TGetInfoFromRegistry::TGetInfoFromRegistry(void*) : FRegistry(std::make_unique<TRegistry>()) {}

TGetInfoFromRegistry::~TGetInfoFromRegistry() = default;

TGetInfoFromRegistry::TSaveBatch::TSaveBatch(TGetInfoFromRegistry& reg)
    : FReg(reg), FBatch(reg.MyRegistry().HiveFile()) {}

// Only the first failure is kept, so an earlier write error is not overwritten; catching every
// std::exception here also keeps the destructor, which calls Commit, from throwing those.
void TGetInfoFromRegistry::TSaveBatch::Commit() {
    try {
        FBatch.Commit();
    } catch (const std::exception& e) {
        if (FReg.FWriteError.empty()) FReg.FWriteError = e.what();
    }
}

// KeyPrefix already ends with a backslash, so aAppKey is given without one: App gives
// \Software\Trevanic\App.
void TGetInfoFromRegistry::SetKey(const std::string& aAppKey) {
    FRegDir = std::string(KeyPrefix) + aAppKey;
}

void TGetInfoFromRegistry::SetKeyAnywhere(const std::string& aKey) {
    FRegDir = aKey;
}

// The prefix is removed where it first occurs, not only at the start; a path set by SetKeyAnywhere
// that lacks the prefix comes back unchanged.
std::string TGetInfoFromRegistry::GetAppRegKey() const {
    std::string r = FRegDir;
    const std::string prefix = KeyPrefix;
    size_t p = r.find(prefix);
    if (p != std::string::npos) r.erase(p, prefix.size());
    return r;
}

// Setting the root and closing first makes each operation independent of the root or key another
// call left behind, such as the key EntryExists leaves open.
bool TGetInfoFromRegistry::OpenDir(bool canCreate) {
    FRegistry->SetRootKey(HKEY_CURRENT_USER);
    FRegistry->CloseKey();
    // FRegDir is taken from the root (a path without a leading backslash too)
    const std::string path = (!FRegDir.empty() && FRegDir[0] == '\\') ? FRegDir : "\\" + FRegDir;
    return FRegistry->OpenKey(path, canCreate);
}

// ---- Readers ----

namespace {
// Reads a value with read(value), which opens the key and sets value only when
// the entry is there. A registry error gives the default and, when the entry
// could not be read, writeBack() stores the default over it. The key is
// closed afterwards either way.
template <class T, class Read, class WriteBack>
T RunReader(TRegistry& reg, const T& aDefault, Read read, WriteBack writeBack) {
    // The result starts as the default, so a missing key or value gives the default with no
    // write-back; only a thrown ERegistryException marks the read as failed.
    T result = aDefault;
    bool failed = false;
    try {
        read(result);
    } catch (const ERegistryException&) {
        result = aDefault;
        failed = true;
    }
    // Closed before writeBack, whose writer reopens the key with create, and closed on the success
    // path too, so no reader leaves a key open.
    reg.CloseKey();
    if (failed) writeBack();
    return result;
}
} // namespace

// A read that throws makes this return aDefault and store aDefault over the entry; OpenDir(false)
// keeps a plain read from creating a missing key.
int TGetInfoFromRegistry::GetIntegerFromRegistryExt(const std::string& aName, int aDefault) {
    return RunReader(
        *FRegistry, aDefault,
        [&](int& v) {
            if (OpenDir(false) && FRegistry->ValueExists(aName)) v = FRegistry->ReadInteger(aName);
        },
        [&] { SetIntegerInRegistry(aName, aDefault); });
}

int TGetInfoFromRegistry::GetIntegerFromRegistry(const std::string& aName) {
    return GetIntegerFromRegistryExt(aName, -1);
}

bool TGetInfoFromRegistry::GetBooleanFromRegistryExt(const std::string& aName, bool aDefault) {
    return RunReader(
        *FRegistry, aDefault,
        [&](bool& v) {
            if (OpenDir(false) && FRegistry->ValueExists(aName)) v = FRegistry->ReadBool(aName);
        },
        [&] { SetBooleanInRegistry(aName, aDefault); });
}

bool TGetInfoFromRegistry::GetBooleanFromRegistry(const std::string& aName) {
    return GetBooleanFromRegistryExt(aName, false);
}

// An empty stored string is returned as aDefault but not rewritten; only a thrown read writes
// aDefault back.
std::string TGetInfoFromRegistry::GetStringFromRegistryExt(const std::string& aName,
                                                           const std::string& aDefault) {
    return RunReader(
        *FRegistry, aDefault,
        [&](std::string& v) {
            if (!OpenDir(false) || !FRegistry->ValueExists(aName)) return;
            std::string value = FRegistry->ReadString(aName);
            // An empty entry reads as the default.
            if (!value.empty()) v = value;
        },
        [&] { SetStringInRegistry(aName, aDefault); });
}

std::string TGetInfoFromRegistry::GetStringFromRegistry(const std::string& aName) {
    return GetStringFromRegistryExt(aName, "");
}

double TGetInfoFromRegistry::GetRealFromRegistryExt(const std::string& aName, double aDefault) {
    return RunReader(
        *FRegistry, aDefault,
        [&](double& v) {
            if (OpenDir(false) && FRegistry->ValueExists(aName)) v = FRegistry->ReadFloat(aName);
        },
        [&] { SetRealInRegistry(aName, aDefault); });
}

double TGetInfoFromRegistry::GetRealFromRegistry(const std::string& aName) {
    return GetRealFromRegistryExt(aName, -1);
}

TDateTime TGetInfoFromRegistry::GetDateTimeFromRegistry(const std::string& aName) {
    // A date that cannot be read is -1 and is left as it is.
    return RunReader(
        *FRegistry, TDateTime(-1),
        [&](TDateTime& v) {
            if (OpenDir(false) && FRegistry->ValueExists(aName)) v = FRegistry->ReadDateTime(aName);
        },
        [] {});
}

// ---- Writers ----

namespace {
// opened is the result of OpenDir(true), evaluated by the caller before this runs; the key is
// closed on every path.
template <class F> bool RunWriter(TRegistry& reg, bool opened, std::string& writeError, F write) {
    if (!opened) {
        reg.CloseKey();
        // Without a LastError a fixed reason is stored, so after a failed open WriteError is never
        // empty.
        if (writeError.empty())
            writeError = reg.LastError().empty() ? "the settings key could not be opened" : reg.LastError();
        return false;
    }
    try {
        write();
    } catch (const ERegistryException& e) {
        reg.CloseKey();
        if (writeError.empty()) writeError = e.what();
        return false;
    }
    reg.CloseKey();
    return true;
}
} // namespace

// Like every writer, creates FRegDir when it is missing and returns false, with WriteError set,
// when the key cannot be opened or the write throws.
bool TGetInfoFromRegistry::SetIntegerInRegistry(const std::string& aName, int aValue) {
    return RunWriter(*FRegistry, OpenDir(true), FWriteError, [&] { FRegistry->WriteInteger(aName, aValue); });
}

bool TGetInfoFromRegistry::SetBooleanInRegistry(const std::string& aName, bool aValue) {
    return RunWriter(*FRegistry, OpenDir(true), FWriteError, [&] { FRegistry->WriteBool(aName, aValue); });
}

bool TGetInfoFromRegistry::SetStringInRegistry(const std::string& aName, const std::string& aValue) {
    return RunWriter(*FRegistry, OpenDir(true), FWriteError, [&] { FRegistry->WriteString(aName, aValue); });
}

bool TGetInfoFromRegistry::SetRealInRegistry(const std::string& aName, double aValue) {
    return RunWriter(*FRegistry, OpenDir(true), FWriteError, [&] { FRegistry->WriteFloat(aName, aValue); });
}

bool TGetInfoFromRegistry::SetDateTimeInRegistry(const std::string& aName, TDateTime aValue) {
    return RunWriter(*FRegistry, OpenDir(true), FWriteError,
                     [&] { FRegistry->WriteDateTime(aName, aValue); });
}

// ---- Read with create ----

int TGetInfoFromRegistry::GetIntegerWithCreate(const std::string& aName, int aDefault) {
    // EntryExists leaves the key open and the writer's OpenDir closes it first; if the write
    // fails, the read still returns aDefault for the missing value.
    if (!EntryExists(aName)) SetIntegerInRegistry(aName, aDefault);
    return GetIntegerFromRegistryExt(aName, aDefault);
}

double TGetInfoFromRegistry::GetDoubleWithCreate(const std::string& aName, double aDefault) {
    if (!EntryExists(aName)) SetRealInRegistry(aName, aDefault);
    return GetRealFromRegistryExt(aName, aDefault);
}

bool TGetInfoFromRegistry::GetBooleanWithCreateExt(const std::string& aName, bool aDefault) {
    // writes the default given (like its integer and real twins)
    if (!EntryExists(aName)) SetBooleanInRegistry(aName, aDefault);
    return GetBooleanFromRegistryExt(aName, aDefault);
}

bool TGetInfoFromRegistry::GetBooleanWithCreate(const std::string& aName) {
    return GetBooleanWithCreateExt(aName, false);
}

// ---- In a sub-key ----

bool TGetInfoFromRegistry::GetBooleanInFolder(const std::string& aFolder, const std::string& aName,
                                              bool aDefault) {
    TRegDirGuard guard(FRegDir, aFolder);
    return GetBooleanFromRegistryExt(aName, aDefault);
}

std::string TGetInfoFromRegistry::GetStringInFolder(const std::string& aFolder, const std::string& aName,
                                                    const std::string& aDefault) {
    TRegDirGuard guard(FRegDir, aFolder);
    return GetStringFromRegistryExt(aName, aDefault);
}

bool TGetInfoFromRegistry::SetBooleanInFolder(const std::string& aFolder, const std::string& aName,
                                              bool aValue) {
    TRegDirGuard guard(FRegDir, aFolder);
    return SetBooleanInRegistry(aName, aValue);
}

bool TGetInfoFromRegistry::SetStringInFolder(const std::string& aFolder, const std::string& aName,
                                             const std::string& aValue) {
    TRegDirGuard guard(FRegDir, aFolder);
    return SetStringInRegistry(aName, aValue);
}

// ---- Entries and keys ----

bool TGetInfoFromRegistry::EntryExists(const std::string& aKey) {
    // A registry error counts as a missing value; the key is not closed here, and the next OpenDir
    // closes it.
    try {
        return OpenDir(false) && FRegistry->ValueExists(aKey);
    } catch (const ERegistryException&) {
        return false;
    }
}

bool TGetInfoFromRegistry::DeleteEntry(const std::string& aValue) {
    try {
        // False when the key cannot be opened or the value is not deleted; the key is closed on
        // both paths, also after an error.
        bool ok = OpenDir(false) && FRegistry->DeleteValue(aValue);
        FRegistry->CloseKey();
        return ok;
    } catch (const ERegistryException&) {
        FRegistry->CloseKey();
        return false;
    }
}

bool TGetInfoFromRegistry::DeleteValue(const std::string& aKey) {
    return DeleteEntry(aKey);
}

bool TGetInfoFromRegistry::DeleteKeyEntry(const std::string& aKey) {
    try {
        bool ok = false;
        // The key is opened only to check that FRegDir exists and is closed before the delete:
        // FRegDir \Software\Trevanic\App with aKey Old deletes \Software\Trevanic\App\Old.
        if (OpenDir(false)) {
            std::string dir = (!FRegDir.empty() && FRegDir[0] == '\\') ? FRegDir : "\\" + FRegDir;
            FRegistry->CloseKey();
            ok = FRegistry->DeleteKey(dir + "\\" + aKey);
        }
        FRegistry->CloseKey();
        return ok;
    } catch (const ERegistryException&) {
        FRegistry->CloseKey();
        return false;
    }
}

bool TGetInfoFromRegistry::DeleteKeyAnywhereInCurrentUser(const std::string& aKey) {
    // aKey is taken from the current user's root, not from FRegDir; a missing leading backslash is
    // added.
    FRegistry->SetRootKey(HKEY_CURRENT_USER);
    FRegistry->CloseKey();
    try {
        return FRegistry->DeleteKey((!aKey.empty() && aKey[0] == '\\') ? aKey : "\\" + aKey);
    } catch (const ERegistryException&) {
        return false;
    }
}

void TGetInfoFromRegistry::CreateKeyIntWithRoot(const std::string& aKey, const std::string& aValueName,
                                                int aValue, HKEY aRoot) {
    // The root is switched only for this call; OpenDir sets HKEY_CURRENT_USER again on every call,
    // so later operations do not rely on the reset at the end.
    FRegistry->SetRootKey(aRoot);
    FRegistry->CloseKey();
    // When the key cannot be opened nothing is written and no error is recorded.
    if (FRegistry->OpenKey(aKey, true)) {
        FRegistry->WriteInteger(aValueName, aValue);
        FRegistry->CloseKey();
    }
    FRegistry->SetRootKey(HKEY_CURRENT_USER);
}

// ---- Form bounds ----

void TGetInfoFromRegistry::FormSettingsFromReg(TFormBounds& aForm) {
    // Each bound defaults to the value already in aForm, so a missing entry keeps it and a failed
    // read stores it back; Name Main reads MainTop, MainLeft, MainWidth and MainHeight.
    aForm.Top = GetIntegerFromRegistryExt(aForm.Name + "Top", aForm.Top);
    aForm.Left = GetIntegerFromRegistryExt(aForm.Name + "Left", aForm.Left);
    aForm.Width = GetIntegerFromRegistryExt(aForm.Name + "Width", aForm.Width);
    aForm.Height = GetIntegerFromRegistryExt(aForm.Name + "Height", aForm.Height);
}

void TGetInfoFromRegistry::FormSettingsToReg(const TFormBounds& aForm) {
    // Four separate writes, each opening and closing the key; a failed one does not stop the rest,
    // and only the first failure reaches WriteError.
    SetIntegerInRegistry(aForm.Name + "Top", aForm.Top);
    SetIntegerInRegistry(aForm.Name + "Left", aForm.Left);
    SetIntegerInRegistry(aForm.Name + "Width", aForm.Width);
    SetIntegerInRegistry(aForm.Name + "Height", aForm.Height);
}
