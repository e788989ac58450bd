#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/shell/storage/LegacyTextFiles.h"
#include "game/shell/storage/StringSaver.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/DiskFaults.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;

class LegacyTextFilesTest : public Tests::GameFixture {
protected:
    ~LegacyTextFilesTest() override { Platform::Engine::DiskFaults::SetFull(false); }

    // The key's value as a fresh process reads it from the domain's file; none when absent.
    static std::optional<std::string> StoredOnDisk() {
        PersistentData::WaitForSaves();
        PersistentData::ReloadDomain(LegacyTextFiles::LevelEndRuntimeDomain);
        std::string value;
        if (!PersistentData::TryGet(LegacyTextFiles::LevelEndRuntimeFile, value, LegacyTextFiles::LevelEndRuntimeDomain)) {
            return std::nullopt;
        }
        return value;
    }
};

// Every way the older milestone file meets the persistent data ends with its content somewhere on
// disk: the file goes only when the stored key holds its text and that key has been written.
TEST_F(LegacyTextFilesTest, TheMilestoneFileGoesOnlyOnceItsTableIsSavedInThePersistentData) {
    const std::string table = R"({"MilestoneConsecutive":[5,0],"MilestoneLevel":[50,3]})";
    const std::string stored = R"({"MilestoneLevel":[100,4]})";
    struct Case {
        const char* name;
        std::string file;                  // the file's text
        std::optional<std::string> key;    // the key already in "Default", saved
        bool diskFull;                     // the save of the move cannot be written
        bool moved;
        bool fileKept;
        std::optional<std::string> keyAfter;   // as read back from disk
    };
    const Case cases[] = {
        {"a table moves", table, std::nullopt, false, true, false, table},
        {"an empty table moves", "{}", std::nullopt, false, true, false, "{}"},
        {"a JSON array is no table", R"([["MilestoneLevel",50,3]])", std::nullopt, false, false, true, std::nullopt},
        {"entries of another shape", R"({"MilestoneLevel":[50]})", std::nullopt, false, false, true, std::nullopt},
        {"a file cut short", R"({"MilestoneConsecutive":[5,0],"Milest)", std::nullopt, false, false, true, std::nullopt},
        {"a file cut inside a pair", R"({"MilestoneLevel":[50,)", std::nullopt, false, false, true, std::nullopt},
        {"a stored key wins over another file", table, stored, false, false, true, stored},
        {"a stored key wins over an unreadable file", "{\"Mile", stored, false, false, true, stored},
        {"a move that stopped before its delete", stored, stored, false, false, false, stored},
        // Not on disk yet: the table is in use from memory, the file stays for the next start.
        {"a full disk", table, std::nullopt, true, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PersistentData::Delete(LegacyTextFiles::LevelEndRuntimeFile, LegacyTextFiles::LevelEndRuntimeDomain);
        if (c.key) PersistentData::Set(LegacyTextFiles::LevelEndRuntimeFile, *c.key, LegacyTextFiles::LevelEndRuntimeDomain);
        ASSERT_EQ(StoredOnDisk(), c.key);
        StringSaver::SaveString(LegacyTextFiles::LevelEndRuntimeFile, c.file);
        Platform::Engine::DiskFaults::SetFull(c.diskFull);

        EXPECT_EQ(LegacyTextFiles::MigrateLevelEndRuntimeData(), c.moved);
        if (c.moved) {
            EXPECT_EQ(PersistentData::Get<std::string>(LegacyTextFiles::LevelEndRuntimeFile, std::string(),
                                                       LegacyTextFiles::LevelEndRuntimeDomain),
                      c.file);
        }
        EXPECT_EQ(std::filesystem::exists(StringSaver::FilePath(LegacyTextFiles::LevelEndRuntimeFile)), c.fileKept);
        if (c.fileKept) {
            EXPECT_EQ(StringSaver::LoadString(LegacyTextFiles::LevelEndRuntimeFile), c.file);
        }
        Platform::Engine::DiskFaults::SetFull(false);
        EXPECT_EQ(StoredOnDisk(), c.keyAfter);
        StringSaver::DeleteFile(LegacyTextFiles::LevelEndRuntimeFile);
    }
}

}  // namespace
}  // namespace Game
