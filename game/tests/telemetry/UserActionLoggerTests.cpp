#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/levels/Level.h"
#include "game/core/levels/Word.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/ShuffleUsedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/ILevelPlaySource.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/telemetry/MenuUserActionEventDispatcher.h"
#include "game/telemetry/UserActionLogger.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/SentAnalytics.h"
#include "platform/tests/support/RecordedCalls.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

using Strings = std::vector<std::string>;
using Entry = UserActionLogger::WordLogEntry;

constexpr const char* ALL_ON = R"({"IsActive":true,"MaxUserActionCount":200,"LogInvalidInput":true,"LogExtraWord":true,)"
                               R"("LogHint":true,"LogExtraWordsPopup":true,"LogSettingsPopup":true,"InputLengths":[3,4,5]})";

// The level the diary reads its letters, words, id and play time from.
struct PlayedLevel final : ILevelPlaySource {
    float GetPlayTime() const override { return playTime; }
    Level* CurrentLevel() const override { return level; }
    float playTime = 0.0f;
    Level* level = nullptr;
};

// The diary of a game scene over the project's frame hub, inventory, language, lifecycle and menu
// dispatcher, on the level "TAC" with the words CAT and ACT.
class UserActionLoggerTest : public Tests::GameFixture {
protected:
    UserActionLoggerTest() {
        level_.L = "TAC";
        level_.Id = "7";
        for (const char* text : {"CAT", "ACT"}) {
            Word word;
            word.V = text;
            level_.Words.push_back(word);
        }
        played_.level = &level_;
    }
    ~UserActionLoggerTest() override { LevelInfo::SetGameMode(GameMode::Game); }

    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
        context.Register<LifecycleSegmentationService>().FromNew();
        context.Register<MenuUserActionEventDispatcher>().FromNew().NonLazy();
    }

    UserActionLogger& Start(const char* record = ALL_ON) {
        if (record != nullptr) {
            Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("user_action_logger", record);
        } else {
            Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("user_action_logger", "null");
        }
        RemoteConfigController::ResetForTests();
        Project();
        MakeScene([](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<UserActionLogger>().FromNew().NonLazy();
        });
        auto& logger = Resolve<UserActionLogger>();
        logger.SetLevelSource(&played_);
        Tests::ClearSentAnalytics();
        return logger;
    }
    template <class T>
    void Send(const T& event) {
        Current().SendEvent(event, nullptr);
    }
    void Found(const char* text, float atSecond) {
        played_.playTime = atSecond;
        Word word;
        word.V = text;
        Send(WordFoundEvent{{}, &word, false});
    }
    std::string Diary() { return App().Preferences().GetString(UserActionLogger::LAST_DATA_KEY, ""); }
    Strings Tokens(const UserActionLogger& logger) {
        Strings tokens;
        for (const Entry& entry : logger.Entries()) tokens.push_back(entry.word);
        return tokens;
    }
    Strings Sent() {
        Strings lines = Tests::SentAnalyticsLines(UserActionLogger::COMPLETE_LEVEL_EVENT_KEY);
        Tests::ClearSentAnalytics();
        return lines;
    }

    // The SDK's placeholder keeps what it is sent only while a test records.
    Platform::Tests::RecordedCalls recorded_;
    Level level_;
    PlayedLevel played_;
};

constexpr const char* LIFECYCLE = " lifecycle_active=0 level_diff=1 economy_diff=1 rolling_avg_acc=0.00 rolling_avg_dur=0";

// Each kind of entry writes its token; only found words carry the seconds since the last found word.
TEST_F(UserActionLoggerTest, EachInputWritesItsTokenAndFoundWordsTheirSeconds) {
    auto& logger = Start();
    Found("CAT", 3.5f);
    Send(ExtraWordFoundEvent{{}, "TACT"});
    Send(InvalidInputEvent{{}, "TA"});   // no input length of 2
    Send(WordNotFoundEvent{{}, "TCA", false});
    HintUsedEvent hint;
    Send(hint);
    hint.source = HintUsageSource::CellFound;
    Send(hint);
    Send(MultipleHintUsedEvent{});
    Send(ShuffleUsedEvent{{}, "CTA"});
    Send(OfferPopupOpenEvent{});
    Send(ExtraWordPopupOpenEvent{});
    App().SetPaused(true);
    App().SetPaused(false);
    logger.BackButtonClicked();
    Found("ACT", 5.0f);
    EXPECT_EQ(Tokens(logger), (Strings{"CAT", "TACT", "TCA", "?", "C", "??", "%", "!", "~", "*", "<", "ACT"}));
    EXPECT_EQ(Diary(), "CAT|3.5,TACT|-1,TCA|-1,?|-1,C|-1,??|-1,%|-1,!|-1,~|-1,*|-1,<|-1,ACT|1.5");
    EXPECT_EQ(App().Preferences().GetString(UserActionLogger::SHUFFLE_DATA_KEY, ""), "CTA");
    EXPECT_FLOAT_EQ(logger.GetAccuracy(), 2.0f / 3.0f);
    EXPECT_EQ(App().Preferences().GetInt(UserActionLogger::ACCURATE_COUNT_KEY, -1), 2) << "stored at once";
    EXPECT_EQ(App().Preferences().GetInt(UserActionLogger::INACCURATE_COUNT_KEY, -1), 1);
}

// Switched off: no word and no count (accuracy 0), but shuffles and (with hints logged) hints.
// A rejected three-letter extra is written but does not count as inaccurate. Without input lengths
// no word is written and accuracy is still counted.
TEST_F(UserActionLoggerTest, TheSwitchesDecideWhatIsWrittenAndCounted) {
    auto& off = Start(R"({"IsActive":false,"LogHint":true,"LogInvalidInput":true,"InputLengths":[3]})");
    Found("CAT", 1.0f);
    Send(WordNotFoundEvent{{}, "TCA", false});
    Send(HintUsedEvent{});
    Send(ShuffleUsedEvent{{}, "CTA"});
    EXPECT_EQ(Tokens(off), (Strings{"?", "%"}));
    EXPECT_EQ(off.GetAccuracy(), 0.0f);
    off.BackButtonClicked();
    Send(LastWordFoundEvent{});
    EXPECT_EQ(Sent(), Strings{}) << "nothing is sent while off";

    // Each of the next loggers starts on a new install (the diary and its counts would carry over).
    App().Preferences().DeleteAll();
    Restart();
    auto& noLengths = Start(R"({"IsActive":true,"LogInvalidInput":true})");
    Found("CAT", 1.0f);
    Send(WordNotFoundEvent{{}, "TCA", true});
    Send(WordNotFoundEvent{{}, "TAC", false});
    EXPECT_EQ(Tokens(noLengths), Strings{});
    EXPECT_FLOAT_EQ(noLengths.GetAccuracy(), 0.5f) << "the three-letter extra is not counted";

    App().Preferences().DeleteAll();
    Restart();
    auto& lengths = Start(R"({"IsActive":true,"LogInvalidInput":true,"InputLengths":[3]})");
    Send(WordNotFoundEvent{{}, "TCA", true});
    EXPECT_EQ(Tokens(lengths), Strings{"TCA"});
    EXPECT_EQ(lengths.GetAccuracy(), 0.0f);

    App().Preferences().DeleteAll();
    Restart();
    auto& none = Start(nullptr);
    Found("CAT", 1.0f);
    EXPECT_EQ(Tokens(none), Strings{});
    EXPECT_EQ(none.GetAccuracy(), 0.0f);
}

// The words and durations texts: whole seconds, -1 for none, at least one entry, within the budget.
TEST_F(UserActionLoggerTest, WordsAndDurationsKeepTheBudgetAndAtLeastOneEntry) {
    struct Case {
        std::vector<Entry> entries;
        int maxCount;
        std::pair<std::string, std::string> expected;
    };
    const std::string long60(60, 'W');
    const std::vector<Case> cases{
        {{{"CAT", 3.4f}, {"#", -1.0f}, {"DOG", 2.0f}}, 200, {"CAT,#,DOG", "3,-1,2"}},
        {{{"CAT", 3.6f}, {"DOG", 0.0f}}, 200, {"CAT,DOG", "4,0"}},
        {{{"CAT", 3.4f}, {"#", -1.0f}}, 0, {"CAT", "3"}},
        {{{"CAT", 3.4f}, {"#", -1.0f}}, -5, {"CAT", "3"}},
        {{{"CAT", 3.4f}, {"#", -1.0f}, {"DOG", 2.0f}}, 2, {"CAT,#", "3,-1"}},
        // 3 × (60 + 2 + 1) = 189, a fourth reaches 252: three entries.
        {{{long60, 1.0f}, {long60, 1.0f}, {long60, 1.0f}, {long60, 1.0f}}, 200,
         {long60 + "," + long60 + "," + long60, "1,1,1"}},
        {{{std::string(199, 'W'), 1.0f}}, 200, {"", ""}},
        {{}, 200, {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserActionLogger::WordsAndDurations(c.entries, c.maxCount), c.expected) << c.entries.size() << " " << c.maxCount;
    }
}

TEST_F(UserActionLoggerTest, TheSeedIsTheLongestWordThenTheLettersItLacks) {
    struct Case {
        const char* letters;
        std::vector<std::string> words;
        const char* expected;
    };
    for (const Case& c : {Case{"TAC", {"CAT", "ACT"}, "CAT"}, Case{"ABCD", {"BAD", "CAB"}, "BADC"},
                          Case{"LEEV", {"EEL", "LEVEE"}, "LEVEE"}, Case{"\u00c7AY", {"\u00c7AY"}, "\u00c7AY"},
                          Case{"", {}, ""}}) {
        EXPECT_EQ(UserActionLogger::Seed(c.letters, c.words), c.expected) << c.letters;
    }
    EXPECT_EQ(UserActionLogger::TableIndex("1234_3"), 88);
    EXPECT_EQ(UserActionLogger::TableIndex("1234"), 88);
    EXPECT_EQ(UserActionLogger::TableIndex("x_1"), 0);
    EXPECT_EQ(UserActionLogger::TableIndex(""), 0);
}

// The level end sends the diary once with the level's record, then forgets it and the counts.
TEST_F(UserActionLoggerTest, TheLevelEndSendsTheDiaryAndStartsAfresh) {
    Resolve<PlayerInventory>().Add<LevelNumberItem>(6 - Resolve<PlayerInventory>().Get<LevelNumberItem>(), "test");
    auto& logger = Start();
    logger.SetInitialLetterOrder("TAC");
    Found("CAT", 3.4f);
    Send(ShuffleUsedEvent{{}, "ACT"});
    Found("ACT", 5.4f);
    Send(LastWordFoundEvent{});
    EXPECT_EQ(Sent(), Strings{std::string("user_action_log_complete lang=English level=7 seed=CAT words=CAT,%,ACT durations=3,-1,2 "
                                          "shuffle=TAC,ACT mode=0 ingame_id=7") +
                              LIFECYCLE});
    EXPECT_EQ(Diary(), "");
    EXPECT_EQ(App().Preferences().GetString(UserActionLogger::SHUFFLE_DATA_KEY, "x"), "");
    EXPECT_EQ(logger.GetAccuracy(), 0.0f);
    EXPECT_EQ(App().Preferences().GetInt(UserActionLogger::ACCURATE_COUNT_KEY, -1), 0);

    // A long diary in the daily mode: 28 entries fit the budget (7 characters each), their words text
    // of 139 characters is cut at 100; the daily table index comes with it.
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    level_.Id = "1234_2";
    for (int i = 0; i < 30; ++i) Send(InvalidInputEvent{{}, "ABCD"});
    Send(LastWordFoundEvent{});
    const Strings sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    std::string first;
    for (int i = 0; i < 20; ++i) first += "ABCD,";
    std::string rest;
    for (int i = 0; i < 7; ++i) rest += "ABCD,";
    rest += "ABCD";
    std::string durations;
    for (int i = 0; i < 28; ++i) durations += i == 0 ? "-1" : ",-1";
    EXPECT_NE(sent[0].find(" words=" + first + " words2=" + rest + " durations=" + durations + " shuffle= mode=1 ingame_id=1234_2 "
                           "table_index=88 lifecycle_active=0"),
              std::string::npos)
        << sent[0];
}

// Quitting mid-level sends the diary marked first and keeps it; the next session resumes it with
// "#". A back-out hands the diary to the menu, which sends it marked last when quit from there.
TEST_F(UserActionLoggerTest, QuitsSendTheDiaryMarkedAsAnAppClose) {
    Start();
    Found("CAT", 2.0f);
    App().Quit();
    const Strings quit = Sent();
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0].rfind("user_action_log_complete app_close=1 lang=English", 0), 0u) << quit[0];
    EXPECT_EQ(Diary(), "CAT|2");

    App().Preferences().SetInt(UserActionLogger::SESSION_COUNT_KEY, 9999);   // another session wrote it
    Restart();
    auto& resumed = Start();
    EXPECT_EQ(Tokens(resumed), (Strings{"CAT", "#"}));
    Found("ACT", 3.0f);
    EXPECT_EQ(resumed.Entries().back().time, 1.0f) << "the seconds run on from the restored ones";
    resumed.BackButtonClicked();
    EXPECT_TRUE(Resolve<MenuUserActionEventDispatcher>().HasLastEventParams());
    EXPECT_EQ(Diary(), "CAT|2,#|-1,ACT|1,<|-1") << "a back-out keeps the diary";

    resumed.Dismiss();   // the game scene ends
    SceneController::LoadMenu();
    App().Quit();
    const Strings menu = Sent();
    ASSERT_EQ(menu.size(), 1u) << "the menu sends the back-out's diary";
    EXPECT_NE(menu[0].find(" words=CAT,#,ACT,< durations=2,-1,1,-1 "), std::string::npos) << menu[0];
    EXPECT_EQ(menu[0].substr(menu[0].size() - 12), " app_close=1");
}

}  // namespace
}  // namespace Game
