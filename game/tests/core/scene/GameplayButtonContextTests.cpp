/*
 * Builds a wide button context by hand and checks how it answers the level's events: the wheel's
 * creation moves the side holders, the board's creation hides the group, the level's beginning
 * fades it in after a delay and the level's completion fades it out. The constructor wires both
 * components and binds them in one scene, so an event sent through Current() reaches them. Time
 * moves only by StepFrames, and the frame counts are chosen to stop just before or just after a
 * deadline.
 */
#include <gtest/gtest.h>

#include "game/core/scene/ButtonContextAnimationScript.h"
#include "game/core/scene/GameplayButtonPlacementHelper.h"
#include "game/presentation/AnimationConfig.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// A wide button context: its canvas group with the fade script, and the three side holders with
// the placement helper, both bound from their instances.
class GameplayButtonContextTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<AnimationConfig>().FromNew();
        EventRegistration::Register(context, EventScope::App);
    }

    GameplayButtonContextTest() {
        GameObject& root = GameObject::Create("GameplayButtonsWide");
        root.AddComponent<RectTransform>();
        group_ = &root.AddComponent<Platform::Engine::CanvasGroup>();
        auto& script = root.AddComponent<ButtonContextAnimationScript>();
        script.contextCanvasGroup = group_;
        auto& placement = root.AddComponent<GameplayButtonPlacementHelper>();
        placement.topHolder = &Holder(root, "Top");
        placement.leftHolder = &Holder(root, "Left");
        placement.rightHolder = &Holder(root, "Right");
        placement_ = &placement;
        // The Game-scope events are registered in the same scene as the two listeners. NonLazy
        // matters because no test resolves the components: without it nothing would ask for them.
        MakeScene([&script, &placement](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<ButtonContextAnimationScript>().FromInstance(&script).NonLazy();
            context.Register<GameplayButtonPlacementHelper>().FromInstance(&placement).NonLazy();
        });
    }
    static RectTransform& Holder(GameObject& parent, const char* name) {
        GameObject& object = GameObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&parent);
        // The holders start with an upper anchor of 0.43, side offsets of 4 and vertical offsets
        // of 0, so a test can tell which of these the placement changed and which it kept.
        rect.SetAnchors({0, 0.06f}, {0.2f, 0.43f});
        rect.SetOffsetMin({4, 0});
        rect.SetOffsetMax({-4, 0});
        return rect;
    }

    Platform::Engine::CanvasGroup* group_ = nullptr;
    GameplayButtonPlacementHelper* placement_ = nullptr;
};

TEST_F(GameplayButtonContextTest, TheSideHoldersOfAWheelThreeHundredWideAndThreeHundredSixtyHighAreInsetThirty) {
    // The 60 is split between the two ends: 30 off the top, written as -30, and 30 up from the
    // bottom. The upper anchor moves from 0.43 to the event's 0.45.
    Current().SendEvent(WheelCreatedEvent{{}, 60, {0.2f, 0.45f}}, nullptr);
    for (RectTransform* holder : {placement_->leftHolder, placement_->rightHolder}) {
        EXPECT_FLOAT_EQ(holder->OffsetMax().y, -30);
        EXPECT_FLOAT_EQ(holder->OffsetMin().y, 30);
        EXPECT_FLOAT_EQ(holder->OffsetMin().x, 4) << "the sides are kept";
        EXPECT_FLOAT_EQ(holder->AnchorMax().y, 0.45f);
    }
    EXPECT_FLOAT_EQ(placement_->topHolder->OffsetMax().y, 0) << "the top holder stays";
}

TEST_F(GameplayButtonContextTest, TheContextFadesInThreeQuartersOfASecondAfterTheLevelBeginsAndThenSwitchesItsButtonsOn) {
    const auto& status = RecordEvents<SetGameButtonStatusEvent>();
    // Set to 1 first, so that the 0 read below can only come from the board event.
    group_->SetAlpha(1);
    Current().SendEvent(BoardCreatedEvent{}, nullptr);
    EXPECT_FLOAT_EQ(group_->Alpha(), 0);
    Current().SendEvent(LevelBeginEvent{}, nullptr);
    StepFrames(14, 0.05);   // 0.7 s: still waiting
    EXPECT_FLOAT_EQ(group_->Alpha(), 0);
    EXPECT_TRUE(status.empty());
    // 22 frames of 0.05 s in all make 1.1 s, just past the 1.05 s at which the fade-in ends.
    StepFrames(8, 0.05);   // past 0.75 + 0.3 s
    EXPECT_FLOAT_EQ(group_->Alpha(), 1);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_TRUE(status[0].IsEnabled);
    Current().SendEvent(CompleteLevelEvent{}, nullptr);
    // The fade-out has no delay: 6 frames make 0.3 s and the alpha is already 0. It sends no
    // status event, so the count stays at 1.
    StepFrames(6, 0.05);
    EXPECT_FLOAT_EQ(group_->Alpha(), 0);
    EXPECT_EQ(status.size(), 1u);
}

}  // namespace
}  // namespace Game::Tests
