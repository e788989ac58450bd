/*
 * Sends pointer moves, taps and submits through an event system to a button on a canvas and checks
 * the events it raises and the states it passes through. The fixture builds that scene, starts the
 * button and only then attaches recorders, which fill one list of events and one of states. Take
 * empties only the events; a test that wants fresh states clears them itself.
 */
#include "framework/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tests/support/FacadeCapture.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {
namespace {

using ::testing::ElementsAre;
using Platform::Engine::EventSystem;
using Platform::Engine::GameObject;
using Platform::Engine::PointerButton;

class ButtonTest : public Tests::FrameworkFixture {
protected:
    ButtonTest() {
        App().Start();
        system_ = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::Canvas>();
        canvas.AddComponent<Platform::Engine::GraphicRaycaster>();
        GameObject& object = GameObject::Create("Button");
        object.SetParent(&canvas);
        auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
        // Anchors and pivot at the lower left corner and a size of 200 × 100 put the tap point
        // (50, 50) inside the button.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 100});
        button_ = &object.AddComponent<Button>();
        Step();  // the button starts
        Record("click", button_->ButtonClickEvent);
        Record("down", button_->PointerDownEvent);
        Record("up", button_->PointerUpEvent);
        Record("enter", button_->PointerEnterEvent);
        Record("exit", button_->PointerExitEvent);
        Record("select", button_->SelectEvent);
        Record("deselect", button_->DeselectEvent);
        button_->ButtonStateChangedEvent += Listener<void(Button::State)>::FromCallable(
            [this](Button::State state) { states_.push_back(state); });
    }
    void Record(const char* what, ListenerList<void()>& event) {
        // The pointer is kept, not the text; the callers pass string literals, which live long
        // enough.
        event += Listener<void()>::FromCallable([this, what] { events_.push_back(what); });
    }
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

    EventSystem* system_ = nullptr;
    Button* button_ = nullptr;
    std::vector<std::string> events_;
    std::vector<Button::State> states_;
};

TEST_F(ButtonTest, APrimaryClickPressesAndEveryStateChangeIsAnnounced) {
    system_->PointerMove({50, 50});
    // The pointer is over the button already, so the tap raises no second enter. The button keeps
    // the selection after the release and returns to Selected, not to Highlighted.
    system_->Tap({50, 50});
    EXPECT_THAT(Take(), ElementsAre("enter", "select", "down", "up", "click"));
    using S = Button::State;
    EXPECT_THAT(states_, ElementsAre(S::Highlighted, S::Selected, S::Pressed, S::Selected));
    EXPECT_EQ(button_->CurrentState(), S::Selected);
}

TEST_F(ButtonTest, ASecondaryClickAndAClickOnAnUnusableButtonRaiseNothing) {
    system_->Tap({50, 50}, PointerButton::Right);
    EXPECT_THAT(Take(), ElementsAre("enter", "down", "up"));
    button_->SetInteractable(false);
    system_->Tap({50, 50});
    EXPECT_THAT(Take(), ElementsAre("down", "up"));
    button_->SetInteractable(true);
    // Interactable but disabled, which is enough on its own to make Press raise nothing.
    button_->SetEnabled(false);
    button_->Press();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ButtonTest, AFalseConditionBlocksClickAndPressedButNotThePointerEvents) {
    bool allowed = false;
    // The checker is asked again on later reads: changing allowed below is enough, without setting
    // a new checker.
    button_->SetInteractableChecker([&allowed] { return allowed; });
    EXPECT_FALSE(button_->Interactable());
    system_->PointerMove({50, 50});
    system_->Tap({50, 50});
    EXPECT_THAT(Take(), ElementsAre("enter", "down", "up"));
    states_.clear();
    // A false condition does not prevent selection from code; what it stops is the click and the
    // Pressed state of the submit.
    button_->Select();
    system_->Submit();
    EXPECT_THAT(Take(), ElementsAre("select"));
    EXPECT_THAT(states_, testing::Not(testing::Contains(Button::State::Pressed)));

    allowed = true;
    EXPECT_TRUE(button_->Interactable());
    button_->SetInteractableChecker(nullptr);
    button_->SetInteractable(false);
    EXPECT_FALSE(button_->Interactable());  // the toolkit's flag comes first
}

TEST_F(ButtonTest, ASubmitShowsPressedForTheFadeInUnscaledTime) {
    button_->Select();
    states_.clear();
    App().SetTimeScale(0);  // the fade runs in unscaled time
    system_->Submit();
    EXPECT_THAT(Take(), ElementsAre("select", "click"));
    EXPECT_THAT(states_, ElementsAre(Button::State::Pressed));
    Step(0.05);
    EXPECT_EQ(button_->CurrentState(), Button::State::Pressed);
    // Pressed still shows after 0.05 s and is over by 0.15 s. With a time scale of 0, scaled time
    // would stand still and the state would never end.
    Step(0.05);
    Step(0.05);
    EXPECT_EQ(button_->CurrentState(), Button::State::Selected);

    system_->Submit();  // each submit presses again
    system_->Submit();
    EXPECT_THAT(Take(), ElementsAre("click", "click"));
}

TEST_F(ButtonTest, ARepeatedStateSendsNoEvent) {
    system_->PointerMove({50, 50});
    // The enter event is raised again, but the state is Highlighted already, so nothing is added
    // to states_.
    button_->OnPointerEnter(Platform::Engine::PointerEventData{});  // Highlighted once more
    EXPECT_THAT(states_, ElementsAre(Button::State::Highlighted));
    EXPECT_THAT(Take(), ElementsAre("enter", "enter"));
}

TEST_F(ButtonTest, AFailingListenerIsReportedAndTheOthersRun) {
    Tests::FacadeCapture capture;
    // Outside development builds a listener's failure is logged and reported, and the call goes
    // on.
    App().Settings().IsDevelopmentBuild = false;
    // Drops the fixture's recorders, so the click has only the two listeners added below.
    button_->ResetAllListeners();
    int calls = 0;
    button_->ButtonClickEvent += Listener<void()>::FromCallable([] { throw std::runtime_error("broken"); }, "OnBroken");
    button_->ButtonClickEvent += Listener<void()>::FromCallable([&calls] { ++calls; });
    button_->Press();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(capture.Reports().size(), 1u);
    EXPECT_EQ(capture.Lines().back().message, "OnBroken method is broken.");
}

}  // namespace
}  // namespace Lanmere::Tandrel::View
