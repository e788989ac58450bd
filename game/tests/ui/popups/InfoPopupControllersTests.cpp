/*
 * Drives the game scene's two information popups through their controllers: an accent popup that
 * follows new games when a remote record pairs the player's language with the level, and a last
 * level popup opened by its own event. Begin puts the record, language and level in place and then
 * builds the scene, so each test calls it first and resolves the controllers afterwards. An event
 * then opens a popup, StepFor runs the frames its animations need, and ViewOf reaches the built
 * view. From there the tests read the panel's elements, press its button, or compare pixels of an
 * off-screen frame with colours computed from the live view.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/LastLevelPopupOpenEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/popups/AccentPopupViewController.h"
#include "game/ui/popups/BaseInfoPopupView.h"
#include "game/ui/popups/LastLevelPopupViewController.h"
#include "game/ui/popups/PanelPopupElementView.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/popups/TextPopupElementView.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {
namespace {

// One remote record with the player's language and level. The opens flag serves two checks:
// whether the controller follows new games at all, and whether the popup is open after one.
struct AccentCase {
    const char* name;
    const char* record;
    SoviLanguage language;
    int level;
    bool opens;
};

// The game scene's two information popups on their factory, the player at a level in a language.
class InfoPopupTest : public PopupFixture {
protected:
    // The base installation runs first and the popups' own needs are added to it. The last level
    // event has to be registered here because the tests send it to the controller through the
    // context.
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.RegisterEvent<LastLevelPopupOpenEvent>();
    }

    // The order matters: record, language and level are set before PopupScene, because both
    // controllers are registered NonLazy and are made along with the scene. Anything they read
    // while being made must already be there.
    void Begin(const char* record, SoviLanguage language, int level) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("accent_popup_parameters",
                                                                                          record);
        Resolve<LanguageService>().SetLanguage(language);
        auto& inventory = Resolve<PlayerInventory>();
        // Add takes a change, not a total, so the amount held is subtracted first: with 1 held and
        // 12 wanted it adds 11, and the player ends at exactly the level asked for.
        inventory.Add<LevelNumberItem>(level - inventory.Get<LevelNumberItem>(), "test");
        PopupScene([](Context& context) {
            // One factory registration serves both controllers. They ask for a view source of the
            // interface, so the concrete view is bound to that as well as to itself.
            context.RegisterFactory<BaseInfoPopupView, InfoPopupFactory>(&BaseInfoPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IBaseInfoPopupView>>()
                .ToSelf();
            context.Register<AccentPopupViewController>().FromNew().NonLazy();
            context.Register<LastLevelPopupViewController>().FromNew().NonLazy();
        });
    }
    void StepFor(double seconds) {
        // The small slack absorbs the rounding of repeated additions of 0.05, which could
        // otherwise leave t just under the target and run one frame too many. StepFor(0.2) is 4
        // frames and StepFor(1.6) is 32.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
    }
    AccentPopupViewController& Accent() { return Resolve<AccentPopupViewController>(); }
    LastLevelPopupViewController& LastLevel() { return Resolve<LastLevelPopupViewController>(); }
    // Call this while the popup is open: the controller's view is cast and dereferenced without a
    // check. The tests need the concrete type because the panel and element fields they read
    // belong to it.
    static BaseInfoPopupView& ViewOf(BaseViewController<IBaseInfoPopupView>& controller) {
        return *dynamic_cast<BaseInfoPopupView*>(controller.view());
    }
};

// Adds the record as a parameter to the shared fixture, so the plain tests below can use the same
// fixture without one.
class AccentPopupTest : public InfoPopupTest, public testing::WithParamInterface<AccentCase> {};

// The decision is checked twice, before the event through IsFollowingNewGames and after it through
// isOpen. A controller that follows new games without opening, or opens without following,
// therefore fails.
TEST_P(AccentPopupTest, OpensAtTheNewGameOfAPairedLanguageAndLevel) {
    const AccentCase& c = GetParam();
    Begin(c.record, c.language, c.level);
    EXPECT_EQ(Accent().IsFollowingNewGames(), c.opens);
    SendEvent(&Accent(), NewGameEvent{});
    // Four frames let an opening begin. In the cases that must stay shut they also give a wrong
    // opening the time to show.
    StepFor(0.2);
    EXPECT_EQ(Accent().isOpen(), c.opens);
}

// Languages and levels are paired by index, not combined freely. With TR, EN and 5, 12 the pairs
// are TR at 5 and EN at 12, so English at 12 opens and English at 13 does not. With the single
// level 12, TR at index 0 still has its pair, while EN at index 1 has none and stays shut.
INSTANTIATE_TEST_SUITE_P(
    Records, AccentPopupTest,
    testing::Values(AccentCase{"Paired", R"({"Languages":["TR","EN"],"Levels":[5,12]})", SoviLanguage::English, 12, true},
                    AccentCase{"OtherLevel", R"({"Languages":["TR","EN"],"Levels":[5,12]})", SoviLanguage::English, 13, false},
                    AccentCase{"UnknownIsEnglish", R"({"Languages":["xx"],"Levels":[12]})", SoviLanguage::English, 12, true},
                    AccentCase{"Empty", R"({"Languages":[],"Levels":[]})", SoviLanguage::English, 12, false},
                    // Fewer levels than languages: only the pairs both lists have count.
                    AccentCase{"ShortLevelsPair", R"({"Languages":["TR","EN"],"Levels":[12]})", SoviLanguage::Turkish, 12, true},
                    AccentCase{"ShortLevelsBeyond", R"({"Languages":["TR","EN"],"Levels":[12]})", SoviLanguage::English, 12, false}),
    [](const testing::TestParamInfo<AccentCase>& info) { return std::string(info.param.name); });

TEST_F(InfoPopupTest, TheGotItButtonGivesFeedbackAndClosesAndTheFadeDoesNot) {
    // The empty record keeps the accent popup from following new games, so the last level popup is
    // the one under test.
    Begin(R"({"Languages":[],"Levels":[]})", SoviLanguage::English, 3);
    SendEvent(&LastLevel(), LastLevelPopupOpenEvent{});
    ASSERT_TRUE(LastLevel().isOpen());
    StepFor(1.6);
    BaseInfoPopupView& view = ViewOf(LastLevel());
    // The elements have a fixed order that the tests rely on: the text at index 0 and the button
    // at index 1.
    auto* text = dynamic_cast<TextPopupElementView*>(view.panelPopupElementViews.at(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text->GetText(), "You have played every level for now. New levels are on their way!");
    auto& button = *dynamic_cast<RoundedButtonView*>(view.panelPopupElementViews.at(1)->GetElementComponent());
    EXPECT_EQ(button.buttonText->GetText(), "Got it");

    // A tap on the dimmed ground must leave the popup open. The frame after it gives a wrong
    // closing the chance to begin before the check.
    TapFade(LastLevel().Fade());
    Step();
    EXPECT_TRUE(LastLevel().isOpen());
    Platform::Engine::PointerEventData press;
    button.Button()->OnPointerDown(press);
    // The whole list is compared, not just its last entry, so this also shows that neither the
    // opening nor the tap on the fade recorded a sound.
    EXPECT_EQ(played_.sounds, std::vector<std::string_view>{"PlayButtonPressed"});
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Light});
    // Releasing the pointer gives the second sound but does not close the popup. Closing hangs on
    // the button's press action, which is run separately below.
    button.Button()->OnPointerUp(press);
    EXPECT_EQ(played_.sounds.back(), "PlayButtonReleased");
    EXPECT_TRUE(LastLevel().isOpen());
    button.Button()->Press();
    StepFor(1.0);
    EXPECT_FALSE(LastLevel().isOpen());
}

// Both popups are pictured one after the other in the same scene. Each must therefore be fully
// gone before the next begins, which the last checks of each round establish.
TEST_F(InfoPopupTest, PicturesShowEachPopupsPanelTextAndButtonOverTheDimmedGroundUntilItsButtonClosesIt) {
    using Platform::Engine::Color;
    using Platform::Engine::Tests::RenderOffscreen;
    using Platform::Engine::Tests::ScreenPixel;
    constexpr Color GROUND{0.3f, 0.7f, 0.4f, 1};   // the level behind, as the frame's ground
    const auto near = [](Platform::Engine::Color32 pixel, Color colour) {
        // Allows 8 of 255 steps per channel for rounding and blending. An expected 0.3 is 76.5, so
        // pixel values from 69 to 84 pass.
        const auto channel = [](int value, float expected) { return std::abs(value - expected * 255) <= 8; };
        return channel(pixel.r, colour.r) && channel(pixel.g, colour.g) && channel(pixel.b, colour.b);
    };
    const auto over = [](Color top, Color below) {
        // Blends the top colour over an opaque one by the top's alpha: black at 0.5 over a channel
        // of 0.3 gives 0.15. The result is opaque, so it can serve as the lower colour of a
        // further blend.
        return Color{top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                     top.b * top.a + below.b * (1 - top.a), 1};
    };
    Begin(R"({"Languages":["en"],"Levels":[12]})", SoviLanguage::English, 12);
    struct Case {
        const char* name;
        std::function<void()> open;
        // The shared base type lets one loop body handle both controllers.
        BaseViewController<IBaseInfoPopupView>* controller;
    };
    for (const Case& c : {Case{"accent", [this] { SendEvent(&Accent(), NewGameEvent{}); }, &Accent()},
                          Case{"last level", [this] { SendEvent(&LastLevel(), LastLevelPopupOpenEvent{}); }, &LastLevel()}}) {
        SCOPED_TRACE(c.name);
        c.open();
        StepFor(1.6);   // opened, its panel, text and button in
        ASSERT_TRUE(c.controller->isOpen());
        BaseInfoPopupView& view = ViewOf(*c.controller);
        auto frame = RenderOffscreen(GROUND);
        // Read from the live image after the opening has run, so the expected colours use the
        // alpha the fade has actually reached.
        const Color fade = c.controller->Fade()->FadeView()->FadeImage()->GetColor();
        const Color dimmed = over(fade, GROUND);
        const auto panel = view.backgroundPanelRectTransform->WorldRect();
        // The panel's y is its lower edge, so the upper left is found by adding the height. The
        // point lies 8 inside both edges, and the panel colour is blended over the dimmed ground
        // in case it is not opaque.
        EXPECT_TRUE(near(ScreenPixel(*frame, static_cast<int>(panel.x + 8), static_cast<int>(panel.y + panel.height - 8)),
                         over(view.backgroundPanelImage->GetColor(), dimmed)))
            << "the panel's upper left";
        auto& button = *dynamic_cast<RoundedButtonView*>(view.panelPopupElementViews.at(1)->GetElementComponent());
        const auto buttonArea = button.backGroundRectTransform->WorldRect();
        // Taken 12% in from the left edge at half height, which is 24 in on a button 200 wide,
        // away from its middle. The colour is compared without blending, so the button is expected
        // to be opaque.
        EXPECT_TRUE(near(ScreenPixel(*frame, static_cast<int>(buttonArea.x + buttonArea.width * 0.12f),
                                     static_cast<int>(buttonArea.y + buttonArea.height / 2)),
                         button.backgroundColorImage->GetColor()))
            << "the button";
        // The text draws glyphs on the panel: some of its pixels differ from the panel's colour.
        auto* text = dynamic_cast<TextPopupElementView*>(view.panelPopupElementViews.at(0));
        const auto textArea = text->text->GetRectTransform()->WorldRect();
        int inked = 0;
        // Samples every second pixel along the text's middle line, 100 samples for an area 200
        // wide. At least 6 of them must differ from the bare panel.
        for (int x = static_cast<int>(textArea.x); x < textArea.x + textArea.width; x += 2)
            if (!near(ScreenPixel(*frame, x, static_cast<int>(textArea.y + textArea.height / 2)),
                      over(view.backgroundPanelImage->GetColor(), dimmed)))
                ++inked;
        EXPECT_GT(inked, 5) << "the text's middle line";
        EXPECT_TRUE(near(ScreenPixel(*frame, 6, 6), dimmed)) << "the dimmed ground outside";
        // Guards the check before it: with a fully transparent fade the dimmed colour would equal
        // the ground, and that check would pass without any dimming.
        EXPECT_FALSE(near(ScreenPixel(*frame, 6, 6), GROUND));

        button.Button()->Press();
        StepFor(1.0);
        EXPECT_FALSE(c.controller->isOpen());
        frame = RenderOffscreen(GROUND);
        EXPECT_TRUE(near(ScreenPixel(*frame, 6, 6), GROUND)) << "the ground shows again";
        // The panel's rectangle was copied before the closing, so the same spot can be looked up
        // again without touching the view.
        EXPECT_TRUE(near(ScreenPixel(*frame, static_cast<int>(panel.x + 8), static_cast<int>(panel.y + panel.height - 8)),
                         GROUND));
    }
}

}  // namespace
}  // namespace Game::Tests
