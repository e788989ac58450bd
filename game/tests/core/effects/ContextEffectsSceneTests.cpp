#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/animations/ButtonAnimation.h"
#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/CoinGainedEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ExtraWordFoundAnimationEvent.h"
#include "game/shell/events/HintGainedEvent.h"
#include "game/shell/events/HintRanOutEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintRanOutEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// The program as a player starts it, its level screens reached through play: the effect services
// are the scenes' own, registered by their installers, and the tests only send the events that
// play would send, on the buses the senders use.
class ContextEffectsSceneTest : public Tests::PlayFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start

    static constexpr double FRAME = 1.0 / 60.0;

    // The tutorial level played, the game scene plays the next level, whose letters can be picked
    // and whose entrance is over.
    Level* ReachTheSecondLevel() {
        StartGame();
        if (PlayLevels(1).levels != 1) return nullptr;
        RunUntil([this] { return App().Scenes().ActiveSceneName() == "Game"; }, 60);
        Level* level = App().Scenes().ActiveSceneName() == "Game" ? WaitForLevel() : nullptr;
        Run(3);
        return level;
    }

    void Run(double seconds) { StepFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
    // Frames until `done` holds (at most `limit` seconds); the seconds it took.
    double RunUntil(const std::function<bool()>& done, double limit = 5) {
        double elapsed = 0;
        while (!done() && elapsed < limit) {
            Step(FRAME);
            elapsed += FRAME;
        }
        return elapsed;
    }

    // The service of the level screen's context tree (the scene's UI context and its children).
    template <class T>
    static T* Find(Context& context) {
        if (T* own = context.Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)) return own;
        for (Context* child : context.ChildContexts()) {
            if (T* found = Find<T>(*child)) return found;
        }
        return nullptr;
    }
    template <class T>
    static T& Service() {
        T* found = GameUI() != nullptr ? Find<T>(*GameUI()) : nullptr;
        if (found == nullptr) throw std::runtime_error("no such service on the level screen");
        return *found;
    }

    static void Send(const auto& event) { GameUI()->SendEvent(event, nullptr); }
    int Played(std::string_view sound) const {
        const auto& played = played_.sounds;
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
    // The cells of the level that show no letter yet, in board-word order.
    static std::vector<Cell*> HiddenCells(Level& level) {
        std::vector<Cell*> cells;
        for (Word& word : level.Words) {
            for (Cell* cell : word.Cells) {
                if (!cell->found && !cell->hinted && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
            }
        }
        return cells;
    }
    static OrbVFXController* OrbUnder(RectTransform* rect) {
        return rect != nullptr ? rect->GetGameObject().GetComponentInChildren<OrbVFXController>(true) : nullptr;
    }
};

// The extra-word orb leaves 0.3 s after the event. Its hit plays the extra-word sound in both
// scenes; the icon of a multi-sprite button steps through its sprites only in the game scene.
TEST_F(ContextEffectsSceneTest, AnExtraWordsOrbStartsAfterAThirdOfASecondAndOnlyTheGameScenesHitStepsTheIcon) {
    StartGame();
    ASSERT_NE(WaitForLevel(), nullptr);
    ASSERT_EQ(App().Scenes().ActiveSceneName(), "TutorialLevel");
    Run(3);
    const auto sprites = [] {
        std::vector<std::shared_ptr<Platform::Engine::Sprite>> made;
        for (int i = 0; i < 3; ++i) made.push_back(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(8 + i)));
        return made;
    }();
    // What the hit does to the icon: its sprite 0.2 s after the extra-word sound.
    const auto hitIconSprite = [&](const char* scene) {
        auto& button = Service<ExtraWordsButtonController>();
        auto* view = dynamic_cast<IconButtonView*>(button.GetView());
        EXPECT_NE(view, nullptr) << scene;
        if (view == nullptr) return std::shared_ptr<Platform::Engine::Sprite>();
        button.SetButtonStatus(true);   // as it shows once an extra word has been found
        view->multipleSprite = true;
        view->subSprites = sprites;
        view->iconImage->SetSprite(sprites[0]);
        const int hits = Played("PlayExtraWordStones");
        Send(ExtraWordFoundAnimationEvent{{}, Wheel()->GetGameObject().GetRectTransform()});
        OrbVFXController* orb = OrbUnder(button.ViewRectTransform());
        EXPECT_NE(orb, nullptr) << scene << ": the orb is made under the extra-words button";
        Run(0.25);
        EXPECT_FALSE(orb != nullptr && orb->GetGameObject().ActiveSelf()) << scene << ": still waiting at 0.25 s";
        Run(0.1);
        EXPECT_TRUE(orb != nullptr && orb->GetGameObject().ActiveSelf()) << scene << ": flying at 0.35 s";
        RunUntil([&] { return Played("PlayExtraWordStones") > hits; });
        EXPECT_EQ(Played("PlayExtraWordStones"), hits + 1) << scene;
        Run(0.2);
        return view->iconImage->GetSprite();
    };
    EXPECT_EQ(hitIconSprite("tutorial level"), sprites[0]) << "the tutorial level's icon does not animate";

    ASSERT_EQ(PlayLevels(1).levels, 1);
    RunUntil([this] { return App().Scenes().ActiveSceneName() == "Game"; }, 60);
    ASSERT_EQ(App().Scenes().ActiveSceneName(), "Game");
    ASSERT_NE(WaitForLevel(), nullptr);
    Run(3);
    EXPECT_EQ(hitIconSprite("game scene"), sprites[2]) << "the icon steps through its sprites over 2 s";
    Run(2);
    EXPECT_EQ(Service<ExtraWordsButtonController>().ViewIconImage()->GetSprite(), sprites[0]) << "and ends on its first";
}

// A hint's orb flies from the button to its cell, which shows its letter at the arrival, right
// after the hint's completion and with the hint-letter sound; a hint released by a found cell
// waits 0.75 s more (its longer flight ends within the orb's growth). A multiple hint drops the moon's trails into its
// cells; the tutorial's multiple hint plays only the tutorial's own press, whose trails land 0.12 s
// apart.
TEST_F(ContextEffectsSceneTest, HintsFlyIntoTheirCellsWithTheirSourcesTimingsAndTheTutorialsMultipleHintPlaysOnlyItsOwn) {
    Level* level = ReachTheSecondLevel();
    ASSERT_NE(level, nullptr);
    std::vector<Cell*> hidden = HiddenCells(*level);
    ASSERT_GE(hidden.size(), 6u);
    RectTransform* hintButton = Service<HintButtonController>().ViewRectTransform();
    ASSERT_NE(hintButton, nullptr);

    std::vector<std::string> log;
    double now = 0;
    double buttonArrival = -1;
    double cellFoundArrival = -1;
    Cell* fromButton = hidden[0];
    Cell* fromCell = hidden[1];
    const int sounds = Played("PlayHintLetterOpening");
    Send(HintUsedEvent{{}, fromButton->x, fromButton->y, fromButton, hintButton,
                       [&] {
                           buttonArrival = now;
                           log.push_back(fromButton->hinted ? "complete after reveal" : "complete");
                       },
                       HintUsageSource::HintButton, {}});
    Send(HintUsedEvent{{}, fromCell->x, fromCell->y, fromCell, &fromButton->rect(), [&] { cellFoundArrival = now; },
                       HintUsageSource::CellFound, {}});
    EXPECT_NE(OrbUnder(hintButton), nullptr) << "the orb rises from the hint button";
    while (now < 3 && (buttonArrival < 0 || cellFoundArrival < 0)) {
        Step(FRAME);
        now += FRAME;
        if (buttonArrival < 0) {
            EXPECT_FALSE(fromButton->hinted) << "the letter waits for the orb";
        }
    }
    EXPECT_EQ(log, std::vector<std::string>{"complete"}) << "the completion runs before the reveal";
    EXPECT_TRUE(fromButton->hinted);
    EXPECT_TRUE(fromCell->hinted);
    EXPECT_EQ(Played("PlayHintLetterOpening"), sounds + 2);
    EXPECT_GT(buttonArrival, 0.2);
    EXPECT_NEAR(cellFoundArrival - buttonArrival, 0.75, 2 * FRAME);

    // The tutorial's press: one trail per cell, 0.12 s apart, each landing 0.7 s into its fall; the
    // completion runs once, with the first.
    int moonDone = 0;
    std::vector<double> landed(3, -1);
    Send(MultipleHintUsedEvent{{}, {hidden[2], hidden[3], hidden[4]}, hintButton, [&] { ++moonDone; }, {}, {}, true});
    RectTransform* moonParent = Service<BoardView>().BoardRT()->ParentRect();
    EXPECT_EQ(moonParent->GetGameObject().GetComponentInChildren<MoonVFXController>(true), nullptr)
        << "the tutorial's own animation takes the cells: no moon of the board's rises";
    now = 0;
    int completedAtFirst = -1;
    while (now < 1.5) {
        Step(FRAME);
        now += FRAME;
        for (int k = 0; k < 3; ++k) {
            if (landed[k] < 0 && hidden[2 + k]->hinted) {
                landed[k] = now;
                if (k == 0) completedAtFirst = moonDone;
            }
        }
    }
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(landed[k], 0.7 + 0.12 * k, 2 * FRAME) << k;
    EXPECT_EQ(completedAtFirst, 1);
    EXPECT_EQ(moonDone, 1);

    moonDone = 0;
    Send(MultipleHintUsedEvent{{}, {hidden[5]}, hintButton, [&] { ++moonDone; }, {}, {}, false});
    EXPECT_NE(moonParent->GetGameObject().GetComponentInChildren<MoonVFXController>(true), nullptr) << "the moon rises";
    Run(1.9);
    EXPECT_FALSE(hidden[5]->hinted);
    Run(0.3);
    EXPECT_TRUE(hidden[5]->hinted) << "its trail reveals the cell 2.05 s after the event";
    EXPECT_EQ(moonDone, 1);
}

// Hints and coins won with extra words fly from the extra-words button to the hint badge and to the
// coin holder; only a change of the "Hint" item that adds at least one opens the badge; the two
// ran-out events change the badge of their own button.
TEST_F(ContextEffectsSceneTest, GainedHintsAndCoinsFlyToTheirHoldersAndOnlyAGainOfHintsOpensTheHintBadge) {
    ASSERT_NE(ReachTheSecondLevel(), nullptr);
    auto& extraWords = Service<ExtraWordsButtonController>();
    auto& hintButton = Service<HintButtonController>();
    auto& multipleHintButton = Service<MultipleHintButtonController>();

    double now = 0;
    double hintArrival = -1;
    double coinArrival = -1;
    const int holderHits = Played("PlayHolderHit");
    const int entries = Played("PlayEntryOrOverlay");
    Send(HintGainedEvent{{}, 1, extraWords.ViewRectTransform(), [&] { hintArrival = now; }});
    Send(CoinGainedEvent{{}, 5, extraWords.ViewRectTransform(), [&] { coinArrival = now; }});
    EXPECT_EQ(Played("PlayEntryOrOverlay"), entries + 2);
    EXPECT_NE(OrbUnder(extraWords.ViewRectTransform()), nullptr) << "the orbs rise from the extra-words button";
    while (now < 3 && (hintArrival < 0 || coinArrival < 0)) {
        Step(FRAME);
        now += FRAME;
    }
    EXPECT_EQ(Played("PlayHolderHit"), holderHits + 2);
    // The extra-word reward's orb: the rise, then a 0.4 s flight (the hint's ending with its
    // 0.7 s growth), every step 1.25 times as long.
    const auto& presets = Service<AnimationConfig>();
    const double rise = presets.hintAnimationOrbAppearPreset.displacementDuration;
    const double growth = presets.hintAnimationOrbMovementPreset.scaleDuration;
    EXPECT_NEAR(coinArrival, 1.25 * (rise + 0.4), 3 * FRAME);
    EXPECT_NEAR(hintArrival, 1.25 * (rise + std::max(0.4, growth)), 3 * FRAME);

    struct Change {
        const char* item;
        int from;
        int to;
        bool opens;
    };
    for (const Change change : {Change{"Hint", 2, 3, true}, Change{"Hint", 3, 3, false}, Change{"Hint", 3, 2, false},
                                Change{"Coin", 10, 60, false}, Change{"MultipleHint", 0, 2, false}}) {
        const std::size_t before = ButtonAnimation::BadgeCounts().size();
        Send(ConsumableItemChangedEvent{{}, "Game", change.item, ConsumableSource::ExtraWord, change.from, change.to, "", false});
        ASSERT_EQ(ButtonAnimation::BadgeCounts().size(), before + (change.opens ? 1 : 0))
            << change.item << " " << change.from << " -> " << change.to;
        if (!change.opens) continue;
        const ButtonAnimationModel& badge = ButtonAnimation::BadgeCounts().back();
        EXPECT_EQ(badge.previousBadgeText, "2");
        EXPECT_EQ(badge.buttonRt, hintButton.ViewRectTransform());
        EXPECT_EQ(badge.badgeRt, hintButton.BadgeBackgroundRectTransform());
        EXPECT_EQ(badge.badgeText, hintButton.BadgeText());
    }

    for (const bool multiple : {false, true}) {
        const std::size_t before = ButtonAnimation::BadgeChanges().size();
        if (multiple) {
            Send(MultipleHintRanOutEvent{});
        } else {
            Send(HintRanOutEvent{});
        }
        ASSERT_EQ(ButtonAnimation::BadgeChanges().size(), before + 1);
        const BoosterButtonController& button = multiple ? static_cast<const BoosterButtonController&>(multipleHintButton)
                                                         : static_cast<const BoosterButtonController&>(hintButton);
        EXPECT_EQ(ButtonAnimation::BadgeChanges().back().badgeRt, button.BadgeBackgroundRectTransform());
        EXPECT_EQ(ButtonAnimation::BadgeChanges().back().previousBadgeText, "");
    }
}

// A flight still under way when its scene ends never calls its completion: the services that
// handed it over went with the scene.
TEST_F(ContextEffectsSceneTest, AHintsCompletionDoesNotRunOnceItsSceneHasEnded) {
    Level* level = ReachTheSecondLevel();
    ASSERT_NE(level, nullptr);
    std::vector<Cell*> hidden = HiddenCells(*level);
    ASSERT_FALSE(hidden.empty());
    int completed = 0;
    Send(HintUsedEvent{{}, hidden[0]->x, hidden[0]->y, hidden[0], Service<HintButtonController>().ViewRectTransform(),
                       [&completed] { ++completed; }, HintUsageSource::CellFound, {}});
    Run(0.3);
    SceneController::LoadMenu();
    RunUntil([this] { return App().Scenes().ActiveSceneName() == "Menu"; });
    ASSERT_EQ(App().Scenes().ActiveSceneName(), "Menu");
    Run(2);
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace Game
