/*
 * Drives the dash popup's controller from outside, by events, and reads the outcome back from the
 * view, the inventory, the recorded events and a rendered picture. The project container holds the
 * services, whose state lasts from one opening to the next; the scene container holds the view
 * factory and the controller. A test therefore calls Scene first, then wins levels, then calls
 * Open, and after that Shown gives the view. Animations move by stepped frames, so a check placed
 * before StepSeconds sees the popup as it opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "platform/engine/GameObject.h"
#include "game/seasonal/KintsugiProgressView.h"
#include "game/seasonal/MatchaDashPopupView.h"
#include "game/seasonal/MatchaDashPopupViewController.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/MatchaDashPopupClosedEvent.h"
#include "game/shell/events/OpenMatchaDashPopupEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {
namespace {

// The dash popup in a scene of its own over a dash of four levels a day, every day, paying 100
// coins; the player on level 10.
class MatchaDashPopupTest : public PopupFixture {
protected:
    // The parameters go in before Scene refreshes the session. DefaultProgress 4 is the target of
    // the first day, so two won levels read as 2/4.
    MatchaDashPopupTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "matcha_dash_parameters",
            R"({"MinLevel":1,"ActiveDays":[0,1,2,3,4,5,6],"DefaultProgress":4,"IncreaseEveryXEvent":2,"Increment":1,"Rewards":[{"RewardType":3,"RewardAmount":100}]})");
    }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        // The render rig as the project template holds it, copied live.
        auto& rig = AvatarRenderTextureService::BuildRig(Platform::Engine::GameObject::CreateTemplate("AvatarRig"));
        context.Register<AvatarRenderTextureService>().FromInstance(&Platform::Engine::GameObject::Instantiate(rig));
        context.Register<PublicRelationsService>().FromNew();   // the time left
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        context.Register<MatchaDashService>().FromNew().NonLazy();
        context.RegisterEvent<OpenMatchaDashPopupEvent>();
        context.RegisterEvent<MatchaDashPopupClosedEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
    }

    // Level 10 lies above MinLevel 1, so levels won after this call count. The level and the
    // refreshed dash are in place before the scene builds its controller, which is resolved from
    // the bindings made here.
    void Scene() {
        auto& player = Resolve<PlayerInventory>();
        player.Add<LevelNumberItem>(10, "test");
        Dash().RefreshSession();
        PopupScene([](Context& context) {
            context.RegisterFactory<MatchaDashPopupView, MatchaDashPopupFactory>(&MatchaDashPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IMatchaDashPopupView>>();
            context.Register<MatchaDashPopupViewController>().FromNew().NonLazy();
        });
    }
    MatchaDashService& Dash() { return Resolve<MatchaDashService>(); }
    MatchaDashPopupViewController& Controller() { return Resolve<MatchaDashPopupViewController>(); }
    // Null when the controller has no view or one of another type, hence the ASSERT_NE in the
    // tests before the result is dereferenced.
    MatchaDashPopupView* Shown() { return dynamic_cast<MatchaDashPopupView*>(Controller().view()); }
    void LevelsWon(int count) {
        for (int i = 0; i < count; ++i) Current().SendEvent(LastWordFoundEvent{}, nullptr);
    }
    // The close callback captures the fixture and writes to order_, so a test can tell whether and
    // how often it ran. The step of zero seconds follows the event before the view is looked at.
    void Open() {
        OpenMatchaDashPopupEvent open;
        open.OnCloseCallback = [this] { order_.push_back("callback"); };
        Current().SendEvent(open, nullptr);
        Step(0.0);
    }
    // Reads the fill from the image's width: at 2 of 4 levels the image is 100 wide and the result
    // is 0.5. It dereferences Shown unchecked, so the popup must be open.
    float Fill() {
        // The card's bar is 200 wide.
        return Shown()->progressView->progressBarView->ProgressBarImage()->GetRectTransform()->SizeDelta().x / 200.0f;
    }
    // Steps in frames of 0.02 s, 50 to the second: 1.5 s gives 75 frames. Adding 0.5 before the
    // cast rounds to the nearest frame, where a bare cast would drop one if the product came out
    // just under a whole number.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 50 + 0.5), 0.02); }

    std::vector<std::string> order_;
};

TEST_F(MatchaDashPopupTest, TheFirstOpeningShowsTheTitleTheBarAndANotStartedDescription) {
    Scene();
    LevelsWon(2);
    // Marks 2 as the progress already seen, so the popup has no difference to animate and its bar
    // starts at 0.5.
    Dash().OnHolderProgressSeen();   // the menu's holder showed the two levels
    EXPECT_EQ(Controller().GetDescriptionKey(1), "MatchaPopupDescNotStarted1");
    Open();
    MatchaDashPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleText->GetText(), "Matcha Dash");
    EXPECT_NE(shown->progressView->progressText->GetText().find("2/4"), std::string::npos) << shown->progressView->progressText->GetText();
    EXPECT_EQ(shown->progressView->descriptionText->GetText(), "Complete 4 levels");
    EXPECT_NEAR(Fill(), 0.5f, 0.01f) << "unchanged since last seen: no animation";
    // Time has to pass here: a bar that wrongly started an animation would still read 0.5 in the
    // check just before.
    StepSeconds(1.5);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    EXPECT_TRUE(Resolve<AvatarRenderTextureService>().IsMatchaDashBgPlaying());
    EXPECT_EQ(Controller().GetDescriptionKey(0), "MatchaPopupDescInProgress0") << "opened before during this event";
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 0);
}

// The popup is seen at 2 of 4 and two more levels complete the day, so this opening has the
// stretch from 2 to 4 to animate. Payment and counter events are checked at three moments: at the
// opening, after the animation and after the close.
TEST_F(MatchaDashPopupTest, RightAfterTheCompletingLevelTheBarAnimatesAndPaysWhileTheCountersWaitForTheClose) {
    Scene();
    LevelsWon(2);
    Dash().OnPopupOpened();   // seen at 2
    LevelsWon(2);
    // These references keep filling as events arrive: the same list is read again at the end of
    // the test, after the second close. Recording starts before Open so that an event sent too
    // early would show up.
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    const auto& closed = RecordEvents<MatchaDashPopupClosedEvent>();
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Controller().GetDescriptionKey(0), "MatchaPopupDescComplete0");
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 0) << "paid at the animation's end";
    // Long enough for the bar to reach its end, which is when the 100 coins enter the inventory.
    StepSeconds(4);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 100);
    EXPECT_TRUE(Dash().IsRewardClaimed());
    EXPECT_NEAR(Fill(), 1.0f, 0.01f);
    EXPECT_TRUE(changed.empty() && visual.empty()) << "the counters move after the close";

    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(order_, std::vector<std::string>{"callback"});
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].ReasonId, "Completion");
    EXPECT_EQ(visual.size(), 1u);
    EXPECT_EQ(closed.size(), 1u);
    // Compares just the last three events, whatever came before them. The counters' events have to
    // go out before the popup reports itself closed.
    const std::vector<std::string> expected{"ConsumableItemChangedEvent", "UpdateConsumableItemVisuallyEvent", "MatchaDashPopupClosedEvent"};
    EXPECT_EQ(std::vector<std::string>(EventOrder().end() - 3, EventOrder().end()), expected);
    EXPECT_FALSE(Resolve<AvatarRenderTextureService>().IsMatchaDashBgPlaying()) << "unloaded at the close";

    // Opened again: complete and paid, the completed state at once and nothing paid again.
    Open();
    ASSERT_NE(Shown(), nullptr);
    // No time has been stepped since the opening, so a full bar here means it was set directly and
    // not animated.
    EXPECT_NEAR(Fill(), 1.0f, 0.01f);
    EXPECT_TRUE(Shown()->progressView->checkImage->GetGameObject().ActiveSelf());
    // Gives a second payment time to happen; the balance must still be 100 afterwards, not 200.
    StepSeconds(3);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 100);
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(changed.size(), 1u);
}

// Drawn off-screen at 390 x 844 at 2 of 4 levels: the title and the time left are on the screen
// and the bar is filled to half, its fill's colour at 40 % of its length and its ground's at 60 %.
TEST_F(MatchaDashPopupTest, AnOpenPopupAtTwoOfFourDrawsTitleTimerAndAHalfFilledBar) {
    // Set before Scene so that the popup is built and laid out at this size.
    Platform::Engine::Screen::SetResolution(390, 844);
    Scene();
    LevelsWon(2);
    // With the two levels already seen the bar rests at half; a running animation would make the
    // sampled colours depend on the moment of the picture.
    Dash().OnHolderProgressSeen();
    Open();
    MatchaDashPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    StepSeconds(1.5);   // the opening and the card's fade-in
    const auto frame = Picture::Render("matcha-dash-2-of-4");
    EXPECT_GT(Picture::Ink(*frame, Picture::AreaOf(shown->titleText)), 40) << "the title";
    EXPECT_FALSE(shown->timerText->GetText().empty());
    EXPECT_GT(Picture::Ink(*frame, Picture::AreaOf(shown->timerText)), 20) << "the time left";

    RectProgressBarView& bar = *shown->progressView->progressBarView;
    const Platform::Engine::Rect area = Picture::AreaOf(bar.ProgressBarBGImage());
    // The fill ends at half the length, and the samples at 40 % and 60 % each lie a tenth of the
    // length from that edge. With more than 100 pixels of width that is over 10 pixels, clear of
    // the blended edge.
    ASSERT_GT(area.width, 100);
    const float middle = area.y + area.height / 2;
    const Platform::Engine::Color32 filled = Picture::Pixel(*frame, {area.x + area.width * 0.4f, middle});
    const Platform::Engine::Color32 empty = Picture::Pixel(*frame, {area.x + area.width * 0.6f, middle});
    EXPECT_TRUE(Picture::Near(filled, bar.ProgressBarImage()->GetColor(), 12))
        << "40 %: " << int(filled.r) << "," << int(filled.g) << "," << int(filled.b);
    // The bar's ground is see-through, drawn over the card just below the bar.
    const Platform::Engine::Color card = Picture::Of(Picture::Pixel(*frame, {area.x + area.width * 0.6f, area.y - 3}));
    // The expected colour is worked out by laying the ground's translucent colour over the card's,
    // since comparing with the image's own colour would ignore what shines through.
    EXPECT_TRUE(Picture::Near(empty, Picture::Over(bar.ProgressBarBGImage()->GetColor(), card), 12))
        << "60 %: " << int(empty.r) << "," << int(empty.g) << "," << int(empty.b);
    // Without a clear difference between the two colours, both samples could match their expected
    // values whatever the length of the fill.
    EXPECT_FALSE(Picture::Near(filled, Picture::Of(empty), 30)) << "fill and ground differ";
}

}  // namespace
}  // namespace Game::Tests
