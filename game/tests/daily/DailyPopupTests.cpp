/*
 * Runs the daily popup inside a started menu and checks what the player would read, tap and see. A
 * test first edits the daily record held by DailyGameService, then Open() saves and reloads that
 * record and sends the open event; edits meant for the opening therefore have to come before
 * Open(). From there the manual clock is stepped past the opening's waits, and the checks compare
 * the popup's texts, alphas, owl count and button states with the record. The later fixtures work
 * on rendered frames: one enters through the menu's daily button, the other follows a claim's card
 * orb at two window sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/animations/DailyPuzzleCardClaimOrbAnimation.h"
#include "game/animations/DailyPuzzleOwlView.h"
#include "game/daily/DailyCollectionViewController.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyPopupViewController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/MetaCardClaimItem.h"
#include "game/menu/DailyCardClaimView.h"
#include "game/menu/DailyCardClaimViewController.h"
#include "game/menu/DailyCollectionCardView.h"
#include "game/menu/DailyCollectionScroll.h"
#include "game/menu/DailyCollectionView.h"
#include "game/menu/DailyPopupView.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/OrbVFXController.h"
#include "game/shell/events/DailyButtonPressedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/daily/DailyMenuFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/DailyPlayButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "framework/ui/Button.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/progress/GlowRectProgressBarView.h"
#include "game/ui/toasts/TextToastMessageView.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/Screen.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::Localization;

// The daily popup in the menu on the fixture's Monday 2026-01-05 12:00, over the packaged card route
// (card 101 first), opened as the way back from a daily level opens it.
class DailyPopupTest : public DailyMenuFixture {
protected:
    RecordedAnimations recordedAnimations_;  // the orbs' and the opening's calls, from the start

    DailyGameService& Daily() { return Resolve<DailyGameService>(); }
    // Resolved from the menu's UI context, so it works before the popup is opened; the clock test
    // below relies on that and reads the controller's texts without a view.
    DailyPopupViewController& Controller() { return *MenuUI().Resolve<DailyPopupViewController>(); }
    // Gives null while the controller has no view, or one of another type. Open() asserts that
    // there is one, so tests dereference the result after calling it.
    DailyPopupView* View() { return dynamic_cast<DailyPopupView*>(Controller().view()); }
    // Writes straight into the live record and saves nothing itself; Open() does the saving. The
    // numbers are the seen progress, the progress not yet shown to the player, and the card's
    // requirement: (2, 5, 10) opens at 2 of 10 and fills to 7.
    void SetProgress(int current, int pending, int required) {
        auto& progress = *Daily().Data().MetaProgressData;
        progress.CurrentProgress = current;
        progress.PendingProgress = pending;
        progress.RequiredProgress = required;
    }
    // Stores the record as the test left it (the opening reads it back), then opens the popup.
    void Open(bool withTransition = false) {
        Daily().Save();
        Daily().LoadDailyData();
        DailyButtonPressedEvent open;
        open.WithTransition = withTransition;
        MenuUI().SendEvent(open, nullptr);
        // One frame lets the opening begin but leaves its waits ahead, so a test can still look at
        // the state right after the popup appears.
        Step(1.0 / 60);
        // ASSERT_NE returns from the enclosing function and so needs one that returns void; that
        // is why Open() hands back nothing and tests fetch the view through View().
        ASSERT_NE(View(), nullptr);
    }
    // Builds the RRGGBBAA digits a rich-text colour tag takes. Each channel is scaled from 0..1 to
    // 0..255 and rounded, so 0.4 becomes 102, written 66. Eight digits and the terminator fill the
    // nine characters exactly, which holds as long as channels stay within 0..1.
    static std::string Hex(ColorType type, const ColorProvider& colors) {
        const Platform::Engine::Color c = colors.GetColor(type);
        char text[9];
        auto byte = [](float v) { return static_cast<unsigned>(std::lround(v * 255)); };
        std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        return text;
    }
    // Steps until the popup's opening has ended (at most 8 s).
    void WaitForOpening() {
        // The cap of 480 frames keeps a stuck opening from hanging the run. Reaching it raises no
        // failure here, so a test that depends on the end has to check the state afterwards.
        for (int frame = 0; frame < 480 && Controller().OpeningInProgress(); ++frame) Step(1.0 / 60);
    }
    // A missing controller or view counts as not interactable, so an expectation of false also
    // holds before the buttons are set up, while an expectation of true proves that they exist.
    bool Interactable(BaseButtonController* controller) {
        return controller != nullptr && controller->GetView() != nullptr && controller->GetView()->ButtonInteractable();
    }
    // As a fixture member it is built after the base constructor has brought the game to the menu
    // and before the test body runs, so it is in place when Open() makes the popup report.
    RecordedAnalytics analytics_;
};

// The hours cover both sides of the day's boundaries: 11:00 is morning, 12:00 and 17:00 are
// afternoon, 18:00 is evening. At 18:00 the last two cases show that a started day, and then a
// finished one, takes precedence over the time of day.
TEST_F(DailyPopupTest, TheDayDateAndDescriptionFollowTheGameClock) {
    auto& controller = Controller();
    EXPECT_EQ(controller.DayText(), Localization::GetText("DayText1")) << "Monday";
    EXPECT_EQ(controller.DateText(), "5 JAN");
    struct Case {
        int hours;   // from 12:00
        bool started;
        bool finished;
        const char* prefix;
    };
    // Time travel adds to the jumps already made, so each case moves by the difference from the
    // last: going from 5 to 6 hours travels 1, and the further cases at 6 travel 0. Passing
    // c.hours itself would pile the offsets up.
    int travelled = 0;
    for (const Case& c : {Case{-1, false, false, "0MorningMediumText"}, Case{0, false, false, "0AfternoonMediumText"},
                          Case{5, false, false, "0AfternoonMediumText"}, Case{6, false, false, "0EveningMediumText"},
                          Case{6, true, false, "DailyInProgress"}, Case{6, true, true, "ComeBackText0"}}) {
        SCOPED_TRACE(c.prefix + std::to_string(c.hours));
        DateExtension::TimeTravel(0, 0, c.hours - travelled, 0);
        travelled = c.hours;
        Daily().Data().DailyStartedToday = c.started;
        Daily().Data().CompletedStageCount = c.finished ? Daily().GetTotalStageCount() : 0;
        // Read once, so that all variants are compared with the same text.
        const std::string text = controller.DescriptionText();
        bool matched = false;
        // An unfinished day has four wordings, keyed by the prefix and a digit from 0 to 3, such
        // as "0MorningMediumText2". The test accepts whichever was picked. A finished day has the
        // one key, used as it stands.
        for (int variant = 0; variant < (c.finished ? 1 : 4); ++variant) {
            const std::string key = c.finished ? std::string(c.prefix) : c.prefix + std::to_string(variant);
            matched = matched || text == Localization::GetText(key);
        }
        EXPECT_TRUE(matched) << text;
    }
    // Two days forward and the six travelled hours back land on Wednesday 2026-01-07 at 12:00.
    DateExtension::TimeTravel(2, 0, -travelled, 0);
    EXPECT_EQ(controller.DayText(), Localization::GetText("DayText3")) << "Wednesday";
    EXPECT_EQ(controller.DateText(), "7 JAN");
}

// The expected string is assembled from the same provider and localization the popup uses, so a
// new palette or translation doesn't break it. What it fixes is the structure: the label in its
// own font and colour, then the counter in a second colour with its leading space inside the tag.
TEST_F(DailyPopupTest, TheProgressTextIsTheLabelAndTheCounterInTheirColours) {
    SetProgress(3, 0, 10);
    Open();
    const auto& colors = Resolve<ColorProvider>();
    const std::string expected = "<font=\"Brandon-Text-Medium SDF\"><color=#" + Hex(ColorType::DarkPrimary, colors) + ">" +
                                 Localization::GetText("LightCollectedText") + "</color></font><color=#" +
                                 Hex(ColorType::DarkHighContrastPrimary, colors) + "> 3/10</color>";
    EXPECT_EQ(View()->progressText->GetText(), expected);
    // The numbers come from the arguments, not from the record, which still says 3 of 10. That
    // lets other tests call ProgressText() to build their expected text.
    EXPECT_TRUE(Controller().ProgressText(7, 12).ends_with("> 7/12</color>"));
}

// Covers the quiet opening: with nothing pending the bar stands at its stored value from the first
// frame, and the one animation recorded for the menu is its delayed opening.
TEST_F(DailyPopupTest, WithoutPendingProgressOnlyTheMenuOpeningPlaysAndTheButtonsComeHalfASecondLater) {
    SetProgress(4, 0, 10);
    Open();
    DailyPopupView& view = *View();
    // The glow's edge runs linearly over 311 units starting at -156, so 4 of 10 gives 124.4 - 156
    // = -31.6.
    EXPECT_FLOAT_EQ(view.GlowEdge(), 0.4f * 311 - 156);
    ASSERT_NE(view.Owl(), nullptr);
    EXPECT_EQ(view.Owl()->GetGameObject().GetComponentInChildren<OrbVFXController>(true), nullptr) << "no orb without pending progress";
    EXPECT_EQ(view.MenuAnimation().calls, std::vector<std::string>{"menu opening delayed"});
    EXPECT_EQ(view.OwlCount(), 1u);
    EXPECT_FALSE(Interactable(view.PlayButtonController()));
    // Steps just past the fade and the bottom area's delay. The opening has ended by then, but the
    // half second before the buttons take taps is still running; the next 0.6 s carries the clock
    // beyond it.
    StepFor(DailyMenuAnimation::FADE_SECONDS + DailyMenuAnimation::BOTTOM_DELAY + 0.1);
    EXPECT_FALSE(Controller().OpeningInProgress());
    EXPECT_FALSE(Interactable(view.PlayButtonController())) << "0.5 s after the opening";
    StepFor(0.6);
    EXPECT_TRUE(Interactable(view.PlayButtonController()));
    EXPECT_TRUE(Interactable(view.BackButtonController()));
    // The button's text holds '@' where the stage number goes, and no stage is done, so the number
    // is 1. The text has to contain '@': without it find() returns npos and replace() throws.
    EXPECT_EQ(view.playButtonView->buttonText->GetText(), Localization::GetText("StageButtonText").replace(
                                                               Localization::GetText("StageButtonText").find('@'), 1, "1"));
    EXPECT_EQ(view.progressText->GetText(), Controller().ProgressText(4, 10)) << "the bar shows the stored progress";
}

// Two things move at different speeds here. The record is merged to 2 + 5 = 7 during the opening's
// first frame, while the view takes its time to count up to the same sum. Closing the popup early
// therefore can't replay the pending part.
TEST_F(DailyPopupTest, PendingProgressFillsTheBarAndCountsToItsSumAndIsMarkedSeen) {
    SetProgress(2, 5, 10);
    Open();
    EXPECT_EQ(Daily().Data().MetaProgressData->CurrentProgress, 7) << "the pending progress is seen at once";
    EXPECT_EQ(Daily().Data().MetaProgressData->PendingProgress, 0);
    DailyPopupView& view = *View();
    ASSERT_NE(view.Owl(), nullptr);
    EXPECT_NE(view.Owl()->GetGameObject().GetComponentInChildren<OrbVFXController>(), nullptr) << "the progress orb flies into the owl";
    // The waits follow one another: the orb's flight, then the glow, then the counter. The extra
    // 0.1 s puts the check just after the count has ended.
    StepFor(DailyPopupView::ORB_WAIT + DailyPopupView::GLOW_WAIT + DailyPopupView::COUNTER_SECONDS + 0.1);
    EXPECT_EQ(view.CounterValue(), 7);
    WaitForOpening();
    EXPECT_EQ(view.progressText->GetText(), Controller().ProgressText(7, 10));
    // Seven of ten puts the edge at 217.7 - 156 = 61.7.
    EXPECT_NEAR(view.GlowEdge(), 0.7f * 311 - 156, 1e-3);
    EXPECT_FALSE(Controller().OpeningInProgress());
}

// Follows a claim from its opening to the collect. The popup turns back to the card collected last
// and fills that card's bar from zero to full, the claim popup opens over it, and closing that
// popup sends the card orb off to the collection button. The back key has to stay without effect
// throughout, because leaving midway would cut this chain.
TEST_F(DailyPopupTest, TwoPendingClaimsCountThePreviousCardFromZeroAndTheBackKeyWaitsForTheClaim) {
    // Card 101 was collected (it needs 2), the player now fills card 102.
    Daily().Data().CollectedCardIds = std::vector<std::int32_t>{101};
    Resolve<PlayerInventory>().Add<MetaCardClaimItem>(2, "test");
    Open();
    auto& controller = Controller();
    ASSERT_TRUE(controller.IsClaim());
    // The numbers on show are those of the finished card 101, not of card 102 in the record:
    // current 0 and pending equal to the target, so the bar runs over its whole length.
    EXPECT_EQ(controller.ProgressNumbers().CurrentProgress, 0);
    EXPECT_EQ(controller.ProgressNumbers().PendingProgress, controller.ProgressNumbers().TargetProgress);
    // A single opening takes the count from 2 to 0, so several claims waiting at once lead to one
    // claim sequence.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<MetaCardClaimItem>(), 0) << "the claim item is cleared";
    controller.OnAndroidBackButton();   // a claim's opening is playing
    EXPECT_TRUE(controller.isOpen());
    StepFor(DailyPopupView::CLAIM_ORB_WAIT + 0.1);
    EXPECT_EQ(View()->topAreaCanvasGroup->Alpha(), 0.0f) << "the top area stays hidden during the claim";
    StepFor(DailyPopupView::GLOW_WAIT + DailyPopupView::COUNTER_SECONDS + 0.1);
    EXPECT_EQ(View()->topAreaCanvasGroup->Alpha(), 0.0f);
    WaitForOpening();
    // One more frame after the opening's end gives the claim popup time to open.
    Step(1.0 / 60);
    const int target = controller.ProgressNumbers().TargetProgress;
    EXPECT_EQ(View()->progressText->GetText(), controller.ProgressText(target, target)) << "the bar ends full";
    auto& claim = *MenuUI().Resolve<DailyCardClaimViewController>();
    ASSERT_TRUE(claim.isOpen()) << "the card claim popup shows the card collected last";
    EXPECT_EQ(controller.CardId(), 101);
    EXPECT_EQ(claim.CardProgressIndex(), 101);
    EXPECT_TRUE(controller.ClaimInProgress());
    controller.OnAndroidBackButton();
    EXPECT_TRUE(controller.isOpen()) << "the back key does nothing during the claim";
    StepFor(0.8);
    dynamic_cast<DailyCardClaimView*>(claim.view())->tapToCloseButton->Press();
    ASSERT_NE(View()->CardOrb(), nullptr) << "the claim's card orb waits for the collect";
    // The collect's length depends on the configured preset, so the wait starts from its computed
    // hit time and adds the remaining steps, the top area's fade and a small margin. A fixed
    // number would go stale when the preset changes.
    StepFor(DailyPuzzleCardClaimOrbAnimation::CollectHitTime(Resolve<AnimationConfig>().dailyPuzzleCardCollectedOrbAnimationPreset) + 3.2 +
            DailyPopupView::FADE_SECONDS + 0.2);
    EXPECT_EQ(View()->CardOrb(), nullptr) << "the collect flew it into the button";
    EXPECT_FALSE(controller.ClaimInProgress());
    // The top area, hidden since the opening began, is back once the claim is over.
    EXPECT_EQ(View()->topAreaCanvasGroup->Alpha(), 1.0f);
}

// A finished day is one whose completed stages equal the total. The play button stays pressable in
// that state, but its press leads to a toast and leaves the active scene as it was.
TEST_F(DailyPopupTest, PlayOnAFinishedDayShowsTheToastAndStartsNoStage) {
    Daily().Data().CompletedStageCount = Daily().GetTotalStageCount();
    Open();
    // Two seconds carry the clock past the opening and the half second after it, so the buttons
    // take the press. The tests below wait for the same reason.
    StepFor(2.0);
    EXPECT_EQ(View()->playButtonView->buttonText->GetText(), Localization::GetText("ContinueText"));
    EXPECT_TRUE(View()->playButtonView->IsSolved());
    View()->playButtonView->button->Press();
    StepFor(0.3);
    auto* toast = Platform::Engine::FindObjectOfType<TextToastMessageView>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->messageText->GetText(), Localization::GetText("NextPuzzleAvailableText"));
    EXPECT_TRUE(Controller().isOpen());
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "Menu");
}

// The flag is cleared before Open() so that it is saved and read back with the record; otherwise
// the opening would not count as the first entry. Exactly one report is expected, and its card and
// target have to match the current meta progress.
TEST_F(DailyPopupTest, AFirstEntryReportsTheCardWithNoneCollectedAndMarksTheDailySeen) {
    Daily().Data().DailySeen = false;
    Open();
    ASSERT_EQ(analytics_.dailyCardAppears.size(), 1u);
    EXPECT_EQ(analytics_.dailyCardAppears[0].cardId, Daily().MetaProgressData()->CardId);
    EXPECT_EQ(analytics_.dailyCardAppears[0].targetProgress, Daily().MetaProgressData()->RequiredProgress);
    EXPECT_EQ(analytics_.dailyCardAppears[0].totalCardClaimed, 0);
    EXPECT_FALSE(Daily().isFirstEntryEver());
}

TEST_F(DailyPopupTest, AFadeToZeroSwitchesTheViewOffAfterItsTweenAndLeavingTwiceRemovesTwoOwls) {
    Open();
    StepFor(2.0);
    DailyPopupView& view = *View();
    int faded = 0;
    // The listener writes to a local by reference, so the fade has to be stepped to its end inside
    // this test. The checks at 0.1 s and 0.25 s lie on either side of the tween's end, and the
    // count of 1 shows that the callback ran once.
    view.FadePopup(0, Lanmere::Tandrel::Listener<void()>::FromCallable([&faded] { ++faded; }, "faded"));
    StepFor(0.1);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    StepFor(0.15);
    EXPECT_EQ(faded, 1);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    view.FadePopup(1, {});
    EXPECT_TRUE(view.GetGameObject().ActiveSelf()) << "a fade in switches the view on first";
    EXPECT_EQ(view.OwlCount(), 1u);
    // Each call takes at most one owl: the first brings the count from 1 to 0, the second finds
    // none.
    view.ManageOwlPool();
    view.ManageOwlPool();   // the pool is empty: left alone
    EXPECT_EQ(view.OwlCount(), 0u);
}

// The mode is put on DailyMeta first so that the change is visible. It switches to Game within the
// press itself, before a frame is stepped, whereas the popup stays open until the transition has
// covered it.
TEST_F(DailyPopupTest, BackLeavesThroughTheTransitionInTheLevelsModeAndTheMenuFadesBackIn) {
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    Open();
    StepFor(2.0);
    View()->backButton->button->Press();
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    EXPECT_TRUE(Controller().isOpen()) << "the popup waits for the transition";
    StepFor(3.5);
    EXPECT_FALSE(Controller().isOpen());
}

// The record lists cards in the order they were collected, and the screen shows them reversed:
// 101, 102, 103 becomes 103, 102, 101. With 1 of 3 cards observed the badge is on; opening the
// collection raises the observed count to 3, which turns it off.
TEST_F(DailyPopupTest, TheCollectionListsTheNewestFirstAndTheBackKeyWaitsForItsClose) {
    Daily().Data().CollectedCardIds = std::vector<std::int32_t>{101, 102, 103};
    Daily().Data().ObservedCollectedCardCount = 1;
    Open();
    StepFor(2.0);
    EXPECT_TRUE(View()->unseenCardBadge->ActiveSelf());
    View()->collectionButton->button->Press();
    Step(1.0 / 60);
    auto& collection = *MenuUI().Resolve<DailyCollectionViewController>();
    ASSERT_TRUE(collection.IsOpen());
    auto* view = dynamic_cast<DailyCollectionView*>(collection.view());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Model().Items.size(), 3u);
    EXPECT_EQ(view->Model().Items[0].id, 103);
    EXPECT_EQ(view->Model().Items[2].id, 101);
    EXPECT_EQ(view->descriptionText->GetText(),
              Localization::GetText("DailyCollectionDesc").replace(Localization::GetText("DailyCollectionDesc").find('@'), 1, "3"));
    EXPECT_FALSE(view->emptyCollectionText->GetGameObject().ActiveSelf());
    EXPECT_EQ(Daily().Data().ObservedCollectedCardCount, 3) << "opening sets the seen count";
    EXPECT_FALSE(View()->unseenCardBadge->ActiveSelf());
    Controller().OnAndroidBackButton();
    EXPECT_TRUE(Controller().isOpen()) << "the back key waits while the collection is open";
    // Three cards give three picture requests, held while the screen is open. The check after the
    // close makes sure they are released and don't pile up over repeated visits.
    EXPECT_EQ(collection.RequestKeyCount(), 3u);
    collection.Close();
    StepFor(0.6);
    EXPECT_FALSE(collection.IsOpen());
    EXPECT_EQ(collection.RequestKeyCount(), 0u) << "the pictures' requests go with the screen";
    EXPECT_TRUE(View()->GetGameObject().ActiveSelf());
}

// A card tapped in the collection is shown alone: the collection's close button fades out with the
// title area and a tap where it stood closes the single card, not the collection; back in the grid
// the same tap closes the collection.
TEST_F(DailyPopupTest, TheSingleCardHidesTheCollectionsCloseButtonAndATapClosesTheCardFirst) {
    Daily().Data().CollectedCardIds = std::vector<std::int32_t>{101, 102};
    Open();
    StepFor(2.0);
    View()->collectionButton->button->Press();
    StepFor(1.0);
    auto& collection = *MenuUI().Resolve<DailyCollectionViewController>();
    auto* view = dynamic_cast<DailyCollectionView*>(collection.view());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->closeButton, nullptr);
    ASSERT_TRUE(view->closeButton->GetGameObject().ActiveInHierarchy());
    // The button's centre is taken while it is still visible. The same point is tapped twice
    // later, once with the button faded out and once with it back, and the two taps must have
    // different results.
    const Platform::Engine::Rect area = view->closeButton->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->WorldRect();
    const Platform::Engine::Vector2 close{area.x + area.width / 2, area.y + area.height / 2};
    // Reports the press and the release to both the raw input and the event system, with a frame
    // after each, so that code polling the pointer and code waiting for UI events see the same
    // tap.
    const auto tapAt = [this](Platform::Engine::Vector2 at) {
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        Step(1.0 / 60);
        Platform::Engine::Input::PointerReleased(at);
        Platform::Engine::EventSystem::Current()->PointerUp(at);
        Step(1.0 / 60);
    };
    DailyCollectionCardView* card = nullptr;
    // The scroll reuses a pool of cells, which may hold empty slots and inactive cells. The search
    // therefore wants an active cell that currently carries id 102.
    for (DailyCollectionCardView* cell : view->collectionScroll->poolItems()) {
        if (cell != nullptr && cell->GetGameObject().ActiveInHierarchy() && cell->Id() == 102) card = cell;
    }
    ASSERT_NE(card, nullptr) << "the newest card is in the grid";
    card->_button->Press();
    StepFor(1.0);
    EXPECT_TRUE(view->singleCardCanvasGroup->GetGameObject().ActiveSelf());
    // Alphas are compared with a margin of 0.01, since a tween's last step need not land exactly
    // on 0 or 1.
    EXPECT_LT(view->cardCollectionCanvasGroup->Alpha(), 0.01f) << "the title area and its close button are faded out";
    tapAt(close);
    StepFor(1.0);
    EXPECT_TRUE(collection.IsOpen()) << "the tap closed the single card only";
    EXPECT_FALSE(view->singleCardCanvasGroup->GetGameObject().ActiveSelf());
    EXPECT_GT(view->cardCollectionCanvasGroup->Alpha(), 0.99f);
    tapAt(close);
    StepFor(1.0);
    EXPECT_FALSE(collection.IsOpen()) << "back in the grid, the close button closes the collection";
}

}  // namespace
}  // namespace Game::Tests

namespace Game::Tests {
namespace {

// A player past the daily puzzle's minimum level with the daily button shown.
class DailyPopupSeenTest : public DailyMenuFixture {
protected:
    // The base constructor writes level 20 and the finished tutorial to the preferences before the
    // loader starts, so the menu comes up with the daily button already showing.
    DailyPopupSeenTest() : DailyMenuFixture(20, true) {}
};

// What the player sees: the menu's daily button on a day already started goes through the loading
// overlay into the daily popup, whose frame shows the day, the bar filled to current ÷ target and the
// play pill.
TEST_F(DailyPopupSeenTest, TheDailyButtonLeadsThroughTheTransitionToThePopupsFrame) {
    auto& daily = Resolve<DailyGameService>();
    // The day counts as started and the progress is 1 of 4, which puts the bar's edge at a quarter
    // of its width. All of it is saved before the press, since the popup reads its record back on
    // opening.
    daily.SetDailyStartedToday(true);
    auto& progress = *daily.Data().MetaProgressData;
    progress.RequiredProgress = 4;
    progress.CurrentProgress = 1;
    progress.PendingProgress = 0;
    daily.Save();
    auto* button = Platform::Engine::FindObjectOfType<DailyLevelButtonView>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << "the daily button shows";
    button->button->Press();
    auto& controller = *MenuUI().Resolve<DailyPopupViewController>();
    // Waits at most 600 frames, or 10 s, for the popup to be open with its opening ended; the
    // overlay's duration is not assumed. The assertion that follows reports a timeout.
    for (int frame = 0; frame < 600 && !(controller.isOpen() && !controller.OpeningInProgress()); ++frame) Step(1.0 / 60);
    ASSERT_TRUE(controller.isOpen());
    EXPECT_TRUE(controller.OpenedWithTransition());
    StepFor(3.0);   // the overlay has faded out, the buttons take taps
    auto* view = dynamic_cast<DailyPopupView*>(controller.view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->dayText->GetText(), Localization::GetText("DayText1"));

    // All pixel checks below read this one frame, so they describe the same moment.
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    using Platform::Engine::Tests::ScreenPixel;
    // Adds up the differences of the three channels: two pixels 10, 10 and 11 apart make 31 and
    // count as different, while 30 does not.
    auto differs = [](Platform::Engine::Color32 a, Platform::Engine::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    };
    // The day's text: some of its pixels stand out from the screen beside it.
    const auto day = view->dayText->GetRectTransform()->WorldRect();
    const auto beside = ScreenPixel(*frame, 4, static_cast<int>(day.y + day.height / 2));
    int inked = 0;
    // Samples every second pixel along the text's middle row. At least 11 samples must differ from
    // the background near the screen's left edge, so a few stray pixels are not enough.
    for (int x = static_cast<int>(day.x); x < static_cast<int>(day.x + day.width); x += 2) {
        inked += differs(ScreenPixel(*frame, x, static_cast<int>(day.y + day.height / 2)), beside) ? 1 : 0;
    }
    EXPECT_GT(inked, 10) << "the day's text is drawn";
    // The top area's veil fades into the sky: no edge where it ends.
    const auto veil = view->topGradientImage->GetRectTransform()->WorldRect();
    // Compares a point 3 pixels above the veil's lower edge with one 3 pixels below it; y grows
    // upwards here. The channels together may differ by less than 20, which allows a gradient but
    // not a visible line.
    const auto overVeil = ScreenPixel(*frame, 4, static_cast<int>(veil.y) + 3);
    const auto underVeil = ScreenPixel(*frame, 4, static_cast<int>(veil.y) - 3);
    EXPECT_LT(std::abs(overVeil.r - underVeil.r) + std::abs(overVeil.g - underVeil.g) + std::abs(overVeil.b - underVeil.b), 20)
        << "across the veil's end " << int{overVeil.r} << "," << int{overVeil.g} << "," << int{overVeil.b} << " / " << int{underVeil.r}
        << "," << int{underVeil.g} << "," << int{underVeil.b};
    // The bar: the fill's colour inside the fill, the bar's background just past its edge.
    const auto bar = view->progressBar->progressBarBGImage->GetRectTransform()->WorldRect();
    const int barY = static_cast<int>(bar.y + bar.height / 2);
    // A quarter of the width matches the 1 of 4 set above: a bar at x 100 and 800 wide has its
    // edge at 300, with probes at 292 and 308. Changing the progress means changing this factor
    // too.
    const int edge = static_cast<int>(bar.x + bar.width * 0.25f);
    const auto inside = ScreenPixel(*frame, edge - 8, barY);
    const auto past = ScreenPixel(*frame, edge + 8, barY);
    const Platform::Engine::Color fill = view->progressBar->progressBarImage->GetColor();
    // Scales the image's 0..1 colour to the pixel's 0..255 and allows each channel to be off by
    // less than 12, which leaves room for rounding and blending.
    auto near = [](Platform::Engine::Color32 pixel, Platform::Engine::Color color) {
        return std::abs(pixel.r - color.r * 255) < 12 && std::abs(pixel.g - color.g * 255) < 12 && std::abs(pixel.b - color.b * 255) < 12;
    };
    EXPECT_TRUE(near(inside, fill)) << "inside the fill " << int{inside.r} << "," << int{inside.g} << "," << int{inside.b};
    EXPECT_FALSE(near(past, fill)) << "past the edge " << int{past.r} << "," << int{past.g} << "," << int{past.b};
    // The play pill in its colour, with its label.
    const auto pill = view->playButtonView->GetGameObject().GetRectTransform()->WorldRect();
    // Both probes share a column 8% into the pill, one at half its height and the other 6 pixels
    // above its top, so the contrast between them comes from the pill's own fill.
    const auto pillPixel = ScreenPixel(*frame, static_cast<int>(pill.x + pill.width * 0.08f), static_cast<int>(pill.y + pill.height / 2));
    const auto abovePill = ScreenPixel(*frame, static_cast<int>(pill.x + pill.width * 0.08f), static_cast<int>(pill.y + pill.height + 6));
    EXPECT_TRUE(differs(pillPixel, abovePill)) << "the play pill is drawn";
    EXPECT_EQ(view->playButtonView->buttonText->GetText(), Localization::GetText("StageButtonText").replace(Localization::GetText("StageButtonText").find('@'), 1, std::to_string(daily.CurrentStage())));
}

}  // namespace
}  // namespace Game::Tests

namespace Game::Tests {
namespace {

// What the player sees of a card's claim, on a phone and in a wide window: the card orb shown
// above the owl at 2.2 s of the claim, and on its flight out of the card towards the collection
// button at 1.0 s of the collect; each probe is brighter than the screen beside the orb.
class DailyPopupClaimOrbSeenTest : public DailyPopupTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Runs once per window size. It raises a claim as the popup's claim test does, then renders the
// orb at two moments and compares its brightness with the sky next to it. The positions are read
// from the live objects, so the checks hold for both layouts.
TEST_P(DailyPopupClaimOrbSeenTest, TheCardOrbIsSeenOverTheOwlAndOnItsWayToTheCollection) {
    const int width = GetParam().first;
    const int height = GetParam().second;
    // The base fixture has already set 1080 x 1920, so the tested size replaces it here, and two
    // frames let the layout follow before the popup opens.
    Platform::Engine::Screen::SetResolution(width, height);
    StepFrames(2);
    Daily().Data().CollectedCardIds = std::vector<std::int32_t>{101};
    Resolve<PlayerInventory>().Add<MetaCardClaimItem>(2, "test");
    Open();
    WaitForOpening();
    // The orb appears some time after the opening, so this waits up to 120 frames, or 2 s, for it.
    // The 2.2 s below are counted from that point.
    for (int frame = 0; frame < 120 && View()->CardOrb() == nullptr; ++frame) Step(1.0 / 60);
    ASSERT_NE(View()->CardOrb(), nullptr) << "the claim raises its card orb";
    const auto brightness = [](Platform::Engine::Color32 pixel) { return pixel.r + pixel.g + pixel.b; };
    // Renders a picture named after the probe and the window, such as daily_claim_orb_390x844, and
    // reads the orb's position as a screen pixel. The bounds are asserted first, because a
    // position outside the window has no pixel to read.
    const auto probe = [&](const char* file, const char* what) {
        const auto frame = Picture::Render(std::string(file) + "_" + std::to_string(width) + "x" + std::to_string(height));
        const Platform::Engine::Vector3 at = View()->CardOrb()->GetGameObject().Position();
        ASSERT_GT(at.x, 0) << what;
        ASSERT_LT(at.x, width) << what;
        ASSERT_GT(at.y, 0) << what;
        ASSERT_LT(at.y, height) << what;
        const auto orb = Picture::Pixel(*frame, {at.x, at.y});
        // The comparison point lies 70 pixels towards the middle of the window: at width 390 an
        // orb at x 300 is compared with 230, one at 100 with 170. Stepping inwards keeps the point
        // inside the frame.
        const auto beside = Picture::Pixel(*frame, {at.x + (at.x > width / 2.0f ? -70.0f : 70.0f), at.y});
        // Brightness is the sum of three channels, 0 to 765, and the orb has to lead by more than
        // 60.
        EXPECT_GT(brightness(orb), brightness(beside) + 60)
            << what << ": orb " << int{orb.r} << "," << int{orb.g} << "," << int{orb.b} << " beside " << int{beside.r} << ","
            << int{beside.g} << "," << int{beside.b};
    };
    StepFor(2.2);
    {
        SCOPED_TRACE("claim");
        probe("daily_claim_orb", "shown over the owl");
    }
    auto& claim = *MenuUI().Resolve<DailyCardClaimViewController>();
    ASSERT_TRUE(claim.isOpen());
    dynamic_cast<DailyCardClaimView*>(claim.view())->tapToCloseButton->Press();
    // Steps until the orb stands at the height of the owl's card centre, where the collect's
    // flight begins, so that the 1.0 s below is measured from there and not from the press. It
    // also stops when the claim ends, the orb is gone or 120 frames have passed.
    for (int frame = 0; frame < 120 && Controller().ClaimInProgress() && View()->CardOrb() != nullptr &&
                        View()->CardOrb()->GetGameObject().Position().y != View()->Owl()->CardCenterReferenceTransform()->GetGameObject().Position().y;
         ++frame) {
        Step(1.0 / 60);
    }
    // The starting point is taken from the owl's reference and not from the orb, so it stays valid
    // as a baseline once the orb has moved on.
    const Platform::Engine::Vector3 start = View()->Owl()->CardCenterReferenceTransform()->GetGameObject().Position();
    StepFor(1.0);
    ASSERT_NE(View()->CardOrb(), nullptr) << "still flying at 1.0 s";
    const Platform::Engine::Vector3 at = View()->CardOrb()->GetGameObject().Position();
    const Platform::Engine::Vector3 button = View()->collectionButton->GetGameObject().Position();
    EXPECT_GT(at.y, start.y) << "left the card";
    // One pixel of slack allows for an orb that has just reached the button's height.
    EXPECT_LT(at.y, button.y + 1) << "not past the button";
    {
        SCOPED_TRACE("collect");
        probe("daily_collect_orb", "between the card and the collection");
    }
}

// A narrow portrait window and a wide landscape one. The test names end in /0 and /1 in this
// order, so a new size is best added at the end to keep them stable.
INSTANTIATE_TEST_SUITE_P(WindowSizes, DailyPopupClaimOrbSeenTest,
                         ::testing::Values(std::pair<int, int>{390, 844}, std::pair<int, int>{1280, 800}));

}  // namespace
}  // namespace Game::Tests
