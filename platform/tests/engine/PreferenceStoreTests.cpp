#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DiskFaults.h"
#include "platform/engine/Files.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/tests/support/TempFolder.h"

namespace Platform::Engine {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / std::string(PreferenceStore::FileName); }
    // Closes the current store (if any) and opens the file again.
    PreferenceStore& Reopen() {
        store_.reset();
        store_.emplace(File(), [this](std::string_view line) { log_.emplace_back(line); });
        return *store_;
    }

    Platform::Tests::TempFolder folder_;
    std::vector<std::string> log_;
    std::optional<PreferenceStore> store_;
};

enum class Kind { Int, Float, String };

struct KindCase {
    Kind set;
    const char* name;
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

class PreferenceKindTest : public PreferenceStoreTest, public ::testing::WithParamInterface<KindCase> {};

// A key answers only the kind it was set with; other kinds read as the caller's default, before and
// after a reopen.
TEST_P(PreferenceKindTest, OtherKindsReadAsTheDefault) {
    auto check = [&](PreferenceStore& store) {
        Kind kind = GetParam().set;
        EXPECT_EQ(store.GetInt("key", -7), kind == Kind::Int ? 42 : -7);
        EXPECT_EQ(store.GetFloat("key", -7.5f), kind == Kind::Float ? 2.5f : -7.5f);
        EXPECT_EQ(store.GetString("key", "none"), kind == Kind::String ? "42" : "none");
        EXPECT_TRUE(store.HasKey("key"));
        EXPECT_EQ(store.KeyCount(), 1u);
    };
    PreferenceStore& store = Reopen();
    switch (GetParam().set) {
        case Kind::Int: store.SetInt("key", 42); break;
        case Kind::Float: store.SetFloat("key", 2.5f); break;
        case Kind::String: store.SetString("key", "42"); break;
    }
    check(store);
    check(Reopen());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferenceKindTest,
                         ::testing::Values(KindCase{Kind::Int, "Int"}, KindCase{Kind::Float, "Float"},
                                           KindCase{Kind::String, "String"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, SettingAnotherKindReplacesTheValue) {
    PreferenceStore& store = Reopen();
    store.SetInt("key", 5);
    store.SetString("key", "five");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "five");
    store.SetFloat("key", 5.5f);
    EXPECT_EQ(store.GetString("key", "gone"), "gone");

    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.KeyCount(), 1u);
    EXPECT_EQ(reopened.GetFloat("key"), 5.5f);
    EXPECT_EQ(reopened.GetInt("key", -1), -1);
}

TEST_F(PreferenceStoreTest, MissingKeysReadAsTheDefault) {
    PreferenceStore& store = Reopen();
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store.KeyCount(), 0u);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    PreferenceStore& store = Reopen();
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "3");
    store.DeleteKey("b");
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.KeyCount(), 2u);

    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.KeyCount(), 2u);
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetString("c"), "3");
    reopened.DeleteAll();
    EXPECT_EQ(reopened.KeyCount(), 0u);
    EXPECT_EQ(Reopen().KeyCount(), 0u);
}

// Values at the edges of their kinds, and keys and texts that would break SQL built by
// concatenation, come back exactly after a reopen.
TEST_F(PreferenceStoreTest, ValuesComeBackExactlyAfterAReopen) {
    const std::string trickyKey = "it's\"; DROP TABLE prefs; --";
    const std::string text = "naïve 🙂 line\nbreak";
    PreferenceStore& store = Reopen();
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("negativeZero", -0.0f);
    store.SetFloat("infinity", std::numeric_limits<float>::infinity());
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetString("empty", "");
    store.SetString(trickyKey, text);
    EXPECT_TRUE(store.Save());

    PreferenceStore& reopened = Reopen();
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.KeyCount(), 9u);
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat("negativeZero")), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(reopened.GetFloat("infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(reopened.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reopened.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
    EXPECT_EQ(reopened.GetString(trickyKey), text);
    EXPECT_TRUE(log_.empty());
}

// Each write is committed when the call returns: a child process writes, then is killed before it
// can close anything, and the parent finds every value.
TEST_F(PreferenceStoreTest, WritesSurviveTheDeathOfTheProcess) {
    for (int step = 1; step <= 3; ++step) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(File());
            store.SetInt("step", step);
            store.SetString("text" + std::to_string(step), "written");
            store.DeleteKey("text" + std::to_string(step - 1));
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        PreferenceStore& store = Reopen();
        EXPECT_EQ(store.GetInt("step"), step);
        EXPECT_EQ(store.GetString("text" + std::to_string(step)), "written");
        EXPECT_FALSE(store.HasKey("text" + std::to_string(step - 1)));
        store_.reset();
    }
}

// A batch's writes reach the database together: a child killed at any write of the batch's commit
// leaves none of them, one killed after it all of them; the values of earlier commits stay.
TEST_F(PreferenceStoreTest, ABatchIsCommittedWholeOrNotAtAll) {
    {
        PreferenceStore& store = Reopen();
        store.SetInt("before", 1);
        store_.reset();
    }
    bool whole = false;
    for (int write = 1; write <= 30 && !whole; ++write) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(File());
            DiskFaults::KillAtStoreWrite(write);
            store.BeginBatch();
            store.SetString("coins", "0000000800");
            store.SetString("granted", "GPA.1");
            store.BeginBatch();   // nested: the outer one commits
            store.SetInt("count", 1);
            store.EndBatch();
            store.EndBatch();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        whole = WIFEXITED(status);
        PreferenceStore& store = Reopen();
        EXPECT_EQ(store.GetInt("before"), 1);
        const int present = store.HasKey("coins") + store.HasKey("granted") + store.HasKey("count");
        EXPECT_TRUE(present == 0 || present == 3) << present << " of the batch's 3 values";
        if (whole) {
            EXPECT_EQ(present, 3);
        }
        for (const char* key : {"coins", "granted", "count"}) store.DeleteKey(key);
        store_.reset();
    }
    EXPECT_TRUE(whole);
}

// The last good copy answers for one value (a spoilt balance is read from it); an empty database
// file where a store was goes on from that copy instead of starting a fresh store.
TEST_F(PreferenceStoreTest, TheLastGoodCopyAnswersForAValueAndReplacesAnEmptyFile) {
    PreferenceStore& store = Reopen();
    EXPECT_EQ(store.BackupString("coins"), std::nullopt) << "no copy yet";
    store.SetString("coins", "0000000250");
    store.SetInt("level", 12);
    ASSERT_TRUE(store.Backup());
    store.SetString("coins", "12abc");
    EXPECT_EQ(store.BackupString("coins"), "0000000250");
    EXPECT_EQ(store.BackupString("level"), std::nullopt) << "not a text";
    EXPECT_EQ(store.BackupString("missing"), std::nullopt);
    store_.reset();

    ASSERT_TRUE(Files::WriteAllText(File(), ""));
    Files::Delete(folder_ / "prefs.sqlite-wal");
    Files::Delete(folder_ / "prefs.sqlite-shm");
    log_.clear();
    EXPECT_EQ(Reopen().GetInt("level"), 12);
    EXPECT_EQ(store_->GetString("coins"), "0000000250");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("is empty; it is kept as 'prefs.sqlite.corrupt' and the store goes on from its last good "
                           "copy 'prefs.sqlite.backup'"), std::string::npos) << log_[0];
}

// A new store (no file, or an empty one) is made straight in the write-ahead log's format: the log
// is there while it is open, no rollback journal is left, the file's header says so afterwards, and
// what was set comes back.
TEST_F(PreferenceStoreTest, ANewStoreIsMadeInTheWriteAheadLogFormat) {
    for (const bool emptyFile : {false, true}) {
        SCOPED_TRACE(emptyFile ? "empty file" : "no file");
        store_.reset();
        Files::Delete(File());
        if (emptyFile) {
            ASSERT_TRUE(Files::WriteAllText(File(), ""));
        }
        PreferenceStore& store = Reopen();
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("first", 1);
        EXPECT_TRUE(Files::Exists(folder_ / "prefs.sqlite-wal"));
        EXPECT_FALSE(Files::Exists(folder_ / "prefs.sqlite-journal"));
        store_.reset();
        const auto bytes = Files::ReadAllBytes(File());
        ASSERT_TRUE(bytes && bytes->size() >= 100);
        EXPECT_EQ((*bytes)[18], 2);   // the file format's read and write versions: 2 is the log
        EXPECT_EQ((*bytes)[19], 2);
        EXPECT_EQ(Reopen().GetInt("first"), 1);
        EXPECT_TRUE(log_.empty());
    }
}

// A path that cannot hold a database is reported once; the store then works in memory and leaves
// whatever is at the path alone.
TEST_F(PreferenceStoreTest, APathThatCannotHoldADatabaseWorksInMemory) {
    ASSERT_TRUE(Files::CreateDirectory(File()));
    PreferenceStore& store = Reopen();
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("kept in memory only"), std::string::npos) << log_[0];

    store.SetInt("key", 3);
    EXPECT_EQ(store.GetInt("key"), 3);
    EXPECT_FALSE(store.Save());
    store_.reset();
    EXPECT_TRUE(Files::DirectoryExists(File()));
    EXPECT_EQ(log_.size(), 1u);
}

// A file that is not a database, or a damaged one, is set aside with its log (every one keeping a
// copy of its own) and a fresh store starts, so the next run keeps what is set.
TEST_F(PreferenceStoreTest, AnUnreadableDatabaseIsSetAsideAndAFreshStoreStarts) {
    const std::string garbage = "this is not a database, and it must be kept";
    ASSERT_TRUE(Files::WriteAllText(File(), garbage));
    PreferenceStore& store = Reopen();
    EXPECT_TRUE(store.IsPersistent());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("kept as 'prefs.sqlite.corrupt' and a fresh store starts"), std::string::npos) << log_[0];
    EXPECT_EQ(Files::ReadAllText(folder_ / "prefs.sqlite.corrupt"), garbage);
    store.SetInt("kept", 7);
    EXPECT_EQ(Reopen().GetInt("kept"), 7);

    // A database whose pages are damaged: the first page past the header overwritten.
    for (int i = 0; i < 300; ++i) store_->SetString("key" + std::to_string(i), std::string(40, 'x'));
    ASSERT_TRUE(store_->Save());
    store_.reset();
    auto bytes = *Files::ReadAllBytes(File());
    ASSERT_GT(bytes.size(), 8192u);
    std::fill(bytes.begin() + 4096, bytes.begin() + 8192, std::uint8_t{0xA5});
    ASSERT_TRUE(Files::WriteAllBytes(File(), bytes));
    log_.clear();
    EXPECT_TRUE(Reopen().IsPersistent());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("kept as 'prefs.sqlite.corrupt.2'"), std::string::npos) << log_[0];
    EXPECT_EQ(Files::ReadAllBytes(folder_ / "prefs.sqlite.corrupt.2"), bytes);
    EXPECT_EQ(Files::ReadAllText(folder_ / "prefs.sqlite.corrupt"), garbage);
    EXPECT_EQ(store_->KeyCount(), 0u);
}

// A damaged database is replaced by the last good copy, which holds what was stored when it was made.
TEST_F(PreferenceStoreTest, ADamagedDatabaseGoesOnFromItsLastGoodCopy) {
    PreferenceStore& store = Reopen();
    store.SetInt("level", 42);
    store.SetString("words", "[\"ABLE\"]");
    ASSERT_TRUE(store.Backup());
    store.SetInt("level", 43);   // after the copy: lost with the damaged file
    store_.reset();
    ASSERT_TRUE(Files::WriteAllText(File(), "the disk mangled this file"));
    Files::Delete(folder_ / "prefs.sqlite-wal");
    log_.clear();

    EXPECT_EQ(Reopen().GetInt("level"), 42);
    EXPECT_EQ(store_->GetString("words"), "[\"ABLE\"]");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("kept as 'prefs.sqlite.corrupt' and the store goes on from its last good copy "
                           "'prefs.sqlite.backup'"), std::string::npos) << log_[0];
    store_->SetInt("level", 44);
    EXPECT_EQ(Reopen().GetInt("level"), 44);

    // A copy that is damaged as well gives a fresh store.
    store_.reset();
    ASSERT_TRUE(Files::WriteAllText(File(), "mangled again"));
    ASSERT_TRUE(Files::WriteAllText(folder_ / "prefs.sqlite.backup", "and the copy too"));
    log_.clear();
    EXPECT_EQ(Reopen().KeyCount(), 0u);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("kept as 'prefs.sqlite.corrupt.2' and a fresh store starts"), std::string::npos) << log_[0];
}

// On a full disk a write fails once in the log; the values stay in memory, are marked unsaved and
// reach the file with the first write or save after the disk has room again.
TEST_F(PreferenceStoreTest, WritesThatAFullDiskRefusedAreWrittenOnceThereIsRoom) {
    PreferenceStore& store = Reopen();
    store.SetInt("kept", 1);
    store.SetString("gone", "x");
    DiskFaults::SetFull(true);
    store.SetString("words", "[\"ABLE\"]");
    store.SetInt("kept", 2);
    store.DeleteKey("gone");
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Backup());
    EXPECT_EQ(store.GetInt("kept"), 2);
    DiskFaults::SetFull(false);
    EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                            [](const std::string& line) { return line.find("cannot store 'words'") != std::string::npos; }),
              1);

    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetString("words"), "[\"ABLE\"]");
    EXPECT_EQ(reopened.GetInt("kept"), 2);
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, MemoryStoreKeepsValuesWithoutAFile) {
    PreferenceStore store;
    store.SetString("key", "value");
    EXPECT_EQ(store.GetString("key"), "value");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(store.Save());
}

}  // namespace
}  // namespace Platform::Engine
