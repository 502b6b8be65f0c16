// The settings store over the per-user hive.
#include <gtest/gtest.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"
#include "utils/GetRegInfoExt.h"

namespace {

// Members are built in declaration order, so Hive points VORNIX_IDF_SETTINGS at the temporary file
// before Store and RawReg exist, and Hive outlives them when the fixture goes. SetKey takes a path
// below the company key; RegKeyForms shows the full path it gives.
class SettingsStore : public ::testing::Test {
  protected:
    SettingsStore() { Store.SetKey("Vornix\\IDF"); }
    // Writes a value of any kind straight into the application key.
    TRegistry& Raw() {
        // Closing and reopening with create each time returns RawReg to the application key from
        // whatever key it was on, and creates that key if the store has not.
        RawReg.CloseKey();
        EXPECT_TRUE(RawReg.OpenKey("\\Software\\Trevanic\\Vornix\\IDF", true));
        return RawReg;
    }
    TempHive Hive;
    TGetInfoFromRegistry Store;
    TRegistry RawReg;
};

TEST_F(SettingsStore, EmptyHiveGivesDefaultsAndCreatesNothing) {
    // The Ext readers return the default they are given; the plain readers fall back to -1, false
    // or an empty string.
    EXPECT_EQ(Store.GetIntegerFromRegistryExt("Count", 7), 7);
    EXPECT_EQ(Store.GetIntegerFromRegistry("Count"), -1);
    EXPECT_TRUE(Store.GetBooleanFromRegistryExt("Flag", true));
    EXPECT_FALSE(Store.GetBooleanFromRegistry("Flag"));
    EXPECT_EQ(Store.GetStringFromRegistryExt("Name", "dflt"), "dflt");
    EXPECT_EQ(Store.GetStringFromRegistry("Name"), "");
    EXPECT_EQ(Store.GetRealFromRegistryExt("Size", 1.5), 1.5);
    EXPECT_EQ(Store.GetRealFromRegistry("Size"), -1);
    EXPECT_EQ(Store.GetDateTimeFromRegistry("When"), -1);
    EXPECT_FALSE(Store.EntryExists("Count"));
    // Reads alone never write the hive file.
    EXPECT_FALSE(Hive.Exists());
}

TEST_F(SettingsStore, FirstWriterCreatesTheKeyPathAndValuesRoundTrip) {
    EXPECT_TRUE(Store.SetIntegerInRegistry("Count", 42));
    EXPECT_TRUE(Store.SetBooleanInRegistry("Flag", true));
    EXPECT_TRUE(Store.SetStringInRegistry("Name", "Board 1"));
    EXPECT_TRUE(Store.SetRealInRegistry("Size", 0.25));
    EXPECT_TRUE(Store.SetDateTimeInRegistry("When", 45000.75));
    const std::string text = Hive.Text();
    // Each parent key gets its own section, and integers and booleans are written as hex dwords,
    // so 42 appears as 0000002a.
    for (const char* key : {"[Software]", "[Software\\Trevanic]", "[Software\\Trevanic\\Vornix]",
                            "[Software\\Trevanic\\Vornix\\IDF]", "\"Count\"=dword:0000002a",
                            "\"Flag\"=dword:00000001", "\"Name\"=\"Board 1\""})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in\n" << text;
    TGetInfoFromRegistry fresh;
    fresh.SetKey("Vornix\\IDF");
    // A fresh store reads the file back, and value names match without regard to case, so "count"
    // finds "Count".
    EXPECT_EQ(fresh.GetIntegerFromRegistryExt("count", 0), 42);
    EXPECT_TRUE(fresh.GetBooleanFromRegistryExt("Flag", false));
    EXPECT_EQ(fresh.GetStringFromRegistryExt("Name", ""), "Board 1");
    EXPECT_EQ(fresh.GetRealFromRegistryExt("Size", 0), 0.25);
    EXPECT_EQ(fresh.GetDateTimeFromRegistry("When"), 45000.75);
    EXPECT_TRUE(fresh.EntryExists("Count"));
}

TEST_F(SettingsStore, NonZeroIntegersReadAsTrue) {
    // Any non-zero integer reads as true, not only 1.
    Raw().WriteInteger("Flag", 5);
    EXPECT_TRUE(Store.GetBooleanFromRegistryExt("Flag", false));
}

TEST_F(SettingsStore, EmptyStringReadsAsTheDefault) {
    // An empty string counts as missing, so the default is returned without being stored.
    Raw().WriteString("Name", "");
    EXPECT_EQ(Store.GetStringFromRegistryExt("Name", "dflt"), "dflt");
    EXPECT_EQ(RawReg.ReadString("Name"), "") << "an empty value is not a wrong kind: nothing written";
}

TEST_F(SettingsStore, WrongKindReadsAsTheDefaultWhichIsWrittenBack) {
    // A value of the wrong kind yields the default, and the default overwrites it in the kind the
    // reader expects. Here the string "12" is not parsed but replaced by the integer 3.
    Raw().WriteString("Count", "12");
    EXPECT_EQ(Store.GetIntegerFromRegistryExt("Count", 3), 3);
    EXPECT_EQ(RawReg.GetDataType("Count"), rdInteger);
    EXPECT_EQ(RawReg.ReadInteger("Count"), 3);

    Raw().WriteInteger("Name", 1);
    EXPECT_EQ(Store.GetStringFromRegistryExt("Name", "text"), "text");
    EXPECT_EQ(RawReg.ReadString("Name"), "text");

    // The string "True" is not converted either: the default true is returned and stored as the
    // integer 1.
    Raw().WriteString("Flag", "True");
    EXPECT_TRUE(Store.GetBooleanFromRegistryExt("Flag", true));
    EXPECT_EQ(RawReg.ReadInteger("Flag"), 1);

    // An integer is not widened to a real; it is replaced by the float 2.5.
    Raw().WriteInteger("Size", 4);
    EXPECT_EQ(Store.GetRealFromRegistryExt("Size", 2.5), 2.5);
    EXPECT_EQ(RawReg.ReadFloat("Size"), 2.5);

    // The date-time reader returns -1 for a wrong-kind value and leaves that value in place.
    Raw().WriteString("When", "yesterday");
    EXPECT_EQ(Store.GetDateTimeFromRegistry("When"), -1);
    EXPECT_EQ(RawReg.GetDataType("When"), rdString) << "the date-time reader writes nothing back";
}

TEST_F(SettingsStore, RegKeyForms) {
    EXPECT_EQ(Store.RegKey(), "Vornix\\IDF");
    // RegDir prefixes the key with \Software\Trevanic, which gives the path used in the file's
    // section names.
    EXPECT_EQ(Store.RegDir(), "\\Software\\Trevanic\\Vornix\\IDF");
    // SetKeyAnywhere takes a full path, and both RegKey and GetAppRegKey return it unchanged.
    Store.SetKeyAnywhere("\\Software\\Other\\App");
    EXPECT_EQ(Store.RegKey(), "\\Software\\Other\\App");
    EXPECT_EQ(Store.GetAppRegKey(), "\\Software\\Other\\App");
    // A store that was never given a key has an empty one.
    TGetInfoFromRegistry unset;
    EXPECT_EQ(unset.RegKey(), "");
}

TEST_F(SettingsStore, WithCreateWritesTheDefaultFirst) {
    EXPECT_EQ(Store.GetIntegerWithCreate("N", 9), 9);
    // The first call stored 9, so the later default of 1 is ignored.
    EXPECT_EQ(Store.GetIntegerWithCreate("N", 1), 9);
    EXPECT_EQ(Store.GetDoubleWithCreate("D", 0.5), 0.5);
    EXPECT_TRUE(Store.GetBooleanWithCreateExt("B", true));
    EXPECT_TRUE(Raw().ReadBool("B")) << "the default given is written, not False";
    // Without a default the boolean reads false, and the entry is still created.
    EXPECT_FALSE(Store.GetBooleanWithCreate("C"));
    EXPECT_TRUE(Store.EntryExists("C"));
}

TEST_F(SettingsStore, FolderOperationsUseASubKey) {
    EXPECT_TRUE(Store.SetStringInFolder("Colours", "U", "clRed"));
    EXPECT_TRUE(Store.SetBooleanInFolder("Colours", "Use", true));
    // Folder writes open the key plus the folder and then return to the key, so RegDir is
    // unchanged afterwards.
    EXPECT_EQ(Store.RegDir(), "\\Software\\Trevanic\\Vornix\\IDF");
    EXPECT_NE(Hive.Text().find("[Software\\Trevanic\\Vornix\\IDF\\Colours]"), std::string::npos);
    EXPECT_EQ(Store.GetStringInFolder("Colours", "U", ""), "clRed");
    EXPECT_TRUE(Store.GetBooleanInFolder("Colours", "Use", false));
    // Values inside the folder are not visible at the main key.
    EXPECT_EQ(Store.GetStringFromRegistryExt("U", "none"), "none");
    // a folder already in the key path is not appended again; an empty one neither
    Store.SetKey("Vornix\\IDF\\Colours");
    EXPECT_EQ(Store.GetStringInFolder("Colours", "U", ""), "clRed");
    EXPECT_EQ(Store.GetStringInFolder("", "U", ""), "clRed");
}

// A store whose key opening fails with an error that is not the hive's.
class FailingStore : public TGetInfoFromRegistry {
  protected:
    // Folder operations append the folder to FRegDir before opening it, so only they reach the
    // throw; every other open passes through to the base.
    bool OpenDir(bool canCreate) override {
        if (FRegDir.find("Broken") != std::string::npos) throw std::runtime_error("disk gone");
        return TGetInfoFromRegistry::OpenDir(canCreate);
    }
};

TEST_F(SettingsStore, FolderOperationsRestoreTheKeyAfterAnError) {
    FailingStore store;
    store.SetKey("Vornix\\IDF");
    const std::string dir = store.RegDir();
    // Each folder operation puts the previous RegDir back even when the open throws, so after the
    // error the store is on its own key again.
    EXPECT_THROW(store.SetStringInFolder("Broken", "a", "b"), std::runtime_error);
    EXPECT_EQ(store.RegDir(), dir);
    EXPECT_THROW(store.GetBooleanInFolder("Broken", "a", true), std::runtime_error);
    EXPECT_EQ(store.RegDir(), dir);
    EXPECT_THROW(store.GetStringInFolder("Broken", "a", ""), std::runtime_error);
    EXPECT_THROW(store.SetBooleanInFolder("Broken", "a", true), std::runtime_error);
    EXPECT_EQ(store.RegDir(), dir);
}

TEST_F(SettingsStore, DeletingEntriesAndKeys) {
    Store.SetIntegerInRegistry("A", 1);
    Store.SetStringInFolder("Sub", "x", "y");
    EXPECT_TRUE(Store.DeleteEntry("A"));
    EXPECT_FALSE(Store.DeleteValue("A"));
    // DeleteKeyEntry removes a sub-key together with its values, so the folder read falls back to
    // its default.
    EXPECT_TRUE(Store.DeleteKeyEntry("Sub"));
    EXPECT_EQ(Store.GetStringInFolder("Sub", "x", "gone"), "gone");
    // This path has no leading delimiter, unlike the ones RawReg takes, and deleting it removes
    // the whole company key.
    EXPECT_TRUE(Store.DeleteKeyAnywhereInCurrentUser("Software\\Trevanic"));
    EXPECT_FALSE(RawReg.KeyExists("\\Software\\Trevanic"));
    TGetInfoFromRegistry missing;
    missing.SetKey("Nowhere");
    // Deleting from a key that does not exist returns false.
    EXPECT_FALSE(missing.DeleteEntry("A"));
}

TEST_F(SettingsStore, CreateKeyIntWithRootAndFormBounds) {
    // The value is written under the root given; RawReg switches to that root to read it, then
    // switches back so later Raw() calls use the current user.
    Store.CreateKeyIntWithRoot("\\Software\\Shared", "Seen", 1, HKEY_LOCAL_MACHINE);
    RawReg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(RawReg.OpenKey("\\Software\\Shared", false));
    EXPECT_EQ(RawReg.ReadInteger("Seen"), 1);
    RawReg.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_EQ(Store.GetIntegerFromRegistryExt("Seen", 0), 0) << "the store stays on the current user";

    // TFormBounds holds the form's name, then Top, Left, Width and Height.
    TFormBounds form{"XrefForm", 10, 20, 300, 400};
    TFormBounds read = form;
    read.Top = 1;
    // Nothing is stored yet, so each field keeps the value it came in with, and Top stays 1.
    Store.FormSettingsFromReg(read);
    EXPECT_EQ(read.Top, 1) << "defaults are the form's own values";
    Store.FormSettingsToReg(form);
    Store.FormSettingsFromReg(read);
    EXPECT_EQ(std::vector<int>({read.Top, read.Left, read.Width, read.Height}),
              std::vector<int>({10, 20, 300, 400}));
    // Each bound is stored under the form's name followed by the field's name.
    EXPECT_EQ(Raw().ReadInteger("XrefFormHeight"), 400);
}

TEST_F(SettingsStore, UnparseableHiveGivesDefaultsAndIsKept) {
    Hive.Write("[Software\\Trevanic\\Vornix\\IDF]\n\"Count\"=dword:zz\n");
    ClearHiveProblems();
    // The bad dword makes the hive unparseable; the read then returns the default and records a
    // problem instead of throwing.
    EXPECT_EQ(Store.GetIntegerFromRegistryExt("Count", 5), 5);
    EXPECT_FALSE(HiveProblems().empty());
    // The write succeeds over the bad file, and the value then reads back as 6.
    EXPECT_TRUE(Store.SetIntegerInRegistry("Count", 6));
    EXPECT_EQ(Store.GetIntegerFromRegistryExt("Count", 5), 6);
    int kept = 0;
    // The unparseable file is kept once, under a name starting with settings.reg.bad-, before it
    // is replaced.
    for (const std::string& name : ListFolder(Hive.Dir().Path()))
        if (name.rfind("settings.reg.bad-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
    // Problems are kept for the whole process, so they are cleared at both ends to keep other
    // tests from seeing them.
    ClearHiveProblems();
}

TEST_F(SettingsStore, ASaveBatchThatCannotBeWrittenGivesItsReasonAsTheWriteError) {
    HiveSaveCounter saves;
    {
        // Inside the batch, writes are held in memory and reads see them; the file is written only
        // when the batch goes out of scope.
        TGetInfoFromRegistry::TSaveBatch batch(Store);
        EXPECT_TRUE(Store.SetIntegerInRegistry("Count", 3));
        EXPECT_TRUE(Store.SetStringInRegistry("Name", "n"));
        EXPECT_EQ(Store.GetIntegerFromRegistry("Count"), 3) << "read back before the save";
        // the temporary file's name is taken by a folder: the save must fail
        ASSERT_TRUE(ForceDirectories(Hive.Path() + ".tmp" + std::to_string(::getpid()) + "/in"));
    }
    // The failed save never reaches the rename stage and the hive file is never created, while the
    // store keeps the reason as its write error.
    EXPECT_EQ(saves.Count(), 0);
    EXPECT_NE(Store.WriteError().find("Failed to write settings file"), std::string::npos)
        << Store.WriteError();
    EXPECT_FALSE(Hive.Exists());
    Store.ClearWriteError();
    // The write error is cleared and the blocking folder removed, so neither carries over into
    // later checks.
    std::filesystem::remove_all(Hive.Path() + ".tmp" + std::to_string(::getpid()));
}

} // namespace
