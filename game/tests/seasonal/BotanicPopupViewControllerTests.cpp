#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/animations/BotanicBackgroundAnimation.h"
#include "game/animations/BotanicPopupAnimation.h"
#include "game/animations/PlantFeatureController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/GallerySaverAndroid.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/BotanicPopupBackgroundView.h"
#include "game/seasonal/BotanicPopupView.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/SeasonalContent.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/telemetry/SegmentationService.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/SheetFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentData.h"
#include "game/ui/sheets/SlidePopupContentViews.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/AndroidPermission.h"
#include "platform/engine/Application.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/WallClock.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::Engine::RectTransform;
using Platform::DateTimeKind;
using Lanmere::Corvane::Tools::Localization;

bool SameColour(Platform::Engine::Color colour, const char* hex) {
    const auto expected = ColorHelper::TryParseHtmlString(hex);
    return expected && std::abs(colour.r - expected->r) < 0.01f && std::abs(colour.g - expected->g) < 0.01f &&
           std::abs(colour.b - expected->b) < 0.01f;
}

// The plant-growing popup in a menu scene of its own over an event of two stages (3 then 5 levels
// from level 10, every day of the week, 25 coins then 2 hints) on Monday 5 January 2026, the
// player on level 20, with the shipped plants.
class BotanicPopupTest : public SheetFixture {
protected:
    BotanicPopupTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        Platform::WallClock::Set([] { return DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Local); });
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "botanic_parameters",
            R"({"IsActive":1,"ActiveDays":[0,6],"MinLevel":10,"Stages":[{"RequiredLevelProgress":3,"Rewards":[{"RewardType":3,"Amount":25}]},)"
            R"({"RequiredLevelProgress":5,"Rewards":[{"RewardType":0,"Amount":2}]}]})");
        Platform::Engine::AndroidPermission::ResetForTests();
    }
    ~BotanicPopupTest() override {
        Platform::WallClock::Reset();
        Platform::Engine::AndroidPermission::ResetForTests();
    }

    void InstallProject(Context& context) override {
        SheetFixture::InstallProject(context);
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<AchievementController>().FromNew().NonLazy();
        context.Register<SegmentationService>().FromNew().NonLazy();
        context.Register<BotanicConfig>().FromInstance(SeasonalContent::MakeBotanicConfig());
        context.Register<BotanicService>().FromNew().NonLazy();
        context.Register<PublicRelationsService>().FromNew();
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        context.RegisterEvent<BotanicPopupOpenedEvent>();
        context.RegisterEvent<BotanicPopupClosedEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
        context.RegisterEvent<ConsumableItemVisuallyUpdatedEvent>();
        context.RegisterEvent<FadeUIEvent>();
    }

    // The scene, with the intro seen unless asked, after `levels` counted levels.
    void Scene(int levels, bool introSeen = true) {
        Resolve<PlayerInventory>().Add<LevelNumberItem>(20, "test");
        Botanic().RefreshSession();
        if (introSeen) Botanic().SetBotanicIntroSeen();
        for (int i = 0; i < levels; ++i) Current().SendEvent(LastWordFoundEvent{}, nullptr);
        PopupScene([](Context& context) {
            context.RegisterFactory<BotanicPopupView, BotanicPopupViewFactory>(&BotanicPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IBotanicPopupView>>();
            context.Register<SlidePopupController>()
                .FromNew()
                .WithArguments(&SlidePopupView::Template(), &SlidePopupContentData::Default())
                .NonLazy();
            context.RegisterEvent<TextToastMessageEvent>();
            InstallTextToasts(context, false);
            context.Register<BotanicPopupViewController>().FromNew().NonLazy();
        });
    }
    BotanicService& Botanic() { return Resolve<BotanicService>(); }
    BotanicPopupViewController& Controller() { return Resolve<BotanicPopupViewController>(); }
    BotanicPopupView* Shown() { return dynamic_cast<BotanicPopupView*>(Controller().view()); }
    void Open() {
        Current().SendEvent(BotanicPopupOpenedEvent{}, nullptr);
        Step(0.0);
    }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }
    std::vector<std::string> Seasonal(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : analytics_.seasonalEvents) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
    // The haptic kinds asked for since `from`.
    std::vector<VibrationType> HapticsSince(std::size_t from) const {
        return {played_.haptics.begin() + static_cast<std::ptrdiff_t>(from), played_.haptics.end()};
    }
};

TEST_F(BotanicPopupTest, HoldingThenLettingGoKeepsTheWaterAndASecondHoldFinishesTheRemainingTime) {
    Scene(3);   // the first stage's three levels: a stage claim
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Controller().State(), StagedEventState::StageRewardClaiming);
    Controller().OnTapButtonPressed();
    StepSeconds(1.5);
    EXPECT_NEAR(Controller().Scene()->fillImage->FillAmount(), 0.375f, 0.01f);
    Controller().OnTapButtonReleased();
    EXPECT_FALSE(Controller().IsHoldComplete());
    StepSeconds(0.5);
    EXPECT_NEAR(Controller().AccumulatedHoldTime(), 1.5f, 0.01f) << "a release keeps what was held";
    Controller().OnTapButtonPressed();
    StepSeconds(2.4);
    EXPECT_FALSE(Controller().IsHoldComplete());
    StepSeconds(0.15);
    EXPECT_TRUE(Controller().IsHoldComplete()) << "4 s of holding in all";
    EXPECT_TRUE(Controller().Scene()->CurrentPlant()->AnimationController().ActiveSequence().IsActive()) << "the plant grows";
    EXPECT_FALSE(Shown()->IsTapButtonShown());
    EXPECT_EQ(Seasonal("botanic_hold_to_water").size(), 2u);
}

// The ticks of one hold: every 0.15 s at first, quickening to 0.08 s at 2 s (Light), then Medium
// ones to 0.05 s at 4 s; a new press starts the schedule again at 0.15 s.
TEST_F(BotanicPopupTest, TheHoldsHapticTicksQuickenAndStartAgainAfterARelease) {
    Scene(3);
    Open();
    const auto from = played_.haptics.size();
    Controller().OnTapButtonPressed();
    std::vector<double> lights;
    std::vector<double> mediums;
    for (int frame = 1; frame <= 420 && !Controller().IsHoldComplete(); ++frame) {
        const auto before = played_.haptics.size();
        Step(0.01);
        for (auto at = before; at < played_.haptics.size(); ++at) {
            if (played_.haptics[at] == VibrationType::Light) lights.push_back(frame * 0.01);
            if (played_.haptics[at] == VibrationType::Medium) mediums.push_back(frame * 0.01);
        }
        if (frame == 100) Controller().OnTapButtonReleased();   // let go at 1 s
        if (frame == 110) Controller().OnTapButtonPressed();    // and hold again
    }
    const auto first = HapticsSince(from);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], VibrationType::Light) << "the press";
    EXPECT_EQ(first[1], VibrationType::Success) << "the hold's start";
    ASSERT_GE(lights.size(), 3u);
    EXPECT_NEAR(lights[0], 0.15, 0.015) << "the first tick";
    // After the second press at 1.1 s (its own Light), the first tick comes 0.15 s later again.
    const auto again = std::find_if(lights.begin(), lights.end(), [](double at) { return at > 1.105; });
    ASSERT_NE(again, lights.end());
    ASSERT_NE(again + 1, lights.end());
    EXPECT_NEAR(*(again + 1) - *again, 0.15, 0.015);
    // The second hold lasts the remaining 3 s: its ticks turn Medium at 2 s of it, not of the whole.
    ASSERT_FALSE(mediums.empty());
    EXPECT_GE(mediums.front(), 3.09);
    EXPECT_LE(mediums.front(), 3.2);
    EXPECT_TRUE(Controller().IsHoldComplete());
}

TEST_F(BotanicPopupTest, TheIntroOpeningMarksThePlayBeforeAnyHoldAndTheHoldEndsTheIntro) {
    Scene(0, false);
    auto& preferences = Platform::Engine::Application::Current().Preferences();
    preferences.DeleteKey(BotanicService::PLAYED_BEFORE_KEY);
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(preferences.GetInt(BotanicService::PLAYED_BEFORE_KEY, 0), 1) << "set at the opening";
    EXPECT_EQ(Seasonal("botanic_intro_start").size(), 1u);
    EXPECT_EQ(Seasonal("botanic_popup_opened"), std::vector<std::string>{"botanic_popup_opened reason=normal"});
    StepSeconds(10.6);   // the intro's two lines (7.5 s) and the info text (3 s)
    EXPECT_TRUE(Shown()->IsTapButtonShown());
    Controller().OnTapButtonPressed();
    StepSeconds(4.1);
    EXPECT_TRUE(Botanic().IsWeeklyIntroSeen());
    EXPECT_EQ(Seasonal("botanic_intro_end").size(), 1u);
    EXPECT_TRUE(Controller().Scene()->CurrentPlant()->AnimationController().ActiveSequence().IsActive()) << "the intro's growth";
}

// The intro's watering lines follow the gauge: the first from 0.15 of it, the second from 0.45; a
// jump past both shows the first in that frame and the second from the next one.
TEST_F(BotanicPopupTest, TheIntrosWateringLinesFollowTheGauge) {
    Scene(0, false);
    Open();
    StepSeconds(10.6);
    BotanicPopupBackgroundView& scene = *Controller().Scene();
    ASSERT_NE(scene.introInfoText, nullptr);
    const std::string first = Localization::GetText("BotanicIntroWaterTitle0");
    const std::string second = Localization::GetText("BotanicIntroWaterTitle1");
    scene.SetWaterFillAmount(0.14f);
    EXPECT_NE(scene.introInfoText->GetText(), first);
    scene.SetWaterFillAmount(0.5f);
    EXPECT_EQ(scene.introInfoText->GetText(), first) << "the jump's own frame";
    StepSeconds(0.4);
    EXPECT_EQ(scene.introInfoText->GetText(), first) << "no second line without a later update";
    scene.SetWaterFillAmount(0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(scene.introInfoText->GetText(), second);
}

// The stage's texts: the counter "<Stage> n/total" and a description by the progress, with "@"
// the levels left and its variants taking turns.
TEST_F(BotanicPopupTest, TheTextsNameTheStageTheProgressAndTheLevelsLeft) {
    Scene(1);
    Open();
    BotanicPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->progressHeaderText->GetText(), "Stage 1/2");
    EXPECT_EQ(shown->headerText->GetText(), "Greenhouse");
    EXPECT_EQ(shown->timerText->GetText().rfind(BotanicPopupViewController::TIMER_PREFIX, 0), 0u);
    // 1 of 3 is half of 3 in whole levels; the build's text is variant 0, the next one variant 1.
    EXPECT_EQ(shown->progressDescriptionText->GetText(), "Halfway there: 2 levels to go.");
    EXPECT_EQ(Controller().GetStageDescription(1), "Half the water is in: 2 more levels.");
    Controller().UpdateTexts(false);
    EXPECT_EQ(shown->progressDescriptionText->GetText(), "Half the water is in: 2 more levels.");
    Current().SendEvent(LastWordFoundEvent{}, nullptr);   // 2 of 3
    EXPECT_EQ(Controller().GetStageDescription(1), "Keep going: 1 levels until it grows.");
}

TEST_F(BotanicPopupTest, AWateringFromAnEarlierOpeningCountsForNothingAndTheCloseSendsTheUpdatesOnce) {
    Scene(3);
    Open();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    const auto& closed = RecordEvents<BotanicPopupClosedEvent>();
    Controller().OnTapButtonPressed();
    StepSeconds(2);
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(visual.size(), 1u) << "the stage's 25 coins";
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_FALSE(Controller().IsHoldRunning());
    EXPECT_FALSE(Controller().Scene()->GetGameObject().ActiveSelf());

    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Controller().IsHoldComplete());
    EXPECT_FLOAT_EQ(Controller().AccumulatedHoldTime(), 0);
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(visual.size(), 1u) << "nothing new to send";
    EXPECT_EQ(closed.size(), 2u);
}

// A stage claim the player never touches: the tap button shows 1.1 s after the card clears, the
// automatic fill presses 4 s later and the watering completes 4 s after that press.
TEST_F(BotanicPopupTest, AnUntouchedStageClaimWatersItselfAfterTheHoldsTime) {
    Scene(3);
    Open();
    BotanicPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    for (int i = 0; i < 1000 && !shown->IsTapButtonShown(); ++i) Step(0.01);
    ASSERT_TRUE(shown->IsTapButtonShown());
    EXPECT_TRUE(shown->IsAutoFillActive());
    StepSeconds(3.9);
    EXPECT_FALSE(Controller().IsHoldRunning());
    StepSeconds(0.2);
    EXPECT_TRUE(Controller().IsHoldRunning()) << "pressed for the player";
    StepSeconds(3.8);
    EXPECT_FALSE(Controller().IsHoldComplete());
    StepSeconds(0.3);
    EXPECT_TRUE(Controller().IsHoldComplete());
    EXPECT_TRUE(Controller().Scene()->CurrentPlant()->AnimationController().ActiveSequence().IsActive()) << "the plant grows";
}

// Letting go after 3 s of a stage claim's hold: the automatic fill waits the remaining second, then
// presses for the player and completes the watering after that second.
TEST_F(BotanicPopupTest, ALetGoHoldIsFinishedForThePlayerAfterTheRemainingTime) {
    Scene(3);
    Open();
    BotanicPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    for (int i = 0; i < 1000 && !shown->IsTapButtonShown(); ++i) Step(0.01);
    ASSERT_TRUE(shown->IsTapButtonShown());
    Controller().OnTapButtonPressed();
    StepSeconds(3);
    Controller().OnTapButtonReleased();
    EXPECT_TRUE(shown->IsAutoFillActive());
    StepSeconds(0.9);
    EXPECT_FALSE(Controller().IsHoldRunning()) << "still waiting";
    StepSeconds(0.2);
    ASSERT_TRUE(Controller().IsHoldRunning()) << "pressed for the player after the remaining second";
    StepSeconds(0.85);
    EXPECT_FALSE(Controller().IsHoldComplete());
    StepSeconds(0.2);
    EXPECT_TRUE(Controller().IsHoldComplete());
    EXPECT_TRUE(Controller().Scene()->CurrentPlant()->AnimationController().ActiveSequence().IsActive()) << "the plant grows";
}

// The automatic fill belongs to a stage claim outside the intro: the intro's tap button waits for
// the player however long they leave it, and so does a plain opening without a claim.
TEST_F(BotanicPopupTest, TheAutomaticFillNeverRunsInTheIntroOrWithoutAStageClaim) {
    Scene(0, false);
    Open();
    BotanicPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    StepSeconds(10.6);
    ASSERT_TRUE(shown->IsTapButtonShown());
    Controller().OnTapButtonPressed();
    StepSeconds(1);
    Controller().OnTapButtonReleased();
    StepSeconds(8);
    EXPECT_FALSE(shown->IsAutoFillActive());
    EXPECT_FALSE(Controller().IsHoldRunning());
    EXPECT_NEAR(Controller().AccumulatedHoldTime(), 1.0f, 0.02f) << "nobody pressed for the player";
    EXPECT_FALSE(Botanic().IsWeeklyIntroSeen());
}

// Any press of the player's own during the automatic fill's wait starts that wait again.
TEST_F(BotanicPopupTest, APressDuringTheAutomaticFillsWaitStartsItAgain) {
    Scene(3);
    Open();
    BotanicPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    for (int i = 0; i < 1000 && !shown->IsTapButtonShown(); ++i) Step(0.01);
    ASSERT_TRUE(shown->IsAutoFillActive());
    StepSeconds(3);   // 3 of the 4 s wait
    Controller().OnTapButtonPressed();
    StepSeconds(0.5);
    Controller().OnTapButtonReleased();   // 3.5 s of the hold left: the wait is that long again
    StepSeconds(3.4);
    EXPECT_FALSE(Controller().IsHoldRunning());
    StepSeconds(0.2);
    EXPECT_TRUE(Controller().IsHoldRunning()) << "pressed for the player 3.5 s after the last release";
}

TEST_F(BotanicPopupTest, ReopeningWithTheSamePlantKeepsItAndTheSharePanelOpensTheShareSheet) {
    Scene(1);
    Open();
    PlantFeatureController* plant = Controller().Scene()->CurrentPlant();
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->name, Resolve<BotanicConfig>().GetPlantTemplate(Botanic().GetCurrentVaseIndex())->name + "(Clone)");
    Controller().CloseImmediately();
    Step(0.0);
    Open();
    EXPECT_EQ(Controller().Scene()->CurrentPlant(), plant) << "the same week's plant stays";
    EXPECT_EQ(Resolve<SoundManager>().AmbientTrack(), Shown()->AmbientTrack()) << "the popup's ambience plays";
    ASSERT_NE(Shown()->AmbientTrack(), nullptr);
    PlantAnimationController& animation = plant->AnimationController();
    Controller().OnTapButtonPressed();
    EXPECT_NE(std::find(played_.sounds.begin(), played_.sounds.end(), "PlayBotanicWaterLoop"), played_.sounds.end())
        << "the water loop and the darkening start with a hold";
    StepSeconds(1.1);
    EXPECT_NEAR(animation.DarkeningMaterial()->MainColor().a, animation.HoldDarkeningAlpha(), 0.01f);
    Controller().OnTapButtonReleased();
    EXPECT_FALSE(animation.IsWaterLoopRunning());
    StepSeconds(1.1);
    EXPECT_NEAR(animation.DarkeningMaterial()->MainColor().a, 0, 0.01f);

    Controller().OnOpenSharePanelClicked();
    StepSeconds(0.7);
    auto& sheets = Resolve<SlidePopupController>();
    ASSERT_EQ(sheets.OpenCount(), 1u);
    auto* content = sheets.CurrentInstance()->contentContainer->GetGameObject().Children().at(0)->GetComponent<ShareBotanicSlidePopupContentView>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->title->GetText(), "Share");
    EXPECT_EQ(content->saveButton->buttonText->GetText(), "Save to photos");
    EXPECT_EQ(Seasonal("botanic_share_popup_opened").size(), 1u);
    EXPECT_TRUE(SameColour(content->title->GetColor(), "#6D3A41")) << "#6D3A41";
    EXPECT_TRUE(SameColour(content->shareButton->backgroundColorImage->GetColor(), "#5B2A2E")) << "#5B2A2E";
    EXPECT_TRUE(SameColour(content->shareButton->buttonText->GetColor(), "#FFF1F2")) << "#FFF1F2";
    EXPECT_TRUE(SameColour(content->saveButton->backgroundColorImage->GetColor(), "#ECCDCF")) << "#ECCDCF";
    EXPECT_TRUE(SameColour(content->saveButton->buttonText->GetColor(), "#5B2A2E")) << "#5B2A2E";
    content->saveButton->Button()->Press();
    Step(0.0);   // the picture is taken at the end of the frame
    EXPECT_EQ(Seasonal("botanic_photo_saved").size(), 1u);
    const auto saved = Platform::Engine::Texture2D::LoadFile(GallerySaverAndroid::SavedFile());
    ASSERT_NE(saved, nullptr) << "the picture is written";
    const auto& pixels = saved->Pixels();
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [&](const auto& p) { return p.r != pixels.front().r || p.g != pixels.front().g; }))
        << "the picture is not blank";
    StepSeconds(1.2);   // past the button's guard against a second tap
    content->shareButton->Button()->Press();
    EXPECT_EQ(Seasonal("botanic_shared").size(), 1u);

    // A new week's plant replaces the old one.
    Resolve<SlidePopupController>().CloseCurrentInstance();
    StepSeconds(1);
    Controller().CloseImmediately();
    Step(0.0);
    const std::int32_t next = (Botanic().GetCurrentVaseIndex() + 1) % Resolve<BotanicConfig>().Count();
    const std::string kept = plant->name;
    StagedEventService::OverrideVaseIndex = next;
    Open();
    PlantFeatureController* replaced = Controller().Scene()->CurrentPlant();
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->name, Resolve<BotanicConfig>().GetPlantTemplate(next)->name + "(Clone)");
    EXPECT_NE(replaced->name, kept);
    StagedEventService::OverrideVaseIndex = -2;
}

// Five openings in one menu visit: the skip button of the kept scene still answers a click once,
// and the skip waters the plant at once.
TEST_F(BotanicPopupTest, AfterFiveOpeningsASkipClickIsHandledOnce) {
    Scene(0);
    for (int i = 0; i < 4; ++i) {
        Open();
        Controller().CloseImmediately();
        Step(0.0);
    }
    for (int i = 0; i < 3; ++i) Current().SendEvent(LastWordFoundEvent{}, nullptr);
    Open();
    ASSERT_NE(Shown(), nullptr);
    for (int i = 0; i < 1000 && !Shown()->IsTapButtonShown(); ++i) Step(0.01);
    StepSeconds(1.5);   // the skip button fades in after the tap button
    BotanicPopupBackgroundView& scene = *Controller().Scene();
    ASSERT_NE(scene.skipButton, nullptr);
    ASSERT_TRUE(scene.skipButton->GetGameObject().ActiveInHierarchy());
    scene.skipButton->Press();
    EXPECT_EQ(Seasonal("botanic_skip_button").size(), 1u);
    EXPECT_TRUE(Controller().IsHoldComplete());
    const PlantAnimationController& animation = scene.CurrentPlant()->AnimationController();
    ASSERT_TRUE(animation.ActiveSequence().IsActive());
    EXPECT_LT(animation.ActiveSequence().Duration(), 3) << "the skip's short transition";
}

// A finished event reopens on its completed screen: the close button shows, its icon hidden until
// the screen's opening brings it in (from 1.25 s over 1 s), the share button rising into place and
// the progress description left clear.
TEST_F(BotanicPopupTest, ACompletedEventReopensOnItsCompletedScreenWithTheCloseIconComingInLast) {
    Scene(8);   // both stages
    Open();
    Controller().CloseImmediately();
    Step(0.0);
    Open();
    ASSERT_NE(Shown(), nullptr);
    ASSERT_EQ(Controller().State(), StagedEventState::Completed);
    StepSeconds(0.1);
    const auto* icon = Shown()->closeButton->iconImage;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(Shown()->closeButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(icon->GetColor().a, 0);
    RectTransform* button = Shown()->openSharePanelButton->SelfRectTransform();
    ASSERT_NE(button, nullptr);
    const float rest = button->AnchoredPosition().y + BotanicPopupAnimation::RISE;   // lowered at the call
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(icon->GetColor().a, 0) << "not before 1.25 s";
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(icon->GetColor().a, 1);
    EXPECT_NEAR(button->AnchoredPosition().y, rest, 0.01f);
    EXPECT_FLOAT_EQ(Shown()->progressDescriptionText->GetColor().a, 0);
    EXPECT_FLOAT_EQ(Shown()->completeDescriptionText->GetColor().a, 1);
}

// The effects and presets as the game ships them, for the orb.
class BotanicOrbPopupTest : public BotanicPopupTest {
protected:
    BotanicOrbPopupTest() {
        Resolve<VFXConfig>() = VFXConfig::Load(App().Content());
        Resolve<AnimationConfig>() = AnimationConfig::Load(App().Content());
    }
    // The orb flying in the scene, if one is.
    OrbVFXController* Orb() {
        BotanicPopupBackgroundView* scene = Controller().Scene();
        return scene != nullptr && scene->orbHolder != nullptr ? scene->orbHolder->GetGameObject().GetComponentInChildren<OrbVFXController>()
                                                               : nullptr;
    }
};

// The intro: its first line from 0.5 s to 4.5 s and its second from 5 s to 7.5 s while the orb
// flies in from the right, drops on the pot at 5.325 s (a Soft haptic) and lights the pot's
// glow; then the info text, and the watering from 10.5 s.
TEST_F(BotanicOrbPopupTest, TheIntroShowsItsLinesWhileTheOrbFliesIntoThePot) {
    Scene(0, false);
    Open();
    BotanicPopupView* view = Shown();
    ASSERT_NE(view, nullptr);
    BotanicPopupBackgroundView& scene = *Controller().Scene();
    OrbVFXController* orb = Orb();
    ASSERT_NE(orb, nullptr) << "the orb appears with the intro";
    const auto pot = scene.potTransform->GetGameObject().Position();
    EXPECT_GT(orb->GetGameObject().Position().x, pot.x + 150) << "off to the pot's right";
    StepSeconds(1.2);
    EXPECT_EQ(view->introText1->GetText(), Localization::GetText("BotanicIntroTitle0"));
    EXPECT_GT(view->introText1->GetColor().a, 0.9f);
    EXPECT_FLOAT_EQ(view->introText2->GetColor().a, 0);
    StepSeconds(3.9);   // 5.1 s
    EXPECT_LT(view->introText1->GetColor().a, 0.1f);
    EXPECT_GT(view->introText2->GetColor().a, 0.1f);
    EXPECT_NEAR(orb->GetGameObject().Position().x, pot.x, 0.5f) << "over the pot";
    const std::size_t haptics = played_.haptics.size();
    StepSeconds(0.2);   // 5.3 s
    ASSERT_EQ(Orb(), orb);
    EXPECT_TRUE(HapticsSince(haptics).empty());
    StepSeconds(0.06);   // 5.36 s
    EXPECT_EQ(HapticsSince(haptics), std::vector<VibrationType>{VibrationType::Soft}) << "the orb lands";
    EXPECT_EQ(Orb(), nullptr);
    StepSeconds(0.3);
    ASSERT_NE(scene.potGlowImage->GetMaterial(), nullptr);
    EXPECT_GT(scene.potGlowImage->GetMaterial()->MainColor().a, 0.3f) << "the pot lights up as it lands";
    StepSeconds(2.0);   // 7.66 s
    EXPECT_FALSE(view->IsTapButtonShown());
    EXPECT_TRUE(scene.introInfoText->GetGameObject().ActiveSelf());
    StepSeconds(3);
    EXPECT_TRUE(view->IsTapButtonShown());
}

// The orb is drawn over the pot just before it lands, on a phone's screen and a wide window's.
class BotanicOrbFrameTest : public BotanicOrbPopupTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BotanicOrbFrameTest, TheIntrosOrbIsSeenOverThePot) {
    const auto [width, height] = GetParam();
    Platform::Engine::Screen::SetResolution(width, height);
    Scene(0, false);
    Open();
    StepSeconds(5.3);
    OrbVFXController* orb = Orb();
    ASSERT_NE(orb, nullptr);
    const auto at = orb->GetGameObject().Position();
    const auto pot = Picture::AreaOf(Controller().Scene()->potTransform);
    EXPECT_GT(at.x, pot.x);
    EXPECT_LT(at.x, pot.x + pot.width) << "over the pot";
    const auto frame = Picture::Render("botanic-intro-orb-" + std::to_string(width) + "x" + std::to_string(height));
    const auto lit = Picture::Pixel(*frame, {at.x, at.y});
    orb->GetGameObject().SetActive(false);
    const auto bare = Picture::Render("botanic-intro-no-orb-" + std::to_string(width) + "x" + std::to_string(height));
    const auto unlit = Picture::Pixel(*bare, {at.x, at.y});
    orb->GetGameObject().SetActive(true);
    // The orb's glowing core, white over the greenhouse's pale wall.
    EXPECT_GE(std::min({lit.r, lit.g, lit.b}), 245);
    EXPECT_GT(std::abs(int(lit.r) - unlit.r) + std::abs(int(lit.g) - unlit.g) + std::abs(int(lit.b) - unlit.b), 45)
        << int(unlit.r) << "," << int(unlit.g) << "," << int(unlit.b) << " -> " << int(lit.r) << "," << int(lit.g) << "," << int(lit.b);
}

INSTANTIATE_TEST_SUITE_P(Screens, BotanicOrbFrameTest, testing::Values(std::pair{390, 844}, std::pair{1280, 800}));

// A plant completed in the popup: the orb rises out of the pot (its flight held back 0.5 s), and the
// completion screen comes once it is gone, 4.5 s on.
TEST_F(BotanicOrbPopupTest, ACompletedPlantSendsTheOrbOutBeforeTheCompletionScreen) {
    Scene(1);
    Open();
    BotanicPopupView* view = Shown();
    ASSERT_NE(view, nullptr);
    StepSeconds(3);
    view->OnBotanicCompleted();
    Step(0.0);
    OrbVFXController* orb = Orb();
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->GetOrbMaterial()->RenderQueue(), BotanicBackgroundAnimation::ORB_RENDER_QUEUE);
    const float start = orb->GetGameObject().Position().x;
    StepSeconds(2.1);
    EXPECT_NEAR(orb->GetGameObject().Position().x, start, 0.5f) << "the flight starts at 1.7 s of the outro, held back 0.5 s";
    StepSeconds(1.2);
    EXPECT_LT(orb->GetGameObject().Position().x, start - 100) << "off to the left";
    EXPECT_FLOAT_EQ(view->completePanelCanvasGroup->Alpha(), 0);
    StepSeconds(1.6);   // 4.9 s
    EXPECT_GT(view->completePanelCanvasGroup->Alpha(), 0.9f) << "the completion screen";
    EXPECT_TRUE(view->openSharePanelButton->ButtonInteractable());
}

// After a stage's claim the new card and description come back from 0.5 s and the stage counter
// pops in at 1.25 s; the close button's background stays at 0.01, only its icon shows.
TEST_F(BotanicPopupTest, AfterAClaimTheCardComesBackAndTheCloseButtonKeepsItsBackgroundClear) {
    Scene(3);
    Open();
    BotanicPopupView* view = Shown();
    ASSERT_NE(view, nullptr);
    view->PrepareNewProgressCard(5, 2);
    view->AfterClaimPopupOpeningAnimation(true);
    const auto* background = view->closeButton->backgroundImage;
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->GetColor().a, BotanicPopupAnimation::CLOSE_BACKGROUND_ALPHA);
    EXPECT_FLOAT_EQ(view->progressDescriptionText->GetColor().a, 0);
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(view->progressHeaderText->GetColor().a, 0) << "the counter waits for 1.25 s";
    EXPECT_GT(view->progressDescriptionText->GetColor().a, 0.3f);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(view->progressHeaderText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(view->progressDescriptionText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(background->GetColor().a, BotanicPopupAnimation::CLOSE_BACKGROUND_ALPHA);
}

// Each outcome of the save tells the player with its toast, and the popup stays.
TEST_F(BotanicPopupTest, TheSaveTellsWhetherThePictureWasSavedFailedOrRefused) {
    struct Case {
        const char* name;
        bool denied;
        bool unwritable;   // a file stands where the gallery's folder goes
        const char* toastKey;
    };
    Scene(1);
    Open();
    Controller().OnOpenSharePanelClicked();
    StepSeconds(0.7);
    auto* content = Resolve<SlidePopupController>().CurrentInstance()->contentContainer->GetGameObject().Children().at(0)->GetComponent<ShareBotanicSlidePopupContentView>();
    ASSERT_NE(content, nullptr);
    const auto folder = GallerySaverAndroid::SavedFile().parent_path();
    for (const Case c : {Case{"saved", false, false, BotanicPopupViewController::SAVED_TOAST_KEY},
                         // A refused storage permission does not stop the save: the gallery answers the failure.
                         Case{"refused", true, false, BotanicPopupViewController::SAVE_FAILED_TOAST_KEY},
                         Case{"failed", false, true, BotanicPopupViewController::SAVE_FAILED_TOAST_KEY}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        if (c.unwritable) {
            std::filesystem::create_directories(folder.parent_path());
            std::ofstream(folder) << "not a folder";
        }
        Platform::Engine::AndroidPermission::SetRefusedForTests(Platform::Engine::AndroidPermission::ExternalStorageWrite, c.denied);
        auto& toasts = Resolve<RecordingTextToasts>().shown;
        toasts.clear();
        content->saveButton->Button()->Press();
        // Past the button's guard against a second tap and the toasts' cooldown (a toast within
        // 4 whole seconds of the last one is dropped).
        StepSeconds(5.2);
        EXPECT_EQ(toasts, std::vector<std::string>{Localization::GetText(c.toastKey)});
        EXPECT_NE(Shown(), nullptr) << "the popup stays";
        EXPECT_EQ(std::filesystem::is_regular_file(GallerySaverAndroid::SavedFile()), !c.unwritable);
    }
    std::filesystem::remove_all(folder);
}

// The close button: hidden through a stage claim (the player waters first) and shown again with
// the next stage's card; shown at an opening without a claim.
TEST_F(BotanicPopupTest, TheCloseButtonStaysHiddenThroughAStageClaim) {
    Scene(3);
    Open();
    StepSeconds(1.6);   // past the opening
    ASSERT_NE(Shown(), nullptr);
    ASSERT_NE(Shown()->closeButton, nullptr);
    EXPECT_FALSE(Shown()->closeButton->GetGameObject().ActiveSelf()) << "hidden in the claim";
    Controller().OnTapButtonPressed();
    StepSeconds(4.1);
    for (int i = 0; i < 1000 && !Shown()->closeButton->GetGameObject().ActiveSelf(); ++i) Step(0.01);
    EXPECT_TRUE(Shown()->closeButton->GetGameObject().ActiveSelf()) << "back with the next stage's card";
    Controller().CloseImmediately();
    Step(0.0);
    Open();
    StepSeconds(1.6);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Shown()->closeButton->GetGameObject().ActiveSelf()) << "no claim: the close button shows";
}

// On a window shorter than the phone's the popup's parts and the scene's plant, gauge and skip
// button shrink to fit, so that the close and tap buttons stay on the screen.
TEST_F(BotanicPopupTest, OnAWideWindowTheButtonsGaugeAndPlantStayOnTheScreen) {
    Platform::Engine::Screen::SetResolution(1280, 800);
    Scene(3);
    Open();
    ASSERT_NE(Shown(), nullptr);
    for (int i = 0; i < 1000 && !Shown()->IsTapButtonShown(); ++i) Step(0.01);
    ASSERT_TRUE(Shown()->IsTapButtonShown());
    BotanicPopupBackgroundView& scene = *Controller().Scene();
    const std::vector<const Platform::Engine::Component*> parts{Shown()->closeButton, Shown()->tapButton, Shown()->progressHeaderText,
                                                                scene.plantImage, scene.fillImage, scene.skipButton};
    for (const Platform::Engine::Component* part : parts) {
        const auto area = part->GetGameObject().GetRectTransform()->WorldRect();
        EXPECT_TRUE(area.x >= 0 && area.x + area.width <= 1280 && area.y >= 0 && area.y + area.height <= 800)
            << part->GetGameObject().Name() << " at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
}

// Drawn off-screen on a phone's and a wide window's screen halfway through a hold of a stage claim:
// the plant in its pot, the gauge filled to half (its fill's colour at a quarter of its length, its
// track's at three quarters) and the stage counter.
class BotanicPopupFrameTest : public BotanicPopupTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BotanicPopupFrameTest, AFrameMidHoldShowsThePlantTheHalfFilledGaugeAndTheStageCounter) {
    const auto [width, height] = GetParam();
    Platform::Engine::Screen::SetResolution(width, height);
    Scene(3);
    Open();
    ASSERT_NE(Shown(), nullptr);
    for (int i = 0; i < 1000 && !Shown()->IsTapButtonShown(); ++i) Step(0.01);
    ASSERT_TRUE(Shown()->IsTapButtonShown());
    Controller().OnTapButtonPressed();
    StepSeconds(2.0);
    const auto frame = Picture::Render("botanic-mid-hold-" + std::to_string(width) + "x" + std::to_string(height));
    BotanicPopupBackgroundView& scene = *Controller().Scene();
    const auto plant = Picture::AreaOf(scene.plantImage);
    EXPECT_GT(Picture::Ink(*frame, plant, 30), 400) << "the plant and its pot";
    EXPECT_NEAR(plant.x + plant.width / 2, width / 2.0f, 4) << "the scene centred on any screen";
    const auto gauge = Picture::AreaOf(scene.fillImage);
    ASSERT_GT(gauge.width, 100);
    const float middle = gauge.y + gauge.height / 2;
    EXPECT_NEAR(scene.fillImage->FillAmount(), 0.5f, 0.02f);
    const auto filled = Picture::Pixel(*frame, {gauge.x + gauge.width * 0.25f, middle});
    const auto empty = Picture::Pixel(*frame, {gauge.x + gauge.width * 0.75f, middle});
    EXPECT_TRUE(Picture::Near(filled, scene.fillImage->GetColor(), 14)) << int(filled.r) << "," << int(filled.g) << "," << int(filled.b);
    EXPECT_FALSE(Picture::Near(empty, scene.fillImage->GetColor(), 40)) << "the track beyond the fill";
    EXPECT_EQ(Shown()->progressHeaderText->GetText(), "Stage 1/2");
    EXPECT_FALSE(Shown()->closeButton->GetGameObject().ActiveInHierarchy()) << "hidden until the plant is watered";
}

// The growth drawn: after a stage's watering the next stage grows over the one reached from T0
// (2.25 s into the transition); a point of the next stage's foliage outside the first stage's
// shows the scene behind the plant before T0 and the growing leaves after it. Meanwhile motes rise
// in the god rays and sparks trace the coming stage's silhouette, born inside the plant's box.
TEST_P(BotanicPopupFrameTest, TheNextStageGrowsInsideThePlantsOutlineAfterT0) {
    const auto [width, height] = GetParam();
    Platform::Engine::Screen::SetResolution(width, height);
    Scene(3);
    Open();
    ASSERT_NE(Shown(), nullptr);
    for (int i = 0; i < 1000 && !Shown()->IsTapButtonShown(); ++i) Step(0.01);
    Controller().OnTapButtonPressed();
    for (int i = 0; i < 600 && !Controller().IsHoldComplete(); ++i) Step(0.01);
    ASSERT_TRUE(Controller().IsHoldComplete());
    BotanicPopupBackgroundView& scene = *Controller().Scene();
    const auto probe = [&scene](const Platform::Engine::Texture2D& frame) {
        const auto area = Picture::AreaOf(scene.nextPlantImage);
        return Picture::Pixel(frame, {area.x + area.width * 0.5f, area.y + area.height * 0.55f});
    };
    int motes = 0;
    int sparks = 0;
    int sparksInside = 0;
    const auto stepWatching = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            Step(0.01);
            motes = std::max(motes, scene.godRayParticles->ParticleCount());
            const int alive = scene.silhouetteParticles->ParticleCount();
            if (alive <= sparks) continue;
            sparks = alive;
            // Born inside the outline's box: within half the picture's side of the system, times its scale.
            const float reach = 60 * scene.silhouetteParticles->GetGameObject().LocalScale().x;
            sparksInside = 0;
            for (const auto& spark : scene.silhouetteParticles->Particles()) {
                sparksInside += std::abs(spark.position.x) <= reach && std::abs(spark.position.y) <= reach ? 1 : 0;
            }
        }
    };
    ASSERT_NE(scene.godRayParticles, nullptr);
    ASSERT_NE(scene.silhouetteParticles, nullptr);
    stepWatching(210);
    const auto before = Picture::Render("botanic-growth-before-" + std::to_string(width) + "x" + std::to_string(height));
    const auto empty = probe(*before);
    stepWatching(130);
    EXPECT_GT(motes, 5) << "motes in the god rays";
    EXPECT_GT(sparks, 10) << "the silhouette's sparks";
    EXPECT_GT(sparksInside, sparks * 3 / 4) << "inside the plant's box";
    const auto after = Picture::Render("botanic-growth-after-" + std::to_string(width) + "x" + std::to_string(height));
    const auto grown = probe(*after);
    EXPECT_GT(std::abs(int(grown.g) - int(empty.g)) + std::abs(int(grown.r) - int(empty.r)) + std::abs(int(grown.b) - int(empty.b)), 60)
        << int(empty.r) << "," << int(empty.g) << "," << int(empty.b) << " -> " << int(grown.r) << "," << int(grown.g) << "," << int(grown.b);
    EXPECT_GT(grown.g, grown.b) << "leaves";
}

// The rain is seen while the player waters: its drops differ from the frame drawn without them
// across the area it falls in, and it stops with the hold.
TEST_P(BotanicPopupFrameTest, TheRainIsSeenOverThePlantWhileThePlayerWaters) {
    const auto [width, height] = GetParam();
    Platform::Engine::Screen::SetResolution(width, height);
    Scene(3);
    Open();
    ASSERT_NE(Shown(), nullptr);
    for (int i = 0; i < 1000 && !Shown()->IsTapButtonShown(); ++i) Step(0.01);
    Controller().OnTapButtonPressed();
    StepSeconds(1.5);
    BotanicPopupBackgroundView& scene = *Controller().Scene();
    ASSERT_NE(scene.rainParticles, nullptr);
    EXPECT_GT(scene.rainParticles->ParticleCount(), 20);
    const auto rain = Picture::Render("botanic-rain-" + std::to_string(width) + "x" + std::to_string(height));
    scene.rainParticles->GetGameObject().SetActive(false);
    const auto dry = Picture::Render("botanic-dry-" + std::to_string(width) + "x" + std::to_string(height));
    scene.rainParticles->GetGameObject().SetActive(true);
    const auto centre = scene.rainParticles->GetGameObject().Position();
    int drops = 0;
    for (float y = centre.y - 200; y < centre.y + 80; y += 2) {
        for (float x = centre.x - 90; x < centre.x + 90; x += 2) {
            const auto a = Picture::Pixel(*rain, {x, y});
            const auto b = Picture::Pixel(*dry, {x, y});
            if (std::abs(int(a.r) - b.r) + std::abs(int(a.g) - b.g) + std::abs(int(a.b) - b.b) > 30) ++drops;
        }
    }
    EXPECT_GT(drops, 40) << "drops drawn";
    Controller().OnTapButtonReleased();
    StepSeconds(1.3);
    EXPECT_EQ(scene.rainParticles->ParticleCount(), 0) << "the rain stops with the hold";
}

INSTANTIATE_TEST_SUITE_P(Screens, BotanicPopupFrameTest, testing::Values(std::pair{390, 844}, std::pair{1280, 800}));

}  // namespace
}  // namespace Game::Tests
