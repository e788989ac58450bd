#include "game/core/wheel/WheelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/core/wheel/ShuffleButtonController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/presentation/WheelComboAnimation.h"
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
    static void ComboFrom(int level) {
        BaseRemoteConfigManager::SetLastFetchedForTests(
            "wheel_combo_anim_parameters", "{\"IsActive\":true,\"ComboBeginLevel\":" + std::to_string(level) + "}");
    }
    void Found() { Send(WordFoundEvent{{}, &level_.Words[0], false}); }
    void Missed() { Send(WordNotFoundEvent{{}, "XYZ", false}); }
    template <class E>
    void Send(const E& event) {
        Current().SendEvent(event, nullptr);
        Step(0);
    }
    const Strings& Combo() { return view_->ComboAnimation()->calls; }
};

TEST_F(WheelControllerTest, CombosPlayAtTheSecondAndThirdFoundWordInARowAndAreLostOnlyAfterTwo) {
    ComboFrom(0);
    BeginWheel("CAT", {"CAT"});
    Found();
    Missed();  // one found word: no combo to lose
    Found();
    Found();
    Found();
    Found();  // later found words change nothing visible
    Missed();
    Missed();
    EXPECT_EQ(Combo(),
              (Strings{"SetComboInitials", "AnimateComboStage1", "AnimateComboStage2", "AnimateComboDeactivate"}));
    EXPECT_EQ(Wheel<WheelController>().ConsecutiveComboCount(), 0);
}

TEST_F(WheelControllerTest, CombosNeedTheRemoteSwitchAndTheirFirstLevel) {
    struct Case { bool remote; int from; int level; bool active; };
    for (const Case& c : {Case{false, 0, 0, false}, Case{true, 3, 2, false}, Case{true, 3, 3, true}}) {
        RestartWheel();
        if (c.remote) ComboFrom(c.from);
        Resolve<PlayerInventory>().Add<LevelNumberItem>(c.level, "test");
        BeginWheel("CAT", {"CAT"});
        EXPECT_EQ(Wheel<WheelController>().IsWheelComboAnimActive(), c.active) << c.from << " " << c.level;
        Found();
        Found();
        EXPECT_EQ(Combo().size(), c.active ? 2u : 1u);
    }
}

TEST_F(WheelControllerTest, TheLastWordBurstStartsOneLevelAfterTheCombo) {
    struct Case { int level; int found; Strings end; };
    const Case cases[] = {{3, 1, {}}, {4, 1, {"AnimateComboStageEnd 1"}}, {4, 3, {"AnimateComboStageEnd 2"}}};
    for (const Case& c : cases) {
        RestartWheel();
        ComboFrom(3);
        Resolve<PlayerInventory>().Add<LevelNumberItem>(c.level, "test");
        BeginWheel("CAT", {"CAT"});
        for (int i = 0; i < c.found; ++i) Found();
        const std::size_t before = Combo().size();
        Send(LastWordFoundEvent{});
        EXPECT_EQ(Strings(Combo().begin() + before, Combo().end()), c.end) << c.level << " " << c.found;
    }
}

TEST_F(WheelControllerTest, TheShuffleButtonShufflesAndFadesWhileAFingerIsOnTheWheel) {
    Resolve<PlayerInventory>().Add<ShuffleTutorialItem>(1, "test");
    MakeWheelScene();
    view_->SetTutorialLevel(false);  // the tutorial level has no shuffle button
    BeginWheel("CATS", {"CATS"});
    const auto& shuffled = RecordEvents<ShuffleUsedEvent>();
    auto* button = static_cast<IconButtonView*>(Wheel<ShuffleButtonController>().GetView());
    ASSERT_TRUE(button->GetGameObject().ActiveSelf());
    button->button->Press();
    ASSERT_EQ(shuffled.size(), 1u);
    EXPECT_EQ(Sounds().back(), "PlayShuffle");

    StepFrames(20);
    Press(LetterAt(0));
    StepFrames(10);
    EXPECT_FLOAT_EQ(view_->ShuffleButtonImage()->GetColor().a, 0.0f);
    Release();
    StepFrames(10);
    EXPECT_FLOAT_EQ(view_->ShuffleButtonImage()->GetColor().a, 0.3f);

    Send(SetGameButtonStatusEvent{{}, false});
    Send(SetGameButtonStatusEvent{{}, true});  // does not attach again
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
    EXPECT_TRUE(view_->GetGameObject().ActiveSelf());
    StepFrames(20);
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Game
