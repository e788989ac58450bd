/*
 * Plays the end of an arena level in a scene of its own and checks the end screen: when it
 * appears, which title it draws, how it leaves for the menu and what it looks like. A
 * CompleteLevelEvent makes the controller open the view, and the tests then move a manual clock in
 * frames of 0.01 s. The background handler belongs to the project rather than to the scene, so its
 * arena pattern can still be read once the menu has replaced the scene. Loaded scene names are
 * collected in a list, which shows both that the menu was asked for and how often.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/seasonal/ArenaEndgameView.h"
#include "game/seasonal/ArenaEndgameViewController.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/PictureProbe.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::Localization;

// The arena's end screen in a game scene of its own, over a background that holds the arena pattern.
class ArenaEndgameTest : public PopupFixture {
protected:
    ArenaEndgameTest() { CanvasOrderHelper::AddEngineSortingLayers(); }
    // The default generator is shared by the whole process and one test reseeds it, so the copy
    // taken when the fixture was built is put back.
    ~ArenaEndgameTest() override { Lanmere::Corvane::Tools::PCGRandom::Default() = random_; }   // other tests draw their own

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ArenaService>().FromNew().NonLazy();
        context.RegisterEvent<ArenaStateChangedEvent>();
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        context.RegisterEvent<FadeUIEvent>();
        auto& holder = Platform::Engine::GameObject::Create("BackgroundHolder");
        // The menu load would otherwise take the holder with it, and background_ would dangle in
        // the tests that read the pattern after leaving.
        holder.SurviveSceneLoads();
        background_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        context.Register<BackgroundViewHandler>().FromInstance(background_);
    }
    void Scene() {
        App().Scenes().Register("Menu", [] {});
        // The callback writes to loads through this, so the subscription is kept in loaded_, which
        // is declared after loads and therefore destroyed before it.
        loaded_ = App().Scenes().OnSceneLoaded([this](const std::string& name) { loads.push_back(name); });
        PopupScene([](Context& context) {
            context.RegisterFactory<ArenaEndgameView, ArenaEndgameFactory>(&ArenaEndgameView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ArenaEndgameView>>();
            context.Register<ArenaEndgameViewController>().FromNew().NonLazy();
        });
    }
    void LevelEnd() {
        Current().SendEvent(CompleteLevelEvent{}, nullptr);
        // A frame of no length lets the screen open while the clock stays at 0, so later times
        // count from the level's end.
        Step(0.0);
    }
    ArenaEndgameViewController& Controller() { return Resolve<ArenaEndgameViewController>(); }
    // Null while no end screen is open. The pointer is not to be kept across a menu load, which
    // destroys the view.
    ArenaEndgameView* Shown() { return Controller().view(); }
    ArenaPatternView& Pattern() { return background_->ArenaPattern(); }
    // The added 0.5 rounds to the nearest frame instead of cutting down: 0.29 * 100 comes out just
    // under 29 in floating point and would otherwise give 28 frames.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }

    BackgroundViewHandler* background_ = nullptr;
    Lanmere::Corvane::Tools::PCGRandom random_ = Lanmere::Corvane::Tools::PCGRandom::Default();
    std::vector<std::string> loads;
    Platform::Engine::Subscription loaded_;
};

TEST_F(ArenaEndgameTest, NoScreenAfterTheWeeksEndButAlwaysInTheLastLevelArena) {
    Scene();
    Tests::StoreFinishedArenaRun(Resolve<ArenaService>());
    LevelEnd();
    EXPECT_EQ(Shown(), nullptr) << "the exit popup takes over";
    auto& inventory = Resolve<PlayerInventory>();
    // Adds the difference, so the number ends at 373 whatever it was; from 1 it would add 372. The
    // finished run stays stored, which leaves the number as the one thing changed between the two
    // level ends.
    inventory.Add<SetNumberItem>(373 - inventory.Get<SetNumberItem>(), "test");
    LevelEnd();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->tapToClaimText->GetText(), Localization::GetText("TapToClose"));
}

TEST_F(ArenaEndgameTest, TheTitleIsOneOfTheFifteenEndgameTitles) {
    Scene();
    std::set<std::string> titles;
    for (int i = 0; i < 15; ++i) titles.insert(Localization::GetText("NirvanaEndgameTitle" + std::to_string(i)));
    // If two of the texts were equal, the set would be smaller and the count of drawn titles below
    // could not reach 15.
    ASSERT_EQ(titles.size(), 15u) << "fifteen texts of their own";
    std::set<std::string> drawn;
    // A fixed seed makes the 400 draws the same on each run. With 15 even choices, the chance of
    // missing a given title in 400 draws is about one in 10^12, so a missing one points to the
    // range and not to luck.
    Lanmere::Corvane::Tools::PCGRandom::Default() = Lanmere::Corvane::Tools::PCGRandom(7);
    for (int i = 0; i < 400; ++i) {
        const std::string title = Controller().GetEndgameModel().titleText;
        EXPECT_TRUE(titles.contains(title)) << title;
        drawn.insert(title);
    }
    EXPECT_EQ(drawn.size(), 15u) << "every one of 0 … 14 is drawn, and nothing else";
}

TEST_F(ArenaEndgameTest, ATapHidesThePatternAtOnceAndAsksForTheMenuOnce) {
    Scene();
    LevelEnd();
    ArenaEndgameView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    StepSeconds(0.5);
    ASSERT_TRUE(Pattern().pattern.shown);
    shown->tapToSkipButton->Press();   // the menu loads at once: the screen goes with the scene
    EXPECT_FALSE(Pattern().pattern.shown);
    EXPECT_FALSE(Pattern().phoenixPattern.shown);
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Light});
    // Four seconds pass both the 3.2 s at which the screen would leave by itself and the end of
    // the 0.5 s fade, so a second request would show up in loads.
    StepSeconds(4);
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"}) << "neither the fade's end nor the animation's asks again";
}

// The skip's listener takes itself off: a second tap does nothing.
TEST_F(ArenaEndgameTest, TheSkipRunsOnce) {
    Scene();
    LevelEnd();
    ArenaEndgameView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    int skips = 0;
    shown->SetTapToSkipButton([&skips] { ++skips; });
    StepSeconds(0.05);
    shown->tapToSkipButton->Press();
    shown->tapToSkipButton->Press();
    EXPECT_EQ(skips, 1);
}

TEST_F(ArenaEndgameTest, WithoutATapTheScreenLeavesForTheMenuByItself) {
    Scene();
    LevelEnd();
    ASSERT_NE(Shown(), nullptr);
    // The two waits bracket the exit: at 3.1 s nothing has loaded yet, and at 3.8 s the load due
    // at 3.7 s has happened.
    StepSeconds(3.1);
    EXPECT_TRUE(loads.empty());
    EXPECT_FLOAT_EQ(Pattern().pseudoFade.color.a, ArenaPatternView::PSEUDO_FADE_ARENA_COLOR.a) << "the arena's tint";
    StepSeconds(0.2 + 0.5);
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"}) << "3.2 s in, then the 0.5 s fade";
}

TEST_F(ArenaEndgameTest, ClosingTheSettingsBringsThePatternBack) {
    Scene();
    // A fade out of no length and no delay takes the pattern away first, so what is seen
    // afterwards comes from OnSettingsClosed. No end screen is opened here.
    Pattern().FadePatternViewOut(0, 0);
    Controller().OnSettingsClosed();
    // At 0.25 s the three parts are only required to be shown; at 0.55 s they must have reached
    // their resting alphas, which differ: 1 for the pattern, 0.98 for the tint, 0.7 for the
    // phoenix.
    StepSeconds(0.25);
    EXPECT_TRUE(Pattern().pattern.shown && Pattern().phoenixPattern.shown && Pattern().pseudoFade.shown);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Pattern().pattern.color.a, 1.0f);
    EXPECT_FLOAT_EQ(Pattern().pseudoFade.color.a, 0.98f);
    EXPECT_FLOAT_EQ(Pattern().phoenixPattern.color.a, 0.7f);
}

// Drawn off-screen at 390 x 844 on the manual clock, 3 s into the end screen (it leaves at 3.2 s): the scene lies
// under the arena's tint (red 59, green 5, blue 51 at alpha 0.98, over a black frame here), the
// arena pattern's gold lattice is drawn over the tint, and the phoenix pattern has risen above the
// middle; the tint, the pattern and the phoenix pattern are the background's own renderers.
TEST_F(ArenaEndgameTest, TheEndScreenLiesOverTheArenasTintWithItsPatterns) {
    Platform::Engine::Screen::SetResolution(390, 844);
    Scene();
    LevelEnd();
    ASSERT_NE(Shown(), nullptr);
    StepSeconds(3.0);
    ASSERT_NE(Pattern().pseudoFadeSpriteRenderer, nullptr);
    EXPECT_TRUE(Pattern().pseudoFadeSpriteRenderer->GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Pattern().pseudoFadeSpriteRenderer->GetColor().a, 0.98f);
    // Either step of the chain may give null, so the first is tested here and the second by the
    // assertion below.
    const auto* panel = Shown()->FadeView() != nullptr ? Shown()->FadeView()->FadeView() : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->FadeImage()->GetColor().a, 0.0f) << "the popup's own fade panel dims nothing over the tint";
    const auto frame = Picture::Render("arena-endgame-3s");
    // The commonest colour of a grid over the screen is the tint over the black frame.
    std::map<std::tuple<int, int, int>, int> counts;
    int gold = 0;
    for (float y = 10; y < 844; y += 7) {
        for (float x = 5; x < 390; x += 7) {
            const Platform::Engine::Color32 p = Picture::Pixel(*frame, {x, y});
            ++counts[{p.r, p.g, p.b}];
            // The tint cannot count as gold: its red of about 58 is under 110 and its green is
            // below its blue. The grid has 120 rows of 55 points, 6600 in all, of which more than
            // 40 must pass.
            if (p.r > 110 && p.g > 60 && p.g > p.b) ++gold;
        }
    }
    auto commonest = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // On a tie the smaller colour stays, since the map is ordered and the comparison is
        // strict.
        if (it->second > commonest->second) commonest = it;
    }
    const auto [r, g, b] = commonest->first;
    // At alpha 0.98 over black, 59, 5, 51 becomes about 58, 5, 50; the tolerance of 2 takes up the
    // rounding.
    const Platform::Engine::Color tint = Picture::Over({59 / 255.0f, 5 / 255.0f, 51 / 255.0f, 0.98f}, {0, 0, 0, 1});
    EXPECT_TRUE(Picture::Near(Platform::Engine::Color32{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                                        static_cast<std::uint8_t>(b), 255},
                              tint, 2))
        << "the commonest colour is " << r << ", " << g << ", " << b;
    EXPECT_GT(gold, 40) << "the pattern's gold lines and the phoenix pattern over the tint";
    // The phoenix pattern: its middle (above the screen's) is lit, brighter than the tint around it.
    const Platform::Engine::Vector2 phoenix{195, 422 + ArenaPatternView::PHOENIX_PATTERN_Y * 84.4f};
    int lit = 0;
    for (float dy = -60; dy <= 60; dy += 3) {
        const Platform::Engine::Color32 p = Picture::Pixel(*frame, {phoenix.x, phoenix.y + dy});
        if (p.r > 150) ++lit;
    }
    EXPECT_GT(lit, 2) << "the phoenix's body runs up the middle";

    // On a wide window the tint still covers the screen and the title is drawn on it.
    Platform::Engine::Screen::SetResolution(1280, 800);
    // The two frames let the layout follow the new size and bring the time to 3.02 s, still short
    // of the exit at 3.2 s.
    StepSeconds(0.02);
    const auto wide = Picture::Render("arena-endgame-3s-1280x800");
    int tinted = 0, probes = 0;
    for (float y = 10; y < 800; y += 37) {
        for (float x = 5; x < 1280; x += 37) {
            ++probes;
            if (Picture::Near(Picture::Pixel(*wide, {x, y}), tint, 2)) ++tinted;
        }
    }
    // Doubling the count asks for more than half without an integer division: of 22 x 35 = 770
    // probes at least 386 must show the tint.
    EXPECT_GT(tinted * 2, probes) << tinted << " of " << probes << " probes show the tint";
    const Platform::Engine::Rect title = Picture::AreaOf(Shown()->titleText);
    EXPECT_TRUE(title.y >= 0 && title.y + title.height <= 800 && title.x >= 0 && title.x + title.width <= 1280);
    EXPECT_GT(Picture::Ink(*wide, title), 40) << "the title";
}

}  // namespace
}  // namespace Game::Tests
