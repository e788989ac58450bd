/*
 * Takes a small tutorial through start, completion and clean-up, and checks the order in which the
 * base controller does its completion work. The inventory and the analytics dispatcher sit in the
 * project context, while Scene() builds a scene with the pulse helper and the tutorial, so an item
 * stored beforehand decides whether that tutorial starts. Trigger() sends the event that starts it
 * and CompleteTutorial ends it. The outcome is read from the inventory, the pulse helper, the
 * recorded reports and the strings the tutorial notes while it completes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/presentation/PulseHelper.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/SwipeTutorialEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tutorial/BaseTutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

// A tutorial started by SwipeTutorialEvent that notes, when it completes, what its completion
// step saw: the item's count and whether the pulse was still registered.
class TestTutorial final : public BaseTutorialController {
public:
    const Platform::TypeInfo& tutorialItem() const override { return Platform::TypeOf<HintTutorialItem>(); }
    std::string tutorialReason() const override { return "HintTutorial"; }
    int canvasOrder() const override { return 1000; }

    int plays = 0;
    std::vector<std::string> seenAtCompletion;
    // Null until Scene() sets it, after the scene is built; until then the report count reads as
    // 0.
    const RecordedAnalytics* recorded = nullptr;

protected:
    void FollowEvents() override { FollowEvent<SwipeTutorialEvent>(this, TANDREL_LISTENER(this, &TestTutorial::OnTrigger)); }
    void UnfollowEvents() override {
        UnfollowEvent<SwipeTutorialEvent>(this, TANDREL_LISTENER(this, &TestTutorial::OnTrigger));
    }
    void OnPlayTutorial() override { ++plays; }
    void OnCompleteTutorial() override {
        // Noted from inside the hook, so the entries show the state midway through
        // CompleteTutorial and not after it returns. The order is item count, pulse, number of
        // reports; the test compares the three as one list.
        seenAtCompletion.push_back("item " + std::to_string(_playerInventory->Get<HintTutorialItem>()));
        seenAtCompletion.push_back(_pulseHelper->Contains("HintTutorial") ? "pulse kept" : "pulse gone");
        seenAtCompletion.push_back(std::to_string(analyticsAtCompletion()) + " reports");
    }

private:
    void OnTrigger(const SwipeTutorialEvent& /*event*/) { PlayTutorial(); }
    std::size_t analyticsAtCompletion() const { return recorded != nullptr ? recorded->tutorialEvents.size() : 0; }
};

class BaseTutorialControllerTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        EventRegistration::Register(context, EventScope::App);
    }
    // The item count has to be in place before the call, since it decides whether the tutorial
    // made here reacts to its trigger.
    TestTutorial& Scene() {
        MakeScene([](Context& context) {
            EventRegistration::Register(context, EventScope::TutorialLevel);
            context.Register<PulseHelper>().FromNew();
            context.Register<TestTutorial>().FromNew().NonLazy();
        }, "TutorialLevel");
        auto& tutorial = Resolve<TestTutorial>();
        tutorial.recorded = &analytics_;
        return tutorial;
    }
    void Trigger() {
        SendEvent(&Resolve<PulseHelper>(), SwipeTutorialEvent{});
        Step(0);
    }

    RecordedAnalytics analytics_;
};

TEST_F(BaseTutorialControllerTest, ADoneTutorialFollowsNothingAndAnotherStartsOnceAtItsFirstTrigger) {
    Resolve<PlayerInventory>().Add<HintTutorialItem>(1, "test");
    TestTutorial& done = Scene();
    Trigger();
    EXPECT_EQ(done.plays, 0);
    EXPECT_FALSE(done.IsActive());

    // Adding -1 takes the count from 1 back to 0, so the next scene's tutorial counts as not yet
    // done.
    Resolve<PlayerInventory>().Add<HintTutorialItem>(-1, "test");
    TestTutorial& waiting = Scene();
    Trigger();
    // The second trigger arrives while the tutorial is active and must not play it again.
    Trigger();
    EXPECT_EQ(waiting.plays, 1);
    EXPECT_TRUE(waiting.IsActive());
    // The recorder belongs to the fixture and collects over both scenes, so comparing the whole
    // list also shows that the done tutorial reported nothing.
    EXPECT_EQ(analytics_.tutorialEvents, std::vector<std::string>{"tutorial_shown screen=HintTutorial"});
}

TEST_F(BaseTutorialControllerTest, CompletionAddsOneClosesBeforeThePulseGoesAndReportsLast) {
    TestTutorial& tutorial = Scene();
    tutorial.CompleteTutorial("LevelFinished");   // not active: nothing
    EXPECT_EQ(Resolve<PlayerInventory>().Get<HintTutorialItem>(), 0);

    Trigger();
    auto& pulse = Platform::Engine::GameObject::Create("Pulse").AddComponent<Platform::Engine::RectTransform>();
    // The key is the text of tutorialReason(), under which completion looks for the pulse to
    // remove.
    Resolve<PulseHelper>().AddPulseObject("HintTutorial", &pulse);
    tutorial.CompleteTutorial("LevelFinished");
    tutorial.CompleteTutorial("LevelFinished");   // no longer active

    // Seen from the hook, the item is already added, the pulse is still registered and the one
    // report is tutorial_shown; the pulse's removal and tutorial_close come after it.
    EXPECT_EQ(tutorial.seenAtCompletion, (std::vector<std::string>{"item 1", "pulse kept", "1 reports"}));
    EXPECT_FALSE(Resolve<PulseHelper>().Contains("HintTutorial"));
    EXPECT_EQ(Resolve<PlayerInventory>().Get<HintTutorialItem>(), 1);
    EXPECT_EQ(analytics_.tutorialEvents.back(), "tutorial_close screen=HintTutorial reason=LevelFinished");
    EXPECT_TRUE(tutorial.IsCompleted());
    Trigger();
    EXPECT_EQ(tutorial.plays, 1) << "a completed tutorial no longer follows its trigger";
}

TEST_F(BaseTutorialControllerTest, ACompletionWithoutPulseOnlyWarns) {
    TestTutorial& tutorial = Scene();
    Trigger();
    // Emptied after the trigger, so a matching entry can only come from the completion.
    ClearLog();
    tutorial.CompleteTutorial("FadeButton");
    bool warned = false;
    for (const auto& entry : CaptureLog()) {
        if (entry.Message.find("Pulse object with key HintTutorial does not exist") != std::string::npos) warned = true;
    }
    EXPECT_TRUE(warned);
    // A missing pulse does not stop the completion: the close report still goes out.
    EXPECT_EQ(analytics_.tutorialEvents.back(), "tutorial_close screen=HintTutorial reason=FadeButton");
}

TEST_F(BaseTutorialControllerTest, HighlightsLiftObjectsOnTheOverlayLayerAndLeaveTouchReceiversFirst) {
    CanvasOrderHelper::AddEngineSortingLayers();
    TestTutorial& tutorial = Scene();
    auto& tile = Platform::Engine::GameObject::Create("Tile");
    tile.AddComponent<Platform::Engine::RectTransform>();
    tutorial.AddCanvas(tile);
    tutorial.AddGraphicRaycaster(tile);

    auto* canvas = tile.GetComponent<Platform::Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 1000);
    EXPECT_EQ(canvas->SortingLayerName(), "TutorialOverlay");
    ASSERT_NE(tile.GetComponent<Platform::Engine::GraphicRaycaster>(), nullptr);

    // Raycasters go before canvases; the checks between the two calls show that the first leaves
    // the canvas in place.
    tutorial.RemoveGraphicRaycasters();
    EXPECT_EQ(tile.GetComponent<Platform::Engine::GraphicRaycaster>(), nullptr);
    EXPECT_NE(tile.GetComponent<Platform::Engine::Canvas>(), nullptr);
    tutorial.RemoveCanvases();
    EXPECT_EQ(tile.GetComponent<Platform::Engine::Canvas>(), nullptr);
    EXPECT_TRUE(tutorial.AddedCanvases().empty());
    EXPECT_TRUE(tutorial.AddedRaycasters().empty());
}

}  // namespace
}  // namespace Game::Tests
