/*
 * Checks when a return from the background sends the player to the Loader scene, refreshes the
 * session and sets the mode back to Game, and when it leaves the scene alone. The fixture installs
 * one of two helpers together with the frame hub and the refresh service. A test calls Begin,
 * loads the menu and goes Away; afterwards it reads the scene, the refresh count and the mode. The
 * time of the last pause is kept in the preferences, which carry it across a Restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/background/BaseReturningFromBackgroundHelper.h"
#include "game/core/background/DailyReturningFromBackgroundHelper.h"
#include "game/core/background/GameReturningFromBackgroundHelper.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"

namespace Game {
namespace {

// Counts its refreshes.
struct SessionBound final : ISessionRefreshable {
    void RefreshSession() override { ++refreshes; }
    int refreshes = 0;
};

// The helper of type THelper with the frame hub and the session refresh service, and a "Loader"
// scene to be sent to; the game plays in the daily mode until sent back.
template <class THelper>
class ReturnFixture : public Tests::GameFixture {
protected:
    ReturnFixture() {
        App().Scenes().Register("Loader", [] {});
        App().Scenes().Register("Menu", [] {});
    }

    // NonLazy creates the helper with the project, so it is there for the first pause without
    // being resolved. Binding it to its base type too lets the tests resolve it the same way for
    // both helpers.
    void InstallProject(Context& context) override {
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<THelper>().FromNew().NonLazy().template To<BaseReturningFromBackgroundHelper>();
    }

    // Needed again after each Restart. The daily mode is set so that a switch back to Game can be
    // seen.
    void Begin() {
        Project();
        Resolve<SessionRefreshService>().Register(&bound);
        LevelInfo::SetGameMode(GameMode::DailyMeta);
        Step();
    }
    // The app goes to the background for `seconds` and comes back.
    void Away(double seconds) {
        // The pause has to come before the clock moves, as it stamps the time the absence is
        // measured from. The closing Step gives the return a frame to act in.
        App().SetPaused(true);
        App().AdvanceClock(seconds);
        App().SetPaused(false);
        Step();
    }
    SessionBound bound;
};

using ReturningFromBackgroundTest = ReturnFixture<GameReturningFromBackgroundHelper>;

struct AbsenceCase {
    double seconds;
    bool toLoader;
};

class ReturningFromBackgroundAbsenceTest : public ReturningFromBackgroundTest,
                                           public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(ReturningFromBackgroundAbsenceTest, ThirtyMinutesAwaySendsToTheLoader) {
    Begin();
    SceneController::LoadMenu();
    Away(GetParam().seconds);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), GetParam().toLoader ? "Loader" : "Menu");
    EXPECT_EQ(bound.refreshes, GetParam().toLoader ? 1 : 0);
    EXPECT_EQ(LevelInfo::GetGameMode(), GetParam().toLoader ? GameMode::Game : GameMode::DailyMeta);
}

// The seconds make the test names, such as 1799Seconds and 1800Seconds, so two cases must not
// share a whole number of seconds.
INSTANTIATE_TEST_SUITE_P(Absences, ReturningFromBackgroundAbsenceTest,
                         ::testing::Values(AbsenceCase{30 * 60, true}, AbsenceCase{29 * 60 + 59, false},
                                           AbsenceCase{3 * 3600, true}, AbsenceCase{0, false}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.seconds)) + "Seconds"; });

TEST_F(ReturningFromBackgroundTest, TheStampIsStoredInTheDateBinaryFormAndSurvivesARestart) {
    Begin();
    App().SetPaused(true);
    const Platform::DateTime stamp = DateExtension::Now();
    const std::string stored = App().Preferences().GetString(BaseReturningFromBackgroundHelper::BACKGROUND_TIME_DATA_KEY);
    EXPECT_EQ(stored, "{\"LastBackgroundTime\":\"" + std::to_string(stamp.ToBinary()) + "\"}");
    // The process ends in the background; the next one starts 31 minutes later and resumes.
    Restart();
    // 31 minutes is over the limit of 30, so measuring from the old stamp would lead to the
    // Loader. The new pause replaces that stamp and the absence is zero.
    App().AdvanceClock(31 * 60);
    Begin();
    SceneController::LoadMenu();
    App().SetPaused(true);  // a pause stamps anew; only a long absence since then counts
    App().SetPaused(false);
    Step();
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::MENU);
    ASSERT_TRUE(Resolve<BaseReturningFromBackgroundHelper>().Record().has_value());
}

TEST_F(ReturningFromBackgroundTest, AnUnreadableStampIsReplacedByNow) {
    // Plain text, an array in place of an object, and an object without its closing brace. Each is
    // stored before the Restart, so the new helper meets it on creation.
    for (const char* text : {"not json", "[1,2]", "{\"LastBackgroundTime\":\"12\""}) {
        App().Preferences().SetString(BaseReturningFromBackgroundHelper::BACKGROUND_TIME_DATA_KEY, text);
        Restart();
        Project();
        const auto& record = Resolve<BaseReturningFromBackgroundHelper>().Record();
        ASSERT_TRUE(record.has_value()) << text;
        EXPECT_EQ(record->LastBackgroundTime, DateExtension::Now()) << text;
        // Not stored until the next pause.
        EXPECT_EQ(App().Preferences().GetString(BaseReturningFromBackgroundHelper::BACKGROUND_TIME_DATA_KEY), text);
    }
}

using DailyReturningFromBackgroundTest = ReturnFixture<DailyReturningFromBackgroundHelper>;

TEST_F(DailyReturningFromBackgroundTest, AnotherDayAfterFiveMinutesSendsToTheLoader) {
    const Platform::DateTime now = DateExtension::Now();
    // At 10:15 this is 13 * 60 + 42 = 822 minutes, which leads to 23:57. Five minutes later it is
    // 00:02, another day, though far less than thirty minutes have passed.
    App().AdvanceClock(((23 - now.Hour()) * 60 + 57 - now.Minute()) * 60.0);  // 23:57 on the game clock
    Begin();
    SceneController::LoadMenu();
    Away(5 * 60);
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::LOADER);
    EXPECT_EQ(bound.refreshes, 1);
    SceneController::LoadMenu();
    Away(4 * 60);  // the same day, a short stay
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::MENU);
}

}  // namespace
}  // namespace Game
