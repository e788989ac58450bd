/*
 * Checks how the progress inside a level is written to the preference store and read back. A test
 * builds a scene holding one save controller, sends it gameplay events, then compares the text
 * stored under the controller's key with the record the controller hands out. The event scope, the
 * scene type and the stored text have to be in place before the scene is built, because the
 * controller comes to life with it. Restarting the app or building another scene shows what
 * survives outside the controller's memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/levels/Cell.h"
#include "game/core/levels/LevelAsset.h"
#include "game/core/loading/NormalLevelService.h"
#include "game/core/save/ArenaInGameSaveDataController.h"
#include "game/core/save/DailyInGameSaveDataController.h"
#include "game/core/save/LevelInGameSaveDataController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SaveGameEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

constexpr const char* KEY = LevelInGameSaveDataController::NORMAL_LEVEL_SAVE_DATA_KEY;

// The save controllers in a game (or tutorial-level) scene below a project context with the app-wide
// events; the gameplay events are sent as their senders would.
class SaveDataControllerTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        EventRegistration::Register(context, EventScope::App);
    }

    // Builds a new scene around the chosen controller and returns it. The level service is
    // registered under its own type and its base type, so the asset the daily test puts in through
    // NormalLevelService reaches code that asks for BaseLevelService.
    template <class TController = LevelInGameSaveDataController>
    TController& Scene(EventScope scope = EventScope::Game) {
        MakeScene([scope](Context& context) {
            EventRegistration::Register(context, scope);
            context.Register<NormalLevelService>().FromNew().ToSelf().template To<BaseLevelService>();
            context.Register<TController>().FromNew().NonLazy();
        });
        return Resolve<TController>();
    }
    template <class E>
    void Send(const E& event) { Current().SendEvent(event, nullptr); }

    std::string Stored(const char* key = KEY) { return App().Preferences().GetString(key, "<none>"); }
    Cell& NewCell(int x, int y) {
        Cell& cell = Platform::Engine::GameObject::Create("Cell").AddComponent<Cell>();
        cell.x = x;
        cell.y = y;
        return cell;
    }

    // Events carry plain pointers to this level and to its first word, so it lives in the fixture,
    // and its word list must not grow or shrink during a test.
    Level level_ = [] {
        Level level;
        level.Id = "12";
        Word cat;
        cat.V = "CAT";
        level.Words = {cat};
        return level;
    }();
};

TEST_F(SaveDataControllerTest, AFreshLevelIsWrittenWithoutIdUntilTheFirstChange) {
    auto& save = Scene();
    EXPECT_FALSE(save.HasSavedGame("12"));
    save.SetSessionCount(3);
    // The whole text is compared, so renaming or reordering a field of the record fails here. No
    // event has been sent yet: setting the session count writes the record by itself.
    EXPECT_EQ(Stored(), R"({"LevelId":null,"ExtraWords":[],"FoundWords":[],"HintDataList":[],"Duration":0,)"
                        R"("CellFoundHintCount":0,"CoinHintUsageCount":0,"LevelStartSession":3})");
    Send(NewGameEvent{{}, &level_, &save.LoadGameData()});
    EXPECT_NE(Stored().find(R"("LevelId":null)"), std::string::npos);   // the id waits for the next write
    Send(WordFoundEvent{{}, &level_.Words[0], false});
    // rfind with position 0 matches only at the very start, so this is a prefix check; the fields
    // after FoundWords are left open.
    EXPECT_EQ(Stored().rfind(R"({"LevelId":"12","ExtraWords":[],"FoundWords":["CAT"],)", 0), 0u) << Stored();
}

TEST_F(SaveDataControllerTest, ProgressIsRestoredForTheSameLevelAndDroppedForAnother) {
    {
        auto& save = Scene();
        Send(NewGameEvent{{}, &level_, nullptr});
        Send(WordFoundEvent{{}, &level_.Words[0], false});
        Send(ExtraWordFoundEvent{{}, "ACT"});
        Send(HintUsedEvent{{}, 2, 0, nullptr, nullptr, {}, HintUsageSource::HintButton, {}});
        // 12.5 has an exact binary form, so the comparison after the restart can ask for equality
        // without a tolerance.
        save.IncrementPlayTime(12.5f);
        Send(SaveGameEvent{});
        // No save event follows this call, so the count of 1 found after the restart shows that it
        // does not depend on one.
        save.IncrementCoinHintUsageCount();
    }
    Restart();
    auto& save = Scene();
    EXPECT_TRUE(save.HasSavedGame("12"));
    ISaveData& record = save.LoadGameData();
    EXPECT_EQ(record.GetFoundWords(), std::vector<std::string>{"CAT"});
    EXPECT_EQ(record.GetFoundExtraWords(), std::vector<std::string>{"ACT"});
    ASSERT_EQ(record.GetHintSaveDataList().size(), 1u);
    EXPECT_EQ(record.GetHintSaveDataList()[0].x, 2);
    EXPECT_EQ(record.GetPlayTime(), 12.5f);
    EXPECT_EQ(record.GetCoinHintUsageCount(), 1);

    // Asking for another level's id is more than a query: the mismatch deletes the stored key and
    // empties the record. It therefore has to come after the checks on the restored values.
    EXPECT_FALSE(save.HasSavedGame("13"));
    EXPECT_FALSE(save.HasKey());
    EXPECT_TRUE(save.LoadGameData().GetFoundWords().empty());
    EXPECT_EQ(save.GetSaveDataString(), "");
}

TEST_F(SaveDataControllerTest, ExtraWordsAreKeptOnceAndBoardWordsEveryTime) {
    auto& save = Scene();
    for (int i = 0; i < 2; ++i) {
        Send(ExtraWordFoundEvent{{}, "ACT"});
        Send(WordFoundEvent{{}, &level_.Words[0], false});
    }
    EXPECT_EQ(save.LoadGameData().GetFoundExtraWords(), std::vector<std::string>{"ACT"});
    EXPECT_EQ(save.LoadGameData().GetFoundWords(), (std::vector<std::string>{"CAT", "CAT"}));
    // The kept text must equal a fresh serialization, which shows that it follows the record after
    // each event and does not lag behind.
    EXPECT_EQ(save.GetSaveDataString(), save.LoadGameData().SerializeData());
}

TEST_F(SaveDataControllerTest, EveryRevealedCellIsRecordedAndFreeHintsCountApart) {
    auto& save = Scene();
    std::vector<Cell*> cells;
    // The cells are (0,5) to (3,5); looking for (3,5) below shows that the last one of the list is
    // recorded too.
    for (int i = 0; i < 4; ++i) cells.push_back(&NewCell(i, 5));
    Send(MultipleHintUsedEvent{{}, cells, nullptr, {}, MultipleHintUsageSource::MultipleHintButton, {}, false});
    EXPECT_EQ(save.LoadGameData().GetHintSaveDataList().size(), 4u);
    EXPECT_NE(save.GetSaveDataString().find(R"({"x":3,"y":5})"), std::string::npos);
    Send(HintUsedEvent{{}, 7, 1, nullptr, nullptr, {}, HintUsageSource::CellFound, {}});
    Send(TileRewardSuccessEvent{{}, 8, 2, nullptr, nullptr, {}});
    ISaveData& record = save.LoadGameData();
    // Four cells from the multiple hint, one from the CellFound hint and one from the tile reward
    // make 6. Only the CellFound one goes to its own count, so the split is 1 and 5.
    EXPECT_EQ(record.GetHintSaveDataList().size(), 6u);
    EXPECT_EQ(record.GetCellFoundHintCount(), 1);
    EXPECT_EQ(record.GetHintButtonUsageCount(), 5);
    EXPECT_EQ(save.GetSaveDataString(), record.SerializeData());
}

TEST_F(SaveDataControllerTest, TheTutorialLevelRecordsOnlyFoundWords) {
    SceneController::SetTutorialLevel();
    auto& save = Scene(EventScope::TutorialLevel);
    Send(NewGameEvent{{}, &level_, nullptr});
    Send(ExtraWordFoundEvent{{}, "ACT"});
    Send(HintUsedEvent{{}, 2, 0, nullptr, nullptr, {}, HintUsageSource::HintButton, {}});
    // Sent last, so the stored key and the level id are checked after the extra word and the hint
    // have had their chance to leave a trace.
    Send(WordFoundEvent{{}, &level_.Words[0], false});
    ISaveData& record = save.LoadGameData();
    EXPECT_TRUE(record.GetFoundExtraWords().empty());
    EXPECT_TRUE(record.GetHintSaveDataList().empty());
    EXPECT_EQ(record.GetFoundWords(), std::vector<std::string>{"CAT"});
    EXPECT_EQ(record.GetLevelId(), "12");
    EXPECT_TRUE(App().Preferences().HasKey(KEY));
}

TEST_F(SaveDataControllerTest, ADismissedControllerHearsNothingAfterTheSceneTypeChanged) {
    Scene();
    SceneController::SetTutorialLevel();   // the next scene is named before this one goes
    Current().Destroy();
    // Deleted after the scene is destroyed, so a key present at the end could only come from a
    // listener that still hears the events.
    App().Preferences().DeleteKey(KEY);
    Send(ExtraWordFoundEvent{{}, "ACT"});
    Send(TileRewardSuccessEvent{{}, 8, 2, nullptr, nullptr, {}});
    EXPECT_FALSE(App().Preferences().HasKey(KEY));
}

TEST_F(SaveDataControllerTest, AStoredTextThatIsNoRecordIsDeleted) {
    // A cut-off object, plain text, and two valid JSON values that are not objects. The first
    // already names level "12", yet nothing of it is rescued.
    for (const char* text : {"{\"LevelId\":\"12\",\"FoundWords\":[", "not json", "[1,2]", "7"}) {
        SCOPED_TRACE(text);
        App().Preferences().SetString(KEY, text);
        ClearLog();
        auto& save = Scene();
        EXPECT_FALSE(save.HasKey());
        EXPECT_FALSE(save.HasSavedGame("12"));
        EXPECT_TRUE(save.LoadGameData().GetFoundWords().empty());
        // The log is cleared in each round and the list must hold exactly one line, so the three
        // queries above may not repeat the warning.
        EXPECT_EQ(SdkLines(Platform::Engine::LogType::Warning),
                  std::vector<std::string>{"CORVANE/SAVE: The in-level save under level_save_data_key cannot be read; "
                                           "it is deleted and the level starts fresh"});
    }
    App().Preferences().SetString(KEY, "");   // an empty text is a missing record, left as it is
    ClearLog();
    auto& save = Scene();
    EXPECT_TRUE(save.HasKey());
    EXPECT_TRUE(SdkLines(Platform::Engine::LogType::Warning).empty());
}

TEST_F(SaveDataControllerTest, ArenaAndDailyRecordsHaveTheirOwnKeysAndIds) {
    auto& arena = Scene<ArenaInGameSaveDataController>();
    Send(NewGameEvent{{}, &level_, nullptr});
    arena.SaveGameData();
    EXPECT_EQ(Stored(ArenaInGameSaveDataController::ARENA_LEVEL_SAVE_DATA_KEY).rfind(R"({"LevelId":"12",)", 0), 0u);
    EXPECT_FALSE(App().Preferences().HasKey(KEY));

    auto& daily = Scene<DailyInGameSaveDataController>();
    auto asset = std::make_unique<LevelAsset>();
    asset->level.Id = "10_2_1";
    // The service takes ownership of the asset. The daily id comes from here and not from the
    // event's level, whose id is "12".
    Resolve<NormalLevelService>().SetLevelAsset(std::move(asset));
    Send(NewGameEvent{{}, &level_, nullptr});
    Send(ExtraWordFoundEvent{{}, "AT"});
    EXPECT_EQ(Stored(DailyInGameSaveDataController::DAILY_LEVEL_SAVE_DATA_KEY).rfind(R"({"DailyId":"10_2_1","ExtraWords":["AT"],)", 0), 0u);
    // The daily record carries DailyId where the others carry LevelId, so its level id stays empty
    // and a saved game is matched by the daily id.
    EXPECT_EQ(daily.LoadGameData().GetLevelId(), "");
    EXPECT_TRUE(daily.HasSavedGame("10_2_1"));
    EXPECT_FALSE(daily.HasSavedGame("12"));
}

}  // namespace
}  // namespace Game
