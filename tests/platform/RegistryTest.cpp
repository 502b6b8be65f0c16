// The settings hive file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

namespace {

TEST(SettingsHivePath, EnvironmentThenXdgThenHome) {
    {
        ScopedEnv env("VORNIX_IDF_SETTINGS", "/x/y/hive.reg");
        EXPECT_EQ(SettingsHivePath(), "/x/y/hive.reg");
    }
    ScopedEnv noEnv("VORNIX_IDF_SETTINGS", nullptr);
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(SettingsHivePath(), "/cfg/VornixIdf/settings.reg");
    }
    ScopedEnv noXdg("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(SettingsHivePath(), "/home/someone/.config/VornixIdf/settings.reg");
}

TEST(TRegistry, ValuesKeepTheirKindAcrossTheFile) {
    TempHive hive;
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey("\\Software\\Trevanic\\Vornix\\IDF", false));
    EXPECT_FALSE(hive.Exists()) << "a failed open writes nothing";
    ASSERT_TRUE(reg.OpenKey("\\Software\\Trevanic\\Vornix\\IDF", true));
    reg.WriteInteger("Count", -5);
    reg.WriteString("Name", "a \"quoted\" C:\\path");
    reg.WriteFloat("Size", 1.6);
    reg.WriteBool("Flag", true);
    reg.CloseKey();

    TRegistry other;
    ASSERT_TRUE(other.OpenKey("\\software\\TREVANIC\\vornix\\idf", false)) << "key names ignore case";
    EXPECT_EQ(other.ReadInteger("count"), -5);
    EXPECT_EQ(other.ReadString("Name"), "a \"quoted\" C:\\path");
    EXPECT_EQ(other.ReadFloat("Size"), 1.6);
    EXPECT_TRUE(other.ReadBool("Flag"));
    EXPECT_EQ(other.GetDataType("Name"), rdString);
    EXPECT_EQ(other.GetDataType("Count"), rdInteger);
    EXPECT_EQ(other.GetDataType("Size"), rdBinary);
    EXPECT_EQ(other.GetDataSize("Size"), 8);
    EXPECT_THROW(other.ReadInteger("Name"), ERegistryException);
    EXPECT_THROW(other.ReadString("Count"), ERegistryException);
    EXPECT_THROW(other.ReadFloat("Count"), ERegistryException);
    EXPECT_THROW(other.ReadInteger("Missing"), ERegistryException);
    EXPECT_EQ(other.ReadString("Missing"), "");

    const std::string text = hive.Text();
    EXPECT_NE(text.find("[Software\\Trevanic\\Vornix\\IDF]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Count\"=dword:fffffffb"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Size\"=hex:9a,99,99,99,99,99,f9,3f"), std::string::npos) << text;
    EXPECT_NE(text.find("[Software\\Trevanic]"), std::string::npos) << "ancestors are listed";
}

TEST(TRegistry, RelativeKeysSubKeysAndDeletion) {
    TempHive hive;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\A", true));
    ASSERT_TRUE(reg.OpenKey("B\\C", true)); // relative to the open key
    EXPECT_EQ(reg.CurrentPath(), "Software\\A\\B\\C");
    reg.WriteInteger("v", 1);
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey("\\Software\\A", false));
    TStringList names;
    reg.GetKeyNames(names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(reg.KeyExists("\\Software\\A\\B\\C"));
    EXPECT_TRUE(reg.DeleteKey("\\Software\\A\\B"));
    EXPECT_FALSE(reg.KeyExists("\\Software\\A\\B\\C"));
    EXPECT_FALSE(reg.DeleteKey("\\Software\\A\\B"));
    EXPECT_TRUE(reg.KeyExists("\\Software\\A"));
    reg.WriteString("s", "x");
    EXPECT_TRUE(reg.ValueExists("S"));
    EXPECT_TRUE(reg.DeleteValue("s"));
    EXPECT_FALSE(reg.ValueExists("s"));
    EXPECT_FALSE(reg.DeleteValue("s"));
}

TEST(TRegistry, OtherRootsAreKeptApart) {
    TempHive hive;
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Shared", true));
    reg.WriteInteger("x", 3);
    reg.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_FALSE(reg.KeyExists("\\Software\\Shared"));
    EXPECT_NE(hive.Text().find("[HKEY_LOCAL_MACHINE\\Software\\Shared]"), std::string::npos);
}

TEST(TRegistry, WritesAreAtomicAndLeaveNoTemporaryFiles) {
    TempHive hive;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    for (int i = 0; i < 20; ++i)
        reg.WriteInteger("v" + std::to_string(i), i);
    for (const std::string& name : ListFolder(hive.Dir().Path()))
        EXPECT_TRUE(name == "settings.reg" || name == "settings.reg.lock") << name;
    TRegistry again;
    ASSERT_TRUE(again.OpenKey("\\K", false));
    EXPECT_EQ(again.ReadInteger("v19"), 19);
}

TEST(TRegistry, UnparseableHiveIsKeptAsideAndReported) {
    TempHive hive;
    const std::string garbage = "[Software\\X]\n\"a\"=dword:1\nthis is not a value line\n";
    hive.Write(garbage);
    ClearHiveProblems();
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey("\\Software\\X", false));
    ASSERT_EQ(HiveProblems().size(), 1u);
    EXPECT_NE(HiveProblems()[0].find("line 3"), std::string::npos) << HiveProblems()[0];
    std::string aside;
    for (const std::string& name : ListFolder(hive.Dir().Path()))
        if (name.rfind("settings.reg.bad-", 0) == 0) aside = name;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(hive.Dir().Read(aside), garbage);
    ASSERT_TRUE(reg.OpenKey("\\Software\\X", true));
    reg.WriteInteger("a", 2);
    EXPECT_EQ(hive.Dir().Read(aside), garbage) << "the kept file is never overwritten";
    EXPECT_EQ(reg.ReadInteger("a"), 2);
    ClearHiveProblems();
}

TEST(TRegistry, ReadOnlyUnparseableHiveIsNeverMovedNorWritten) {
    TempHive hive;
    const std::string garbage = "[Software\\X]\n\"a\"=dword:1\nthis is not a value line\n";
    hive.Write(garbage);
    ::chmod(hive.Path().c_str(), 0444);
    ClearHiveProblems();
    TRegistry reg;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(reg.OpenKey("\\Software\\X", false)) << "read from the defaults";
    ASSERT_EQ(HiveProblems().size(), 1u) << "reported once, however often it is read";
    EXPECT_NE(HiveProblems()[0].find("read-only"), std::string::npos) << HiveProblems()[0];
    EXPECT_NE(HiveProblems()[0].find("will not be saved"), std::string::npos) << HiveProblems()[0];
    EXPECT_FALSE(reg.OpenKey("\\Software\\X", true)) << "creating the key would write";
    try {
        reg.WriteInteger("a", 2);
        ADD_FAILURE() << "a write to a read-only hive succeeded";
    } catch (const ERegistryException& e) {
        EXPECT_NE(std::string(e.what()).find("could not be read"), std::string::npos) << e.what();
    }
    for (const std::string& name : ListFolder(hive.Dir().Path()))
        EXPECT_EQ(name.find(".bad-"), std::string::npos) << name;
    EXPECT_EQ(hive.Text(), garbage);
    struct stat st {};
    ASSERT_EQ(::stat(hive.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ::chmod(hive.Path().c_str(), 0600);
    ClearHiveProblems();
}

TEST(TRegistry, UnreadableHiveIsNotOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempHive hive;
    hive.Write("[K]\n\"a\"=dword:00000001\n");
    ::chmod(hive.Path().c_str(), 0);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K2", true) == false);
    ::chmod(hive.Path().c_str(), 0600);
    EXPECT_EQ(hive.Text(), "[K]\n\"a\"=dword:00000001\n");
    ClearHiveProblems();
}

TEST(TRegistry, ReadsHandWrittenExports) {
    TempHive hive;
    hive.Write("Windows Registry Editor Version 5.00\r\n\r\n"
               "[HKEY_CURRENT_USER\\Software\\Y]\r\n"
               "\"Bin\"=hex:01,02,\\\r\n  03\r\n"
               "@=\"default\"\r\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Y", false));
    unsigned char buf[8] = {};
    EXPECT_EQ(reg.ReadBinaryData("Bin", buf, sizeof buf), 3);
    EXPECT_EQ(buf[2], 3);
    EXPECT_EQ(reg.ReadString(""), "default");
}

// ---- Batches of writes ----

TEST(TRegistryBatch, WritesAreReadBackAtOnceAndTheOutermostBatchSavesOnce) {
    TempHive hive;
    hive.Write("[K]\n\"Kept\"=dword:00000001\n\"Gone\"=\"x\"\n");
    const std::string before = hive.Text();
    HiveSaveCounter saves;
    TRegistry reg;
    {
        TRegistryBatch outer;
        {
            TRegistryBatch inner;
            ASSERT_TRUE(reg.OpenKey("\\K", true));
            reg.WriteInteger("a", 1);
            reg.WriteString("s", "text");
            reg.WriteInteger("a", 2);
            EXPECT_TRUE(reg.DeleteValue("Gone"));
            ASSERT_TRUE(reg.OpenKey("\\New\\Sub", true));
        }
        EXPECT_EQ(saves.Count(), 0) << "an inner batch does not save";
        EXPECT_EQ(hive.Text(), before);
        TRegistry other; // every reader of the file sees the batch
        ASSERT_TRUE(other.OpenKey("\\K", false));
        EXPECT_EQ(other.ReadInteger("a"), 2);
        EXPECT_EQ(other.ReadString("s"), "text");
        EXPECT_FALSE(other.ValueExists("Gone"));
        EXPECT_TRUE(other.KeyExists("\\New\\Sub"));
    }
    EXPECT_EQ(saves.Count(), 1);
    TRegistry after;
    ASSERT_TRUE(after.OpenKey("\\K", false));
    EXPECT_EQ(after.ReadInteger("a"), 2);
    EXPECT_EQ(after.ReadString("s"), "text");
    EXPECT_EQ(after.ReadInteger("Kept"), 1);
    EXPECT_FALSE(after.ValueExists("Gone"));
    EXPECT_TRUE(after.KeyExists("\\New\\Sub"));

    { // a batch that only reads writes nothing
        TRegistryBatch idle;
        EXPECT_EQ(after.ReadInteger("a"), 2);
    }
    EXPECT_EQ(saves.Count(), 1);
}

TEST(TRegistryBatch, KeepsWhatAnotherProcessWroteMeanwhileUnlessTheBatchChangedItToo) {
    TempHive hive;
    hive.Write("[K]\n\"Mine\"=dword:00000001\n\"Theirs\"=dword:00000001\n\"Dropped\"=dword:00000001\n"
               "[Old]\n\"v\"=dword:00000001\n");
    TRegistry reg;
    TRegistryBatch batch;
    ASSERT_TRUE(reg.OpenKey("\\K", false));
    reg.WriteInteger("Mine", 2);
    EXPECT_TRUE(reg.DeleteValue("Dropped"));
    EXPECT_TRUE(reg.DeleteKey("\\Old"));
    // another process saves the file before this batch ends
    hive.Write("[K]\n\"Mine\"=dword:00000007\n\"Theirs\"=dword:00000005\n\"Dropped\"=dword:00000001\n"
               "[Old]\n\"v\"=dword:00000001\n[Other]\n\"x\"=\"y\"\n");
    batch.Commit();
    TRegistry after;
    ASSERT_TRUE(after.OpenKey("\\K", false));
    EXPECT_EQ(after.ReadInteger("Mine"), 2);
    EXPECT_EQ(after.ReadInteger("Theirs"), 5);
    EXPECT_FALSE(after.ValueExists("Dropped"));
    EXPECT_FALSE(after.KeyExists("\\Old"));
    ASSERT_TRUE(after.OpenKey("\\Other", false));
    EXPECT_EQ(after.ReadString("x"), "y");
}

TEST(TRegistryBatch, AWriteAReadOnlyFileCannotTakeFailsAtOnceAndLeavesTheBatchAsItWas) {
    TempHive hive;
    hive.Write("[K]\n\"a\"=dword:00000001\n");
    const std::string before = hive.Text();
    ::chmod(hive.Path().c_str(), 0444);
    TRegistry reg;
    {
        TRegistryBatch batch;
        ASSERT_TRUE(reg.OpenKey("\\K", false));
        EXPECT_THROW(reg.WriteInteger("a", 2), ERegistryException);
        EXPECT_EQ(reg.ReadInteger("a"), 1);
        EXPECT_NO_THROW(batch.Commit()) << "nothing to save";
    }
    EXPECT_EQ(hive.Text(), before);
    ::chmod(hive.Path().c_str(), 0600);
}

// A save killed at each of its steps leaves a file that reads whole: the old
// one up to the rename, the new one after it; the next save clears what the
// killed one left.
TEST(TRegistryBatch, ASaveKilledAtAnyStepLeavesTheOldFileOrTheNew) {
    const std::string old = "[K]\n\"v\"=dword:00000001\n";
    for (THiveSaveStage stage : {THiveSaveStage::TempCreated, THiveSaveStage::TempWritten,
                                 THiveSaveStage::TempSynced, THiveSaveStage::Renamed}) {
        SCOPED_TRACE(static_cast<int>(stage));
        TempHive hive;
        hive.Write(old);
        EXPECT_EXIT(
            {
                SetHiveSaveObserver([stage](const std::string&, THiveSaveStage now) {
                    if (now == stage) std::_Exit(9);
                });
                TRegistryBatch batch;
                TRegistry reg;
                if (reg.OpenKey("\\K", true))
                    for (int i = 0; i < 200; ++i)
                        reg.WriteString("v" + std::to_string(i), std::string(100, 'a' + i % 26));
                batch.Commit();
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(9), "");
        ClearHiveProblems();
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\K", false));
        EXPECT_TRUE(HiveProblems().empty()) << HiveProblems()[0];
        if (stage == THiveSaveStage::Renamed) {
            EXPECT_EQ(reg.ReadString("v0"), std::string(100, 'a'));
            EXPECT_EQ(reg.ReadString("v199"), std::string(100, 'a' + 199 % 26));
        } else {
            EXPECT_EQ(hive.Text(), old);
        }
        // The next save clears the temporary file the killed one left.
        reg.WriteInteger("after", 1);
        for (const std::string& name : ListFolder(hive.Dir().Path()))
            EXPECT_TRUE(name == "settings.reg" || name == "settings.reg.lock") << name;
    }
}

} // namespace
