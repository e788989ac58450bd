/*
 * Checks how achievement progress is counted, stored and reported, through the Play Games service
 * and through the Game Center bridge. In most tests Start builds a service and a controller on top
 * of it; Track calls raise a stored total, tiers turn totals into percentages, and Reported reads
 * what the platform client accepted. Calling Start again acts as a relaunch, with the totals
 * carried over from the run before. The platform client and the bridge are shared by the whole
 * process, so the fixture clears both after each test. Logged covers outcomes that show up as
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/profile/achievements/AchievementController.h"
#include "game/profile/achievements/AchievementFamilies.h"
#include "game/profile/achievements/GameCenterManager.h"
#include "game/profile/achievements/GameCenterService.h"
#include "game/profile/achievements/GooglePlayGamesService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/services/GameServicesClient.h"

namespace Game {
namespace {

using Platform::Services::GameServicesClient;

constexpr double ACHIEVEMENT_DAY = 24 * 60 * 60;

// The Play Games achievement service on the game-services stand-in (signed in unless a test says
// otherwise), behind the controller as the project context wires them.
class AchievementsTest : public Tests::GameFixture {
protected:
    AchievementsTest() { GameServicesClient::Install(DataFolder()); }
    // The body runs before games and controller are destroyed, so both outlive the platform client
    // for a moment and must not need it while being torn down.
    ~AchievementsTest() override {
        GameServicesClient::Uninstall();
        GameCenterManager::ResetForTests();
    }

    // A fresh service and controller, initialised as at start (twice, as the context does).
    void Start() {
        // Replacing the service destroys the old one while the old controller still points at it.
        // Nothing may use the controller until the next line has replaced it too.
        games = std::make_unique<GooglePlayGamesService>();
        controller = std::make_unique<AchievementController>(games.get());
        games->Initialize();
        // The second initialisation of the same launch must not count another login day; the first
        // test expects 1 after a single Start.
        controller->Initialize();
    }

    // The percentages the platform accepted for a tier key.
    static std::vector<double> Reported(const std::string& key) {
        std::vector<double> percents;
        const std::string id = GooglePlayGamesService::PlatformIds().at(key);
        for (const auto& report : GameServicesClient::Reports()) {
            if (report.Id == id) percents.push_back(report.Percent);
        }
        return percents;
    }

    // Type and full text must both match; a message that merely contains the text doesn't count.
    bool Logged(Platform::Engine::LogType type, const std::string& text) const {
        const auto entries = CaptureLog();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.Type == type && e.Message == text; });
    }

    // Declared before the controller, which holds a raw pointer to it: members are destroyed in
    // reverse order, so the controller goes first.
    std::unique_ptr<GooglePlayGamesService> games;
    std::unique_ptr<AchievementController> controller;
};

TEST_F(AchievementsTest, LoginDaysCountOncePerDayWhateverTheGap) {
    Start();
    ASSERT_TRUE(games->Data().has_value());
    EXPECT_EQ(controller->TotalLoginDays(), 1);
    EXPECT_FALSE(App().Preferences().GetString(GooglePlayGamesService::LOGIN_TRACKING_KEY).empty());
    // The first tier needs one day, so the first launch already reports 1 / 1 = 100 percent.
    EXPECT_EQ(Reported("daysloggedin1"), (std::vector<double>{100}));
    Start();
    EXPECT_EQ(controller->TotalLoginDays(), 1);
    App().AdvanceClock(ACHIEVEMENT_DAY);
    Start();
    EXPECT_EQ(controller->TotalLoginDays(), 2);
    // Nine days away add one login day, not nine: the total counts days on which the game was
    // started.
    App().AdvanceClock(9 * ACHIEVEMENT_DAY);
    Start();
    EXPECT_EQ(controller->TotalLoginDays(), 3);
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "Is Auth :True"));
}

TEST_F(AchievementsTest, TwoDaysOfThreeReportTwoThirdsInSinglePrecision) {
    Start();
    App().AdvanceClock(ACHIEVEMENT_DAY);
    Start();
    const auto reports = Reported("daysloggedin2");
    ASSERT_FALSE(reports.empty());
    // The exact comparison holds for float arithmetic widened to double afterwards, about
    // 66.666672. Computing 2 / 3 * 100 in double gives 66.666667 and would fail. The log line
    // shows the same float with seven digits.
    EXPECT_EQ(reports.back(), static_cast<double>(2.0f / 3.0f * 100.0f));
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Info, "[GooglePlayGames] Reported achievement: daysloggedin2 (" +
                                                             GooglePlayGamesService::PlatformIds().at("daysloggedin2") + ") at 66.66667%"));
}

TEST_F(AchievementsTest, TheFiftiethQuestUnlocksTheFirstTaskmasterTierAndAdvancesTheSecond) {
    Start();
    // Stops one short of the tier: 49 of 50 is 98 percent. The next completion makes 50 of 50 for
    // the first tier and 50 of 100 for the second, so one call moves both.
    for (int i = 0; i < 49; ++i) controller->TrackDailyQuestCompletion();
    EXPECT_EQ(Reported("taskmaster1").back(), 98.0);
    EXPECT_FALSE(controller->IsAchievementUnlocked("taskmaster1"));
    controller->TrackDailyQuestCompletion();
    EXPECT_EQ(Reported("taskmaster1").back(), 100.0);
    EXPECT_EQ(Reported("taskmaster2").back(), 50.0);
    EXPECT_TRUE(controller->IsAchievementUnlocked("taskmaster1"));
    // Unlocked once: later completions report it no more.
    const std::size_t unlocks = Reported("taskmaster1").size();
    // The total still rises to 51, and the finished tier gets no further report.
    controller->TrackDailyQuestCompletion();
    EXPECT_EQ(Reported("taskmaster1").size(), unlocks);
    EXPECT_EQ(games->Data()->TotalDailyQuestsCompleted, 51);
}

TEST_F(AchievementsTest, ATierCrossedWhileSignedOutIsRecordedAndNeverReportedLater) {
    // Set before Start, because signing in happens during initialisation.
    GameServicesClient::SetSignInAnswer(GameServicesClient::SignInStatus::Canceled);
    Start();
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "[GooglePlayGames] Authentication failed: Canceled"));
    EXPECT_FALSE(controller->IsAuthenticated());
    // Three is the first tier's threshold, so the tier is unlocked in the stored data although no
    // report can go out.
    for (int i = 0; i < 3; ++i) controller->TrackKoiFishCollection();
    EXPECT_TRUE(controller->IsAchievementUnlocked("koifishcollector1"));
    EXPECT_TRUE(GameServicesClient::Reports().empty());
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning,
                       "[GooglePlayGames] Cannot report achievement. Player not authenticated. (Tracked: False, Platform: False)"));
    GameServicesClient::SetSignInAnswer(GameServicesClient::SignInStatus::Success);
    Start();
    // The fourth fish shows that the three from the signed-out run were kept: 4 of 5 is 80 percent
    // for the second tier. The first is already marked unlocked, so signing in doesn't send it
    // afterwards.
    controller->TrackKoiFishCollection();
    EXPECT_TRUE(Reported("koifishcollector1").empty());
    EXPECT_EQ(Reported("koifishcollector2").back(), 80.0);
}

TEST_F(AchievementsTest, AMissingPlatformClientWarnsWithAnEmptyPlatformAnswer) {
    // The fixture's destructor uninstalls again at the end, so a second Uninstall has to be
    // harmless.
    GameServicesClient::Uninstall();
    Start();
    EXPECT_EQ(controller->TotalLoginDays(), 1);
    controller->ReportAchievementProgress("owlslegacy1", 10);
    // With a client present but signed out this field reads False; with no client there is no
    // answer to print, and it stays empty. The login day is counted all the same.
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning,
                       "[GooglePlayGames] Cannot report achievement. Player not authenticated. (Tracked: False, Platform: )"));
}

TEST_F(AchievementsTest, APlantCountsTowardTheVasesAndEveryFamilyHasItsTable) {
    Start();
    controller->TrackBotanicCollection();
    controller->TrackKintsugiVaseCollection();
    // One plant and one vase: both calls raise the same total.
    EXPECT_EQ(games->Data()->TotalKintsugiVasesCollected, 2);
    controller->TrackOwlCardCollection();
    controller->TrackSetCompletion();
    EXPECT_EQ(games->Data()->TotalOwlCardsCollected, 1);
    EXPECT_EQ(games->Data()->TotalSetsCompleted, 1);

    struct Family {
        const char* name;
        std::vector<std::int32_t> thresholds;
        std::vector<std::int32_t> points;
    };
    // Each row gives a family's thresholds and the points of its tiers, in the same order. Tier
    // keys are the name plus a number from 1, so index 0 of owlslegacy is owlslegacy1; the failure
    // text prints the index, one lower than the tier.
    for (const Family& f : std::vector<Family>{{"owlslegacy", {3, 5, 10, 20, 50, 100}, {1, 2, 4, 6, 12, 24}},
                                               {"daysloggedin", {1, 3, 7, 15, 30, 60, 100}, {1, 2, 4, 6, 8, 10, 20}},
                                               {"koifishcollector", {3, 5, 10, 20, 30, 40}, {1, 2, 4, 6, 12, 18}},
                                               {"kintsugimaster", {3, 5, 10, 25, 50}, {1, 2, 4, 8, 16}},
                                               {"chapteradventurer", {5, 10, 20, 50, 100, 250, 500}, {1, 2, 4, 6, 8, 12, 20}},
                                               {"taskmaster", {50, 100, 250, 500, 1000}, {1, 2, 6, 12, 20}}}) {
        EXPECT_EQ(AchievementFamilies::Of(f.name).Thresholds, f.thresholds) << f.name;
        for (std::size_t i = 0; i < f.points.size(); ++i) {
            EXPECT_EQ(controller->GetAchievementPoints(f.name + std::to_string(i + 1)), f.points[i]) << f.name << i;
        }
    }
    EXPECT_EQ(controller->GetAchievementPoints("yinyang"), 5);
    EXPECT_EQ(controller->GetAchievementPoints("nosuchtier"), 0);
    // The six families have 6 + 7 + 6 + 5 + 7 + 5 = 36 tiers, one platform id for each. The single
    // achievement yinyang has points but no id, so reporting it ends in a warning.
    EXPECT_EQ(GooglePlayGamesService::PlatformIds().size(), 36u);
    EXPECT_FALSE(GooglePlayGamesService::PlatformIds().contains("yinyang"));
    controller->ReportAchievementProgress("yinyang", 100);
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "[GooglePlayGames] Unknown achievement ID: yinyang"));
    // A report the platform refuses is a warning.
    GameServicesClient::SetReportsFail(true);
    controller->ReportAchievementProgress("owlslegacy1", 10);
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "[GooglePlayGames] Failed to report achievement: owlslegacy1 (" +
                                                               GooglePlayGamesService::PlatformIds().at("owlslegacy1") + ")"));
}

TEST_F(AchievementsTest, WithoutAServiceTheControllerAnswersNothing) {
    // Built without a service pointer: calls are accepted, and queries give zero or false.
    AchievementController alone;
    alone.Initialize();
    alone.TrackDailyQuestCompletion();
    EXPECT_EQ(alone.TotalLoginDays(), 0);
    EXPECT_FALSE(alone.IsAuthenticated());
    EXPECT_FALSE(alone.IsAchievementUnlocked("taskmaster1"));
    EXPECT_EQ(alone.GetAchievementPoints("taskmaster1"), 0);
}

TEST_F(AchievementsTest, OnAndroidTheGameCenterBridgeFailsAtOnceAndItsServiceNeverReports) {
    GameCenterManager& bridge = GameCenterManager::Instance();
    EXPECT_EQ(&GameCenterManager::Instance(), &bridge);
    EXPECT_TRUE(bridge.GetGameObject().SurvivesSceneLoads());
    std::vector<std::string> answers;
    // Kept in a variable because the same listener is needed again to detach it.
    auto listener = Lanmere::Tandrel::Listener<void(bool, const std::string&, const std::string&, const std::string&)>::FromCallable(
        [&answers](bool success, const std::string& id, const std::string& name, const std::string& error) {
            answers.push_back((success ? "ok " : "fail ") + id + "|" + name + "|" + error);
        });
    bridge.OnAuthenticationComplete += listener;
    bridge.Authenticate();
    // Read straight after the call, with no step between, so the failure arrives synchronously. Id
    // and name are empty, which leaves the two bars side by side.
    EXPECT_EQ(answers, (std::vector<std::string>{"fail ||Not on iOS device"}));
    EXPECT_FALSE(bridge.IsAuthenticated());
    // The bridge outlives this test body, while the listener refers to the local answers, so it
    // has to come off.
    bridge.OnAuthenticationComplete -= listener;

    GameCenterService service;
    service.Initialize();
    // The service counts login days by itself, under its own preference key, with no controller
    // involved.
    EXPECT_EQ(service.TotalLoginDays(), 1);
    EXPECT_FALSE(App().Preferences().GetString(GameCenterService::LOGIN_TRACKING_KEY).empty());
    service.AuthenticatePlayer();
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "[GameCenter] Authentication failed: Not on iOS device"));
    service.TrackKoiFishCollection();
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning,
                       "[GameCenter] Cannot report achievement. Manager is null or player not authenticated."));
    // Checked before the call as well, so the message found afterwards must come from
    // ShowAchievements.
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Info, "Would show achievements") == false);
    service.ShowAchievements();
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Info, "Would show achievements"));
    service.Dismiss();
}

TEST_F(AchievementsTest, AMalformedNativeAnswerCallsBackWithTheParsersMessageAndLogsTheRawText) {
    std::string error;
    bool called = false;
    // Refers to locals of this test, so the handler must not run once the body has ended.
    GameCenterManager::authCallback() = [&](bool success, const std::string&, const std::string&, const std::string& message) {
        called = true;
        EXPECT_FALSE(success);
        error = message;
    };
    // The text breaks off inside a literal and can't be parsed. The callback still has to run, or
    // a caller waiting for the answer would hang; it gets the parser's message, the same text that
    // is logged.
    GameCenterManager::AuthenticationCallbackHandler("{\"success\": tru");
    EXPECT_TRUE(called);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "Raw auth response: {\"success\": tru"));
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "Error parsing auth response: " + error));

    std::string achievement;
    GameCenterManager::achievementCallback() = [&](bool success, const std::string& id, float percent, const std::string&) {
        achievement = (success ? "ok " : "fail ") + id + " " + std::to_string(static_cast<int>(percent));
    };
    // A well-formed answer passes through with its fields intact; 40 is a whole number, so the
    // cast to int loses nothing.
    GameCenterManager::AchievementCallbackHandler(R"({"success":true,"achievementID":"taskmaster1","percentComplete":40,"error":""})");
    EXPECT_EQ(achievement, "ok taskmaster1 40");
}

}  // namespace
}  // namespace Game
