/*
 * Runs the loader scene frame by frame within the game's project context and checks which scene it
 * leads to, which start-up steps it performs and how its progress bar moves. Tests first plant
 * saved flags or switches of the SDK, then mostly call RunLoader, which steps until another scene
 * is active and samples the bar on the way. Time advances in fixed frames, so a number of samples
 * converts directly into seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/sets/SetService.h"
#include "game/menu/scene/MenuScene.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/LanguageSelectionView.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/shell/loader/LoaderInitializationHelper.h"
#include "game/shell/root/LoaderScene.h"
#include "game/shell/loader/LoaderView.h"
#include "game/shell/loader/Preloader.h"
#include "game/shell/loader/PreloaderPrefs.h"
#include "game/shell/loader/ShaderWarmer.h"
#include "game/shell/root/ProjectContextTemplate.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tutorial/scene/TutorialLevelScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/device/NotificationManager.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/privacy/PrivacyManager.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::Internal::EntryPoints;
using Lanmere::Corvane::Tools::NotificationManager;
using Lanmere::Corvane::Tools::NotificationStatus;

// The name under which EntryPoints counts the consent step, so a test can tell how often it ran.
constexpr const char* kConsent = "Lanmere.Corvane.Privacy.PrivacyManager.AskConsentAsync";
// Fixed length of a step. Multiplying a number of bar samples by it gives elapsed seconds, and the
// tolerances below are written in frames for the same reason.
constexpr double kFrame = 1.0 / 60.0;

// The game's project context and scenes, as the program has them; the loader is loaded by hand.
class PreloaderTest : public Tests::GameFixture {
protected:
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start
    Tests::RecordedAnalytics analytics_;    // every analytics report kept for the tests, from the start

    PreloaderTest() {
        ProjectContextTemplate::Register();
        LoaderScene::Register(App().Scenes());
        MenuScene::Register(App().Scenes());
        TutorialLevelScene::Register(App().Scenes());
        // The warm-up texture test derives its expected size from this resolution.
        Platform::Engine::Screen::SetResolution(1080, 1920);
        Lanmere::Corvane::Monetization::Ads::EarlyInit();  // the SDK's early phase: the placeholder ad rules
    }

    // The hide requests the placeholder banner received (it logs each one).
    long BannerHides() const {
        // The placeholder offers no counter, so its hides are read back from the SDK's log lines.
        const auto lines = SdkLines(Platform::Engine::LogType::Info);
        // Whichever placeholder the gating installed (low level on a first start).
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            // With a start position of 0, rfind can match only at the beginning of the line, which
            // makes this a prefix test.
            return line.rfind("CORVANE/BNR: Banner component is not initialized", 0) == 0;
        });
    }

    // The hides since the project context was made (the banner control shows or hides the banner
    // when it starts).
    long LoaderBannerHides() const { return BannerHides() - projectHides_; }

    // Loads the loader and steps until another scene is active (at most `limit` frames).
    std::string RunLoader(int limit = 600) {
        // The baseline is taken once, after the project context exists and before the first loader
        // runs. A second call keeps it, so the hides add up over several visits.
        if (projectHides_ < 0) {
            Project();
            projectHides_ = BannerHides();
        }
        SceneController::LoadLoader();
        // 600 frames are 10 s. When the limit is reached the result is still "Loader", which the
        // tests of a waiting loader expect.
        for (int i = 0; i < limit && App().Scenes().ActiveSceneName() == "Loader"; ++i) {
            Step(kFrame);
            // Sampled after the step. Once the loader scene is gone there is no preloader to find,
            // so the frame that leaves the scene adds nothing.
            if (Preloader* preloader = Platform::Engine::FindObjectOfType<Preloader>()) bar.push_back(preloader->ProgressBarValue());
        }
        return App().Scenes().ActiveSceneName();
    }

    // One value for each frame in which a preloader existed. RunLoader appends without clearing,
    // so a test that runs the loader twice has to clear it in between.
    std::vector<float> bar;
    long projectHides_ = -1;
};

TEST_F(PreloaderTest, AFirstLaunchRunsTheOnceSteps) {
    // The frame rate and the Arena mode are planted with values that differ from the expected
    // ones, so that the checks below see the loader change them.
    App().SetTargetFrameRate(30);
    LevelInfo::SetGameMode(GameMode::Arena);
    EXPECT_EQ(RunLoader(), "TutorialLevel");
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    EXPECT_EQ(App().TargetFrameRate(), LoaderInitializationHelper::TARGET_FRAME_RATE);
    EXPECT_EQ(Platform::Engine::QualitySettings::VSyncCount(), 0);
    EXPECT_FALSE(Platform::Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(Platform::Engine::Screen::SleepTimeout(), Platform::Engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(EntryPoints::Count(kConsent), 1);
    EXPECT_EQ(NotificationManager::PermissionRequestsForTests(), 1);
    EXPECT_EQ(App().Preferences().GetInt(PreloaderPrefs::NOTIFICATION_PERMISSION_TAKEN_KEY, 0), 1);
    EXPECT_EQ(LoaderBannerHides(), 1);
    EXPECT_TRUE(GameInfo::IsFirstRun());  // until the tutorial level is completed
}

TEST_F(PreloaderTest, TheFirstRunWarmsTheRendererBehindTheWhiteOverlay) {
    Project();
    SceneController::LoadLoader();
    Preloader* preloader = nullptr;
    // Stops at the first frame that has a preloader, because the warmer and the overlay have to be
    // looked at while the first run is still warming up. RunLoader would step past that.
    for (int i = 0; i < 10 && preloader == nullptr; ++i) {
        Step(kFrame);
        preloader = Platform::Engine::FindObjectOfType<Preloader>();
    }
    ASSERT_NE(preloader, nullptr);
    ASSERT_NE(preloader->Warmer(), nullptr);
    const auto& texture = preloader->Warmer()->Texture();
    ASSERT_NE(texture, nullptr);
    // An eighth of the screen in each direction: 1080 x 1920 gives 135 x 240.
    EXPECT_EQ(texture->Width(), 1080 / 8);
    EXPECT_EQ(texture->Height(), 1920 / 8);
    EXPECT_TRUE(preloader->view->whiteOverlay->GetGameObject().ActiveInHierarchy());
    // The splash names the current chapter.
    const std::string chapter =
        Lanmere::Corvane::Tools::Localization::GetText(Resolve<SetService>().GetSetNameData().SetNameTextKey);
    // Without this check an untranslated, empty chapter name would match an empty label and the
    // comparison below would prove nothing.
    EXPECT_FALSE(chapter.empty());
    EXPECT_EQ(preloader->view->locationText->GetText(), chapter);
}

TEST_F(PreloaderTest, LaterLaunchesOpenTheMenuWithoutWarmUp) {
    // Marks the first run as done, which sends the loader to the menu instead of the tutorial
    // level. Consent is still asked, as it belongs to the process and not to the first run.
    GameInfo::SetFirstRun();
    EXPECT_EQ(RunLoader(), "Menu");
    EXPECT_EQ(EntryPoints::Count(kConsent), 1);
}

TEST_F(PreloaderTest, ASecondVisitInTheProcessSkipsTheOnceSteps) {
    GameInfo::SetFirstRun();
    ASSERT_EQ(RunLoader(), "Menu");
    // With the saved key gone, only the once-per-process rule can keep the permission from being
    // requested again.
    App().Preferences().DeleteKey(PreloaderPrefs::NOTIFICATION_PERMISSION_TAKEN_KEY);
    App().SetTargetFrameRate(30);
    bar.clear();
    EXPECT_EQ(RunLoader(), "Menu");
    EXPECT_EQ(EntryPoints::Count(kConsent), 1);
    EXPECT_EQ(NotificationManager::PermissionRequestsForTests(), 1);
    // The target frame rate belongs to the once steps, so the 30 planted before the second visit
    // survives it.
    EXPECT_EQ(App().TargetFrameRate(), 30);
    // Hiding the banner is not a once step: it happens on each visit, one hide for the first and
    // one for the second.
    EXPECT_EQ(LoaderBannerHides(), 2);

    // The progress step alone, with no waits before it: the bar rises with the time over 2.5 s to
    // just under 0.4 / 2.5, then fills in 0.15 s.
    ASSERT_FALSE(bar.empty());
    for (std::size_t i = 1; i < bar.size(); ++i) EXPECT_GE(bar[i], bar[i - 1]) << i;
    // Index of the first sample at or above 0.4 / 2.5 = 0.16. The samples before it belong to the
    // timed rise, those from it on to the final fill.
    std::size_t completion = 0;
    while (completion < bar.size() && bar[completion] < 0.4f / 2.5f) ++completion;
    // Both parts must exist: the next check reads the sample before the index, and the fill is
    // measured from the index to the end.
    ASSERT_GT(completion, 0u);
    ASSERT_LT(completion, bar.size());
    // One frame adds kFrame / 2.5, about 0.0067, so the last sample of the rise has to lie within
    // two frames of 0.16, above roughly 0.147.
    EXPECT_GT(bar[completion - 1], 0.4f / 2.5f - 2 * kFrame / 2.5f);
    // 0.4 s are 24 frames and the fill's 0.15 s are 9, with 3 and 2 frames of tolerance.
    EXPECT_NEAR(static_cast<double>(completion) * kFrame, 0.4, 3 * kFrame);  // sampled from the preloader's first frame
    EXPECT_NEAR(static_cast<double>(bar.size() - completion) * kFrame, 0.15, 2 * kFrame);
    EXPECT_EQ(bar.back(), 1.0f);
}

TEST_F(PreloaderTest, TheWaitsBeforeTheProgressStepShowTheBarBySecondsThenCountTowardsItsTimes) {
    // The SDK holds the loader for 1.5 s: the consent step shows its own seconds (full after 1 s);
    // the progress step then starts at 1.5 / 2.5.
    Project();
    // Taken after the project context is made, so that its creation does not use up part of the
    // 1.5 s hold.
    const double start = App().Time();
    auto* app = &App();
    Lanmere::Corvane::Privacy::PrivacyManager::SetLoaderHoldForTests([app, start] { return app->Time() - start < 1.5; });
    EXPECT_EQ(RunLoader(), "TutorialLevel");
    const auto full = std::find(bar.begin(), bar.end(), 1.0f);
    ASSERT_NE(full, bar.end());
    // Finds the first pair in which the bar falls. The iterator points at the higher value, so
    // drop + 1 is the first sample of the progress step.
    const auto drop = std::adjacent_find(full, bar.end(), [](float a, float b) { return b < a; });
    ASSERT_NE(drop, bar.end());
    // 1.5 s plus the frames of the consent and notification answers.
    EXPECT_GE(*(drop + 1), 0.6f - 0.01f);
    // 1.5 / 2.5 = 0.6, and ten more frames of waiting add 10 / 60 / 2.5, about 0.067.
    EXPECT_LE(*(drop + 1), 0.6f + 10 * kFrame / 2.5f);
    // The step starts at 0.6, already past the 0.16 where the fill begins, so only the 0.15 s fill
    // is left.
    EXPECT_NEAR(static_cast<double>(std::distance(drop + 1, bar.end())) * kFrame, 0.15, 2 * kFrame);
}

TEST_F(PreloaderTest, AnEarlierNotificationQuestionIsNotAskedAgain) {
    App().Preferences().SetInt(PreloaderPrefs::NOTIFICATION_PERMISSION_TAKEN_KEY, 1);
    // An undetermined status would normally lead to a request, so the saved key alone is what
    // prevents it here.
    NotificationManager::SetPermissionStatusForTests(NotificationStatus::Undetermined);
    EXPECT_EQ(RunLoader(), "TutorialLevel");
    EXPECT_EQ(NotificationManager::PermissionRequestsForTests(), 0);
}

TEST_F(PreloaderTest, AnUnansweredNotificationQuestionKeepsTheLoader) {
    NotificationManager::SetAnswersRequestsForTests(false);
    // 400 frames are more than 6 s, well beyond the 2.5 s limit of the progress step: the
    // permission wait has no such limit.
    EXPECT_EQ(RunLoader(400), "Loader");
    // Only a decided status is not asked: the callback then comes at once.
    NotificationManager::ResetForTests();
}

TEST_F(PreloaderTest, CloudRequestsHoldTheProgressStepUntilItsLimit) {
    GameInfo::SetFirstRun();
    // The answer never turns false, so the loader can only leave through its own time limit.
    Lanmere::Corvane::Tools::Cloud::UserDataSynchronizer::SetRequestingForTests([] { return true; });
    const double start = App().Time();
    EXPECT_EQ(RunLoader(), "Menu");
    const double took = App().Time() - start;
    EXPECT_GT(took, 2.5);
    // The margin of 0.3 s covers the 0.15 s fill and leaves about 9 frames for the steps around
    // it.
    EXPECT_LT(took, 2.5 + 0.3);
}

TEST_F(PreloaderTest, AFirstLaunchWithSeveralLanguagesWaitsForTheLanguageChoice) {
    Resolve<LanguageService>().initialLanguages = {SoviLanguage::French, SoviLanguage::English};
    // Recording has to start before the loader runs, because the event arrives during RunLoader.
    const auto& tutorialOpened = RecordEvents<TutorialSceneInitializedEvent>();
    EXPECT_EQ(RunLoader(300), "Loader");
    auto* preloader = Platform::Engine::FindObjectOfType<Preloader>();
    ASSERT_NE(preloader, nullptr);
    LanguageSelectionView& view = *preloader->view->languageSelectionView;
    ASSERT_TRUE(view.GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(view.model.has_value());
    // The tutorial scene has already been set up behind the language view although the loader is
    // still the active scene.
    EXPECT_EQ(tutorialOpened.size(), 1u);
    EXPECT_LT(bar.back(), 1.0f);  // no progress step
    // English first (by number), the current one selected; every supported language in AllOptions.
    ASSERT_EQ(view.model->Options.size(), 2u);
    // The service was given French first, so this order comes from sorting and not from the input.
    EXPECT_EQ(view.model->Options[0].Id, static_cast<int>(SoviLanguage::English));
    EXPECT_TRUE(view.model->Options[0].isSelected);
    EXPECT_EQ(view.model->Options[1].Text, "Fran\u00e7ais");
    EXPECT_EQ(view.model->AllOptions.size(), LanguageService::LanguageSetNames().size());
    // Compared by address: the view has to use the sound manager of the context and not one of its
    // own.
    EXPECT_EQ(view.dependencyModel->soundManager, &Resolve<SoundManager>());

    // Selecting applies the language at once; the continue button is only needed to leave the
    // loader.
    view.model->OnSelected(static_cast<int>(SoviLanguage::French));
    EXPECT_EQ(Resolve<LanguageService>().Language(), SoviLanguage::French);
    EXPECT_EQ(Resolve<LanguageService>().GetLanguageName(), "French");
    EXPECT_TRUE(GameInfo::LanguageSelectionShowed());
    auto& continueButton = view.model->ContinueButtonModel;
    // The test plays the button's events by hand. Press and release each bring a sound, but
    // together only one light haptic.
    continueButton.OnPress();
    continueButton.OnRelease();
    EXPECT_EQ(played_.sounds, (std::vector<std::string_view>{"PlayButtonPressed", "PlayButtonReleased"}));
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Light});
    // Planted so that the check after the click shows that continuing sets the mode back to Game.
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    continueButton.OnClick();
    Step(kFrame);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "TutorialLevel");
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    const auto& changes = analytics_.languageChanges;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].previousLanguage, "");
    EXPECT_EQ(changes[0].newLanguage, "French");
    EXPECT_EQ(changes[0].screen, "Intro");
}

TEST_F(PreloaderTest, AChoiceMadeBeforeIsNotOfferedAgain) {
    Resolve<LanguageService>().initialLanguages = {SoviLanguage::French, SoviLanguage::English};
    // Two languages are still on offer, so the saved flag is the only reason to skip the question.
    GameInfo::SetLanguageSelectionShowed();
    const auto& tutorialOpened = RecordEvents<TutorialSceneInitializedEvent>();
    EXPECT_EQ(RunLoader(), "TutorialLevel");
    // When a choice is offered, this event comes while the loader is still up. Without one,
    // nothing has been recorded by the time RunLoader returns.
    EXPECT_TRUE(tutorialOpened.empty());
}

}  // namespace
}  // namespace Game
