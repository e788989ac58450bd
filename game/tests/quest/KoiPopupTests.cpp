#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/DailyQuestPopupAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/animations/KoiView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/FirstKoiMovementAnimTutorialItem.h"
#include "game/economy/items/FishCollectionPopoverTutorialItem.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VibrationType.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/FishConfig.h"
#include "game/quest/KoiClaimPopupView.h"
#include "game/quest/KoiClaimPopupViewController.h"
#include "game/quest/KoiCollectionScroll.h"
#include "game/quest/KoiIntroductionPopupView.h"
#include "game/quest/KoiIntroductionPopupViewController.h"
#include "game/quest/KoiSelectionCard.h"
#include "game/quest/KoiSelectionPopupView.h"
#include "game/quest/KoiSelectionPopupViewController.h"
#include "game/shell/events/OpenKoiClaimPopupEvent.h"
#include "game/shell/events/OpenKoiSelectionPopupEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/shell/events/ShowKoiIntroductionPopupEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/KoiCollectionButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Platform::Engine::Color32;
using Platform::Engine::Vector2;

int KoiClaimDistance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The menu of a later launch at 390 x 844 (level 25, the quest's tutorials done), the koi
// collection under way.
class KoiPopupTest : public Tests::GameFixture {
protected:
    KoiPopupTest() {
        GameInfo::SetFirstRun();
        const std::string prefix = std::string(PlayerInventory::PREFIX) + ".";
        App().Preferences().SetString(prefix + "LevelNumber", "0000000025");
        App().Preferences().SetString(prefix + "DailyQuestButtonTutorial", "0000000001");
        App().Preferences().SetString(prefix + "DailyQuestTutorial", "0000000001");
        Tests::SeeMenuButtonTutorials(App().Preferences());
        StartFromLoader();
        Platform::Engine::Screen::SetResolution(390, 844);
        StepUntilMenu();
        StepFrames(60);
        Quests().HandleState();
        Quests().HandleState();
        Quests().GetFishCollectionData()->HasIntroSeen = true;
    }

    Lanmere::Tandrel::Context& MenuUI() { return *Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0); }
    KoiClaimPopupViewController& Claim() { return *MenuUI().Resolve<KoiClaimPopupViewController>(); }
    static KoiClaimPopupView* View() { return Platform::Engine::FindObjectOfType<KoiClaimPopupView>(); }
    DailyQuestService& Quests() { return Resolve<DailyQuestService>(); }
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step(1.0 / 60);
    }
    static Vector2 Centre(const Platform::Engine::RectTransform& rect) {
        const auto area = rect.WorldRect();
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    // A koi collected without its claim: the popup shows it.
    void CollectKoi(std::int32_t id) {
        auto koi = std::make_shared<FishRuntimeDatum>();
        koi->fishId = id;
        koi->collectedDate = Platform::DateTime(2026, 12, 1);
        Quests().GetFishCollectionData()->CollectedFishRuntimeData->push_back(koi);
    }
    // Opens the claim popup straight from its event and steps through its opening.
    void OpenClaim(OpenKoiClaimPopupEvent open, double settle = 2) {
        Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
        StepFor(settle);
    }
    DailyQuestPopupViewController& QuestPopup() { return *MenuUI().Resolve<DailyQuestPopupViewController>(); }
    // The quest popup opened from its menu button with the koi bar two tokens short of full and
    // two tokens to come: its claim popup, once open.
    KoiClaimPopupView* OpenClaimFromQuestPopup() {
        FishRuntimeDatum& current = *Quests().GetFishCollectionData()->CurrentFishRuntimeData;
        current.observedProgress = current.requiredProgress - 2;
        current.currentProgress = current.requiredProgress - 2;
        Quests().ProcessKoiTokens(2);
        for (int i = 0; i < 900 && Platform::Engine::EventSystem::Current() == nullptr; ++i) Step();
        auto& button = *MenuUI().ChildContexts().at(0)->Resolve<DailyQuestButtonController>();
        finger.Press(Centre(*button.GetView()->GetGameObject().GetRectTransform()));
        finger.Release();
        KoiClaimPopupView* view = nullptr;
        for (int i = 0; i < 10 * 60 && view == nullptr; ++i) {
            Step(1.0 / 60);
            view = View();
        }
        if (view != nullptr) StepFor(2);
        return view;
    }
    // Holds the claim through, waits out the release's slow motion and adds the koi to the pond:
    // the claim popup closes.
    void ReleaseIntoPond(KoiClaimPopupView& view) {
        view.OnHoldButtonPressed();
        StepFor(KoiClaimPopupView::HOLD_DURATION + 0.1);
        StepFor(1.5);
        view.OnAddToPondButtonClicked();
    }
    int Flag(const char* key) {
        return App().Preferences().GetString(std::string(PlayerInventory::PREFIX) + "." + key, "") == "" ? 0 : 1;
    }
    // The quest popup opened from its menu button, once its opening has run.
    DailyQuestPopupView* OpenQuestPopup() {
        for (int i = 0; i < 900 && Platform::Engine::EventSystem::Current() == nullptr; ++i) Step();
        auto& button = *MenuUI().ChildContexts().at(0)->Resolve<DailyQuestButtonController>();
        finger.Press(Centre(*button.GetView()->GetGameObject().GetRectTransform()));
        finger.Release();
        StepFor(3);
        return Platform::Engine::FindObjectOfType<DailyQuestPopupView>();
    }
    static KoiSelectionPopupView* Selection() { return Platform::Engine::FindObjectOfType<KoiSelectionPopupView>(); }
    // Opens the selection straight from its event; the opener's calls land in `closedWith`.
    KoiSelectionPopupView* OpenSelection(std::vector<int>& closedWith) {
        OpenKoiSelectionPopupEvent open;
        open.OnCloseCallback = [&closedWith](std::int32_t id) { closedWith.push_back(id); };
        Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
        StepFor(2);
        return Selection();
    }
    // The pooled card showing data index `index`.
    static KoiSelectionCard* CardAt(const KoiSelectionPopupView& view, std::int32_t index) {
        const auto pool = view.Scroll()->poolItems();
        for (std::size_t slot = 0; slot < pool.size(); ++slot) {
            if (view.Scroll()->DataIndexOf(slot) == index) return pool[slot];
        }
        return nullptr;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(analytics_.koiEvents.begin(), analytics_.koiEvents.end(), line)); }
    int HoldClaims() const {
        return static_cast<int>(std::count_if(analytics_.koiEvents.begin(), analytics_.koiEvents.end(),
                                              [](const std::string& line) { return line.rfind("koi_hold_to_claim", 0) == 0; }));
    }

    Tests::RecordedAnalytics analytics_;
    Tests::Finger finger{[this] { Step(1.0 / 60); }};
};

// The road a player takes: a koi bar one quest short of full opens the claim popup after its
// tokens arrive; the koi shows in its bubble over the hold button; a press held 3.5 s releases it,
// the add-to-pond button takes the popup away and the koi swims in the quest popup's pond.
TEST_F(KoiPopupTest, SeenAFullKoiBarOpensTheClaimAndAThreeAndAHalfSecondHoldPutsTheKoiInThePond) {
    FishRuntimeDatum& current = *Quests().GetFishCollectionData()->CurrentFishRuntimeData;
    const std::int32_t fishId = current.fishId;
    current.observedProgress = current.requiredProgress - 2;
    current.currentProgress = current.requiredProgress - 2;
    Quests().ProcessKoiTokens(2);
    ASSERT_TRUE(Quests().HasImpendingKoiClaim());

    for (int i = 0; i < 900 && Platform::Engine::EventSystem::Current() == nullptr; ++i) Step();
    auto& button = *MenuUI().ChildContexts().at(0)->Resolve<DailyQuestButtonController>();
    finger.Press(Centre(*button.GetView()->GetGameObject().GetRectTransform()));
    finger.Release();
    KoiClaimPopupView* view = nullptr;
    for (int i = 0; i < 10 * 60 && view == nullptr; ++i) {
        Step(1.0 / 60);
        view = View();
    }
    ASSERT_NE(view, nullptr) << "the full bar opened the claim popup";
    EXPECT_EQ(Claim().openings, 1);
    EXPECT_TRUE(Quests().IsSubPopupBlocking());
    ASSERT_FALSE(analytics_.koiEvents.empty());
    EXPECT_NE(std::find(analytics_.koiEvents.begin(), analytics_.koiEvents.end(), "koi_claim_popup_opened fish_id=" + std::to_string(fishId)),
              analytics_.koiEvents.end());
    StepFor(2);

    // The koi in its bubble: its picture changes the bubble's middle; the hold button in its fill.
    KoiBubbleVFXController* bubble = view->GetBubbleVFX();
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->koiSkeletonGraphic, nullptr);
    const Vector2 middle = Centre(*bubble->bubbleRt);
    const auto frame = Tests::Picture::Render("koi-claim-popup-390x844");
    bubble->koiSkeletonGraphic->GetGameObject().SetActive(false);
    const auto without = Platform::Engine::Tests::RenderOffscreen();
    bubble->koiSkeletonGraphic->GetGameObject().SetActive(true);
    int koiPixels = 0;
    for (int dy = -30; dy <= 30; dy += 6) {
        for (int dx = -30; dx <= 30; dx += 6) {
            const int x = static_cast<int>(middle.x) + dx, y = static_cast<int>(middle.y) + dy;
            if (KoiClaimDistance(Platform::Engine::Tests::ScreenPixel(*frame, x, y), Platform::Engine::Tests::ScreenPixel(*without, x, y)) > 30) {
                ++koiPixels;
            }
        }
    }
    EXPECT_GT(koiPixels, 3) << "the koi shows inside its bubble";
    const Vector2 hold = Centre(*view->holdButton->SelfRectTransform());
    const Color32 holdPixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(hold.x) - 80, static_cast<int>(hold.y));
    EXPECT_GT(holdPixel.g, 200) << "the hold button's light fill";
    EXPECT_EQ(view->infoText->GetText(), "Hold to set the koi free");

    finger.Press(hold);
    StepFor(KoiClaimPopupView::HOLD_DURATION + 0.1);
    EXPECT_TRUE(view->IsClaimed());
    EXPECT_EQ(analytics_.koiEvents.back(), "koi_hold_to_claim fish_id=" + std::to_string(fishId) + " reason=hold");
    finger.Release();
    EXPECT_TRUE(view->addToPondButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(view->holdButton->GetGameObject().ActiveInHierarchy());
    StepFor(1);
    finger.Press(Centre(*view->addToPondButton->SelfRectTransform()));
    finger.Release();
    StepFor(1.5);
    EXPECT_EQ(View(), nullptr) << "closed";
    EXPECT_FALSE(Quests().IsSubPopupBlocking());
    EXPECT_FALSE(Quests().HasImpendingKoiClaim());
    EXPECT_NE(Quests().GetFishCollectionData()->CurrentFishRuntimeData->fishId, fishId) << "the next koi is being earned";

    DailyQuestPopupView* quest = Platform::Engine::FindObjectOfType<DailyQuestPopupView>();
    ASSERT_NE(quest, nullptr);
    const auto kois = quest->PondKois();
    const auto found = std::find_if(kois.begin(), kois.end(), [fishId](KoiView* koi) { return koi->FishId() == fishId && koi->IsShown(); });
    ASSERT_NE(found, kois.end()) << "the released koi swims in the pond";
    StepFor(1);
    const auto at = Platform::Engine::Camera::Main()->WorldToScreenPoint((*found)->GetGameObject().Position());
    const auto pond = Platform::Engine::Tests::RenderOffscreen();
    (*found)->SetShown(false);
    const auto water = Platform::Engine::Tests::RenderOffscreen();
    (*found)->SetShown(true);
    EXPECT_GT(KoiClaimDistance(Platform::Engine::Tests::ScreenPixel(*pond, static_cast<int>(at.x), static_cast<int>(at.y)),
                               Platform::Engine::Tests::ScreenPixel(*water, static_cast<int>(at.x), static_cast<int>(at.y))),
              30)
        << "the koi shows over the water";
}

// Letting go at 3.4 s cancels: nothing reported, the hold sound fades out over about half a second,
// the info line switched to the second text once, and the auto claim waits its full 30 s again
// before it releases the koi by itself, reported as "auto".
TEST_F(KoiPopupTest, LettingGoBeforeTheEndCancelsAndTheThirtySecondWaitStartsAgain) {
    CollectKoi(3);
    Tests::PlayedFeedback played;
    OpenClaim({});
    KoiClaimPopupView* view = View();
    ASSERT_NE(view, nullptr);
    StepFor(20);
    view->OnHoldButtonPressed();
    EXPECT_FALSE(Claim().IsAutoClaimTimerRunning()) << "no wait while held";
    StepFor(3.4);
    EXPECT_EQ(view->InfoTextChanges(), 2) << "the first text at the press, the second once at half the hold";
    EXPECT_EQ(view->infoText->GetText(), "Keep holding…");
    const float volume = view->HoldSoundVolume();
    ASSERT_GT(volume, 0) << "the hold sound plays";
    view->OnHoldButtonReleased();
    EXPECT_FALSE(view->IsClaiming());
    EXPECT_EQ(HoldClaims(), 0);
    StepFor(0.25);
    EXPECT_GT(view->HoldSoundVolume(), 0);
    EXPECT_LT(view->HoldSoundVolume(), volume);
    StepFor(0.35);
    EXPECT_EQ(view->HoldSoundVolume(), 0) << "faded out";

    StepFor(29);
    EXPECT_FALSE(view->IsClaiming()) << "29 s after the release: still waiting";
    StepFor(1.2);
    EXPECT_TRUE(view->IsClaiming()) << "30 s after the release: the auto claim";
    view->OnHoldButtonReleased();
    view->BgButtonPointerUp();
    EXPECT_TRUE(view->IsClaiming()) << "a release during the auto claim changes nothing";
    StepFor(KoiClaimPopupView::HOLD_DURATION + 0.1);
    EXPECT_TRUE(view->IsClaimed());
    EXPECT_EQ(HoldClaims(), 1);
    EXPECT_EQ(analytics_.koiEvents.back(), "koi_hold_to_claim fish_id=3 reason=auto");
    EXPECT_TRUE(Claim().IsClaimCompleted());
}

// The background: before the opening completed a press does nothing; after it a press holds as the
// button does; after the release of the koi presses do nothing.
TEST_F(KoiPopupTest, TheBackgroundHoldsOnlyBetweenTheOpeningAndTheRelease) {
    CollectKoi(3);
    OpenClaim({}, 0.5);
    KoiClaimPopupView* view = View();
    ASSERT_NE(view, nullptr);
    view->BgButtonPointerDown();
    EXPECT_FALSE(view->IsClaiming()) << "the opening is still running";
    StepFor(1.5);
    ASSERT_TRUE(view->IsBackgroundHoldEnabled());
    view->BgButtonPointerDown();
    EXPECT_TRUE(view->IsClaiming());
    StepFor(1);
    view->BgButtonPointerUp();
    EXPECT_FALSE(view->IsClaiming());
    view->BgButtonPointerDown();
    StepFor(KoiClaimPopupView::HOLD_DURATION + 0.1);
    ASSERT_TRUE(view->IsClaimed());
    EXPECT_EQ(analytics_.koiEvents.back(), "koi_hold_to_claim fish_id=3 reason=hold");
    view->BgButtonPointerDown();
    view->OnHoldButtonPressed();
    StepFor(KoiClaimPopupView::HOLD_DURATION + 0.1);
    EXPECT_FALSE(view->IsClaiming());
    EXPECT_EQ(HoldClaims(), 1) << "no second release";
}

// The charging haptics of a full hold: Success at the press, Light ticks until half the hold,
// Medium ticks until its end, coming faster, then Failure, on the charge's own clock; the release
// adds a Success.
TEST_F(KoiPopupTest, AFullHoldTicksLightThenMediumFasterAndEndsWithFailure) {
    CollectKoi(3);
    OpenClaim({});
    KoiClaimPopupView* view = View();
    ASSERT_NE(view, nullptr);
    Tests::PlayedFeedback played;
    view->OnHoldButtonPressed();
    StepFor(KoiClaimPopupView::HOLD_DURATION + 1);
    ASSERT_TRUE(view->IsClaimed());
    const std::vector<VibrationType>& h = played.haptics;
    ASSERT_GE(h.size(), 6u);
    EXPECT_EQ(h.front(), VibrationType::Success);
    EXPECT_EQ(std::count(h.begin(), h.end(), VibrationType::Success), 2) << "the press and the release";
    EXPECT_EQ(std::count(h.begin(), h.end(), VibrationType::Failure), 1);
    std::vector<VibrationType> ticks;
    std::copy_if(h.begin(), h.end(), std::back_inserter(ticks), [](VibrationType t) { return t == VibrationType::Light || t == VibrationType::Medium; });
    const auto firstMedium = std::find(ticks.begin(), ticks.end(), VibrationType::Medium);
    ASSERT_NE(firstMedium, ticks.end());
    const auto lights = firstMedium - ticks.begin();
    EXPECT_GT(lights, 0);
    EXPECT_EQ(std::count(firstMedium, ticks.end(), VibrationType::Light), 0) << "no Light after the first Medium";
    EXPECT_GT(ticks.end() - firstMedium, lights) << "the ticks come faster in the second half";
}

// Adding the koi to the pond hands the bubble to the target the event named, touchable again, or
// leaves it under the popup's bubble parent; either way the quest's sub-popup token is released
// and the opener called once.
TEST_F(KoiPopupTest, AddToPondHandsTheBubbleToTheNamedTargetOrKeepsItUnderThePopup) {
    CollectKoi(3);
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a target named" : "no target");
        Platform::Engine::GameObject& holder = Platform::Engine::GameObject::Create("BubbleHolder");
        Platform::Engine::GameObject& target = Platform::Engine::GameObject::Create("Target");
        ASSERT_NE(Resolve<VFXConfig>().koiBubbleVFXController, nullptr);
        auto& bubble = *Platform::Engine::GameObject::Instantiate(*Resolve<VFXConfig>().koiBubbleVFXController, &holder)
                            .GetComponent<KoiBubbleVFXController>();
        int closed = 0;
        OpenKoiClaimPopupEvent open;
        open.BubbleVFX = &bubble;
        open.BubbleTargetParent = named ? &target : nullptr;
        open.OnCloseCallback = [&closed] { ++closed; };
        OpenClaim(open);
        KoiClaimPopupView* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(bubble.GetGameObject().Parent(), &view->BubbleParentRt()->GetGameObject()) << "the bubble waits in the popup";
        EXPECT_FALSE(bubble.RaycastTargetsEnabled());
        EXPECT_TRUE(Quests().IsSubPopupBlocking());
        view->OnHoldButtonPressed();
        StepFor(KoiClaimPopupView::HOLD_DURATION + 0.1);
        ASSERT_TRUE(view->IsClaimed());
        view->OnAddToPondButtonClicked();
        view->OnAddToPondButtonClicked();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Quests().IsSubPopupBlocking());
        if (named) {
            EXPECT_EQ(bubble.GetGameObject().Parent(), &target);
            EXPECT_TRUE(bubble.RaycastTargetsEnabled());
        } else {
            EXPECT_EQ(bubble.GetGameObject().Parent(), &view->BubbleParentRt()->GetGameObject());
        }
        StepFor(1.5);
        EXPECT_EQ(View(), nullptr) << "closed";
    }
    EXPECT_EQ(Claim().openings, 2);
}


// ---------------------------------------------------------------------------------------------
// The koi introduction.

TEST(KoiIntroductionRules, EveryAtOfTheDescriptionTakesTheRequiredProgress) {
    EXPECT_EQ(KoiIntroductionPopupViewController::Description("Do @ quests, @ in all", 12), "Do 12 quests, 12 in all");
    EXPECT_EQ(KoiIntroductionPopupViewController::Description("@@", 5), "55");
    EXPECT_EQ(KoiIntroductionPopupViewController::Description("none", 5), "none");
}

// The title by the collection: the first koi ever, koi collected, and a collection without a list.
TEST_F(KoiPopupTest, TheIntroductionTitlesTheFirstKoiApartFromLaterOnes) {
    struct Case {
        const char* name;
        int collected;    // -1: no list at all
        const char* title;
    };
    for (const Case& c : {Case{"first", 0, "Your first koi"}, Case{"later", 1, "A new koi"}, Case{"no list", -1, "A new koi"}}) {
        SCOPED_TRACE(c.name);
        FishCollectionData& collection = *Quests().GetFishCollectionData();
        collection.CollectedFishRuntimeData = FishList{};
        if (c.collected < 0) collection.CollectedFishRuntimeData.reset();
        for (int i = 0; i < c.collected; ++i) CollectKoi(10 + i);
        ShowKoiIntroductionPopupEvent open;
        open.FishId = collection.CurrentFishRuntimeData->fishId;
        Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
        StepFor(3.5);
        auto* view = Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->titleText->GetText(), c.title);
        const std::string required = std::to_string(collection.CurrentFishRuntimeData->requiredProgress);
        EXPECT_NE(view->descriptionText->GetText().find(required), std::string::npos) << view->descriptionText->GetText();
        EXPECT_EQ(view->descriptionText->GetText().find('@'), std::string::npos);
        Lanmere::Tandrel::Tools::SafeInvoke(view->closeButtonPanel->ButtonClickEvent);
        StepFor(1.5);
        EXPECT_EQ(Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>(), nullptr) << "closed";
    }
}

// Input waits three seconds; then the first tap marks the introduction seen, calls the opener
// back, releases the quest's sub-popup token and closes the popup; a second tap does nothing.
TEST_F(KoiPopupTest, TheIntroductionHoldsInputThreeSecondsAndItsFirstTapAloneCloses) {
    Quests().GetFishCollectionData()->HasIntroSeen = false;
    int closed = 0;
    bool blockedAtClose = true;
    ShowKoiIntroductionPopupEvent open;
    open.FishId = 2;
    open.OnCloseCallback = [this, &closed, &blockedAtClose] {
        ++closed;
        blockedAtClose = Quests().IsSubPopupBlocking();
    };
    Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
    Step(1.0 / 60);
    auto* view = Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Quests().IsSubPopupBlocking());
    auto& blocker = Resolve<InputBlockerService>();
    StepFor(2.5);
    EXPECT_EQ(blocker.BlockState(), InputBlockerState::Blocked);
    EXPECT_FALSE(view->tapToContinueButton->GetGameObject().ActiveSelf()) << "the continue button comes at 2.75 s";
    StepFor(0.8);
    EXPECT_EQ(blocker.BlockState(), InputBlockerState::Unblocked);
    EXPECT_TRUE(view->tapToContinueButton->GetGameObject().ActiveSelf());
    ASSERT_NE(view->BubbleVFX(), nullptr) << "the koi in its bubble";
    Lanmere::Tandrel::Tools::SafeInvoke(view->closeButtonPanel->ButtonClickEvent);
    Lanmere::Tandrel::Tools::SafeInvoke(view->closeButtonPanel->ButtonClickEvent);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(blockedAtClose) << "the opener runs before the token goes";
    EXPECT_FALSE(Quests().IsSubPopupBlocking());
    EXPECT_TRUE(Quests().GetFishCollectionData()->HasIntroSeen);
    StepFor(1.5);
    EXPECT_EQ(Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>(), nullptr);
    EXPECT_EQ(MenuUI().Resolve<KoiIntroductionPopupViewController>()->openings, 1);
}

// A quest popup opening with the introduction due: the introduction opens above it, the quest
// popup waits faded, and closing the introduction brings its interface back and starts its rows.
TEST_F(KoiPopupTest, AQuestPopupWithTheIntroductionDueShowsItAboveAndWaitsForIt) {
    Quests().GetFishCollectionData()->HasIntroSeen = false;
    ASSERT_TRUE(Quests().HasPendingNewKoiIntro());
    for (int i = 0; i < 900 && Platform::Engine::EventSystem::Current() == nullptr; ++i) Step();
    auto& button = *MenuUI().ChildContexts().at(0)->Resolve<DailyQuestButtonController>();
    finger.Press(Centre(*button.GetView()->GetGameObject().GetRectTransform()));
    finger.Release();
    StepFor(2);
    auto* intro = Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>();
    auto* quest = Platform::Engine::FindObjectOfType<DailyQuestPopupView>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(intro->Canvas(), nullptr);
    ASSERT_NE(quest->Canvas(), nullptr);
    EXPECT_GT(intro->Canvas()->SortingOrder(), quest->Canvas()->SortingOrder()) << "the introduction above the quest popup";
    Tests::Picture::Render("koi-introduction-popup-390x844");
    StepFor(2);
    EXPECT_NEAR(quest->popupCanvasGroup->Alpha(), 0, 1e-3f) << "the quest popup waits faded";
    Lanmere::Tandrel::Tools::SafeInvoke(intro->closeButtonPanel->ButtonClickEvent);
    StepFor(2);
    EXPECT_EQ(Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>(), nullptr);
    EXPECT_NEAR(quest->popupCanvasGroup->Alpha(), 1, 1e-3f) << "the quest popup's interface is back";
    EXPECT_FALSE(Quests().HasPendingNewKoiIntro());
}


// ---------------------------------------------------------------------------------------------
// The quest popup after a claim.

bool KoiButtonTakesTaps(const DailyQuestPopupView& quest) {
    return quest.collectionButtonView != nullptr && quest.collectionButtonView->GetGameObject().ActiveInHierarchy() &&
           quest.collectionButtonView->ButtonInteractable();
}

// The first koi ever, no tutorial played: the koi button shows without taking taps; the bubble
// closes 0.75 s after the claim popup (plus its 0.3 s tint); 3.75 s after that the button is
// highlighted in the tutorial's colour, and at 5.25 s its popover shows and the button takes taps.
// Both tutorial flags are set, and the pond's first koi glows.
TEST_F(KoiPopupTest, TheFirstClaimPlaysTheCollectionTutorialHighlightThenPopover) {
    const auto& highlights = RecordEvents<RequestHighlightEvent>();
    const auto& allPopovers = RecordEvents<ShowPopoverPopupEvent>();
    const std::string text = SoviLocalization::GetText("KoiCollectionPopover");
    // The menu behind has popovers of its own.
    auto koiPopovers = [&allPopovers, &text] {
        std::vector<ShowPopoverPopupEvent> found;
        std::copy_if(allPopovers.begin(), allPopovers.end(), std::back_inserter(found),
                     [&text](const ShowPopoverPopupEvent& p) { return p.message == text; });
        return found;
    };
    ASSERT_EQ(Quests().GetFishCollectionData()->CollectedCount(), 0);
    KoiClaimPopupView* claim = OpenClaimFromQuestPopup();
    ASSERT_NE(claim, nullptr);
    DailyQuestPopupView* quest = Platform::Engine::FindObjectOfType<DailyQuestPopupView>();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(claim->GetBubbleVFX(), quest->BubbleVFX()) << "the koi bar's bubble went to the claim popup";
    ReleaseIntoPond(*claim);
    EXPECT_TRUE(QuestPopup().IsTutorialActive());
    EXPECT_EQ(Resolve<PlayerInventory>().Get<FishCollectionPopoverTutorialItem>(), 1);
    EXPECT_FALSE(Quests().ShouldPlayKoiCollectionTutorial()) << "played once";
    EXPECT_FALSE(KoiButtonTakesTaps(*quest));

    const double bubbleClosed = DailyQuestPopupViewController::TUTORIAL_BUBBLE_CLOSE_DELAY + DailyQuestPopupAnimation::BUBBLE_TINT_SECONDS;
    StepFor(bubbleClosed + 0.05);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<FirstKoiMovementAnimTutorialItem>(), 1);
    StepFor(3.75 - 0.15);
    EXPECT_TRUE(highlights.empty()) << "not before 3.75 s";
    StepFor(0.2);
    ASSERT_EQ(highlights.size(), 1u);
    EXPECT_EQ(highlights[0].Requester, &QuestPopup());
    EXPECT_TRUE(highlights[0].HasCustomColor);
    EXPECT_NEAR(highlights[0].CustomFadeColor.r, 2 / 255.0f, 1e-3f);
    EXPECT_NEAR(highlights[0].CustomFadeColor.b, 0x21 / 255.0f, 1e-3f);
    ASSERT_EQ(highlights[0].TransformsToHighlight.size(), 1u);
    EXPECT_EQ(highlights[0].TransformsToHighlight[0], &quest->collectionButtonView->GetGameObject());
    StepFor(1.3);
    EXPECT_TRUE(koiPopovers().empty()) << "not before 5.25 s";
    EXPECT_FALSE(KoiButtonTakesTaps(*quest));
    StepFor(0.3);
    const auto popovers = koiPopovers();
    ASSERT_EQ(popovers.size(), 1u);
    const ShowPopoverPopupEvent& popover = popovers[0];
    EXPECT_EQ(popover.targetRect, quest->collectionButtonView->GetGameObject().GetRectTransform());
    EXPECT_FLOAT_EQ(popover.xOffset, -80);
    EXPECT_FLOAT_EQ(popover.yOffset, -20 - popover.targetRect->GetRect().height);
    EXPECT_TRUE(popover.isPermanent);
    EXPECT_FALSE(popover.hasTapToSkip);
    EXPECT_NEAR(popover.textColor.g, 0x5B / 255.0f, 1e-3f);
    EXPECT_NEAR(popover.panelColor.r, 0x81 / 255.0f, 1e-3f);
    EXPECT_EQ(popover.tapToSkipColor.a, 0);
    EXPECT_TRUE(KoiButtonTakesTaps(*quest));

}

// A later claim with the koi button showing and the tutorial done: no tutorial, no highlight; the
// bubble closes 0.5 s after the claim popup (plus its 0.3 s tint), and then the koi button's count
// rolls on and the interface comes back with the button taking taps.
TEST_F(KoiPopupTest, ALaterClaimClosesTheBubbleAfterHalfASecondAndRollsTheKoiCount) {
    Tests::RecordedAnimations recorded;
    Resolve<PlayerInventory>().Add<FishCollectionPopoverTutorialItem>(1, "TutorialDone");
    CollectKoi(20);
    const auto& highlights = RecordEvents<RequestHighlightEvent>();
    KoiClaimPopupView* claim = OpenClaimFromQuestPopup();
    ASSERT_NE(claim, nullptr);
    ReleaseIntoPond(*claim);
    EXPECT_FALSE(QuestPopup().IsTutorialActive());
    const auto& calls = DailyQuestPopupAnimation::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "claim bubble close"), 1);
    StepFor(0.7);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "collection button claim"), 0);
    StepFor(0.2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "collection button claim"), 1);
    StepFor(6);
    EXPECT_TRUE(highlights.empty());
    DailyQuestPopupView* quest = Platform::Engine::FindObjectOfType<DailyQuestPopupView>();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(KoiButtonTakesTaps(*quest));
}

// The koi bar's bubble, lent to the claim popup, may be destroyed by whoever holds it first: the
// claim popup, its controller and the koi bar then no longer reach it, and releasing the koi and
// closing the bubble after the claim go on without it.
TEST_F(KoiPopupTest, ABubbleGoneBeforeTheClaimEndsIsNoLongerReached) {
    Resolve<PlayerInventory>().Add<FishCollectionPopoverTutorialItem>(1, "TutorialDone");
    KoiClaimPopupView* claim = OpenClaimFromQuestPopup();
    ASSERT_NE(claim, nullptr);
    DailyQuestPopupView* quest = Platform::Engine::FindObjectOfType<DailyQuestPopupView>();
    ASSERT_NE(quest, nullptr);
    KoiBubbleVFXController* bubble = claim->GetBubbleVFX();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble, quest->BubbleVFX()) << "the koi bar's bubble went to the claim popup";
    Platform::Engine::GameObject::Destroy(bubble->GetGameObject());
    Step(1.0 / 60);
    EXPECT_EQ(claim->GetBubbleVFX(), nullptr);
    EXPECT_EQ(quest->BubbleVFX(), nullptr);
    ReleaseIntoPond(*claim);
    StepFor(2);
    EXPECT_EQ(View(), nullptr) << "closed";
    EXPECT_FALSE(Quests().IsSubPopupBlocking());
}

// ---------------------------------------------------------------------------------------------
// The koi selection.

// The grid holds 3 × 1000 cells: the collected koi newest first, then placeholders that take no
// taps; no card starts chosen and the header shows the newest koi. The popup holds the quest's
// sub-popup token until it closes, and its close always calls the opener with -1.
TEST_F(KoiPopupTest, TheSelectionListsTheKoiNewestFirstThenPlaceholdersWithNoneChosen) {
    for (const std::int32_t id : {3, 5, 7}) CollectKoi(id);
    std::vector<int> closedWith;
    KoiSelectionPopupView* view = OpenSelection(closedWith);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(MenuUI().Resolve<KoiSelectionPopupViewController>()->openings, 1);
    EXPECT_TRUE(Quests().IsSubPopupBlocking());
    EXPECT_EQ(view->Scroll()->TotalRows(), KoiSelectionPopupView::VIRTUAL_ROW_COUNT);
    EXPECT_EQ(view->SelectedFishId(), -1);
    const std::vector<std::int32_t> expected{7, 5, 3};
    for (std::int32_t index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        KoiSelectionCard* card = CardAt(*view, index);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->IsSelected());
        if (index < 3) {
            EXPECT_EQ(card->FishId, expected[static_cast<std::size_t>(index)]);
            EXPECT_TRUE(card->selfButton->Interactable());
        } else {
            EXPECT_TRUE(card->IsPlaceholder());
            EXPECT_FALSE(card->selfButton->Interactable());
            EXPECT_TRUE(card->fishPlaceholder->ActiveSelf());
            card->OnSelfButtonClicked();
        }
    }
    EXPECT_EQ(Count("koi_selection_popup_fish_select fish_id=-1"), 0) << "a placeholder chooses nothing";
    EXPECT_EQ(view->SelectedFishId(), -1);
    EXPECT_EQ(view->titleText->GetText(), SoviLocalization::GetText(FishConfig::GetKoiNameKey(7)));

    Lanmere::Tandrel::Tools::SafeInvoke(view->closeButton->button->ButtonClickEvent);
    StepFor(1.5);
    EXPECT_EQ(Selection(), nullptr);
    EXPECT_EQ(closedWith, std::vector<int>{-1});
    EXPECT_EQ(Count("koi_selection_popup_closed"), 1);
    EXPECT_FALSE(Quests().IsSubPopupBlocking());
}

// Asked to point at the close button (nothing in the selection's own flow asks), the popup waits
// for the end of the frame, then highlights the button in the tutorial's dark teal and hangs the
// "KoiSetPopover" popover beside it on its own canvas, for good and without a tap to skip.
TEST_F(KoiPopupTest, TheCloseButtonHighlightLightsTheButtonAndHangsTheSetPopoverBesideIt) {
    CollectKoi(3);
    const auto& highlights = RecordEvents<RequestHighlightEvent>();
    const auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    std::vector<int> closedWith;
    KoiSelectionPopupView* view = OpenSelection(closedWith);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(highlights.empty()) << "the selection's opening does not highlight";
    auto& controller = *MenuUI().Resolve<KoiSelectionPopupViewController>();
    const std::size_t before = popovers.size();
    controller.HighlightCloseButton();
    EXPECT_TRUE(highlights.empty()) << "not before the end of the frame";
    Step(1.0 / 60);
    ASSERT_EQ(highlights.size(), 1u);
    Platform::Engine::RectTransform* close = view->GetCloseButtonTransform();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(highlights[0].Requester, &controller);
    ASSERT_EQ(highlights[0].TransformsToHighlight.size(), 1u);
    EXPECT_EQ(highlights[0].TransformsToHighlight[0], &close->GetGameObject());
    EXPECT_TRUE(highlights[0].HasCustomColor);
    EXPECT_NEAR(highlights[0].CustomFadeColor.g, 0x17 / 255.0f, 1e-3f);
    ASSERT_EQ(popovers.size(), before + 1);
    const ShowPopoverPopupEvent& popover = popovers.back();
    EXPECT_EQ(popover.message, SoviLocalization::GetText("KoiSetPopover"));
    EXPECT_EQ(popover.targetRect, close);
    EXPECT_FLOAT_EQ(popover.xOffset, close->GetRect().width + 98);
    EXPECT_EQ(popover.customCanvas, view->Canvas());
    EXPECT_TRUE(popover.isPermanent);
    EXPECT_FALSE(popover.hasTapToSkip);
    EXPECT_NEAR(popover.textColor.b, 0x6D / 255.0f, 1e-3f);
    EXPECT_NEAR(popover.panelColor.b, 0xFF / 255.0f, 1e-3f);
}

// Choosing a card: with two or more koi it rises to 27 and shows its "show" button; with one koi
// it stays down without the button. A second choice of the same card sends nothing more; the
// header takes the chosen koi's name.
TEST_F(KoiPopupTest, AChosenCardRisesWithItsShowButtonOnlyWhenMoreThanOneKoiIsCollected) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> collected;
        float koiY;
        bool showButton;
    };
    for (const Case& c : {Case{"one koi", {4}, 0, false}, Case{"two koi", {4, 9}, 27, true}}) {
        SCOPED_TRACE(c.name);
        Quests().GetFishCollectionData()->CollectedFishRuntimeData = FishList{};
        for (const std::int32_t id : c.collected) CollectKoi(id);
        std::vector<int> closedWith;
        KoiSelectionPopupView* view = OpenSelection(closedWith);
        ASSERT_NE(view, nullptr);
        KoiSelectionCard* card = CardAt(*view, static_cast<std::int32_t>(c.collected.size()) - 1);   // the oldest koi
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->FishId, 4);
        card->OnSelfButtonClicked();
        card->OnSelfButtonClicked();
        EXPECT_EQ(Count("koi_selection_popup_fish_select fish_id=4"), 1);
        EXPECT_EQ(view->SelectedFishId(), 4);
        StepFor(0.7);
        EXPECT_TRUE(card->IsSelected());
        EXPECT_NEAR(card->cardKoiGraphic->GetGameObject().GetRectTransform()->AnchoredPosition().y, c.koiY, 0.01f);
        EXPECT_EQ(card->IsShowButtonShown(), c.showButton);
        EXPECT_EQ(view->titleText->GetText(), SoviLocalization::GetText(FishConfig::GetKoiNameKey(4)));
        card->SetBadgeVisibility(true);
        EXPECT_TRUE(card->badgeHolder->GetGameObject().ActiveSelf());
        EXPECT_EQ(card->badgeText->GetText(), SoviLocalization::GetText("NewText"));
        EXPECT_FLOAT_EQ(card->badgeHolder->SizeDelta().x, card->badgeText->PreferredWidth() + KoiSelectionCard::BADGE_PADDING);
        Lanmere::Tandrel::Tools::SafeInvoke(view->closeButton->button->ButtonClickEvent);
        StepFor(1.5);
        analytics_.koiEvents.clear();
    }
}

// On a wide window the selection keeps its header, its close button and its first cards on the
// screen, the cards in their column under the header.
TEST_F(KoiPopupTest, OnAWideWindowTheSelectionKeepsItsHeaderCloseButtonAndCardsOnTheScreen) {
    for (const std::int32_t id : {2, 6, 5, 7}) CollectKoi(id);
    Platform::Engine::Screen::SetResolution(1280, 800);
    StepFrames(2);
    std::vector<int> closedWith;
    KoiSelectionPopupView* view = OpenSelection(closedWith);
    ASSERT_NE(view, nullptr);
    Tests::Picture::Render("koi-selection-1280x800");
    std::vector<const Platform::Engine::RectTransform*> parts{view->closeButton->GetGameObject().GetRectTransform(),
                                                              view->titleText->GetRectTransform()};
    for (std::int32_t index = 0; index < 4; ++index) {
        KoiSelectionCard* card = CardAt(*view, index);
        ASSERT_NE(card, nullptr) << index;
        parts.push_back(card->selfRectTransform);
    }
    for (const Platform::Engine::RectTransform* part : parts) {
        const auto area = part->WorldRect();
        EXPECT_TRUE(area.x >= 0 && area.x + area.width <= 1280 && area.y >= 0 && area.y + area.height <= 800)
            << part->GetGameObject().Name() << " at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
    const auto title = view->titleText->GetRectTransform()->WorldRect();
    const auto first = CardAt(*view, 0)->selfRectTransform->WorldRect();
    EXPECT_LT(first.y + first.height, title.y + 1) << "the cards lie under the header";
    EXPECT_EQ(view->titleText->GetText(), SoviLocalization::GetText(FishConfig::GetKoiNameKey(7))) << "the newest koi heads it";
    const auto close = view->closeButton->GetGameObject().GetRectTransform()->WorldRect();
    const auto third = CardAt(*view, 2)->selfRectTransform->WorldRect();
    EXPECT_LT(close.x - (third.x + third.width), 120) << "the close button stands by the cards, not at the window's edge";
    Lanmere::Tandrel::Tools::SafeInvoke(view->closeButton->button->ButtonClickEvent);
    StepFor(1.5);
    EXPECT_EQ(closedWith, std::vector<int>{-1});
}

// From the quest popup: its koi button opens the selection over the faded popup; a chosen koi's
// "show" button reports it used, closes the selection (the opener called with -1) and a frame
// later the koi swims in the quest popup's pond.
TEST_F(KoiPopupTest, ShowKoiClosesTheSelectionAndTheKoiSwimsIntoTheQuestPond) {
    Resolve<PlayerInventory>().Add<FishCollectionPopoverTutorialItem>(1, "TutorialDone");
    for (const std::int32_t id : {2, 6}) CollectKoi(id);
    DailyQuestPopupView* quest = OpenQuestPopup();
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->PondKoi(2), nullptr);
    QuestPopup().OnCollectionButtonClicked();
    StepFor(2);
    KoiSelectionPopupView* view = Selection();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Quests().IsSubPopupBlocking());
    KoiSelectionCard* card = CardAt(*view, 1);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->FishId, 2);
    card->OnSelfButtonClicked();
    StepFor(0.7);
    ASSERT_TRUE(card->IsShowButtonShown());
    // Seen: the chosen card's light-green stroke and its show button's fill; a placeholder cell
    // stays dark.
    const auto frame = Tests::Picture::Render("koi-selection-390x844");
    const auto stroke = card->strokeImage->GetRectTransform()->WorldRect();
    const Color32 edge = Tests::Picture::Pixel(*frame, {stroke.x + stroke.width / 2, stroke.y + 1});
    EXPECT_TRUE(Tests::Picture::Near(edge, KoiSelectionCard::SELECTED_COLOR, 40)) << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
    const Vector2 button = Centre(*card->showKoiFishButton->SelfRectTransform());
    const Color32 fill = Tests::Picture::Pixel(*frame, {button.x - 34, button.y + 8});   // beside the label
    EXPECT_GT(fill.g, 200);
    KoiSelectionCard* placeholder = CardAt(*view, 4);
    ASSERT_NE(placeholder, nullptr);
    const Vector2 cell = Centre(*placeholder->selfRectTransform);
    const Color32 empty = Tests::Picture::Pixel(*frame, {cell.x + 30, cell.y + 40});
    EXPECT_LT(empty.g, 120) << "a placeholder draws no card";
    Lanmere::Tandrel::Tools::SafeInvoke(card->showKoiFishButton->button->ButtonClickEvent);
    EXPECT_EQ(Count("koi_selection_popup_fish_used fish_id=2 reason=success"), 1);
    StepFor(1.5);
    EXPECT_EQ(Selection(), nullptr);
    EXPECT_EQ(Count("koi_selection_popup_closed"), 1);
    EXPECT_FALSE(Quests().IsSubPopupBlocking());
    KoiView* koi = quest->PondKoi(2);
    ASSERT_NE(koi, nullptr) << "the chosen koi swims in the pond";
    EXPECT_TRUE(koi->IsShown());
}

// The release's finale in the popup: the koi in what is left of its bubble, its title and the
// add-to-pond button's fill, once the slow motion is over.
class KoiClaimFinaleTest : public KoiPopupTest {
protected:
    // Holds the claim of koi 3 to its end: the popup, or nullptr.
    KoiClaimPopupView* HoldToTheEnd() {
        CollectKoi(3);
        OpenClaim({});
        KoiClaimPopupView* view = View();
        if (view == nullptr) return nullptr;
        view->OnHoldButtonPressed();
        for (int i = 0; i < 12 * 60 && !view->IsClaimed(); ++i) Step(1.0 / 60);
        return view->IsClaimed() ? view : nullptr;
    }
    float TimeScale() { return static_cast<float>(App().TimeScale()); }
    void ExpectFinaleFrame(const KoiClaimPopupView& view, const std::string& picture) {
        const auto frame = Tests::Picture::Render(picture);
        const auto differs = [&frame](Platform::Engine::GameObject& part, const Platform::Engine::RectTransform& area, int step) {
            part.SetActive(false);
            const auto without = Platform::Engine::Tests::RenderOffscreen();
            part.SetActive(true);
            const auto rect = area.WorldRect();
            int count = 0;
            for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); y += step) {
                for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); x += step) {
                    if (KoiClaimDistance(Platform::Engine::Tests::ScreenPixel(*frame, x, y), Platform::Engine::Tests::ScreenPixel(*without, x, y)) > 30) ++count;
                }
            }
            return count;
        };
        KoiBubbleVFXController* bubble = view.GetBubbleVFX();
        ASSERT_NE(bubble, nullptr);
        EXPECT_GT(differs(bubble->koiSkeletonGraphic->GetGameObject(), *bubble->koiSkeletonGraphic->GetGameObject().GetRectTransform(), 4), 5)
            << "the koi shows where its bubble burst";
        EXPECT_GT(differs(view.titleText->GetGameObject(), *view.titleText->GetRectTransform(), 2), 10) << "the koi's title shows";
        const Vector2 add = Centre(*view.addToPondButton->SelfRectTransform());
        const Color32 fill = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(add.x) - 80, static_cast<int>(add.y));
        EXPECT_GT(fill.g, 200) << "the add-to-pond button in its light fill";
        EXPECT_GT(view.addToPondButton->buttonText->GetColor().a, 0.99f);
    }
};

TEST_F(KoiClaimFinaleTest, TheReleaseSlowsTheGameToAFifthThenShowsTheKoiItsTitleAndTheAddToPondButton) {
    KoiClaimPopupView* view = HoldToTheEnd();
    ASSERT_NE(view, nullptr);
    float lowest = TimeScale();
    for (int i = 0; i < 3 * 60; ++i) {
        Step(1.0 / 60);
        lowest = std::min(lowest, TimeScale());
    }
    EXPECT_NEAR(lowest, 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "back to the pace it had";
    StepFor(2.5);
    ExpectFinaleFrame(*view, "koi-claim-finale-390x844");
}

TEST_F(KoiClaimFinaleTest, OnAWideWindowTheFinaleShowsTheKoiItsTitleAndTheAddToPondButton) {
    Platform::Engine::Screen::SetResolution(1280, 800);
    StepFrames(2);
    KoiClaimPopupView* view = HoldToTheEnd();
    ASSERT_NE(view, nullptr);
    StepFor(5.5);
    ExpectFinaleFrame(*view, "koi-claim-finale-1280x800");
}

// Mended: a popup gone while its release slows the game (here its scene ended) would leave the game
// at whatever pace the slow motion had reached; the popup puts it back as it goes.
TEST_F(KoiClaimFinaleTest, ASceneEndingWhileTheReleaseSlowsTheGameLeavesItAtItsOwnPace) {
    KoiClaimPopupView* view = HoldToTheEnd();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 60 && TimeScale() > 0.5f; ++i) Step(1.0 / 60);
    ASSERT_LT(TimeScale(), 0.5f);
    SceneController::LoadGame();
    StepFrames(3);
    EXPECT_EQ(View(), nullptr);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    StepFor(2);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

// The same with the popup destroyed on its own while the game runs at a pace of its own: that pace,
// not 1, comes back.
TEST_F(KoiClaimFinaleTest, APopupDestroyedWhileTheGameIsSlowedPutsBackThePaceItHadBeforeTheRelease) {
    App().SetTimeScale(0.8);
    KoiClaimPopupView* view = HoldToTheEnd();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 60 && TimeScale() > 0.5f; ++i) Step(1.0 / 60);
    ASSERT_LT(TimeScale(), 0.5f);
    Platform::Engine::GameObject::Destroy(view->GetGameObject());
    StepFrames(2);
    EXPECT_EQ(View(), nullptr);
    EXPECT_FLOAT_EQ(TimeScale(), 0.8f);
}

}  // namespace
}  // namespace Game
