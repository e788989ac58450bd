/*
 * Drives the controller of the word ribbons with game events and checks which words earn a ribbon,
 * what it says, how it moves and sounds, and how it looks when drawn. A test builds the scene from
 * a configuration text, sets the level and the streak if they matter, sends a new game and then
 * the found words. The new game has to come before the words, as the controller holds no
 * configuration until then. Results are read from the controller's current view and its state,
 * from the recorded sounds, or from the pixels of an off-screen frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/parameters/FeedbackMessageConfig.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "game/ui/feedback/GameplayFeedbackMessageViewController.h"
#include "game/ui/feedback/IStreakStatus.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Lanmere::Tandrel::View::ViewState;
using Platform::Engine::RectTransform;

class TestStreak final : public IStreakStatus {
public:
    bool IsStreakActive() const override { return active; }
    bool StreakAchievedToday() const override { return achieved; }
    // Both flags start false, so a test that leaves them alone runs without an active streak.
    bool active = false;
    bool achieved = false;
};

// None stands for a closed view, the other two for an open view and its golden flag.
enum class Ribbon { None, Plain, Golden };

// The ribbon controller in a scene of its own: the project's inventory and a streak whose state
// the tests set, a word preview at (200, 500) of the screen, the ribbon's real template.
class GameplayFeedbackMessageTest : public PopupFixture {
protected:
    GameplayFeedbackMessageTest() { CanvasOrderHelper::AddEngineSortingLayers(); }

    // The base installs its own bindings first, and the ribbon's needs are added to them.
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew();
        // One object is bound under both types: the tests change its flags as TestStreak, and the
        // controller reads them through the interface.
        context.Register<TestStreak>().FromNew().ToSelf().To<IStreakStatus>();
        context.RegisterEvent<FeedbackMessageEvent>();
    }

    void Scene(const std::string& config) {
        // The text is put in place before the scene is built, so it is there by the time a new
        // game makes the controller look for it.
        BaseRemoteConfigManager::SetLastFetchedForTests("feedback_message_config", config);
        PopupScene([this](Context& context) {
            auto& preview = Platform::Engine::GameObject::Create("Preview").AddComponent<RectTransform>();
            preview.SetSizeDelta({200, 60});
            preview.SetAnchoredPosition({200, 500});
            preview_ = &preview;
            // The id tells this rectangle apart from other RectTransforms. The tests keep the same
            // object in preview_ to compare the ribbon's place with it.
            context.Register<RectTransform>(GameplayFeedbackMessageViewController::WORD_PREVIEW_ID).FromInstance(&preview);
            context.RegisterFactory<GameplayFeedbackMessageView, GameplayFeedbackMessageFactory>(
                       &GameplayFeedbackMessageView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<GameplayFeedbackMessageView>>();
            // Non-lazy, so the controller exists with the scene and hears events even when a test
            // has not resolved it yet.
            context.Register<GameplayFeedbackMessageViewController>().FromNew().NonLazy();
        });
    }

    GameplayFeedbackMessageViewController& Controller() { return Resolve<GameplayFeedbackMessageViewController>(); }
    GameplayFeedbackMessageView* Shown() { return Controller().view(); }
    // Before the first ribbon there is no operator, which counts as closed. Callers can then ask
    // for the state at any time after Scene.
    ViewState State() {
        auto op = Controller().viewOperator();
        return op != nullptr ? op->State() : ViewState::Closed;
    }

    void NewGame() {
        SendEvent(NewGameEvent{});
    }
    void Word(int length, bool seed, bool last) { SendEvent(FeedbackMessageEvent{{}, length, seed, last}); }
    template <class E>
    void SendEvent(const E& record) {
        // The step of zero length lets a frame run without using up time, so the waits counted
        // later with StepFrames start at the event.
        Current().SendEvent(record, nullptr);
        Step(0.0);
    }
    void Level(int number) {
        auto& inventory = Resolve<PlayerInventory>();
        // The inventory is changed by adding, so the difference is added: from level 10, Level(30)
        // adds 20.
        inventory.Add<LevelNumberItem>(number - inventory.Get<LevelNumberItem>(), "test");
    }
    Ribbon Seen() {
        // The state is asked first because there may be no view to ask for its golden flag while
        // it is closed.
        if (State() == ViewState::Closed) return Ribbon::None;
        return Shown()->IsGolden() ? Ribbon::Golden : Ribbon::Plain;
    }

    RectTransform* preview_ = nullptr;
};

// One found word against one configuration: {enabled, min length, all words, remote golden switch,
// golden level}, the player's level, the streak, the word, and the ribbon it earns.
struct WordCase {
    const char* name;
    const char* config;
    int level;
    bool streakActive;
    bool streakAchieved;
    int length;
    bool seed;
    bool last;
    Ribbon expected;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case in place of its
// raw bytes.
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class FeedbackDecisionTest : public GameplayFeedbackMessageTest, public ::testing::WithParamInterface<WordCase> {};

// Here an ordinary word earns nothing, a seed word needs 5 letters, and golden ribbons begin at
// level 30.
constexpr const char* kConfig = R"({"IsEnabled":true,"MinWordLength":5,"Duration":1.2,"AllWords":false,"IsGoldenEnabled":true,"GoldenMinLevel":30})";
constexpr const char* kAllWords = R"({"IsEnabled":true,"MinWordLength":3,"Duration":1.2,"AllWords":true,"IsGoldenEnabled":true,"GoldenMinLevel":30})";
// Apart from IsEnabled everything speaks for a ribbon: all words count, 3 letters are enough and
// golden starts at level 1. A None can therefore be put down to the switch.
constexpr const char* kDisabled = R"({"IsEnabled":false,"MinWordLength":3,"Duration":1.2,"AllWords":true,"GoldenMinLevel":1})";
constexpr const char* kGoldenOff = R"({"IsEnabled":true,"MinWordLength":3,"Duration":1.2,"IsGoldenEnabled":false,"GoldenMinLevel":30})";

TEST_P(FeedbackDecisionTest, TheWordEarnsItsRibbon) {
    const WordCase& c = GetParam();
    Scene(c.config);
    // Level and streak are settled before the new game and the word, so the decision sees the
    // case's values whichever of the two events reads them.
    Level(c.level);
    auto& streak = Resolve<TestStreak>();
    streak.active = c.streakActive;
    streak.achieved = c.streakAchieved;
    NewGame();
    Word(c.length, c.seed, c.last);
    EXPECT_EQ(Seen(), c.expected);
}

// Both limits are inclusive: 5 letters and level 30 are enough, 4 and 29 are not. A last word
// below level 30 falls back to the seed rule, Plain for a seed and None otherwise. A pending
// streak takes the ribbon from the last word even if it is a seed, yet leaves an earlier seed its
// plain one. The names become the test suffixes, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Words, FeedbackDecisionTest,
    ::testing::Values(
        WordCase{"ShortSeed", kConfig, 40, false, false, 4, true, false, Ribbon::None},
        WordCase{"LongSeed", kConfig, 40, false, false, 5, true, false, Ribbon::Plain},
        WordCase{"OrdinaryWord", kConfig, 40, false, false, 6, false, false, Ribbon::None},
        WordCase{"OrdinaryWordAllWords", kAllWords, 40, false, false, 6, false, false, Ribbon::Plain},
        WordCase{"LastBelowGoldenLevel", kConfig, 29, false, false, 6, false, true, Ribbon::None},
        WordCase{"LastAtGoldenLevel", kConfig, 30, false, false, 6, false, true, Ribbon::Golden},
        WordCase{"LastSeedBelowGoldenLevel", kConfig, 29, false, false, 6, true, true, Ribbon::Plain},
        WordCase{"LastSeedAtGoldenLevel", kConfig, 30, false, false, 6, true, true, Ribbon::Golden},
        WordCase{"LastWhileStreakPending", kConfig, 40, true, false, 6, true, true, Ribbon::None},
        WordCase{"LastWhileStreakAchieved", kConfig, 40, true, true, 6, true, true, Ribbon::Golden},
        WordCase{"SeedWhileStreakPending", kConfig, 40, true, false, 6, true, false, Ribbon::Plain},
        WordCase{"Disabled", kDisabled, 40, false, false, 6, true, true, Ribbon::None},
        // The handler switches golden ribbons on before it decides: the remote false counts for nothing.
        WordCase{"RemoteGoldenOff", kGoldenOff, 40, false, false, 6, false, true, Ribbon::Golden}),
    [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

TEST_F(GameplayFeedbackMessageTest, AWordBeforeTheFirstLevelOfTheSceneEarnsNothing) {
    Scene(kConfig);
    // A long seed word that is also the last would earn a ribbon under this configuration once a
    // game has begun, so only the missing new game holds it back.
    Word(6, true, true);
    EXPECT_EQ(Seen(), Ribbon::None);
    EXPECT_EQ(Controller().Config(), nullptr);
    NewGame();
    // Not the last word, so the ribbon is plain whatever the level, which this test does not set.
    Word(6, true, false);
    EXPECT_EQ(Seen(), Ribbon::Plain);
}

TEST_F(GameplayFeedbackMessageTest, TheMessageIsOneOfTheSevenRibbonTexts) {
    Scene(kConfig);
    NewGame();
    std::set<std::string> expected;
    for (int n = 1; n <= 7; ++n) expected.insert(Lanmere::Corvane::Tools::Localization::GetText("Ribbon" + std::to_string(n)));
    // Two equal texts would merge in the set, and the comparison below could no longer tell all
    // seven apart.
    ASSERT_EQ(expected.size(), 7u) << "seven distinct texts";
    ASSERT_EQ(expected.count("%@"), 0u);
    std::set<std::string> drawn;
    // With even chances, a given text is missed in 400 draws with probability (6/7)^400, about 1
    // in 10^27, so the random draw does not make the test flaky.
    for (int i = 0; i < 400; ++i) drawn.insert(Controller().GetModel().message);
    EXPECT_EQ(drawn, expected) << "Ribbon0 and Ribbon8 never drawn, every one of 1 to 7 drawn";
}

TEST_F(GameplayFeedbackMessageTest, ARibbonRisesFromBelowThePreviewPlaysItsSoundAndClosesAfterItsDuration) {
    Scene(kConfig);
    NewGame();
    // A reference, so the counts below see sounds added later.
    auto& sounds = played_.sounds;
    Word(6, true, false);
    GameplayFeedbackMessageView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    RectTransform* ribbon = shown->animatedBgRect;
    // Its text plus 32 wide and 50 high.
    EXPECT_FLOAT_EQ(ribbon->SizeDelta().x, shown->messageText->PreferredWidth() + 32);
    EXPECT_FLOAT_EQ(ribbon->SizeDelta().y, 50);
    // Without this a text of no width would pass the width check above with a ribbon of just 32.
    EXPECT_GT(shown->messageText->PreferredWidth(), 0);
    EXPECT_FALSE(shown->glowImage->GetGameObject().ActiveSelf()) << "a plain ribbon hides the golden parts";

    // A second word while it shows opens nothing.
    Word(7, true, false);
    EXPECT_EQ(Controller().view(), shown);

    StepFrames(30);   // 0.5 s: still waiting
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayRibbonCongratsSound"), 0);
    // 37 frames are about 0.617 s, just past the wait of 0.6 s.
    StepFrames(7);   // 0.6 s: it starts 28 canvas units under the preview's place
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayRibbonCongratsSound"), 1);
    const Platform::Engine::Vector3 initial = shown->InitialPosition();
    // The preview's world position is converted into the space of the ribbon's parent, since the
    // 28 units are counted there and not in screen pixels.
    const Platform::Engine::Vector2 preview = ribbon->ParentRect()->InverseTransformPoint(preview_->WorldPosition());
    EXPECT_NEAR(initial.x, preview.x, 0.01f);
    EXPECT_NEAR(initial.y, preview.y - 28, 0.01f);
    StepFrames(5);
    // 72 frames or 1.2 s have now passed since the word, 0.6 s of them in the animation. The rise
    // takes 0.42 s and is over, and the tolerance of 1.1 leaves room for the unit lost since.
    StepFrames(30);   // risen by 28 in 0.35 x 1.2 s, and 1 of them lost again since
    EXPECT_NEAR(ribbon->LocalPosition().y, preview.y, 1.1f);
    // The reference turns null when the view is destroyed, whereas the plain pointer must not be
    // followed after that.
    Platform::Engine::ObjectRef<GameplayFeedbackMessageView> ref(shown);
    // This makes 132 frames or 2.2 s. Wait and animation end at 1.8 s, which leaves 0.4 s for the
    // closing.
    StepFrames(60);   // 1.2 s of animation, then the closing
    EXPECT_EQ(State(), ViewState::Closed);
    EXPECT_EQ(ref.Get(), nullptr) << "the ribbon's view is destroyed after it closed";
    Word(6, true, false);
    EXPECT_EQ(Seen(), Ribbon::Plain) << "the next word gets a ribbon of its own";
}

TEST_F(GameplayFeedbackMessageTest, AGoldenRibbonTakesItsOwnColoursAndShowsItsGoldenParts) {
    Scene(kConfig);
    // Exactly the configured minimum, so a last word is golden from here on.
    Level(30);
    NewGame();
    Word(6, true, true);
    GameplayFeedbackMessageView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    const Platform::Engine::Color text = shown->messageText->GetColor();   // faded out until the rise
    // The alpha is replaced by 1 on purpose: only the hue can be compared while the text is faded
    // out.
    EXPECT_EQ((Platform::Engine::Color{text.r, text.g, text.b, 1}), GameplayFeedbackMessageViewController::GOLDEN_RIBBON_COLOR);
    for (auto* part : {shown->glowImage, shown->rippleImage, shown->patternImage, shown->strokeImage}) {
        EXPECT_TRUE(part->GetGameObject().ActiveSelf());
    }
    StepFrames(40);
    EXPECT_EQ(shown->backgroundImage->GetColor().r, GameplayFeedbackMessageView::GOLDEN_BACKGROUND.r);
    // 65 frames are about 1.08 s, and the rise ends at 0.6 + 0.42 = 1.02 s. Now the text's alpha
    // has to match as well.
    StepFrames(25);   // risen: the text is at its own colour, the ribbon at its full scale
    EXPECT_EQ(shown->messageText->GetColor(), GameplayFeedbackMessageViewController::GOLDEN_RIBBON_COLOR);
    EXPECT_FLOAT_EQ(shown->animatedBgRect->LocalScale().x, 1.0f);
}

// The ribbon drawn off-screen once it has risen: its background stands over the word preview's
// place, at least as high, and its text lies inside the background, in the text's colour.
TEST_F(GameplayFeedbackMessageTest, ADrawnRibbonStandsAboveThePreviewWithItsTextInsideItsBackground) {
    // Set before the scene is built, so that it is laid out for this size. The pixel loop below
    // counts on the width of 400.
    Platform::Engine::Screen::SetResolution(400, 800);
    Scene(kConfig);
    NewGame();
    Word(6, true, false);
    GameplayFeedbackMessageView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    // At 1.1 s the rise is over and the ribbon, which ends at 1.8 s, is still up.
    StepFrames(36 + 30);   // the wait and the rise
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // The picture is saved only when the variable names a folder, and no check depends on it.
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/ribbon.png");
    using Platform::Engine::Tests::ScreenPixel;
    // Channels may differ by less than 12 of 255, which absorbs rounding and blending. Alpha is
    // left out.
    const auto near = [](Platform::Engine::Color32 pixel, Platform::Engine::Color colour) {
        return std::abs(pixel.r - colour.r * 255) < 12 && std::abs(pixel.g - colour.g * 255) < 12 &&
               std::abs(pixel.b - colour.b * 255) < 12;
    };
    const Platform::Engine::Rect ribbon = shown->backgroundImage->GetRectTransform()->WorldRect();
    const Platform::Engine::Rect preview = preview_->WorldRect();
    // The centres are compared, with one pixel allowed for rounding.
    EXPECT_GE(ribbon.y + ribbon.height / 2, preview.y + preview.height / 2 - 1) << "not below the preview";
    // What each shows as over the black frame and the ribbon: its colour blended by its alpha.
    const auto over = [](Platform::Engine::Color top, Platform::Engine::Color below) {
        // Red 1 at alpha 0.5 over black gives 0.5. The result is opaque, so it can serve as the
        // lower layer of the next blend, as the background does for the text.
        return Platform::Engine::Color{top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                                       top.b * top.a + below.b * (1 - top.a), 1};
    };
    const Platform::Engine::Color background = over(shown->backgroundImage->GetColor(), {0, 0, 0, 1});
    const Platform::Engine::Color ink = over(shown->messageText->GetColor(), background);
    // If the two colours were near each other, background pixels would be counted as text below.
    ASSERT_FALSE(near({static_cast<std::uint8_t>(ink.r * 255), static_cast<std::uint8_t>(ink.g * 255),
                       static_cast<std::uint8_t>(ink.b * 255), 255}, background)) << "text and background differ";
    // The background at its left and right ends, and nothing of it just outside them.
    const int middle = static_cast<int>(ribbon.y + ribbon.height / 2);

    EXPECT_TRUE(near(ScreenPixel(*frame, static_cast<int>(ribbon.x + 4), middle), background));
    EXPECT_TRUE(near(ScreenPixel(*frame, static_cast<int>(ribbon.x + ribbon.width - 4), middle), background));
    // 6 pixels out, to stay clear of a softened edge.
    EXPECT_FALSE(near(ScreenPixel(*frame, static_cast<int>(ribbon.x - 6), middle), background));
    // Text pixels inside the background's rectangle, none left or right of it on the same rows.
    int inside = 0;
    int outside = 0;
    // The ribbon's rows are scanned over the full screen width, so text spilling out on either
    // side is counted as outside.
    for (int y = static_cast<int>(ribbon.y); y < static_cast<int>(ribbon.y + ribbon.height); ++y) {
        for (int x = 0; x < 400; ++x) {
            if (!near(ScreenPixel(*frame, x, y), ink)) continue;
            (x >= ribbon.x && x < ribbon.x + ribbon.width ? inside : outside) += 1;
        }
    }
    // A small minimum is enough, as softened letter edges match neither colour and are not
    // counted.
    EXPECT_GT(inside, 20) << "the text is drawn";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace Game::Tests
