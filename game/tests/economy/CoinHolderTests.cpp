/*
 * Drives the coin pill through a real view on a test canvas and checks its text, width, font size,
 * counting, popover, tap and drawn pixels. Tests reach the controller by two routes: one builds it
 * in a scene context and feeds it coin events over the bus, the other builds it by hand as a popup
 * would and can call it directly. Both routes share one view and the same project services. Delays
 * and count lengths are checked by stepping frames to either side of them, and started counts are
 * read from a static list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/CoinHolderAnimation.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinHolderPopoverTutorialItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// Expected texts are compared byte for byte, so an ordinary space in place of this character would
// fail the comparison.
constexpr const char* THIN_SPACE = "\u2009";

// A coin holder at the top right of an overlay canvas of 390 x 844 (the screen at scale 1), with
// the inventories, the font-size configuration, the input blocker, the sound manager and a
// recording haptic provider in the project context. SceneHolder makes the controller a scene
// service (it follows the bus), PopupHolder one of a popup's own.
class CoinHolderTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start

    CoinHolderTest() {
        // The list of started counts is static and outlives a fixture, so it is cleared here. The
        // tests compare its absolute size, and entries left by an earlier test would shift those
        // numbers.
        CoinHolderAnimation::Reset();
        Platform::Engine::Screen::SetResolution(390, 844);
        AddToProject([](Context& context) {
            EventRegistration::Register(context, EventScope::App);
            auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
            context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
            context.Register<InputBlockerService>().FromNew().NonLazy();
            context.Register<PlayerInventory>().FromNew().NonLazy();
            context.Register<AnimationInventory>().FromNew().NonLazy();
            context.Register<UpperFontSizeConfig>().FromNew().NonLazy();
            context.Register<SoundManager>().FromNew();
            context.Register<Tests::RecordingHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
        });
        GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Platform::Engine::Canvas>();
        canvas.AddComponent<Platform::Engine::GraphicRaycaster>();
        GameObject& root = GameObject::CreateTemplate("CoinHolderRoot");
        // view_ points at the copy placed under the canvas, not at the template. The scene's
        // objects own that copy, which is why the fixture keeps a plain pointer and never deletes
        // it.
        view_ = &GameObject::Instantiate(CoinHolderView::Create(root, "CoinHolder"), &canvas);
        // Both anchors sit at (1, 1), the canvas's top right corner, so the negative offsets below
        // move the pill 20 left and 40 down, into the screen.
        view_->SelfRectTransform()->SetAnchors({1, 1}, {1, 1});
        view_->SelfRectTransform()->SetAnchoredPosition({-20, -40});
    }

    // Sets both balances to absolute amounts by adding the difference to what is there: going from
    // 12345 to 999 adds -11346. Tests call it before they build a holder, because the holder's
    // first text is worked out from these two amounts.
    void SetCoins(int coins, int pending = 0) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<CoinItem>(coins - player.Get<CoinItem>(), "test");
        auto& animation = Resolve<AnimationInventory>();
        animation.Add<CoinItem>(pending - animation.Get<CoinItem>(), "test");
    }

    // The model carries plain pointers to project services, so those must outlive the controller
    // that gets it. onClick stays empty here, and with an empty onClick a tap opens the shop.
    CoinHolderControllerModel Model() {
        CoinHolderControllerModel model;
        model.playerInventory = &Resolve<PlayerInventory>();
        model.animationInventory = &Resolve<AnimationInventory>();
        model.soundManager = &Resolve<SoundManager>();
        model.hapticProvider = &Resolve<BasePlatformHapticProvider>();
        model.upperFontSizeConfig = &Resolve<UpperFontSizeConfig>();
        model.inputBlockerService = &Resolve<InputBlockerService>();
        model.color = {1, 0.85f, 0.2f, 1};
        return model;
    }

    // The view goes in as a constructor argument while the scene is made, and InitializeView
    // follows as a separate step, so the controller is ready for events and taps once this method
    // returns.
    CoinHolderViewController& SceneHolder() {
        CoinHolderView* view = view_;
        MakeScene([view](Context& context) {
            context.Register<CoinHolderViewController>().FromNew().WithArguments(view).NonLazy();
        });
        auto& controller = Resolve<CoinHolderViewController>();
        controller.InitializeView(Model());
        return controller;
    }

    CoinHolderViewController& PopupHolder(std::function<void()> onClick) {
        // On a repeated call the new controller is constructed on the same view first, then the
        // assignment destroys the old one, and InitializeView runs after both. A reference
        // returned by an earlier call is dangling from here on.
        popup_ = std::make_unique<CoinHolderViewController>(view_);
        auto model = Model();
        model.onClick = std::move(onClick);
        popup_->InitializeView(model);
        return *popup_;
    }

    // Sends the event alone and leaves the inventories as they are, so a test can name any start
    // and end value: the delay test counts from 100 to 200 without ever setting a balance.
    void Coins(int initial, int final, ConsumableSource reason = ConsumableSource::Admin, std::string item = "MainCurrency") {
        SendEvent(&Resolve<PlayerInventory>(), UpdateConsumableItemVisuallyEvent{{}, "Game", item, reason, initial, final});
    }
    void StepFor(double seconds) {
        // Adding 0.01 repeatedly builds up rounding error, and a sum landing just under the target
        // would cost one more frame. The 1e-9 margin keeps the number of steps exact, for example
        // 5 for 0.05 seconds.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Step(0.01);
    }
    // The pill's width for a text: the label's width, the coin's visible part, the gap and the room
    // before the round end.
    float PillWidthFor(const std::string& text) {
        Platform::Engine::Text& label = *view_->CoinText();
        // The label itself does the measuring, so the result uses the font size it has at this
        // moment. Its text is put back before returning; otherwise the later checks would read the
        // measured string.
        const std::string shown = label.GetText();
        label.SetText(text);
        const float width = label.PreferredWidth() + 36 * (1 - CoinHolderView::SPRITE_BLANK_SPACE_RATIO) + 4 +
                            CoinHolderView::TEXT_END_PADDING;
        label.SetText(shown);
        return width;
    }
    void Click() {
        const auto rect = view_->SelfRectTransform()->WorldRect();
        // The point is 10 units inside the right end at half height, and is worked out once so
        // that press and release land on the same spot. Both the input state and the event system
        // are told, with a frame stepped after each half of the tap.
        const Platform::Engine::Vector2 at{rect.x + rect.width - 10, rect.y + rect.height / 2};
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        Step();
        Platform::Engine::Input::PointerReleased(at);
        Platform::Engine::EventSystem::Current()->PointerUp(at);
        Step();
    }

    CoinHolderView* view_ = nullptr;
    std::unique_ptr<CoinHolderViewController> popup_;
};

TEST_F(CoinHolderTest, ShowsTheCoinsLessThePendingOnesGroupedByAThinSpaceAndFitsThePill) {
    struct Case {
        int coins, pending;
        std::string shown;
    };
    // The cases cover one and two separators, none, and the lower bound: 12345 - 200 gives 12145,
    // while 50 - 80 would be -30 and is shown as 0.
    for (const Case& c : {Case{12345, 200, std::string("12") + THIN_SPACE + "145"}, Case{999, 0, "999"},
                          Case{1234567, 0, std::string("1") + THIN_SPACE + "234" + THIN_SPACE + "567"}, Case{50, 80, "0"},
                          Case{0, 0, "0"}}) {
        SCOPED_TRACE(c.shown);
        SetCoins(c.coins, c.pending);
        PopupHolder({});
        EXPECT_EQ(view_->CoinText()->GetText(), c.shown);
        EXPECT_NEAR(view_->SelfRectTransform()->SizeDelta().x, PillWidthFor(c.shown), 0.01f);
        EXPECT_EQ(view_->SelfRectTransform()->SizeDelta().y, 36);
    }
    EXPECT_EQ(view_->CoinImage()->GetColor(), (Platform::Engine::Color{1, 0.85f, 0.2f, 1}));
    EXPECT_EQ(view_->CoinText()->GetColor(), view_->CoinImage()->GetColor());
}

TEST_F(CoinHolderTest, TheFontShrinksWithTheBalancesDigitCount) {
    // Eight digits still get size 16, and nine digits drop to 14, where ten digits stay. The
    // largest case, 1234567890, is below the 32-bit limit of 2147483647.
    for (const auto& [coins, size] : std::vector<std::pair<int, int>>{{12345678, 16}, {123456789, 14}, {1234567890, 14}}) {
        SCOPED_TRACE(coins);
        SetCoins(coins);
        PopupHolder({});
        EXPECT_EQ(view_->CoinText()->FontSize(), size);
    }
}

TEST_F(CoinHolderTest, ACountWaitsForItsRewardsDelayAndTellsThePendingCoinsAreShown) {
    struct Case {
        ConsumableSource reason;
        double delay;
    };
    auto& shown = RecordEvents<ConsumableItemVisuallyUpdatedEvent>();
    SceneHolder();
    std::size_t counts = 0;
    for (const Case& c : {Case{ConsumableSource::ChapterReward, 1.0}, Case{ConsumableSource::DailyStageReward, 0.65},
                          Case{ConsumableSource::IAP, 0.0}}) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        Coins(100, 200, c.reason);
        // No frame has been stepped since the event was sent, so the announcement must come from
        // inside the send, ahead of the delay. counts still holds the number from before this
        // case, as it is raised further down.
        EXPECT_EQ(shown.size(), counts + 1) << "told at once";
        if (c.delay > 0) {
            // Stops 0.03 s short of the delay, and the next 0.05 s crosses it. For the chapter
            // reward that is 0.97 s with no new count, then 1.02 s with one.
            StepFor(c.delay - 0.03);
            EXPECT_EQ(CoinHolderAnimation::Counts().size(), counts) << "not yet";
        }
        StepFor(0.05);
        ASSERT_EQ(CoinHolderAnimation::Counts().size(), ++counts);
        EXPECT_EQ(CoinHolderAnimation::Counts().back().currentValue, 100);
        EXPECT_EQ(CoinHolderAnimation::Counts().back().targetValue, 200);
        StepFor(1.0);
        EXPECT_EQ(view_->CoinText()->GetText(), "200");
    }
    Coins(100, 300, ConsumableSource::Admin, "SoviHint");
    StepFor(0.1);
    // counts is 3 after the loop, one for each case, and an event for another item must leave both
    // lists at that size.
    EXPECT_EQ(CoinHolderAnimation::Counts().size(), counts) << "other items are not counted";
    EXPECT_EQ(shown.size(), counts);

    // After a daily level has ended the daily end screen clears the pending coins itself.
    LastWordFoundEvent daily;
    daily.GameMode = GameMode::DailyMeta;
    SendEvent(&Resolve<PlayerInventory>(), daily);
    Coins(200, 250);
    StepFor(0.1);
    // The count still runs, making 4 in the animation list, but the announcement is withheld and
    // its list stays at 3. Announcing it would clear the pending coins a second time.
    EXPECT_EQ(CoinHolderAnimation::Counts().size(), counts + 1);
    EXPECT_EQ(shown.size(), counts);
}

TEST_F(CoinHolderTest, AGainSpinsTheCoinAndThePillFollowsTheTextWhileADecreaseCountsDownStill) {
    SetCoins(900);
    auto& holder = PopupHolder({});
    const auto full = view_->CoinImage()->GetSprite();
    const float from = view_->SelfRectTransform()->SizeDelta().x;
    // Calls the controller directly, since a popup's holder does not listen to the bus. The gain
    // is 11445, above the 10 000 limit for the longer count, and 0.25 s lands in the middle of the
    // spin.
    holder.OnCoinChanged(900, 12345);
    StepFor(0.25);
    EXPECT_NE(view_->CoinImage()->GetSprite(), full) << "the coin turns during a gain";
    EXPECT_GT(view_->SelfRectTransform()->SizeDelta().x, from) << "the pill grows towards the longer text";
    StepFor(1.9);   // a gain of 10 000 or more counts twice as long: 2.04 s
    const std::string gained = std::string("12") + THIN_SPACE + "345";
    EXPECT_EQ(view_->CoinText()->GetText(), gained);
    EXPECT_EQ(view_->CoinImage()->GetSprite(), full) << "and ends on its face";
    EXPECT_NEAR(view_->SelfRectTransform()->SizeDelta().x, PillWidthFor(gained), 0.01f);
    const Platform::Engine::Color settled = view_->CoinImage()->GetColor();
    EXPECT_NEAR(settled.r, 1, 1e-4f) << "the flash settles";
    EXPECT_NEAR(settled.g, 0.85f, 1e-4f);
    EXPECT_NEAR(settled.b, 0.2f, 1e-4f);
    EXPECT_NEAR(settled.a, 1, 1e-4f);

    holder.OnCoinChanged(12345, 345);
    ASSERT_EQ(CoinHolderAnimation::Counts().size(), 2u);
    EXPECT_FALSE(CoinHolderAnimation::Counts().back().coinIncrease);
    // 90 frames of 0.025 s make 2.25 s, which covers even a count of the doubled length. The
    // sprite is compared after every frame, because a brief spin would be missed by a check at the
    // end.
    for (int frame = 0; frame < 90; ++frame) {
        Step(0.025);
        ASSERT_EQ(view_->CoinImage()->GetSprite(), full) << "a decrease does not spin the coin";
    }
    EXPECT_EQ(view_->CoinText()->GetText(), "345");
    EXPECT_NEAR(view_->SelfRectTransform()->SizeDelta().x, PillWidthFor("345"), 0.01f);
}

TEST_F(CoinHolderTest, ThePopoverPointsAtTheHolderOnceAfterTheFirstCountWithInputBlocked) {
    auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    SetCoins(100);
    SceneHolder();
    Coins(100, 150);
    StepFor(0.1);
    EXPECT_TRUE(popovers.empty()) << "not before the count ends";
    // A count lasts 1.02 s after the holder's own delay: the frame it ends brings the popover.
    for (int frame = 0; frame < 300 && popovers.empty(); ++frame) Step(1.0 / 120);
    ASSERT_EQ(popovers.size(), 1u);
    EXPECT_EQ(popovers[0].message, "Your coins live here. Tap them to visit the shop");
    EXPECT_EQ(popovers[0].targetRect, view_->SelfRectTransform());
    EXPECT_EQ(popovers[0].xOffset, -70);
    EXPECT_EQ(popovers[0].yOffset, -60);
    EXPECT_FALSE(popovers[0].hasTapToSkip);
    EXPECT_FALSE(popovers[0].isPermanent);
    // The item's amount is the lasting record that the popover has been shown.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinHolderPopoverTutorialItem>(), 1);
    auto& blocker = Resolve<InputBlockerService>();
    EXPECT_EQ(blocker.BlockState(), InputBlockerState::Blocked);
    // The loop above stops on the very frame the popover arrives, so these times run from that
    // frame: input is still blocked after 1.5 s and free again by 1.65 s.
    StepFor(1.5);
    EXPECT_EQ(blocker.BlockState(), InputBlockerState::Blocked);
    StepFor(0.15);
    EXPECT_EQ(blocker.BlockState(), InputBlockerState::Unblocked);

    Coins(150, 250);
    StepFor(1.0);
    EXPECT_EQ(popovers.size(), 1u) << "once per install";
}

TEST_F(CoinHolderTest, ACountWhoseViewIsDestroyedDuringTheDelayDoesNotRun) {
    SceneHolder();
    Coins(100, 200, ConsumableSource::ChapterReward);
    // The chapter reward waits 1 s, so the view goes away while the count is still pending. The
    // 1.5 s stepped afterwards passes the moment it would have started. view_ must not be used
    // after this.
    GameObject::Destroy(view_->GetGameObject());
    StepFor(1.5);
    EXPECT_TRUE(CoinHolderAnimation::Counts().empty());
}

TEST_F(CoinHolderTest, ATapOpensTheShopUnlessThePopupGaveItsOwnAction) {
    auto& shop = RecordEvents<OfferPopupOpenEvent>();
    SceneHolder();
    Click();
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_TRUE(shop[0].IsUserPrompted);
    // Checked before the second tap, because played_ keeps collecting for the whole test.
    EXPECT_EQ(played_.sounds,
              (std::vector<std::string_view>{"PlayButtonPressed", "PlayButtonReleased"}));
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Light});

    int own = 0;
    // The scene's controller still exists and shares this view, so the second tap also shows that
    // initializing the popup's controller takes the tap over instead of adding a second action.
    PopupHolder([&own] { ++own; });
    Click();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(shop.size(), 1u) << "the popup's holder never opens the shop";
}

TEST_F(CoinHolderTest, AnOffscreenFrameShowsThePillSizedToItsText) {
    SetCoins(12345, 200);
    PopupHolder({});
    // Colour parts of 0.1 and 0.6 come out near 26 and 153 of 255, so the limits below (red under
    // 60, green over 100) tell the fill from both the black canvas and the coin colour.
    view_->backgroundColorImage->SetColor({0.1f, 0.6f, 0.3f, 1});   // an opaque pill to probe
    Step();
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/coin-holder.png");
    const auto pill = view_->SelfRectTransform()->WorldRect();
    // An assertion that ends the test on failure, since the probe points below are placed relative
    // to this width.
    ASSERT_NEAR(pill.width, PillWidthFor(std::string("12") + THIN_SPACE + "145"), 0.01f);
    const int middle = static_cast<int>(pill.y + pill.height / 2);
    const auto at = [&](float x, int y) { return Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(std::lround(x)), y); };
    // The pill's fill between the coin and the text, below the text and near its right end; the
    // black canvas just outside both ends.
    for (const auto& [x, y] : std::vector<std::pair<float, int>>{
             {pill.x + 26, middle}, {pill.x + pill.width / 2, static_cast<int>(pill.y + 4)},
             {pill.x + pill.width - 8, static_cast<int>(pill.y + 5)}}) {
        SCOPED_TRACE(x);
        const auto inside = at(x, y);
        EXPECT_GT(inside.g, 100);
        EXPECT_LT(inside.r, 60);
    }
    for (const float x : {pill.x - 3, pill.x + pill.width + 3}) {
        SCOPED_TRACE(x);
        EXPECT_LT(at(x, middle).g, 20) << "outside the pill";
    }
    // The coin: its face's middle in the coin colour.
    const auto coin = at(pill.x + 12, middle);
    // The coin colour 1, 0.85, 0.2 is about 255, 217, 51 of 255, and the limits leave some room
    // for shading and smoothed edges.
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 180);
    EXPECT_LT(coin.b, 90);
    // Text shows between the coin and the right end: some pixel is the text's colour.
    int textPixels = 0;
    for (float x = pill.x + 28; x < pill.x + pill.width; x += 1) {
        const auto p = at(x, middle);
        // The text shares the coin's colour, so high red with low blue marks it, while the fill's
        // red is only about 26. The scan starts 28 units in, past the coin, which would otherwise
        // be counted too.
        if (p.r > 200 && p.b < 120) ++textPixels;
    }
    EXPECT_GT(textPixels, 3);
    // The last digit stops short of the round right end: the pill's fill across the middle there.
    for (float x = pill.x + pill.width - CoinHolderView::TEXT_END_PADDING + 3; x < pill.x + pill.width - 4; x += 1) {
        SCOPED_TRACE(x);
        EXPECT_LT(at(x, middle).r, 60) << "no text at the pill's end";
    }
}

}  // namespace
}  // namespace Game
