/*
 * Checks text files in the data folder down to their bytes, with optional compression and password
 * encryption, and the moves of older files to other storage. Saving and loading must use the same
 * options, because the load is told how to read the file and does not work it out from the
 * content.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/storage/LegacyTextFiles.h"
#include "game/shell/storage/StringSaver.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/GZip.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {
namespace {

using StringSaverTest = Tests::GameFixture;

// Binary mode keeps the bytes free of newline translation. A file that cannot be opened gives an
// empty vector.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StringSaverTest, PlainFilesAreTheTextsUtf8BytesAndNothingElse) {
    EXPECT_EQ(StringSaver::LoadString("Never"), "");
    // One accented letter takes two bytes in UTF-8. The exact match rules out a byte order mark, a
    // length prefix or a final newline.
    StringSaver::SaveString("Accent", "\xc3\xa9");
    EXPECT_EQ(FileBytes(DataFolder() / "Accent"), (std::vector<std::uint8_t>{0xC3, 0xA9}));
    EXPECT_EQ(StringSaver::LoadString("Accent"), "\xc3\xa9");

    // 0xFF can never occur in UTF-8. It is replaced by the three bytes EF BF BD while the valid
    // 'a' before it is kept, so such a text does not load back as it was given.
    StringSaver::SaveString("Broken", "a\xff");  // malformed input is written as U+FFFD
    EXPECT_EQ(FileBytes(DataFolder() / "Broken"), (std::vector<std::uint8_t>{'a', 0xEF, 0xBF, 0xBD}));

    // The shorter second text must replace the whole file; an overwrite without truncation would
    // leave the tail of the first text behind the "b".
    StringSaver::SaveString("Accent", "a much longer first text");
    StringSaver::SaveString("Accent", "b");
    EXPECT_EQ(StringSaver::LoadString("Accent"), "b");
    StringSaver::DeleteFile("Accent");
    StringSaver::DeleteFile("Accent");  // missing: no error
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Accent"));
    EXPECT_EQ(StringSaver::LoadString("Accent"), "");
}

TEST_F(StringSaverTest, CompressionAndEncryptionRoundTripWithFreshSalts) {
    const std::string text = R"({"versionLog":{"1.0.0":2}})";
    StringSaver::SaveString("Sealed", text, true, true, "pw");
    const auto first = FileBytes(DataFolder() / "Sealed");
    EXPECT_EQ(StringSaver::LoadString("Sealed", true, true, "pw"), text);
    StringSaver::SaveString("Sealed", text, true, true, "pw");
    const auto second = FileBytes(DataFolder() / "Sealed");
    // Guards the iterator ranges below, which would run past the end of a shorter file.
    ASSERT_GE(first.size(), 8u);
    // The same text and password give different leading bytes on each save, so sealed files cannot
    // be compared to find out whether their texts are equal.
    EXPECT_NE(std::vector(first.begin(), first.begin() + 8), std::vector(second.begin(), second.begin() + 8));
    // A wrong password is reported by an exception, unlike a missing file, which loads as empty
    // text.
    EXPECT_THROW(StringSaver::LoadString("Sealed", true, true, "wrong"), std::runtime_error);

    // With compression alone the file is plain gzip data, readable without StringSaver.
    StringSaver::SaveString("Packed", text, true);
    EXPECT_EQ(Platform::GZip::Decompress(FileBytes(DataFolder() / "Packed")),
              std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_THROW(StringSaver::LoadString("Sealed", true), std::runtime_error);  // not a gzip member
}

TEST_F(StringSaverTest, EncryptionWithoutAPasswordStoresNothing) {
    // An empty password is refused before the file is created, so the text never lands on disk in
    // clear form.
    EXPECT_THROW(StringSaver::SaveString("Clear", "secret text", false, true, ""), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Clear"));
    StringSaver::SaveString("Clear", "plain");
    // The file exists and is readable as plain text, yet the load still throws: the password is
    // checked whatever the file holds.
    EXPECT_THROW(StringSaver::LoadString("Clear", false, true, ""), std::invalid_argument);
}

TEST_F(StringSaverTest, OnlyPlainFileNamesInTheDataFolder) {
    // The backslash is refused as well as the slash, so the accepted names do not depend on the
    // platform's separator.
    for (const char* name : {"", ".", "..", "../VersionLog", "sub/VersionLog", "a\\b"}) {
        EXPECT_THROW(StringSaver::SaveString(name, "x"), std::invalid_argument) << name;
    }
    EXPECT_EQ(StringSaver::FilePath("VersionLog"), DataFolder() / "VersionLog");
}

TEST_F(StringSaverTest, OlderFilesMoveToTheirNewHomes) {
    StringSaver::SaveString("DailyQuestData", R"({"quests":[1,2]})");
    EXPECT_TRUE(LegacyTextFiles::MigrateDailyQuestData());
    EXPECT_EQ(App().Preferences().GetString("DailyQuestDataLocal"), R"({"quests":[1,2]})");
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "DailyQuestData"));
    // The first move deleted its source, so a repeated call finds nothing to do and returns false.
    EXPECT_FALSE(LegacyTextFiles::MigrateDailyQuestData());

    // Text that is not a table stays where it is. Once the file holds a valid table, the same call
    // moves it and deletes the file.
    StringSaver::SaveString("LevelEndRuntimeData", "not json");
    EXPECT_FALSE(LegacyTextFiles::MigrateLevelEndRuntimeData());
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "LevelEndRuntimeData"));
    const std::string table = R"({"MilestoneSet":[2,1]})";
    StringSaver::SaveString("LevelEndRuntimeData", table);
    EXPECT_TRUE(LegacyTextFiles::MigrateLevelEndRuntimeData());
    using Lanmere::Corvane::Core::PersistentData;
    EXPECT_EQ(PersistentData::Get<std::string>("LevelEndRuntimeData", std::string(), "Default"), table);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "LevelEndRuntimeData"));
}

}  // namespace
}  // namespace Game
