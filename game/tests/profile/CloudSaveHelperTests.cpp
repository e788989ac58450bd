/*
 * Drives the cloud helper with level and set numbers held in three places: the preference store,
 * the inventory and the cloud copy. The constructor clears the static network, identification and
 * synchronizer state, then Begin builds the project and Menu scene, fixes the starting numbers and
 * starts the helper. Tests write to the store or the cloud, call the helper or fetch through the
 * synchronizer, then step frames until answers arrive. Outcomes are read from the inventory,
 * active scene name, recorded events and callback answers. Begin must run first, because the
 * fixture's pointers are null until it fills them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/profile/CloudSaveHelper.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/root/ProjectContextTemplate.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "platform/engine/Network.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/CloudSaveClient.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/device/UserIdentification.h"

// The game's side of the cloud copy: what a change brings into the running game, sign-in, and the
// account's deletion, with the real project context over the platform's stand-in account.
namespace Game {
namespace {

using Lanmere::Corvane::Tools::CloudFetchStatus;
using Lanmere::Corvane::Tools::Cloud::UserDataSynchronizer;
using Platform::Services::CloudSaveClient;

// Sign-in, network reachability and game mode are static and outlive a test, so they are set up in
// the constructor and cleared again in the destructor.
class CloudSaveHelperTest : public Tests::GameFixture {
protected:
    CloudSaveHelperTest() {
        ProjectContextTemplate::Register();
        App().Scenes().Register("Loader", [] {});
        App().Scenes().Register("Menu", [] {});
        UserDataSynchronizer::ResetForTests();
        UserIdentification::ResetForTests();
        Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        CloudSaveClient::Install(DataFolder());
    }
    ~CloudSaveHelperTest() override {
        CloudSaveClient::Uninstall();
        UserDataSynchronizer::ResetForTests();
        UserIdentification::ResetForTests();
        // The set test leaves the game mode at Arena. Without this line the next test in the same
        // process would start in that mode.
        LevelInfo::SetGameMode(GameMode::Game);
    }

    void Begin() {
        Project();
        SceneController::LoadMenu();
        StepFrames(2);
        MakeScene([](Context& context) { Tests::InstallTextToasts(context); }, "Menu");
        inventory = &Resolve<PlayerInventory>();
        // Add takes a difference, not a target, so the current value is subtracted first: a level
        // of 1 gets 11 added and ends at 12. The line below does the same to reach set 2. Later
        // checks rely on exactly these two numbers.
        inventory->Add<LevelNumberItem>(12 - inventory->Get<LevelNumberItem>(), "test");
        inventory->Add<SetNumberItem>(2 - inventory->Get<SetNumberItem>(), "test");
        toasts = &Resolve<Tests::RecordingTextToasts>();
        helper = &Resolve<CloudSaveHelper>();
        // Recording starts before StartUp, so events sent from then on are counted. The vectors
        // keep growing through the test and are never emptied here.
        sets = &RecordEvents<SetChangeCompletedEvent>();
        arenas = &RecordEvents<ArenaStateChangedEvent>();
        helper->StartUp();
    }

    std::int32_t Level() { return inventory->Get<LevelNumberItem>(); }
    const std::string& SceneName() { return App().Scenes().ActiveSceneName(); }
    // Eight default steps let pending sign-in and fetch answers arrive and the scene loads that
    // follow them finish. They are too short for the deletion time-out, which the deletion test
    // depends on.
    void Settle() {
        for (int i = 0; i < 8; ++i) Step();
    }
    // Authenticate is given no callback, so the caller has to settle before relying on the result.
    static void SignIn() {
        CloudSaveClient::SetSignedIn(true);
        UserIdentification::Authenticate(nullptr);
    }
    // Another device's copy of the player's preferences.
    static void CloudHolds(const std::map<std::string, std::string>& copy) {
        // The whole copy travels as one JSON text under a single key. Values in it carry a prefix
        // that the preference store does not show: "s:0000000060" here becomes level 60 in the
        // game.
        CloudSaveClient::WriteFromOtherDevice(UserDataSynchronizer::CLOUD_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(copy));
    }

    CloudSaveHelper* helper = nullptr;
    PlayerInventory* inventory = nullptr;
    Tests::RecordingTextToasts* toasts = nullptr;
    const std::vector<SetChangeCompletedEvent>* sets = nullptr;
    const std::vector<ArenaStateChangedEvent>* arenas = nullptr;
};

// Checks that the helper takes its numbers from the preference store and acts only on a readable
// number that differs from the inventory. Absent, empty, equal and malformed texts must all leave
// level 12, the Menu scene and the event count alone.
TEST_F(CloudSaveHelperTest, ACloudChangeBringsItsNumbersIntoTheGameOnlyWhenTheyChange) {
    struct Case {
        const char* name;
        std::optional<std::string> storedLevel;   // the text the cloud wrote; none: the key is absent
        std::int32_t level;                        // the inventory's level after the change
        bool rebuilds;
    };
    // The last case rebuilds and restarts; the others leave the game as it was.
    Begin();
    // Order matters, because state carries over from case to case. The level 40 case loads the
    // Loader and sends the set event, so any case placed after it would find the wrong scene and a
    // count that is no longer 0.
    for (const Case& c : std::vector<Case>{{"other keys only", std::nullopt, 12, false},
                                           {"same level", "0000000012", 12, false},
                                           {"empty text", "", 12, false},
                                           {"not a number", "12abc", 12, false},
                                           {"higher level", "0000000040", 40, true}}) {
        auto& prefs = Platform::Engine::Prefs();
        // The preferences are written before the call, as the synchronizer would have left them.
        // An absent key is deleted explicitly, since the previous case may have stored a text.
        if (c.storedLevel) prefs.SetString(CloudSaveHelper::LEVEL_KEY, *c.storedLevel);
        else prefs.DeleteKey(CloudSaveHelper::LEVEL_KEY);
        // Matches the inventory's set 2, so only the level can cause a rebuild.
        prefs.SetString(CloudSaveHelper::SET_KEY, "0000000002");
        // The map of changed keys names neither the level nor the set, yet the last case still
        // reaches 40. The numbers must therefore come from the store and not from this argument.
        helper->OnUserDataChange(std::map<std::string, std::string>{{"StreakData", "{}"}}, CloudFetchStatus::Success);
        Settle();
        EXPECT_EQ(Level(), c.level) << c.name;
        EXPECT_EQ(sets->size(), c.rebuilds ? 1u : 0u) << c.name;
        EXPECT_EQ(SceneName(), c.rebuilds ? "Loader" : "Menu") << c.name;
        EXPECT_TRUE(std::none_of(arenas->begin(), arenas->end(),
                                 [](const ArenaStateChangedEvent& e) { return e.Trigger == ArenaTrigger::EnterArena; }))
            << c.name;
    }
    // The rebuild leaves the stored text in its zero-padded ten-digit form.
    EXPECT_EQ(Platform::Engine::Prefs().GetString(CloudSaveHelper::LEVEL_KEY), "0000000040");
}

TEST_F(CloudSaveHelperTest, ACloudSetBeyondTheLastSetEntersTheArenaBeforeTheSetChange) {
    Begin();
    Platform::Engine::Prefs().SetString(CloudSaveHelper::SET_KEY, "0000000373");
    // No frame is stepped before the checks, so the mode change and both events must happen inside
    // this call.
    helper->OnUserDataChange(std::map<std::string, std::string>{{CloudSaveHelper::SET_KEY, "0000000373"}}, CloudFetchStatus::Success);
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Arena);
    ASSERT_EQ(arenas->size(), 1u);
    EXPECT_EQ(arenas->at(0).Trigger, ArenaTrigger::EnterArena);
    const auto& order = EventOrder();
    // Event names are searched by part, so a namespace or other prefix does not matter. Both finds
    // are asserted before their positions are compared, as a missing event would otherwise count
    // as the last position.
    const auto arena = std::find_if(order.begin(), order.end(), [](const std::string& name) { return name.find("ArenaStateChangedEvent") != std::string::npos; });
    const auto set = std::find_if(order.begin(), order.end(), [](const std::string& name) { return name.find("SetChangeCompletedEvent") != std::string::npos; });
    ASSERT_NE(arena, order.end());
    ASSERT_NE(set, order.end());
    EXPECT_LT(arena - order.begin(), set - order.begin());
}

TEST_F(CloudSaveHelperTest, OnlyTheFirstChangeAfterAStartIsHandledAndFailuresOrEmptyOnesChangeNothing) {
    Begin();
    // A level that differs from 12 is waiting in the store, so an ignored failure or empty change
    // shows as a level that stays at 12.
    Platform::Engine::Prefs().SetString(CloudSaveHelper::LEVEL_KEY, "0000000040");
    helper->OnUserDataChange(std::nullopt, CloudFetchStatus::Fail);
    helper->OnUserDataChange(std::map<std::string, std::string>{}, CloudFetchStatus::Success);
    EXPECT_EQ(Level(), 12);
    // Through the SDK: the listener went with the first call, so a fetched change is not handled
    // until the loader starts again.
    SignIn();
    Settle();
    CloudHolds({{CloudSaveHelper::LEVEL_KEY, "s:0000000050"}});
    UserDataSynchronizer::FetchUserData(nullptr);
    Settle();
    EXPECT_EQ(Level(), 12);
    // Starting again puts the listener back. The cloud then gets 60 and not 50, so a level of 60
    // can only come from the second fetch.
    helper->StartUp();
    CloudHolds({{CloudSaveHelper::LEVEL_KEY, "s:0000000060"}});
    UserDataSynchronizer::FetchUserData(nullptr);
    Settle();
    EXPECT_EQ(Level(), 60);
    EXPECT_EQ(SceneName(), "Loader");
}

TEST_F(CloudSaveHelperTest, SignInEndsInTheMenuOnFailureAndInTheLoaderAfterTheFetch) {
    Begin();
    // No network: only the toast, no sheet.
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    helper->LoginUser();
    Settle();
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"No internet connection"});
    // The client's record is searched for an authentication request, which shows that the lost
    // network stopped the login before it reached the account.
    const auto lines = CloudSaveClient::Record().Lines();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find("authenticate") != std::string::npos; }));
    EXPECT_EQ(SceneName(), "Menu");
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // The player closes the sheet: back to the menu, still signed out.
    CloudSaveClient::SetSignInAnswer(CloudSaveClient::SignInStatus::Canceled);
    // The test moves to the Loader first, so that ending in the Menu proves the cancelled login
    // loaded it and did not simply stay there.
    SceneController::LoadLoader();
    Settle();
    ASSERT_EQ(SceneName(), "Loader");
    helper->LoginUser();
    Settle();
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_FALSE(helper->IsCloudSaveConnected());
    EXPECT_TRUE(helper->ShouldShowCloudSaveButton());

    // Signed in: the cloud's progress comes down, then the loader.
    CloudSaveClient::SetSignInAnswer(CloudSaveClient::SignInStatus::SignedIn);
    CloudHolds({{CloudSaveHelper::LEVEL_KEY, "s:0000000033"}});
    helper->LoginUser();
    Settle();
    EXPECT_TRUE(helper->IsCloudSaveConnected());
    EXPECT_FALSE(helper->ShouldShowCloudSaveButton());
    EXPECT_EQ(Level(), 33);
    EXPECT_EQ(SceneName(), "Loader");
}

TEST_F(CloudSaveHelperTest, ASignedInDeletionWaitsForTheCloudAndKeepsEverythingWhenItFails) {
    Begin();
    SignIn();
    Settle();
    // StreakData marks the device's data: while the key exists, nothing local has been cleared.
    auto& prefs = Platform::Engine::Prefs();
    prefs.SetString("StreakData", "{}");
    UserDataSynchronizer::FetchUserData(nullptr);
    Settle();
    // A copy must exist in the cloud before the deletion, otherwise there would be nothing for it
    // to empty.
    ASSERT_FALSE(CloudSaveClient::Values().empty());

    // Refused: local data kept, no quit, the callback hears false.
    std::vector<bool> answers;
    // Set only after the sign-in and fetch have settled, so the failure meets the deletion's
    // request and not one from the setup.
    CloudSaveClient::SetNextFailure(CloudSaveClient::Result::NetworkError);
    helper->DeleteAccount([&answers](bool deleted) { answers.push_back(deleted); });
    EXPECT_TRUE(helper->IsDeleting());
    EXPECT_TRUE(prefs.HasKey("StreakData")) << "nothing is deleted before the cloud answers";
    // A second request during a running deletion is dropped, callback included: after settling,
    // answers holds one false, not two.
    helper->DeleteAccount([&answers](bool deleted) { answers.push_back(deleted); });
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(helper->IsDeleting());
    EXPECT_TRUE(prefs.HasKey("StreakData"));
    EXPECT_FALSE(App().HasQuit());

    // Lost on the way: the same after the time-out.
    CloudSaveClient::LoseNextAnswer();
    // The false from the refused attempt is removed, or the checks below would pass without a new
    // answer.
    answers.clear();
    helper->DeleteAccount([&answers](bool deleted) { answers.push_back(deleted); });
    Settle();
    EXPECT_TRUE(answers.empty());
    // Each pass moves time on by 1.0 and the loop ends at the first answer. The limit of twenty
    // makes a missing answer fail the next check instead of hanging the test.
    for (int i = 0; i < 20 && answers.empty(); ++i) Step(1.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(prefs.HasKey("StreakData"));
    EXPECT_FALSE(App().HasQuit());
}

TEST_F(CloudSaveHelperTest, AConfirmedDeletionEmptiesTheCloudAndTheDeviceThenQuits) {
    Begin();
    SignIn();
    Settle();
    Platform::Engine::Prefs().SetString("StreakData", "{}");
    UserDataSynchronizer::FetchUserData(nullptr);
    Settle();
    std::vector<bool> answers;
    helper->DeleteAccount([&answers](bool deleted) { answers.push_back(deleted); });
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The cloud key is kept with an empty JSON object as its value. If the key itself were
    // removed, at() would throw.
    EXPECT_EQ(CloudSaveClient::Values().at(std::string(UserDataSynchronizer::CLOUD_DATA_KEY)), "{}");
    EXPECT_FALSE(Platform::Engine::Prefs().HasKey("StreakData"));
    EXPECT_TRUE(App().HasQuit());
}

TEST_F(CloudSaveHelperTest, ADeletionWhileSignedOutAnswersAtOnceAndClearsTheDevice) {
    Begin();
    Platform::Engine::Prefs().SetString("StreakData", "{}");
    std::vector<bool> answers;
    helper->DeleteAccount([&answers](bool deleted) { answers.push_back(deleted); });
    // Nothing is stepped between the request and this check: while signed out there is no cloud
    // answer to wait for, so the callback runs inside DeleteAccount.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(Platform::Engine::Prefs().HasKey("StreakData"));
    EXPECT_TRUE(App().HasQuit());
}

}  // namespace
}  // namespace Game
