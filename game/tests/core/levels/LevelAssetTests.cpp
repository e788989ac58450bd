/*
 * Loads packaged level, daily and set files through the JSON reader and checks the records against
 * known content and against each other. Load fetches the text and parses it; the tests then
 * compare ids, word placement and index ranges that neighbouring sets and stages must share. One
 * test writes a played level back to JSON and reads it again, since play state lives in the same
 * record.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game/core/levels/LevelAsset.h"
#include "game/core/levels/SetAsset.h"
#include "game/daily/DailyLevelAsset.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

// The level, daily and set records read the packaged catalogue through the SDK's JSON reader.
namespace Game {
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;

// Lists of levels (a set's levels, the arena's) move their elements as they grow.
static_assert(std::is_nothrow_move_constructible_v<LevelAsset>);
// A growing std::vector copies its elements if they can be copied and their move may throw, so
// losing noexcept would turn each growth into copies of whole levels.
static_assert(std::is_nothrow_move_constructible_v<DailyLevelAsset>);

// A missing file is recorded as a failure and an empty text is parsed in its place. EXPECT is used
// because ASSERT cannot leave a function that returns a value.
template <class T>
T Load(const std::string& resourcePath) {
    Platform::Engine::Resources resources;
    auto text = resources.LoadText(resourcePath);
    EXPECT_TRUE(text.has_value()) << resourcePath;
    return CorvaneJson::Deserialize<T>(text.value_or(""));
}

TEST(LevelAsset, TutorialLevelReadsIntoItsRecord) {
    auto asset = Load<LevelAsset>("Levels/English/0");
    const Level& level = asset.level;
    EXPECT_EQ(level.L, "ETA");
    ASSERT_EQ(level.Words.size(), 3u);
    EXPECT_EQ(level.Words[0].V, "EAT");
    EXPECT_TRUE(level.Words[0].IsHorizontal());
    EXPECT_EQ(level.Words[1].V, "ATE");
    EXPECT_TRUE(level.Words[1].IsVertical());
    // On a board 3 wide, EAT must start at column 0, so its A lies in column 1, where ATE runs
    // down.
    EXPECT_EQ(level.Words[1].X(), 1);
    EXPECT_EQ(level.Words[1].Y(), 0);
    EXPECT_EQ(level.Words[2].C, 2);
    EXPECT_EQ(level.W, 3);
    EXPECT_EQ(level.H, 3);
    EXPECT_EQ(level.O, "ETA");
    EXPECT_TRUE(level.Ctlw);
    EXPECT_EQ(level.Id, "0");
    // What the asset does not store starts as play state of a fresh level.
    EXPECT_TRUE(level.FoundExtras.empty());
    EXPECT_FALSE(level.Words[0].Found);
    EXPECT_EQ(level.Words[0].A, "");
    EXPECT_EQ(level.Words[0].Difficulty, WordDifficulty::Default);
}

// The first word uses every letter of the wheel, so its length equals that of L.
TEST(LevelAsset, NormalAndArenaLevelsHoldTheirIdsAndSeedFirst) {
    // Takes in both ends of the ranges: chapter levels run from 1 to 9104, arena levels from 11000
    // to 13000.
    for (int id : {1, 4096, 9104, 11000, 13000}) {
        SCOPED_TRACE(id);
        auto level = Load<LevelAsset>("Levels/English/" + std::to_string(id)).level;
        EXPECT_EQ(level.Id, std::to_string(id));
        ASSERT_FALSE(level.Words.empty());
        EXPECT_EQ(level.Words[0].V.size(), level.L.size());
        EXPECT_GT(level.W, 0);
        EXPECT_GT(level.H, 0);
    }
}

TEST(LevelAsset, CachedLevelReadsBackUnchanged) {
    auto level = Load<LevelAsset>("Levels/English/2500").level;
    level.FoundExtras = {"ONE", "TWO"};
    // Holds a word, not a number, despite its name.
    level.LongestWordLength = level.Words[0].V;
    level.Words[1].Found = true;
    level.Words[1].SettledOn = 1;
    const std::string text = CorvaneJson::Serialize(level);
    // Searching backwards from position 0 can match only at the very start, so this checks that L
    // is written first.
    EXPECT_EQ(text.rfind("{\"L\":\"", 0), 0u) << text;
    auto back = CorvaneJson::Deserialize<Level>(text);
    // Comparing the two texts covers every written field, including the play state set above.
    EXPECT_EQ(CorvaneJson::Serialize(back), text);
}

// The path and id are made of week, day and stage. A later stage keeps the letters of the one
// before and appends the carried letter; the first stage carries none.
TEST(DailyLevelAsset, StageReadsWithItsCarriedLetter) {
    auto first = Load<DailyLevelAsset>("DailyLevels/English/10_2_1");
    auto second = Load<DailyLevelAsset>("DailyLevels/English/10_2_2");
    EXPECT_EQ(second.weekIndex, 10);
    EXPECT_EQ(second.dayOfWeek, 2);
    EXPECT_EQ(second.stage, 2);
    EXPECT_EQ(first.extraLetterFromPreviousStage, "");
    ASSERT_EQ(second.extraLetterFromPreviousStage.size(), 1u);
    EXPECT_EQ(second.level.L, first.level.L + second.extraLetterFromPreviousStage);
    EXPECT_EQ(second.level.Id, "10_2_2");
    for (const Word& word : second.level.Words) EXPECT_EQ(word.V.size(), second.level.Words[0].V.size());
}

TEST(SetAsset, ChapterSetsFollowEachOther) {
    auto first = Load<SetAsset>("Sets/English/English1");
    auto second = Load<SetAsset>("Sets/English/English2");
    auto last = Load<SetAsset>("Sets/English/English372");
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.levelStartIndex, 1);
    EXPECT_EQ(first.LevelCount(), 16);
    // Sets follow without a gap: the first starts at 1 with 16 levels, so the second starts at 17.
    EXPECT_EQ(second.levelStartIndex, first.levelStartIndex + first.LevelCount());
    EXPECT_EQ(last.LevelCount(), 32);
    // The start index is itself the first level, hence the - 1: the last set runs from 9073 to
    // 9104.
    EXPECT_EQ(last.levelStartIndex + last.LevelCount() - 1, 9104);
    EXPECT_FALSE(first.setNameTextKey.empty());
    EXPECT_FALSE(first.ambientTrack.empty());
    EXPECT_EQ(first.colorConfig.setColorDictionary.size(), 37u);
    const auto& fade = first.colorConfig.setColorDictionary.at("FadePanel");
    EXPECT_GT(fade.a, 0.0f);
    EXPECT_LT(fade.a, 1.0f);
}

TEST(SetAsset, ArenaDailyAndFallbackSetsExist) {
    Platform::Engine::Resources resources;
    for (const char* path : {"Sets/Arena", "Sets/Daily", "Sets/English/English0"}) {
        EXPECT_TRUE(resources.Exists(path)) << path;
    }
    auto arena = Load<SetAsset>("Sets/Arena");
    EXPECT_EQ(arena.levelStartIndex, 11000);
    EXPECT_EQ(arena.LevelCount(), 2001);
    // With 372 as the last chapter set, there must be no file for the next number.
    EXPECT_FALSE(resources.Exists("Sets/English/English373"));
}

}  // namespace
}  // namespace Game
