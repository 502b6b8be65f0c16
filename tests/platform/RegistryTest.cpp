// The settings hive file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

namespace {

// The settings variable names the whole file. Without it the file goes under XDG_CONFIG_HOME, and
// without that under HOME's .config. Each ScopedEnv sets a variable for its scope, or unsets it
// when given nullptr.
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
    // Opening without create on an empty hive fails and must not create the file.
    EXPECT_FALSE(hive.Exists()) << "a failed open writes nothing";
    ASSERT_TRUE(reg.OpenKey("\\Software\\Trevanic\\Vornix\\IDF", true));
    reg.WriteInteger("Count", -5);
    reg.WriteString("Name", "a \"quoted\" C:\\path");
    reg.WriteFloat("Size", 1.6);
    reg.WriteBool("Flag", true);
    reg.CloseKey();

    TRegistry other;
    // A second TRegistry reads the file back; key and value names are matched without regard to
    // case.
    ASSERT_TRUE(other.OpenKey("\\software\\TREVANIC\\vornix\\idf", false)) << "key names ignore case";
    EXPECT_EQ(other.ReadInteger("count"), -5);
    EXPECT_EQ(other.ReadString("Name"), "a \"quoted\" C:\\path");
    EXPECT_EQ(other.ReadFloat("Size"), 1.6);
    EXPECT_TRUE(other.ReadBool("Flag"));
    EXPECT_EQ(other.GetDataType("Name"), rdString);
    EXPECT_EQ(other.GetDataType("Count"), rdInteger);
    // A float is kept as eight raw bytes, so it reports rdBinary with size 8.
    EXPECT_EQ(other.GetDataType("Size"), rdBinary);
    EXPECT_EQ(other.GetDataSize("Size"), 8);
    // Reading with the wrong kind, or reading a missing integer, throws; a missing string reads as
    // empty.
    EXPECT_THROW(other.ReadInteger("Name"), ERegistryException);
    EXPECT_THROW(other.ReadString("Count"), ERegistryException);
    EXPECT_THROW(other.ReadFloat("Count"), ERegistryException);
    EXPECT_THROW(other.ReadInteger("Missing"), ERegistryException);
    EXPECT_EQ(other.ReadString("Missing"), "");

    const std::string text = hive.Text();
    EXPECT_NE(text.find("[Software\\Trevanic\\Vornix\\IDF]"), std::string::npos) << text;
    // The dword text is the 32-bit pattern of -5 in hex.
    EXPECT_NE(text.find("\"Count\"=dword:fffffffb"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Size\"=hex:9a,99,99,99,99,99,f9,3f"), std::string::npos) << text;
    // Every ancestor key gets its own section, and current-user sections carry no root name.
    EXPECT_NE(text.find("[Software\\Trevanic]"), std::string::npos) << "ancestors are listed";
}

TEST(TRegistry, RelativeKeysSubKeysAndDeletion) {
    TempHive hive;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\A", true));
    // A path without a leading backslash is taken below the open key, and CurrentPath has no
    // leading backslash.
    ASSERT_TRUE(reg.OpenKey("B\\C", true)); // relative to the open key
    EXPECT_EQ(reg.CurrentPath(), "Software\\A\\B\\C");
    reg.WriteInteger("v", 1);
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey("\\Software\\A", false));
    TStringList names;
    reg.GetKeyNames(names);
    // Only direct children are listed: "B", not "C".
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(reg.KeyExists("\\Software\\A\\B\\C"));
    // Deleting a key removes its whole subtree, and a second delete of the same key returns false.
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
    // Keys under HKEY_LOCAL_MACHINE live in sections prefixed with the root name, kept apart from
    // the current user's.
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
    // After the saves the folder may hold only the hive and its lock file; any temporary file a
    // save left behind shows up here.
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
    // The problem list is process-wide, so it is emptied both before and after the test.
    ClearHiveProblems();
    TRegistry reg;
    // The third line does not parse, so the open fails and the settings start from the defaults.
    EXPECT_FALSE(reg.OpenKey("\\Software\\X", false));
    ASSERT_EQ(HiveProblems().size(), 1u);
    EXPECT_NE(HiveProblems()[0].find("line 3"), std::string::npos) << HiveProblems()[0];
    std::string aside;
    // The unparseable file is moved to a name starting "settings.reg.bad-", with its bytes kept.
    for (const std::string& name : ListFolder(hive.Dir().Path()))
        if (name.rfind("settings.reg.bad-", 0) == 0) aside = name;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(hive.Dir().Read(aside), garbage);
    // Creating the key then starts a new hive in the old file's place.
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
    // A read-only hive cannot be replaced, so it is neither set aside nor written.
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
    // The failed save must not have touched the file's mode either.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ::chmod(hive.Path().c_str(), 0600);
    ClearHiveProblems();
}

TEST(TRegistry, UnreadableHiveIsNotOverwritten) {
    // Permission bits do not stop root, so the unreadable case cannot be made there.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempHive hive;
    hive.Write("[K]\n\"a\"=dword:00000001\n");
    ::chmod(hive.Path().c_str(), 0);
    TRegistry reg;
    // A hive that cannot be read makes creating a key fail, and its contents stay as they were
    // written.
    ASSERT_TRUE(reg.OpenKey("\\K2", true) == false);
    ::chmod(hive.Path().c_str(), 0600);
    EXPECT_EQ(hive.Text(), "[K]\n\"a\"=dword:00000001\n");
    ClearHiveProblems();
}

TEST(TRegistry, ReadsHandWrittenExports) {
    TempHive hive;
    // This is a hand-written export: CRLF line ends, a header line, a root-prefixed section, hex
    // data continued onto the next line after a trailing backslash, and "@" for the default value.
    hive.Write("Windows Registry Editor Version 5.00\r\n\r\n"
               "[HKEY_CURRENT_USER\\Software\\Y]\r\n"
               "\"Bin\"=hex:01,02,\\\r\n  03\r\n"
               "@=\"default\"\r\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Y", false));
    unsigned char buf[8] = {};
    // ReadBinaryData returns the byte count, 3 here, not the buffer's size of 8.
    EXPECT_EQ(reg.ReadBinaryData("Bin", buf, sizeof buf), 3);
    EXPECT_EQ(buf[2], 3);
    // The default value "@" is read by the empty name.
    EXPECT_EQ(reg.ReadString(""), "default");
}

// ---- Batches of writes ----

TEST(TRegistryBatch, WritesAreReadBackAtOnceAndTheOutermostBatchSavesOnce) {
    TempHive hive;
    // "Kept" is untouched by the batch and must survive it; "Gone" is deleted within it.
    hive.Write("[K]\n\"Kept\"=dword:00000001\n\"Gone\"=\"x\"\n");
    const std::string before = hive.Text();
    HiveSaveCounter saves;
    TRegistry reg;
    {
        // Batches nest; only the end of the outermost one saves, once, with every change made in
        // between.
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
        // Until the outer batch ends, the file holds what it held before.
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

// The batch merges with the file as it stands at commit time. The batch's own changes win over the
// other process's (Mine is 2, not 7), values only the other process changed stay (Theirs is 5),
// and the batch's deletions and the other process's new key both take effect.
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
    // Commit saves at this point, while the batch is still in scope.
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
        // Under a batch, a write the read-only file cannot take still fails at once rather than at
        // commit, and leaves the value unchanged.
        EXPECT_THROW(reg.WriteInteger("a", 2), ERegistryException);
        EXPECT_EQ(reg.ReadInteger("a"), 1);
        EXPECT_NO_THROW(batch.Commit()) << "nothing to save";
    }
    EXPECT_EQ(hive.Text(), before);
    ::chmod(hive.Path().c_str(), 0600);

    // A file made read-only while a batch gathers: its save fails at once,
    // and its changes are not kept to go with a later save.
    {
        TRegistryBatch batch;
        ASSERT_TRUE(reg.OpenKey("\\K", false));
        reg.WriteInteger("b", 2);
        ::chmod(hive.Path().c_str(), 0444);
        // The file turned read-only after the write was gathered, so only the commit finds out.
        EXPECT_THROW(batch.Commit(), ERegistryException);
    }
    EXPECT_EQ(hive.Text(), before);
    ::chmod(hive.Path().c_str(), 0600);
    // This save succeeds and must not carry b, which the failed commit dropped.
    reg.WriteInteger("c", 3);
    EXPECT_FALSE(reg.ValueExists("b")) << "a change the file could never take is not kept";
    EXPECT_EQ(hive.Text().find("\"b\""), std::string::npos) << hive.Text();
}

// A save killed at each of its steps leaves a file that reads whole: the old
// one up to the rename, the new one after it; the next save clears what the
// killed one left.
TEST(TRegistryBatch, ASaveKilledAtAnyStepLeavesTheOldFileOrTheNew) {
    const std::string old = "[K]\n\"v\"=dword:00000001\n";
    // The observer is told each stage of a save; reaching the chosen stage ends the process at
    // once with code 9, as a crash would.
    for (THiveSaveStage stage : {THiveSaveStage::TempCreated, THiveSaveStage::TempWritten,
                                 THiveSaveStage::TempSynced, THiveSaveStage::Renamed}) {
        SCOPED_TRACE(static_cast<int>(stage));
        TempHive hive;
        hive.Write(old);
        // EXPECT_EXIT runs the block in a child process, so the forced exit does not end the test.
        // Two hundred 100-character values make the new file much larger than the old one.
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
        // A killed save must leave no file that fails to parse.
        EXPECT_TRUE(HiveProblems().empty()) << HiveProblems()[0];
        // If the save was killed after the rename, the new file is in place; if killed before it,
        // the old file remains byte for byte.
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

// ---- Saving under the lock ----

// Ways to make "<hive>.lock" unusable. A folder at its path stops root too.
struct TLockBlocker {
    const char* Name;
    // Whether the blocker still works when the test runs as root; blockers that do not are skipped
    // under root.
    bool StopsRoot;
    // Make builds the blocker at the lock's path and Undo removes it.
    void (*Make)(const std::string& lock);
    void (*Undo)(const std::string& lock);
};

// A folder holding a file cannot be opened as the lock, even by root; a file with mode 0 stops
// every user except root.
const TLockBlocker LockBlockers[] = {
    {"a folder at the lock's path", true,
     [](const std::string& lock) { ASSERT_TRUE(ForceDirectories(lock + "/in")); },
     [](const std::string& lock) { std::filesystem::remove_all(lock); }},
    {"a lock file nobody may open", false,
     [](const std::string& lock) {
         ASSERT_TRUE(std::ofstream(lock).good());
         ::chmod(lock.c_str(), 0);
     },
     [](const std::string& lock) { ::unlink(lock.c_str()); }},
};

// A save that cannot hold the lock writes and deletes nothing, says why and
// which file, and what it was to save stays readable; the next save that
// holds the lock writes it.
TEST(TRegistry, ASaveThatCannotHoldItsLockFailsDeletesNothingAndKeepsItsValuesReadable) {
    for (const TLockBlocker& blocker : LockBlockers) {
        SCOPED_TRACE(blocker.Name);
        // The mode-0 lock file does not stop root, so it is skipped there.
        if (!blocker.StopsRoot && ::geteuid() == 0) continue;
        TempHive hive;
        hive.Write("[K]\n\"a\"=dword:00000001\n");
        const std::string before = hive.Text();
        // the temporary file of another process's save in progress
        hive.Dir().Write("settings.reg.tmp1", "their save");
        blocker.Make(hive.Path() + ".lock");
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\K", false)) << "reading goes on without the lock";
        try {
            reg.WriteInteger("a", 2);
            ADD_FAILURE() << "a save without its lock succeeded";
        } catch (const ERegistryException& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("Failed to write settings file \"" + hive.Path() + "\""), std::string::npos)
                << text;
            EXPECT_NE(text.find("\"" + hive.Path() + ".lock\""), std::string::npos) << text;
        }
        // Creating a key is a change too, so it fails, and LastError names the lock file.
        EXPECT_FALSE(reg.OpenKey("\\New", true));
        EXPECT_NE(reg.LastError().find(hive.Path() + ".lock"), std::string::npos) << reg.LastError();
        ASSERT_TRUE(reg.OpenKey("\\K", false));
        ClearHiveProblems();
        {
            TRegistryBatch batch;
            // The end of a batch does not throw; its failed save goes to the problem list instead.
            reg.WriteString("s", "x");
        } // its failed save is reported
        ASSERT_EQ(HiveProblems().size(), 1u);
        EXPECT_NE(HiveProblems()[0].find("Failed to write settings file \"" + hive.Path()), std::string::npos)
            << HiveProblems()[0];
        ClearHiveProblems();
        EXPECT_EQ(hive.Text(), before);
        EXPECT_EQ(hive.Dir().Read("settings.reg.tmp1"), "their save") << "another's file is not touched";
        // A change whose save failed stays readable in this process and waits for the next save
        // that holds the lock.
        EXPECT_EQ(reg.ReadInteger("a"), 2) << "readable in the run";
        EXPECT_EQ(reg.ReadString("s"), "x");

        blocker.Undo(hive.Path() + ".lock");
        // With the lock usable again, this save writes b together with a and s, which the failed
        // saves kept.
        reg.WriteInteger("b", 3);
        const std::string after = hive.Text();
        for (const char* line : {"\"a\"=dword:00000002", "\"s\"=\"x\"", "\"b\"=dword:00000003"})
            EXPECT_NE(after.find(line), std::string::npos) << line << "\n" << after;
    }
}

// A thread that opens a batch while another thread's save holds the file's
// lock waits for that save, which ends (here it writes changes an earlier
// failed save kept) without waiting for the batch. Run in a child process,
// so that threads that never end stop only that child.
TEST(TRegistry, ABatchOpenedDuringAnotherThreadsSaveWaitsForItWithoutDeadlock) {
    TempHive hive;
    hive.Write("[K]\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TRegistry reg;
        // Exit codes 2, 3 and 4 tell which step of the child went wrong.
        if (!reg.OpenKey("\\K", false)) std::_Exit(2);
        ::unlink((hive.Path() + ".lock").c_str());
        // Any lock file at the path was removed just before, so the blocking folder can be made
        // there.
        LockBlockers[0].Make(hive.Path() + ".lock");
        try {
            reg.WriteInteger("a", 1); // kept in the process: the lock cannot be held
            std::_Exit(3);
        } catch (const ERegistryException&) {
        }
        LockBlockers[0].Undo(hive.Path() + ".lock");
        std::thread other;
        std::atomic<bool> started{false};
        const THiveSaveObserver previous = SetHiveSaveObserver([&](const std::string&, THiveSaveStage stage) {
            // Only the first Renamed stage starts the thread, because the thread's own save
            // reaches Renamed as well.
            if (stage != THiveSaveStage::Renamed || started.exchange(true)) return;
            // The save holds the lock: a batch begins in another thread.
            other = std::thread([] {
                TRegistryBatch batch;
                TRegistry theirs;
                if (theirs.OpenKey("\\K", false)) theirs.WriteInteger("b", 2);
            });
            // Sleeping while the lock is held gives the other thread time to open its batch during
            // this save.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
        reg.WriteInteger("c", 3);
        other.join();
        SetHiveSaveObserver(previous);
        const std::string text = hive.Text();
        // All three values must be in the file: a kept from the failed save, b from the thread's
        // batch, and c from this save.
        for (const char* line : {"\"a\"=dword:00000001", "\"b\"=dword:00000002", "\"c\"=dword:00000003"})
            if (text.find(line) == std::string::npos) std::_Exit(4);
        std::_Exit(0);
    }
    int status = 0;
    pid_t done = 0;
    // The parent polls every 50 ms up to 200 times, 10 seconds in all, then kills the child as
    // deadlocked.
    for (int waited = 0; waited < 200 && done == 0; ++waited) {
        done = ::waitpid(child, &status, WNOHANG);
        if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the save and the batch waited for each other for 10 s";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Setting an unparseable file aside is a change of the folder too: without
// the lock it is left where it is, and the settings start from the defaults.
TEST(TRegistry, AnUnparseableHiveIsNotSetAsideWithoutTheLock) {
    TempHive hive;
    const std::string garbage = "[K]\nnot a value line\n";
    hive.Write(garbage);
    LockBlockers[0].Make(hive.Path() + ".lock");
    ClearHiveProblems();
    TRegistry reg;
    // Without the lock the file is not moved, the open fails, and the reported problem names the
    // lock.
    EXPECT_FALSE(reg.OpenKey("\\K", false));
    ASSERT_EQ(HiveProblems().size(), 1u);
    EXPECT_NE(HiveProblems()[0].find(hive.Path() + ".lock"), std::string::npos) << HiveProblems()[0];
    ClearHiveProblems();
    EXPECT_EQ(hive.Text(), garbage);
    for (const std::string& name : ListFolder(hive.Dir().Path()))
        EXPECT_EQ(name.find(".bad-"), std::string::npos) << name;
}

struct TModeCase {
    mode_t Before; // the file's mode before the save; 0 for a new file
    mode_t Umask;
    // The mode expected after the save.
    mode_t After;
};

TEST(TRegistry, ASaveKeepsTheModeOfTheFileItReplacesAndANewFileTakesTheUsersDefault) {
    // An existing file keeps its mode whatever the umask, so 0664 survives umask 077. A new file
    // gets 0666 with the umask's bits cleared, so umask 022 gives 0644 and umask 077 gives 0600.
    const TModeCase cases[] = {
        {0600, 022, 0600}, {0640, 022, 0640}, {0664, 077, 0664},
        {0, 022, 0644},    {0, 077, 0600},    {0, 002, 0664},
    };
    for (const TModeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Before) + " " + std::to_string(c.Umask));
        TempHive hive;
        if (c.Before) {
            hive.Write("[K]\n");
            ASSERT_EQ(::chmod(hive.Path().c_str(), c.Before), 0);
        }
        const mode_t previous = ::umask(c.Umask);
        TRegistry reg;
        const bool opened = reg.OpenKey("\\K", true);
        if (opened) reg.WriteInteger("v", 1);
        ::umask(previous);
        // The umask was restored just above, before this ASSERT can leave the test, because the
        // mask is process-wide.
        ASSERT_TRUE(opened) << reg.LastError();
        struct stat st {};
        ASSERT_EQ(::stat(hive.Path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.After);
    }
}

// A settings file named without a folder lies in the working folder: its
// save syncs that folder, and a save that wrote the file says it did.
TEST(TRegistry, AHiveNamedWithoutAFolderIsSavedInTheWorkingFolder) {
    TempHive hive;
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder is the hive's folder, and the variable names the file with no folder
    // part.
    std::filesystem::current_path(hive.Dir().Path());
    ScopedEnv bare("VORNIX_IDF_SETTINGS", "settings.reg");
    TRegistry reg;
    std::string error;
    try {
        if (!reg.OpenKey("\\K", true)) error = reg.LastError();
        reg.WriteInteger("a", 1);
    } catch (const ERegistryException& e) {
        error = e.what();
    }
    // The working folder is restored before the checks, so a failure does not leave it changed for
    // later tests.
    std::filesystem::current_path(before);
    EXPECT_EQ(error, "");
    EXPECT_NE(hive.Text().find("[K]\n\"a\"=dword:00000001"), std::string::npos) << hive.Text();
}

TEST(TRegistry, ASaveByRootKeepsTheOwnerOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TempHive hive;
    hive.Write("[K]\n");
    // The owner and group are moved to ids other than root's, and the save must keep them on the
    // file that replaces this one.
    ASSERT_EQ(::chown(hive.Path().c_str(), 4321, 4322), 0);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", false));
    reg.WriteInteger("v", 1);
    struct stat st {};
    ASSERT_EQ(::stat(hive.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

// Two processes each write 200 values, one save each, at the same time.
// Every value whose save succeeded is in the file: all of them when the lock
// works, none when it cannot be held, and then every save said so.
TEST(TRegistry, TwoProcessesSavingAtOnceLoseNoValueTheyWereToldWasSaved) {
    constexpr int Values = 200;
    // In memory where there is such a folder: the saves' syncs cost nothing
    // there, and the lock works as on a disk.
    std::unique_ptr<ScopedEnv> inMemory;
    // TMPDIR is pointed at /dev/shm when that folder is writable.
    if (::access("/dev/shm", W_OK | X_OK) == 0) inMemory = std::make_unique<ScopedEnv>("TMPDIR", "/dev/shm");
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "lock impossible" : "lock works");
        TempHive hive;
        // With the folder blocker in place each save fails, so every write must throw.
        if (blocked) LockBlockers[0].Make(hive.Path() + ".lock");
        pid_t children[2] = {};
        for (int p = 0; p < 2; ++p) {
            children[p] = ::fork();
            ASSERT_GE(children[p], 0);
            if (children[p] == 0) {
                int failed = 0;
                TRegistry reg;
                reg.OpenKey("\\K", true);
                for (int i = 0; i < Values; ++i) {
                    try {
                        // A new TRegistry is made for each value, so each write saves on its own.
                        TRegistry one;
                        one.OpenKey("\\K", false);
                        one.WriteInteger("p" + std::to_string(p) + "v" + std::to_string(i), i);
                    } catch (const ERegistryException&) {
                        ++failed;
                    }
                }
                // The exit status carries the failure count, at most 200, which fits in its 8
                // bits.
                std::_Exit(failed);
            }
        }
        int saved = 0;
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            // There are no failures when the lock works; all 200 writes fail when it is blocked.
            EXPECT_EQ(WEXITSTATUS(status), blocked ? Values : 0);
            saved += Values - WEXITSTATUS(status);
        }
        int inFile = 0;
        const std::string text = hive.Text();
        // The file starts with no values and every value written is a dword, so counting "=dword:"
        // counts the saved values.
        for (size_t at = text.find("=dword:"); at != std::string::npos; at = text.find("=dword:", at + 1))
            ++inFile;
        // Equal counts mean no save reported as done was lost to the other process's save.
        EXPECT_EQ(inFile, saved);
        // No temporary file may remain after either process's saves.
        for (const std::string& name : ListFolder(hive.Dir().Path()))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

} // namespace
