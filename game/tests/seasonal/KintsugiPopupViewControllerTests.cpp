#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/animations/KintsugiShardView.h"
#include "game/animations/KintsugiVaseView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/GallerySaverAndroid.h"
#include "game/profile/UiCaptureAndShare.h"
#include "platform/engine/AndroidPermission.h"
#include "game/seasonal/KintsugiIntroPopupView.h"
#include "game/seasonal/KintsugiIntroPopupViewController.h"
#include "game/seasonal/KintsugiPopupBackgroundView.h"
#include "game/seasonal/KintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/seasonal/KintsugiProgressView.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/seasonal/SeasonalContent.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/KintsugiIntroStartEvent.h"
#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/telemetry/SegmentationService.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/tests/support/SheetFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/tests/support/VasePictures.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentData.h"
#include "game/ui/sheets/SlidePopupContentViews.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemporaryCacheFolder.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/WallClock.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Lanmere::Corvane::Tools::Localization;

// The vase-repair popups in a menu scene of their own over an event of two stages (6 then 3
// levels from level 10, every day of the week, 25 coins then 2 hints) on Monday 5 January 2026, the
// player on level 20, with the shipped vases.
class KintsugiPopupTest : public SheetFixture {
protected:
    RecordedAnimations recorded_;   // the vase animations' calls
    KintsugiPopupTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        Platform::WallClock::Set([] { return DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Local); });
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "kintsugi_parameters",
            R"({"IsActive":1,"MinLevel":10,"BeginDayIndex":0,"EndDayIndex":6,"Stages":[)"
            R"({"RequiredLevelProgress":6,"Rewards":[{"RewardTypeIndex":3,"Amount":25}]},)"
            R"({"RequiredLevelProgress":3,"Rewards":[{"RewardTypeIndex":0,"Amount":2}]}]})");
        Platform::Engine::AndroidPermission::ResetForTests();
    }
    ~KintsugiPopupTest() override {
        Platform::WallClock::Reset();
        Platform::Engine::AndroidPermission::ResetForTests();
        Lanmere::Corvane::Admin::SuperUser::SetActiveForTests(false);
    }

    void InstallProject(Context& context) override {
        SheetFixture::InstallProject(context);
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<AchievementController>().FromNew().NonLazy();
        context.Register<SegmentationService>().FromNew().NonLazy();
        context.Register<KintsugiVaseConfig>().FromInstance(SeasonalContent::MakeKintsugiVaseConfig());
        context.Register<KintsugiService>().FromNew().NonLazy();
        context.Register<PublicRelationsService>().FromNew();
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        // LastWordFoundEvent and ConsumableItemChangedEvent come with the popup fixture.
        context.RegisterEvent<KintsugiPopupOpenedEvent>();
        context.RegisterEvent<KintsugiPopupClosedEvent>();
        context.RegisterEvent<KintsugiIntroStartEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
        context.RegisterEvent<ConsumableItemVisuallyUpdatedEvent>();
        context.RegisterEvent<FadeUIEvent>();
    }

    enum class Intro { Seen, WeekUnseen, NeverPlayed };

    // The scene after `levels` counted levels, with the week's introduction as asked.
    void Scene(int levels, Intro intro = Intro::Seen) {
        auto& preferences = Platform::Engine::Application::Current().Preferences();
        preferences.DeleteKey(KintsugiService::PLAYED_BEFORE_KEY);
        preferences.DeleteKey(KintsugiService::FIRST_UNLOCK_KEY);
        Resolve<PlayerInventory>().Add<LevelNumberItem>(20, "test");
        Kintsugi().RefreshSession();
        if (intro == Intro::Seen) Kintsugi().SetKintsugiIntroSeen();
        if (intro == Intro::WeekUnseen) preferences.SetInt(KintsugiService::FIRST_UNLOCK_KEY, 1);
        for (int i = 0; i < levels; ++i) Current().SendEvent(LastWordFoundEvent{}, nullptr);
        PopupScene([](Context& context) {
            context.RegisterFactory<KintsugiPopupView, KintsugiPopupViewFactory>(&KintsugiPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IKintsugiPopupView>>();
            context.RegisterFactory<KintsugiIntroPopupView, KintsugiIntroPopupViewFactory>(&KintsugiIntroPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IKintsugiIntroPopupView>>();
            context.Register<SlidePopupController>()
                .FromNew()
                .WithArguments(&SlidePopupView::Template(), &SlidePopupContentData::Default())
                .NonLazy();
            context.RegisterEvent<TextToastMessageEvent>();
            InstallTextToasts(context, false);
            context.Register<KintsugiIntroPopupViewController>().FromNew().NonLazy();
            context.Register<KintsugiPopupViewController>().FromNew().NonLazy();
        });
    }
    KintsugiService& Kintsugi() { return Resolve<KintsugiService>(); }
    KintsugiPopupViewController& Controller() { return Resolve<KintsugiPopupViewController>(); }
    KintsugiIntroPopupViewController& IntroController() { return Resolve<KintsugiIntroPopupViewController>(); }
    KintsugiPopupView* Shown() { return dynamic_cast<KintsugiPopupView*>(Controller().view()); }
    void Open(bool forced = false) {
        KintsugiPopupOpenedEvent event;
        event.IsForcedOpen = forced;
        Current().SendEvent(event, nullptr);
        Step(0.0);
    }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }
    // Steps until the tap that sets the piece takes a tap (at most 10 s).
    bool WaitForTap() {
        for (int i = 0; i < 1000 && (Shown() == nullptr || !Shown()->IsTapButtonShown()); ++i) Step(0.01);
        return Shown() != nullptr && Shown()->IsTapButtonShown();
    }
    void Tap() { Shown()->tapButton->Button()->Press(); }
    std::vector<std::string> Seasonal(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : analytics_.seasonalEvents) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
    const std::vector<std::string>& SceneCalls() { return Controller().Background()->Animation().calls; }
    int Preference(const char* key) { return Platform::Engine::Application::Current().Preferences().GetInt(key, 0); }
    std::string Text(const std::string& key, int left) {
        std::string text = Localization::GetText(key);
        text.replace(text.find('@'), 1, std::to_string(left));
        return text;
    }
};

// The first opening ever: the long introduction, a tap during it counted, the popup built behind it
// 20 s later, waiting 10 s for its interface and 4 s for the vase's silhouette.
TEST_F(KintsugiPopupTest, TheFirstOpeningEverPlaysTheLongIntroAndOpensThePopupTwentySecondsLater) {
    Scene(0, Intro::NeverPlayed);
    const auto& intros = RecordEvents<KintsugiIntroStartEvent>();
    Open();
    ASSERT_EQ(intros.size(), 1u);
    EXPECT_TRUE(intros[0].IsFirstKintsugiUnlock);
    auto* intro = dynamic_cast<KintsugiIntroPopupView*>(IntroController().view());
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->presentationParentObj->ActiveSelf()) << "the long introduction";
    EXPECT_EQ(Controller().view(), nullptr);
    EXPECT_EQ(Preference(KintsugiService::PLAYED_BEFORE_KEY), 1);
    EXPECT_EQ(Preference(KintsugiService::FIRST_UNLOCK_KEY), 1);
    EXPECT_TRUE(Kintsugi().IsWeeklyIntroSeen());
    EXPECT_TRUE(Seasonal("kintsugi_popup_opened").empty()) << "the introduction is not the popup";

    StepSeconds(5);
    Platform::Engine::Input::PointerPressed({20, 20});
    Step(0.01);
    Platform::Engine::Input::PointerReleased({20, 20});
    StepSeconds(14.8);
    EXPECT_EQ(Controller().view(), nullptr) << "not before 20 s";
    StepSeconds(0.3);
    ASSERT_NE(Controller().view(), nullptr);
    EXPECT_FLOAT_EQ(Controller().WaitTime(), KintsugiPopupViewController::LONG_WAIT_TIME);
    EXPECT_FLOAT_EQ(Controller().Background()->GetAnimationModel().WaitTimeForVaseSilhouette, 4);
    EXPECT_NE(std::find(SceneCalls().begin(), SceneCalls().end(), "IntroOpening 1"), SceneCalls().end());

    StepSeconds(5);   // the doors have opened (24.25 s): the introduction reports and closes
    EXPECT_EQ(Seasonal("intro_animation_ended"), std::vector<std::string>{"intro_animation_ended tap_count=1"});
    EXPECT_EQ(IntroController().view(), nullptr);
    EXPECT_NE(Shown(), nullptr);
}

// The long introduction drawn off-screen: the tutorial vase's icon breaks into its pieces at 3.75 s
// (each thrown off its place and turned), and from 6.75 s they come back together and the gold
// lines mend them over the icon.
TEST_F(KintsugiPopupTest, TheLongIntroShattersTheIconAndMendsItWithGoldLines) {
    Platform::Engine::Screen::SetResolution(390, 844);
    Scene(0, Intro::NeverPlayed);
    Open();
    auto* intro = dynamic_cast<KintsugiIntroPopupView*>(IntroController().view());
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(intro->iconPieces.size(), 5u);
    ASSERT_NE(intro->iconAssembleLines, nullptr);
    const auto offPlace = [intro](std::size_t k) {
        const auto at = intro->iconPieces[k]->GetRectTransform()->AnchoredPosition();
        const auto home = intro->assembledPiecePositions[k];
        return std::hypot(at.x - home.x, at.y - home.y);
    };
    StepSeconds(6);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(intro->iconPieces[k]->GetColor().a, 1, 0.01f);
        EXPECT_GT(offPlace(k), 10) << "piece " << k << " shattered";
    }
    EXPECT_NEAR(intro->iconCompletedImage->GetColor().a, 0, 0.01f) << "the whole icon gone";
    const auto area = Picture::AreaOf(intro->iconAssembleLines);
    const Platform::Engine::Color gold{0xD4 / 255.0f, 0xA9 / 255.0f, 0x3A / 255.0f, 1};
    const auto goldIn = [&area, &gold](const Platform::Engine::Texture2D& frame) {
        int count = 0;
        for (float y = area.y; y < area.y + area.height; y += 1) {
            for (float x = area.x; x < area.x + area.width; x += 1) count += Picture::Near(Picture::Pixel(frame, {x, y}), gold, 12) ? 1 : 0;
        }
        return count;
    };
    const int shattered = goldIn(*Picture::Render("kintsugi-intro-shattered"));
    StepSeconds(2);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_LT(offPlace(k), 0.5f) << "piece " << k << " back in place";
    EXPECT_NEAR(intro->iconAssembleLines->GetColor().a, 1, 0.01f);
    EXPECT_GT(goldIn(*Picture::Render("kintsugi-intro-mended")), shattered + 30) << "the gold lines over the mended icon";
}

// A new week at stage 0: the week's door opening and the popup at once behind it, waiting 6 s; a
// later stage reached without opening the popup: no introduction at all, the week's one marked seen.
TEST_F(KintsugiPopupTest, ANewWeekPlaysTheShortIntroAndALaterStageNone) {
    Scene(0, Intro::WeekUnseen);
    Open();
    auto* intro = dynamic_cast<KintsugiIntroPopupView*>(IntroController().view());
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->presentationParentObj->ActiveSelf()) << "the doors alone";
    Step(0.01);
    ASSERT_NE(Controller().view(), nullptr) << "at once";
    EXPECT_FLOAT_EQ(Controller().WaitTime(), KintsugiPopupViewController::SHORT_WAIT_TIME);
    EXPECT_FLOAT_EQ(Controller().Background()->GetAnimationModel().WaitTimeForVaseSilhouette, 0);
    EXPECT_EQ(Preference(KintsugiService::PLAYED_BEFORE_KEY), 1);
    StepSeconds(5.7);   // the doors' 5 s and the close
    EXPECT_EQ(Seasonal("intro_animation_ended"), std::vector<std::string>{"intro_animation_ended tap_count=0"}) << "even without a tap";
    EXPECT_EQ(IntroController().view(), nullptr);
}

TEST_F(KintsugiPopupTest, ALaterStageWithTheWeeksIntroUnseenOpensWithoutIntro) {
    Scene(7, Intro::WeekUnseen);   // into the second stage
    ASSERT_EQ(Kintsugi().GetCurrentStageIndex(), 1);
    const auto& intros = RecordEvents<KintsugiIntroStartEvent>();
    Open(true);
    EXPECT_TRUE(intros.empty());
    EXPECT_EQ(IntroController().view(), nullptr);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Kintsugi().IsWeeklyIntroSeen());
    EXPECT_EQ(Preference(KintsugiService::PLAYED_BEFORE_KEY), 1);
    EXPECT_FLOAT_EQ(Controller().WaitTime(), 0);
    EXPECT_EQ(Seasonal("kintsugi_popup_opened"), std::vector<std::string>{"kintsugi_popup_opened reason=forced"});
}

// The description by the stage's progress (6 levels): 0 "NotStarted", 3 "Halfway", 4 "InProgress",
// "@" the levels left, and the variants taking turns with each refresh of the texts.
TEST_F(KintsugiPopupTest, TheDescriptionFollowsTheProgressAndItsVariantsTakeTurns) {
    Scene(0);
    Open();
    KintsugiPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->progressDescriptionText->GetText(), Text("KintsugiStage1NotStarted0", 6));
    EXPECT_EQ(shown->progressHeaderText->GetText(), Localization::GetText("PieceText") + " 1/2");
    EXPECT_EQ(shown->headerText->GetText(), "Kintsugi");
    EXPECT_EQ(shown->timerText->GetText().rfind(KintsugiPopupViewController::COUNTER_TIME_ICON_TEXT, 0), 0u);
    struct Case {
        int levels;   // more levels counted before the next refresh
        const char* key;
        int left;
    };
    for (const Case c : {Case{3, "KintsugiStage1Halfway1", 3}, Case{1, "KintsugiStage1InProgress2", 2}, Case{0, "KintsugiStage1InProgress3", 2}}) {
        SCOPED_TRACE(c.key);
        for (int i = 0; i < c.levels; ++i) Current().SendEvent(LastWordFoundEvent{}, nullptr);
        Controller().SetViewTexts(false);
        EXPECT_EQ(shown->progressDescriptionText->GetText(), Text(c.key, c.left));
    }
}

// A stage claim: the finished stage's card fills once (a second fill in the same opening does
// nothing), the piece rises, the close button waits; the tap glues the piece on and brings the
// next stage's card and the close button back.
TEST_F(KintsugiPopupTest, AStageClaimFillsOnceAndTheTapGluesThePieceAndShowsTheNextCard) {
    Scene(6);
    Open();
    ASSERT_EQ(Controller().State(), KintsugiState::StageRewardClaiming);
    ASSERT_TRUE(WaitForTap());
    EXPECT_EQ(std::count(SceneCalls().begin(), SceneCalls().end(), "StageIntro 1"), 1);
    EXPECT_FALSE(Shown()->closeButton->GetGameObject().ActiveSelf()) << "hidden through the claim";
    // The finished stage is named, by the new stage's progress (none yet) with the finished stage's levels.
    EXPECT_EQ(Shown()->progressDescriptionText->GetText(), Text("KintsugiStage1NotStarted0", 6));
    Shown()->OnProgressViewFadeIn();   // a second fill
    StepSeconds(1);
    EXPECT_EQ(std::count(SceneCalls().begin(), SceneCalls().end(), "StageIntro 1"), 1);
    EXPECT_TRUE(Shown()->IsTapButtonShown());

    const auto sounds = played_.sounds.size();
    Tap();
    EXPECT_FALSE(Shown()->IsTapButtonShown());
    EXPECT_EQ(SceneCalls().back(), "StageOutro 1");
    EXPECT_NE(std::find(played_.sounds.begin() + static_cast<std::ptrdiff_t>(sounds), played_.sounds.end(), "PlayKintsugiStageMend"),
              played_.sounds.end());
    EXPECT_EQ(Controller().State(), KintsugiState::NoAnim);
    StepSeconds(2);
    EXPECT_TRUE(Shown()->closeButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown()->progressHeaderText->GetText(), Localization::GetText("PieceText") + " 2/2");
    EXPECT_FLOAT_EQ(Shown()->mainCanvasGroup->Alpha(), 1);
}

// On a window shorter than the phone's the popup's parts shrink to fit: the header, the close
// button, the card and the prompt stay on the screen.
TEST_F(KintsugiPopupTest, OnAWideWindowTheHeaderCloseButtonCardAndPromptStayOnTheScreen) {
    Platform::Engine::Screen::SetResolution(1280, 800);
    Scene(6);
    Open();
    ASSERT_TRUE(WaitForTap());
    StepSeconds(2);
    const std::vector<const Platform::Engine::Component*> parts{Shown()->headerText, Shown()->closeButton, Shown()->progressView,
                                                                Shown()->tapToPlaceText};
    for (const Platform::Engine::Component* part : parts) {
        const auto area = part->GetGameObject().GetRectTransform()->WorldRect();
        EXPECT_TRUE(area.x >= 0 && area.x + area.width <= 1280 && area.y >= 0 && area.y + area.height <= 800)
            << part->GetGameObject().Name() << " at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
}

// The last stage's claim: its tap sets the last piece, and the completed screen comes 8.25 s later;
// reopened, the finished event shows the completed screen at once, without a timer, under the
// completed title, its close icon coming in last (from 1.25 s over 1 s).
TEST_F(KintsugiPopupTest, TheLastClaimShowsTheCompletedScreenLaterAndAReopeningAtOnce) {
    Scene(6);
    Open();   // the first stage's claim
    Controller().CloseImmediately();
    Step(0.0);
    for (int i = 0; i < 3; ++i) Current().SendEvent(LastWordFoundEvent{}, nullptr);
    Open();   // the last stage's claim
    ASSERT_EQ(Controller().State(), KintsugiState::StageRewardClaiming);
    ASSERT_EQ(Kintsugi().GetCurrentStageIndex(), 2);
    ASSERT_TRUE(WaitForTap());
    Tap();
    EXPECT_EQ(Controller().State(), KintsugiState::Completed);
    EXPECT_EQ(SceneCalls().back(), "StageOutro 2");
    StepSeconds(8.0);
    EXPECT_FALSE(Shown()->openSharePanelButton->GetGameObject().ActiveSelf()) << "not before 8.25 s";
    StepSeconds(0.5);
    EXPECT_TRUE(Shown()->openSharePanelButton->GetGameObject().ActiveSelf());
    std::vector<std::string> finished;
    for (int i = 0; i < 4; ++i) finished.push_back(Localization::GetText("KintsugiAllStagesCompletedText" + std::to_string(i)));
    EXPECT_NE(std::find(finished.begin(), finished.end(), Shown()->completeDescriptionText->GetText()), finished.end());
    StepSeconds(2.1);   // the close icon from 9.5 s over 1 s
    EXPECT_FLOAT_EQ(Shown()->closeButton->iconImage->GetColor().a, 1);
    Controller().CloseImmediately();
    Step(0.0);

    Open();
    ASSERT_NE(Shown(), nullptr);
    ASSERT_EQ(Controller().State(), KintsugiState::Completed);
    EXPECT_EQ(Shown()->headerText->GetText(), Localization::GetText(KintsugiPopupViewController::KINTSUGI_COMPLETED_HEADER_KEY));
    EXPECT_EQ(Shown()->timerText->GetText(), "");
    StepSeconds(0.05);
    EXPECT_TRUE(Shown()->openSharePanelButton->GetGameObject().ActiveSelf()) << "at once";
    EXPECT_TRUE(Shown()->closeButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Shown()->closeButton->iconImage->GetColor().a, 0);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Shown()->closeButton->iconImage->GetColor().a, 0) << "not before 1.25 s";
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Shown()->closeButton->iconImage->GetColor().a, 1);
}

// The share sheet of the completed vase: its title and buttons in their colours, its opening and the
// save reported with the vase's index, the save's toast; its close brings the completed screen back,
// the share panel fading from 0.15 s and the vase at its full size.
TEST_F(KintsugiPopupTest, TheShareSheetSavesThePictureAndItsCloseBringsTheCompletedScreenBack) {
    Scene(9);
    Open();
    Controller().CloseImmediately();
    Step(0.0);
    Open();
    StepSeconds(0.1);
    Shown()->openSharePanelButton->Button()->Press();
    StepSeconds(0.7);
    EXPECT_NEAR(Controller().Background()->vaseParentTransform->LocalScale().x, KintsugiPopupView::SHARE_SCALE, 0.01f);
    auto& sheets = Resolve<SlidePopupController>();
    ASSERT_EQ(sheets.OpenCount(), 1u);
    auto* content = sheets.CurrentInstance()->contentContainer->GetGameObject().Children().at(0)->GetComponent<ShareKintsugiSlidePopupContentView>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->title->GetText(), Localization::GetText("ShareText"));
    const auto hex = [](Platform::Engine::Color colour) {
        const auto byte = [](float c) { return static_cast<int>(c * 255 + 0.5f); };
        return byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
    };
    EXPECT_EQ(hex(content->title->GetColor()), 0x6D3A41);
    EXPECT_EQ(hex(content->shareButton->backgroundColorImage->GetColor()), 0x5B2A2E);
    EXPECT_EQ(hex(content->saveButton->backgroundColorImage->GetColor()), 0xECCDCF);
    EXPECT_EQ(content->saveButton->buttonText->GetText(), Localization::GetText("SaveImageText"));
    const std::string vase = "kintsugi_id=" + std::to_string(Kintsugi().GetCurrentVaseIndex());
    EXPECT_EQ(Seasonal("kintsugi_share_popup_opened"), std::vector<std::string>{"kintsugi_share_popup_opened " + vase});
    auto& toasts = Resolve<RecordingTextToasts>().shown;
    content->saveButton->Button()->Press();
    StepSeconds(1);
    EXPECT_EQ(Seasonal("kintsugi_photo_saved"), std::vector<std::string>{"kintsugi_photo_saved " + vase});
    EXPECT_EQ(toasts, std::vector<std::string>{Localization::GetText(KintsugiPopupViewController::SAVED_TOAST_KEY)});
    const auto saved = Platform::Engine::Texture2D::LoadFile(GallerySaverAndroid::SavedFile());
    ASSERT_NE(saved, nullptr) << "the picture is written";
    const auto& pixels = saved->Pixels();
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [&](const auto& p) { return p.r != pixels.front().r || p.g != pixels.front().g; }))
        << "the picture is not blank";

    sheets.CloseCurrentInstance();
    Step(0.01);
    EXPECT_FLOAT_EQ(Shown()->sharePanelCanvasGroup->Alpha(), 1) << "the share panel waits 0.15 s";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Shown()->sharePanelCanvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(Controller().Background()->vaseParentTransform->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Shown()->completePanelCanvasGroup->Alpha(), 1);
    std::filesystem::remove_all(GallerySaverAndroid::SavedFile().parent_path());
}

// The close: the scene put away, the held item updates sent once, the menu faded back in, the
// close reported and announced; a second opening and close sends nothing new.
TEST_F(KintsugiPopupTest, TheCloseSendsTheHeldUpdatesOnceAndAnnouncesItself) {
    Scene(6);
    Open();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    const auto& closed = RecordEvents<KintsugiPopupClosedEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(visual.size(), 1u) << "the stage's 25 coins";
    EXPECT_EQ(closed.size(), 1u);
    ASSERT_FALSE(fades.empty());
    EXPECT_FLOAT_EQ(fades.back().fade, 1);
    EXPECT_FLOAT_EQ(fades.back().duration, 0.75f);
    EXPECT_EQ(Seasonal("kintsugi_popup_closed").size(), 1u);
    EXPECT_FALSE(Controller().Background()->GetGameObject().ActiveSelf());
    Open();
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(visual.size(), 1u) << "nothing new to send";
    EXPECT_EQ(closed.size(), 2u);
}

// The T key's stage shortcut: only an admin's controller has it, and it goes with the controller's
// events; pressed, it sets the stage one level short of its target.
TEST_F(KintsugiPopupTest, TheKeyboardShortcutIsAnAdminsAndLeavesWithTheController) {
    Scene(1);
    EXPECT_FALSE(Controller().IsKeyListenerRegistered()) << "not for a player";
    Platform::Engine::Input::PressKey(Platform::Engine::KeyCode::T);
    Step(0.01);
    Platform::Engine::Input::ReleaseKey(Platform::Engine::KeyCode::T);
    EXPECT_EQ(Kintsugi().GetCurrentLevelProgress(), 1);

    Lanmere::Corvane::Admin::SuperUser::SetActiveForTests(true);
    Scene(0);   // a new scene, whose controller follows its events as an admin's
    ASSERT_TRUE(Controller().IsKeyListenerRegistered());
    Platform::Engine::Input::PressKey(Platform::Engine::KeyCode::T);
    Step(0.01);
    Platform::Engine::Input::ReleaseKey(Platform::Engine::KeyCode::T);
    Step(0.01);
    EXPECT_EQ(Kintsugi().GetCurrentLevelProgress(), 5);
    Controller().Dismiss();
    EXPECT_FALSE(Controller().IsKeyListenerRegistered());
}

// Drawn off-screen on a phone's and a wide window's screen after a stage claim's tap: the claimed
// stage's piece back in its slot and glued on in the vase's colour, the next stage's piece still a
// silhouette, the vase in the middle of the screen.
class KintsugiPopupFrameTest : public KintsugiPopupTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(KintsugiPopupFrameTest, AFrameAfterATapClaimShowsTheGluedPiece) {
    const auto [width, height] = GetParam();
    Platform::Engine::Screen::SetResolution(width, height);
    Scene(6);
    Open();
    ASSERT_NE(Shown(), nullptr);
    ASSERT_TRUE(WaitForTap());
    const KintsugiVaseView& vase = *Controller().Background()->ActiveVase();
    const Platform::Engine::Color body{((vase.bodyColor >> 16) & 0xFF) / 255.0f, ((vase.bodyColor >> 8) & 0xFF) / 255.0f,
                                       (vase.bodyColor & 0xFF) / 255.0f, 1};
    const auto before = Picture::Render("kintsugi-claim-" + std::to_string(width) + "x" + std::to_string(height));
    const auto area = Picture::AreaOf(Controller().Background()->VaseImage());
    ASSERT_GT(area.width, 100);
    EXPECT_NEAR(area.x + area.width / 2, width / 2.0f, 4) << "centred on any screen";
    const auto offSlot = [&vase] {
        const Platform::Engine::Vector3 at = vase.vasePieces.at(0)->GetGameObject().LocalPosition();
        const Platform::Engine::Vector3 slot = vase.vasePlacementPositions.at(0);
        return std::hypot(at.x - slot.x, at.y - slot.y);
    };
    EXPECT_FALSE(Picture::Near(Picture::Pixel(*before, VasePieceMiddle(vase, 1, area)), body, 40)) << "the next stage's piece";
    Tap();
    StepSeconds(2.5);
    const auto after = Picture::Render("kintsugi-glued-" + std::to_string(width) + "x" + std::to_string(height));
    EXPECT_LT(offSlot(), 0.01f) << "in its slot";
    EXPECT_TRUE(Picture::Near(Picture::Pixel(*after, VasePieceMiddle(vase, 0, area)), body, 8)) << "the claimed piece glued on";
    EXPECT_FALSE(Picture::Near(Picture::Pixel(*after, VasePieceMiddle(vase, 1, area)), body, 40)) << "the next stage's piece";
    EXPECT_TRUE(Shown()->closeButton->GetGameObject().ActiveInHierarchy()) << "the way out is back";
}

INSTANTIATE_TEST_SUITE_P(Screens, KintsugiPopupFrameTest, testing::Values(std::pair{390, 844}, std::pair{1280, 800}));

// The shared picture is the vase's frame as the player sees it: the capture's PNG file holds the
// off-screen frame's pixels at three probe points of the popup's parts (the header, the vase in the
// middle, the share button).
TEST_F(KintsugiPopupTest, TheSharedPictureMatchesTheVaseFrameAtItsProbes) {
    Platform::Engine::Screen::SetResolution(1080, 1920);
    Scene(9);
    Open();
    Controller().CloseImmediately();
    Step(0.0);
    Open();
    StepSeconds(1.5);
    ASSERT_NE(Shown(), nullptr);
    auto* capture = Shown()->GetGameObject().GetComponent<UiCaptureAndShare>();
    ASSERT_NE(capture, nullptr);
    const Platform::Engine::Rect area = Picture::AreaOf(capture->targetRect);
    const auto frame = Picture::Render("kintsugi_share_frame");
    Shown()->SaveOrShareImage(false);
    Step(0.0);
    const auto picture = Platform::Engine::Texture2D::LoadFile(Platform::Engine::TemporaryCacheFolder::Path() / "shared_ui_20260105_120000.png");
    ASSERT_NE(picture, nullptr);
    const UiCaptureAndShare::PixelRect rect = UiCaptureAndShare::ToPixelRect(area.x, area.y, area.x + area.width, area.y + area.height, 1080, 1920);
    ASSERT_EQ(picture->Width(), rect.width);
    ASSERT_EQ(picture->Height(), rect.height);
    std::vector<Platform::Engine::Color32> probed;
    for (const Platform::Engine::Vector2 at : {Picture::Middle(Picture::AreaOf(Shown()->headerText)), Picture::Middle(area),
                                               Picture::Middle(Picture::AreaOf(Shown()->openSharePanelButton))}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        const Platform::Engine::Color32 seen = Picture::Pixel(*frame, at);
        EXPECT_EQ(Picture::Pixel(*picture, {at.x - static_cast<float>(rect.x), at.y - static_cast<float>(rect.y)}), seen);
        probed.push_back(seen);
    }
    EXPECT_TRUE(probed[0] != probed[1] || probed[1] != probed[2]) << "the frame is not blank";
}

}  // namespace
}  // namespace Game::Tests
