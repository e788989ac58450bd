/*
 * Drives text and progress toasts through their whole life: shown by a call or an event, slid in,
 * held, slid away and closed. Text toasts asked for through ToastMessageController pass its
 * cooldown first, while those asked of the recording controller directly do not, which lets the
 * tests examine the two gates apart. The recorder keeps the texts that were really shown. Progress
 * toasts also wait behind a queued popup. Run lengths are sums of the phases, so each check falls
 * just before or just after a phase ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/ProgressToastMessageEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "game/ui/toasts/ProgressToastMessageView.h"
#include "game/ui/toasts/ProgressToastMessageViewController.h"
#include "platform/engine/Application.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;
using Platform::Engine::PointerEventData;

// A game scene with the text toasts (recorded), the progress toast over its template and a test
// popup that may wait in the scene's opening stream. Time moves in frames of 0.05 s.
class ToastMessageTest : public PopupFixture {
protected:
    ToastMessageTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        PopupScene([](Context& context) {
            context.RegisterEvent<TextToastMessageEvent>();
            context.RegisterEvent<ProgressToastMessageEvent>();
            InstallTextToasts(context, false);
            context.RegisterFactory<ProgressToastMessageView, ProgressToastMessageFactory>(
                       [] { return &ProgressToastMessageView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<ProgressToastMessageView>>()
                .ToSelf();
            context.Register<ProgressToastMessageViewController>().FromNew().NonLazy();
            context.Register<TestPopup<0>>().FromNew().NonLazy();
        });
    }

    ToastMessageController& Toasts() { return Resolve<ToastMessageController>(); }
    RecordingTextToasts& TextToasts() { return Resolve<RecordingTextToasts>(); }
    ProgressToastMessageViewController& ProgressToasts() { return Resolve<ProgressToastMessageViewController>(); }
    // With no operator there is no toast, which counts as closed. Tests can therefore ask for the
    // state at any time.
    ViewState TextState() {
        auto& op = TextToasts().viewOperator();
        return op == nullptr ? ViewState::Closed : op->State();
    }
    // Runs frames of 0.05 s for `seconds` (0.05 is not exact in binary, so whole counts of frames
    // are measured against the clock by the tests that need exact seconds).
    void Run(double seconds) { StepFrames(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }
    double Now() { return Platform::Engine::Application::Current().RealtimeSinceStartup(); }
    // Moves the real-time clock to exactly `seconds` after `from`, in frames of 0.25 s (exact) and a
    // last one for the rest.
    void RunUntil(double from, double seconds) {
        while (Now() - from + 0.25 <= seconds) Step(0.25);
        // For 4.9 s the loop stops after nineteen frames at 4.75 and this step adds the missing
        // 0.15. For 5.0 twenty frames cover it.
        if (Now() - from < seconds) Step(seconds - (Now() - from));
    }
    // The toast reacts to the pointer entering its button, so no press or click is needed.
    static void Touch(BaseToastMessageView& view) { view.earlyCloseButton->OnPointerEnter(PointerEventData{}); }
    // Measured from the top edge: positive while the toast waits above the screen, negative once
    // it has come down into view.
    static float Y(const BaseToastMessageView& view) { return view.animatedBgRect->AnchoredPosition().y; }
};

TEST_F(ToastMessageTest, TheCooldownCountsWholeSecondsOfRealTimeSinceTheLastToastShown) {
    const struct {
        double after;
        // 4.9 s counts as four whole seconds and is refused, 5.0 is enough. 61 would be refused
        // too if only the seconds part of the elapsed time were read, as that is 1.
        bool shown;
    } cases[] = {{4.9, false}, {5.0, true}, {61.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        TextToasts().shown.clear();
        // Also outlasts the cooldown left by the previous case, so "first" is accepted each time.
        Run(70);   // no toast in the way
        Toasts().Show("first");
        const double shownAt = Now();
        ASSERT_EQ(TextToasts().shown, std::vector<std::string>{"first"}) << "nothing cools down before a toast";
        RunUntil(shownAt, c.after);
        // A toast still on screen would refuse the second by itself. With it gone, a refusal can
        // only come from the cooldown.
        ASSERT_EQ(TextState(), ViewState::Closed) << "the first toast is gone";
        Toasts().Show("second");
        EXPECT_EQ(TextToasts().shown.size(), c.shown ? 2u : 1u);
        // True in both outcomes: either the first toast's cooldown is still running or the second
        // has just started its own.
        EXPECT_TRUE(Toasts().IsInCooldown());
    }
}

TEST_F(ToastMessageTest, TheFirstToastOfASceneShowsAndTheEventsMessageIsAToastToo) {
    // No time is stepped before the checks, so the event has to be handled and the toast opened
    // within this call.
    Current().SendEvent(TextToastMessageEvent{{}, "Saved to the cloud"}, nullptr);
    ASSERT_EQ(TextToasts().shown, std::vector<std::string>{"Saved to the cloud"});
    auto* view = TextToasts().view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->messageText->GetText(), "Saved to the cloud");
    EXPECT_EQ(view->Canvas()->SortingLayerName(), "TutorialOverlay");
}

TEST_F(ToastMessageTest, TheWordLengthToastPutsTheCountInPlaceOfTheAt) {
    Toasts().DisplayWordLengthWrong(7);
    EXPECT_EQ(TextToasts().shown, std::vector<std::string>{"Today's words have 7 letters"});
}

TEST_F(ToastMessageTest, AToastSlidesInOverHalfItsHeightTimesThreeHundredthsOfASecondAndTakesATouchOnlyOnceArrived) {
    Toasts().Show("Words need at least three letters");
    auto& view = *TextToasts().view();
    const float half = view.animatedBgRect->SizeDelta().y / 2;   // 28: the slide takes 0.84 s
    EXPECT_FLOAT_EQ(Y(view), half);   // just above the top edge
    // 0.8 s is just short of the 0.84 s slide; the 0.1 s after the touch carries it past the end.
    Run(0.8);
    Touch(view);   // still sliding in: nothing
    EXPECT_FALSE(view.OpeningComplete());
    Run(0.1);
    EXPECT_TRUE(view.OpeningComplete());
    // At rest the centre lies half a height plus the margin below the edge, so the whole toast is
    // visible.
    EXPECT_FLOAT_EQ(Y(view), -(half + BaseToastMessageView::TOP_MARGIN));
    EXPECT_EQ(TextState(), ViewState::Opened);
    Run(0.5);
    EXPECT_EQ(TextState(), ViewState::Opened) << "the touch while sliding in was ignored";
    Touch(view);   // arrived: it goes up at once, in 0.2 s
    Run(0.15);
    EXPECT_GT(Y(view), -(half + BaseToastMessageView::TOP_MARGIN));
    EXPECT_EQ(TextState(), ViewState::Opened);
    Run(0.1);
    EXPECT_NE(TextState(), ViewState::Opened);
    Run(1);
    EXPECT_EQ(TextState(), ViewState::Closed);
    // The controller has let go of the view by now, so `view` must not be read any more.
    EXPECT_EQ(TextToasts().view(), nullptr);
}

// On its way back up the toast is half over the top edge: it takes no touch from then on.
TEST_F(ToastMessageTest, AToastTakesNoTouchOnceItStartsBackUp) {
    Toasts().Show("Thank you");
    auto& view = *TextToasts().view();
    // The toast rests for 1.5 s after its slide, so this point is about 0.1 s before it starts
    // back up. The next 0.15 s take it just past the start, while the 0.25 s slide away is still
    // running.
    Run(0.84 + 1.4);
    EXPECT_TRUE(view.bgImage->RaycastTarget()) << "at rest it still takes a touch";
    Run(0.15);
    EXPECT_FALSE(view.bgImage->RaycastTarget());
    EXPECT_EQ(TextState(), ViewState::Opened);
}

TEST_F(ToastMessageTest, AToastAskedWhileThePreviousOneIsStillClosingIsDroppedAndThatOneStillCloses) {
    TextToasts().Show("first");
    Run(0.84 + 1.5 + 0.25 + 0.05);   // slid in, waited and slid away: closing
    ASSERT_EQ(TextState(), ViewState::Closing);
    // Asked of the recording controller directly, so no cooldown is involved: the toast is dropped
    // because the view is still closing.
    TextToasts().Show("second");
    EXPECT_EQ(TextToasts().shown, std::vector<std::string>{"first"});
    Run(1);
    EXPECT_EQ(TextState(), ViewState::Closed) << "the closing toast did not turn back";
    TextToasts().Show("third");   // a fresh toast with its text and slide
    EXPECT_EQ(TextToasts().shown, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(TextToasts().view()->messageText->GetText(), "third");
}

TEST_F(ToastMessageTest, ACompleteProgressToastCountsUpFillsItsBarFadesItsCountAndPopsItsCheck) {
    auto& sounds = played_.sounds;
    // Only sounds played by this toast may count in the checks below.
    sounds.clear();
    Current().SendEvent(ProgressToastMessageEvent{{}, "Quest", "Find five words", 3, 0.5f, true}, nullptr);
    auto* view = ProgressToasts().view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->progressText->GetText(), view->ProgressText(1, 3)) << "floor(0.5 x 3) of 3";
    const std::string hex = view->ProgressText(1, 3);
    // Finding the text at position 0 means the string starts with it. The colour digits after it
    // are left open, so the palette may change.
    EXPECT_EQ(hex.rfind("<cspace=-0.05em><b><color=#", 0), 0u);
    EXPECT_NE(hex.find(">1</color></b></cspace><color=#"), std::string::npos);
    // The tail is eleven characters long: three for the bracket, slash and total, eight for the
    // closing tag.
    EXPECT_EQ(hex.substr(hex.size() - 11), ">/3</color>");
    EXPECT_FLOAT_EQ(view->checkImage->GetColor().a, 0);
    const float barWidth = view->progressBarView->ProgressBarWidth();
    EXPECT_FLOAT_EQ(view->progressBarView->progressBarRt->SizeDelta().x, barWidth * 0.5f);
    Run(0.2);
    EXPECT_TRUE(sounds.empty());
    Run(0.1);
    EXPECT_EQ(sounds, std::vector<std::string_view>{"PlayProgressiveMissionToast"});
    EXPECT_EQ(view->progressText->GetText(), view->ProgressText(1, 3));
    // 1.3 s in, the count and the bar are full while the text is still visible. The fade ends by
    // 1.5 s, and the check mark has its full size and opacity by 1.85 s.
    Run(1.0);
    EXPECT_EQ(view->progressText->GetText(), view->ProgressText(3, 3));
    EXPECT_FLOAT_EQ(view->progressBarView->progressBarRt->SizeDelta().x, barWidth);
    EXPECT_GT(view->progressText->GetColor().a, 0);
    Run(0.2);
    EXPECT_FLOAT_EQ(view->progressText->GetColor().a, 0);
    Run(0.35);
    EXPECT_FLOAT_EQ(view->checkImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(view->checkImage->GetGameObject().LocalScale().x, 1);
}

TEST_F(ToastMessageTest, AProgressToastWithoutCompleteLeavesAfterItsSlideAndOneAndNinetyFiveHundredthsOfASecond) {
    Current().SendEvent(ProgressToastMessageEvent{{}, "Quest", "Find five words", 4, 0.25f, false}, nullptr);
    auto* view = ProgressToasts().view();
    ASSERT_NE(view, nullptr);
    // A quarter of 4 is 1, and it stays there: without completion there is no tween to count
    // further.
    EXPECT_EQ(view->progressText->GetText(), view->ProgressText(1, 4));
    EXPECT_TRUE(view->CompletionTween().IsEmpty());
    const float slide = view->animatedBgRect->SizeDelta().y / 2 * 0.03f;   // 1.5 s for 100 high
    // For a height of 100 the phases add up to 1.5 + 1.95 + 0.25 = 3.7 s. This run ends at 3.6 s
    // with the toast still open, the next at 3.75 s, when it has begun to close.
    Run(slide + 1.95 + 0.25 - 0.1);
    EXPECT_EQ(ProgressToasts().viewOperator()->State(), ViewState::Opened);
    EXPECT_EQ(view->progressText->GetText(), view->ProgressText(1, 4));
    Run(0.15);
    EXPECT_NE(ProgressToasts().viewOperator()->State(), ViewState::Opened);
}

TEST_F(ToastMessageTest, AProgressToastAskedWhileAQueuedPopupIsOpenWaitsUntilItHasClosed) {
    auto& popup = Resolve<TestPopup<0>>();
    popup.Queue(0);
    Run(0.5);
    // Confirms that the popup really opened, since otherwise nothing would hold the toast back.
    ASSERT_EQ(popup.builds, 1);
    Current().SendEvent(ProgressToastMessageEvent{{}, "Quest", "Find five words", 3, 0.0f, false}, nullptr);
    Run(0.5);
    EXPECT_EQ(ProgressToasts().view(), nullptr);
    popup.Close();
    Run(1);
    // The request was kept, not dropped: the toast appears without a second event.
    EXPECT_NE(ProgressToasts().view(), nullptr);
}

}  // namespace
}  // namespace Game::Tests
