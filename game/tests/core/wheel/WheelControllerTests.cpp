/*
 * Plays the part of the word controller and the level logic against a running wheel scene: events
 * go in through the current context, and the tests read the result off particle systems, the
 * shuffle button's image and the wheel's active state. The combo tests put the remote value and
 * the level number in place before `BeginWheel`, then report found and missed words and look at
 * the stage shown. Tests that run several cases restart the wheel before each one. The shuffle
 * test also uses real touches on the letters, since the button's fade follows the finger.
 */
#include "game/core/wheel/WheelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/core/wheel/ShuffleButtonController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "platform/engine/ParticleSystem.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/ShuffleUsedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/tests/support/WheelScene.h"
#include "platform/engine/ui/Image.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Strings = std::vector<std::string>;

// The wheel controller in the wheel context; events are sent as the word controller and the level
// logic send them.
class WheelControllerTest : public Tests::WheelScene {
protected:
    // Stores the remote value as JSON text in a static place, so no fixture state holds it.
    // `ComboFrom(3)` stores a switched-on combo whose `ComboBeginLevel` is 3.
    static void ComboFrom(int level) {
        BaseRemoteConfigManager::SetLastFetchedForTests(
            "wheel_combo_anim_parameters", "{\"IsActive\":true,\"ComboBeginLevel\":" + std::to_string(level) + "}");
    }
    // Reports the level's first word on each call, so a run of found words is the same word
    // repeated. It indexes `Words[0]`, so `BeginWheel` must have filled the level first.
    void Found() { Send(WordFoundEvent{{}, &level_.Words[0], false}); }
    void Missed() { Send(WordNotFoundEvent{{}, "XYZ", false}); }
    template <class E>
    void Send(const E& event) {
        // The zero-length step lets a frame pass without moving timed animations on, so a check
        // right after an event sees its immediate effect.
        Current().SendEvent(event, nullptr);
        Step(0);
    }
    // What the wheel's combo shows, from its particle systems: "off", "stage 1", "stage 2" or
    // "lost" (the cloud).
    std::string Look() const {
        // A particle system that is not assigned counts as off.
        auto on = [](const Platform::Engine::ParticleSystem* system) {
            return system != nullptr && system->GetGameObject().ActiveSelf();
        };
        // Stage 2 is tested first, so it is the answer even if the stage 1 particles are still
        // active.
        if (on(view_->comboStage2ParticlesIdle)) return "stage 2";
        if (on(view_->comboStage1ParticlesIdle)) return "stage 1";
        if (on(view_->comboLostCloudParticles)) return "lost";
        return "off";
    }
    // Both conditions are needed: an active object whose system has stopped playing is no burst.
    static bool Bursting(const Platform::Engine::ParticleSystem* system) {
        return system != nullptr && system->GetGameObject().ActiveSelf() && system->IsPlaying();
    }
};

TEST_F(WheelControllerTest, CombosPlayAtTheSecondAndThirdFoundWordInARowAndAreLostOnlyAfterTwo) {
    ComboFrom(0);
    BeginWheel("CAT", {"CAT"});
    // The look before the first event is stored too, so eight events give nine entries. The miss
    // after the first found word restarts the run: the third event shows nothing, the fourth gives
    // stage 1 and the fifth stage 2.
    Strings looks{Look()};
    for (bool found : {true, false, true, true, true, true, false, false}) {
        if (found) {
            Found();
        } else {
            Missed();
        }
        looks.push_back(Look());
    }
    // One found word has no combo to lose; later found words change nothing visible.
    EXPECT_EQ(looks, (Strings{"off", "off", "off", "off", "stage 1", "stage 2", "stage 2", "lost", "lost"}));
    EXPECT_EQ(Wheel<WheelController>().ConsecutiveComboCount(), 0);
}

TEST_F(WheelControllerTest, CombosNeedTheRemoteSwitchAndTheirFirstLevel) {
    struct Case { bool remote; int from; int level; bool active; };
    // Without the remote value the combo is off even at level 0. With a first level of 3, level 2
    // is still too low and level 3 is enough, so the bound is inclusive.
    for (const Case& c : {Case{false, 0, 0, false}, Case{true, 3, 2, false}, Case{true, 3, 3, true}}) {
        RestartWheel();
        if (c.remote) ComboFrom(c.from);
        Resolve<PlayerInventory>().Add<LevelNumberItem>(c.level, "test");
        BeginWheel("CAT", {"CAT"});
        EXPECT_EQ(Wheel<WheelController>().IsWheelComboAnimActive(), c.active) << c.from << " " << c.level;
        // Two found words in a row are the fewest that show a stage, so an active combo can be
        // told from an inactive one here.
        Found();
        Found();
        EXPECT_EQ(Look(), c.active ? "stage 1" : "off");
    }
}

TEST_F(WheelControllerTest, TheLastWordBurstStartsOneLevelAfterTheCombo) {
    // The stage-1 burst for a count of 1, the stage-2 burst for any other.
    struct Case { int level; int found; bool stage1Burst; bool stage2Burst; };
    // With the combo starting at level 3, level 3 itself gives no burst and level 4 does. The last
    // case finds no word at all: its count of 0 is not 1, so it gets the stage-2 burst.
    const Case cases[] = {{3, 1, false, false}, {4, 1, true, false}, {4, 0, false, true}};
    for (const Case& c : cases) {
        RestartWheel();
        ComboFrom(3);
        Resolve<PlayerInventory>().Add<LevelNumberItem>(c.level, "test");
        BeginWheel("CAT", {"CAT"});
        // The found words go in before the last-word event, because the count reached by then
        // picks the burst.
        for (int i = 0; i < c.found; ++i) Found();
        Send(LastWordFoundEvent{});
        EXPECT_EQ(Bursting(view_->comboStage1TransitionParticles), c.stage1Burst) << c.level << " " << c.found;
        EXPECT_EQ(Bursting(view_->comboStage2TransitionParticles), c.stage2Burst) << c.level << " " << c.found;
    }
}

TEST_F(WheelControllerTest, TheShuffleButtonShufflesAndFadesWhileAFingerIsOnTheWheel) {
    // The item marks the shuffle tutorial as done and must be in the inventory before the scene is
    // made.
    Resolve<PlayerInventory>().Add<ShuffleTutorialItem>(1, "test");
    MakeWheelScene();
    view_->SetTutorialLevel(false);  // the tutorial level has no shuffle button
    BeginWheel("CATS", {"CATS"});
    const auto& shuffled = RecordEvents<ShuffleUsedEvent>();
    // The cast is unchecked and relies on this controller's view being an `IconButtonView`.
    auto* button = static_cast<IconButtonView*>(Wheel<ShuffleButtonController>().GetView());
    ASSERT_TRUE(button->GetGameObject().ActiveSelf());
    button->button->Press();
    ASSERT_EQ(shuffled.size(), 1u);
    EXPECT_EQ(Sounds().back(), "PlayShuffle");

    // Lets the shuffle started by the press run out before the finger goes down.
    StepFrames(20);
    Press(LetterAt(0));
    StepFrames(10);
    // A finger on a letter fades the image out completely; after release it returns to its resting
    // alpha of 0.3, not to 1.
    EXPECT_FLOAT_EQ(view_->ShuffleButtonImage()->GetColor().a, 0.0f);
    Release();
    StepFrames(10);
    EXPECT_FLOAT_EQ(view_->ShuffleButtonImage()->GetColor().a, 0.3f);

    Send(SetGameButtonStatusEvent{{}, false});
    Send(SetGameButtonStatusEvent{{}, true});  // does not attach again
    // The one recorded event is still the press from before the button was switched off. The touch
    // below shows the same for the fade: the alpha stays at 0.3 with the finger down.
    button->button->Press();
    EXPECT_EQ(shuffled.size(), 1u);
    Press(LetterAt(0));
    StepFrames(10);
    EXPECT_FLOAT_EQ(view_->ShuffleButtonImage()->GetColor().a, 0.3f);
    Release();
}

TEST_F(WheelControllerTest, TheWheelHidesAfterItsDisappearAnimationAtTheLevelEnd) {
    BeginWheel("CAT", {"CAT"});
    Send(CompleteLevelEvent{});
    // No time has passed since the event, so the wheel is still shown; it goes inactive only once
    // the animation has had its 20 frames.
    EXPECT_TRUE(view_->GetGameObject().ActiveSelf());
    StepFrames(20);
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Game
