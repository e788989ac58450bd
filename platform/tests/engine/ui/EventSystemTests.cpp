/*
 * Drives the event system with pointer positions, presses and releases, and checks which object is
 * hit, which events it hears and in what order. The fixture builds an event system and a canvas
 * with a raycaster, then lays out controls by screen rectangle. Those controls write their events
 * into one shared journal, which a test takes and empties between steps, and keep their state
 * transitions in a list of their own. Hover, press and selection carry over from one step to the
 * next, so the expected events depend on what was done before. The last test replaces the scene
 * from within a click.
 */
#include "platform/engine/ui/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using EventJournal = std::vector<std::string>;

// A selectable control that writes down its events and state transitions.
class Probe final : public Cloneable<Probe, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    // Called after the component has been added; until then there is no journal, and events go
    // unrecorded.
    void Setup(std::shared_ptr<EventJournal> journal) { journal_ = std::move(journal); }
    // Each override writes its entry before passing the event on, so whatever the base handler
    // sets off is listed after it.
    void OnPointerDown(const PointerEventData& data) override { Add("down"); Selectable::OnPointerDown(data); }
    void OnPointerUp(const PointerEventData& data) override { Add("up"); Selectable::OnPointerUp(data); }
    void OnPointerEnter(const PointerEventData& data) override { Add("enter"); Selectable::OnPointerEnter(data); }
    void OnPointerExit(const PointerEventData& data) override { Add("exit"); Selectable::OnPointerExit(data); }
    void OnPointerClick(const PointerEventData& data) override {
        Add(data.button == PointerButton::Left ? "click" : "other click");
    }
    void OnSelect() override { Add("select"); Selectable::OnSelect(); }
    void OnDeselect() override { Add("deselect"); Selectable::OnDeselect(); }
    void OnSubmit() override { Add("submit"); }

protected:
    // Notes every transition it is asked for, repeats of the same state included; the tests
    // compare the full sequence.
    void DoStateTransition(SelectionState state, bool instant) override {
        states.push_back(state);
        Selectable::DoStateTransition(state, instant);
    }

public:
    std::vector<SelectionState> states;

private:
    void Add(const std::string& what) {
        // The name in front lets several controls share one journal and still be told apart.
        if (journal_) journal_->push_back(Name() + " " + what);
    }
    std::shared_ptr<EventJournal> journal_;
};

// Loads a scene when it is clicked, as a "play" button does.
class SceneButton final : public Cloneable<SceneButton>, public IPointerClickHandler {
public:
    // Asks for the scene while the click is still being handled, on an object of the scene about
    // to be replaced.
    void OnPointerClick(const PointerEventData&) override { Application::Current().Scenes().LoadScene("Next"); }
};

class EventSystemTest : public Tests::EngineFixture {
protected:
    EventSystemTest() {
        App().Start();
        system_ = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
    }

    // Gives each canvas its own raycaster and sorting order, so tests can lay one canvas over
    // another.
    Canvas* MakeCanvas(const char* name, int order) {
        GameObject& object = GameObject::Create(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        object.AddComponent<GraphicRaycaster>();
        return &canvas;
    }

    // A control of the given screen rectangle (the screen is 1080 × 1920, the canvas at scale 1).
    Probe& Control(const char* name, Rect area, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(parent != nullptr ? parent : &canvas_->GetGameObject());
        auto& rect = object.AddComponent<RectTransform>();
        // Anchors and pivot in the lower left corner make the position that corner and the size
        // delta the full size: {100, 100, 100, 100} spans 100 to 200 both ways. Under a given
        // parent the area counts from the parent's corner.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({area.x, area.y});
        rect.SetSizeDelta({area.width, area.height});
        auto& probe = object.AddComponent<Probe>();
        probe.Setup(journal_);
        return probe;
    }

    // Empties the journal in place, so the controls go on writing to the same one.
    std::vector<std::string> Take() { return std::exchange(*journal_, {}); }

    // Both point at components that belong to the current scene, so they must be set again once
    // that scene is replaced.
    EventSystem* system_ = nullptr;
    Canvas* canvas_ = nullptr;
    std::shared_ptr<EventJournal> journal_ = std::make_shared<EventJournal>();
};

TEST_F(EventSystemTest, TheTopmostTargetUnderThePointerIsHit) {
    Probe& back = Control("back", {0, 0, 500, 500});
    Probe& front = Control("front", {100, 100, 100, 100});  // a later sibling draws on top
    EXPECT_EQ(system_->ObjectUnder({150, 150}), &front.GetGameObject());
    EXPECT_EQ(system_->ObjectUnder({50, 50}), &back.GetGameObject());
    EXPECT_EQ(system_->ObjectUnder({600, 600}), nullptr);

    // An inactive object is passed over, and the point falls through to the control behind it.
    front.GetGameObject().SetActive(false);
    EXPECT_EQ(system_->ObjectUnder({150, 150}), &back.GetGameObject());

    Canvas* over = MakeCanvas("Over", 5);  // a higher sorting order wins over hierarchy order
    Probe& top = Control("top", {0, 0, 200, 200}, &over->GetGameObject());
    // At -1 the new canvas lies under the fixture's, which has order 0, so the back control is
    // hit; at 5 it lies above and its own control wins.
    over->SetSortingOrder(-1);
    EXPECT_EQ(system_->ObjectUnder({150, 150}), &back.GetGameObject());
    over->SetSortingOrder(5);
    EXPECT_EQ(system_->ObjectUnder({150, 150}), &top.GetGameObject());
}

TEST_F(EventSystemTest, AControlUnderStretchedTurnedAndScaledParentsIsHitExactlyWhereItsRectangleLies) {
    // The walk carries each rectangle down the tree; the control's own rectangle, computed up its
    // parents, decides every point of a grid over the screen alike.
    auto stretched = [](GameObject& object, GameObject& parent, Vector2 min, Vector2 max, Vector2 pivot) -> RectTransform& {
        object.SetParent(&parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(min, max);
        rect.SetPivot(pivot);
        return rect;
    };
    GameObject& panel = GameObject::Create("panel");
    // The size follows from the canvas of 1080 × 1920: 0.6 × 1080 - 40 = 608 wide and 0.4 × 1920 +
    // 20 = 788 high, before turning and scaling.
    RectTransform& panelRect = stretched(panel, canvas_->GetGameObject(), {0.1f, 0.2f}, {0.7f, 0.6f}, {0.3f, 0.7f});
    panelRect.SetSizeDelta({-40, 20});
    panelRect.SetAnchoredPosition({15, -10});
    panelRect.SetLocalRotationZ(20);
    // Unequal scales above a turned child skew it, so a test that took the control for an upright
    // or merely turned rectangle would go wrong here.
    panelRect.SetLocalScale({1.5f, 0.8f, 1});
    GameObject& inner = GameObject::Create("inner");
    RectTransform& innerRect = stretched(inner, panel, {0.2f, 0.1f}, {0.9f, 0.8f}, {0.5f, 0.5f});
    innerRect.SetSizeDelta({-30, -50});
    innerRect.SetLocalRotationZ(-35);
    // The empty area is a placeholder: the anchors, pivot, size and position set below replace all
    // of it.
    Probe& control = Control("control", {0, 0, 0, 0}, &inner);
    RectTransform& controlRect = *control.GetGameObject().GetComponent<RectTransform>();
    controlRect.SetAnchors({0.25f, 0}, {1, 0.75f});
    controlRect.SetPivot({1, 0});
    controlRect.SetSizeDelta({10, -20});
    controlRect.SetAnchoredPosition({-5, 12});

    int hits = 0, misses = 0, wrong = 0;
    // Steps of 23 units give 47 × 84 = 3948 points over the screen.
    for (float y = 0; y < 1920; y += 23) {
        for (float x = 0; x < 1080; x += 23) {
            const bool inside = controlRect.ContainsWorldPoint({x, y});
            (inside ? hits : misses) += 1;
            // The panels take no hits themselves, so outside the control the answer must be null.
            if (system_->ObjectUnder({x, y}) != (inside ? &control.GetGameObject() : nullptr)) ++wrong;
        }
    }
    // Guards the comparison: were the control off the screen or covering all of it, agreement
    // would prove little.
    EXPECT_GT(hits, 50);
    EXPECT_GT(misses, 50);
    EXPECT_EQ(wrong, 0);
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedControl) {
    Control("a", {0, 0, 100, 100});
    Control("b", {200, 0, 100, 100});
    system_->PointerMove({50, 50});
    system_->PointerDown({50, 50});
    system_->PointerUp({50, 50});
    // Selection comes with the press, before the release and the click.
    EXPECT_THAT(Take(), ElementsAre("a enter", "a down", "a select", "a up", "a click"));

    system_->PointerDown({50, 50});
    // Moving while pressed still sends exit and enter, but the release goes to the pressed
    // control. There is no second "a select" because a is still selected from the first click.
    system_->PointerMove({250, 50});
    system_->PointerUp({250, 50});  // released over b: a hears the release, nobody clicks
    EXPECT_THAT(Take(), ElementsAre("a down", "a exit", "b enter", "a up"));

    // A press with the right button takes the selection from a but does not give it to b, and its
    // click arrives as one of another button.
    system_->PointerDown({250, 50}, PointerButton::Right);
    system_->PointerUp({250, 50}, PointerButton::Right);
    EXPECT_THAT(Take(), ElementsAre("a deselect", "b down", "b up", "b other click"));
}

TEST_F(EventSystemTest, ATouchEntersOnDownAndExitsOnUp) {
    Control("a", {0, 0, 100, 100});
    // The last argument names a finger; the calls without it act as the mouse, which does hover.
    system_->PointerMove({50, 50}, 0);  // a finger that is not down hovers nothing
    EXPECT_TRUE(Take().empty());
    system_->Tap({50, 50}, PointerButton::Left, 0);
    // A lifted finger hovers nothing, so the exit follows the click, unlike with the mouse above.
    EXPECT_THAT(Take(), ElementsAre("a enter", "a down", "a select", "a up", "a click", "a exit"));
}

TEST_F(EventSystemTest, EnterAndExitReachEveryObjectUpToTheCommonParent) {
    Probe& panel = Control("panel", {0, 0, 600, 600});
    Control("left", {0, 0, 100, 100}, &panel.GetGameObject());
    Control("right", {300, 0, 100, 100}, &panel.GetGameObject());
    system_->PointerMove({50, 50});
    EXPECT_THAT(Take(), ElementsAre("left enter", "panel enter"));
    // The panel is parent to both controls, so it hears neither exit nor enter; what is left
    // behind is told before what is entered.
    system_->PointerMove({350, 50});
    EXPECT_THAT(Take(), ElementsAre("left exit", "right enter"));
    system_->PointerMove({1000, 1000});
    EXPECT_THAT(Take(), ElementsAre("right exit", "panel exit"));  // the deepest first
    EXPECT_EQ(system_->HoveredObject(), nullptr);
}

TEST_F(EventSystemTest, SelectableStatesFollowPointerAndSelection) {
    Probe& probe = Control("a", {0, 0, 100, 100});
    // Drops the transitions made while the control was being set up.
    probe.states.clear();
    system_->PointerMove({50, 50});
    system_->PointerDown({50, 50});
    system_->PointerUp({50, 50});
    system_->PointerMove({500, 500});
    // Goes to the selected control although the pointer has left it, and causes no transition.
    system_->Submit();
    system_->SetSelectedGameObject(nullptr);
    using S = SelectionState;
    // Entering highlights; the press first selects, then shows as pressed. The release returns to
    // selected, which outranks highlighted although the pointer is still there. Leaving reports
    // selected once more, and clearing the selection gives normal.
    EXPECT_THAT(probe.states, ElementsAre(S::Highlighted, S::Selected, S::Pressed, S::Selected, S::Selected, S::Normal));
    EXPECT_EQ(probe.TintDuration(), 0.1f);
    EXPECT_EQ(probe.TargetColor(), probe.Colors().normalColor);
    EXPECT_THAT(Take(), testing::Contains("a submit"));

    probe.states.clear();
    probe.SetInteractable(false);
    system_->Tap({50, 50});  // a control that is not interactable is not selected and does not change state
    // The one entry comes from switching the control off; the tap adds none.
    EXPECT_THAT(probe.states, ElementsAre(S::Disabled));
    EXPECT_EQ(system_->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(probe.CurrentSelectionState(), S::Disabled);
}

TEST_F(EventSystemTest, AGroupThatIsNotInteractableDisablesTheControlsBelowIt) {
    // Panels that fill the canvas, each with a group.
    auto fill = [](GameObject& object, GameObject& parent) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&parent);
        // Anchored to all four corners with no extra size, so the panel is as large as its parent.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
    };
    GameObject& panel = GameObject::Create("Panel");
    fill(panel, canvas_->GetGameObject());
    auto& group = panel.AddComponent<CanvasGroup>();
    Probe& probe = Control("a", {0, 0, 100, 100}, &panel);
    system_->Tap({50, 50});
    // A precondition: without a selection to lose, the check after switching the group off would
    // prove nothing.
    ASSERT_EQ(system_->CurrentSelectedGameObject(), &probe.GetGameObject());

    probe.states.clear();
    group.SetInteractable(false);  // the control shows it at once and gives up the selection
    using S = SelectionState;
    EXPECT_FALSE(probe.IsInteractable());
    // The control's own flag is untouched; the group is weighed in just by the other query.
    EXPECT_TRUE(probe.Interactable());
    EXPECT_EQ(system_->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(probe.states.back(), S::Disabled);
    system_->Tap({50, 50});
    EXPECT_EQ(system_->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(probe.CurrentSelectionState(), S::Disabled);

    // A group that ignores its parents decides alone; a disabled one has no say.
    GameObject& inner = GameObject::Create("Inner");
    fill(inner, panel);
    // The panel's group is still off here, so b is usable solely because its nearer group stops
    // the search upwards.
    inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Probe& other = Control("b", {200, 0, 100, 100}, &inner);
    EXPECT_TRUE(other.IsInteractable());
    // Switched off as a component, the group no longer counts, although its own flag still says
    // not interactable.
    group.SetEnabled(false);
    EXPECT_TRUE(probe.IsInteractable());
    group.SetEnabled(true);
    // The taps left the pointer over a. It has to move away first, or the control would come back
    // highlighted and not normal.
    system_->PointerMove({500, 500});
    group.SetInteractable(true);
    EXPECT_EQ(probe.states.back(), S::Normal);
}

TEST_F(EventSystemTest, AClickThatLoadsASceneBetweenFramesLoadsItOnceTheTapIsHandled) {
    // The click's handler, the control and this event system all belong to the scene it replaces:
    // they must outlive the rest of the report's handling.
    App().Scenes().Register("Next", [] { GameObject::Create("next"); });
    Probe& probe = Control("a", {0, 0, 100, 100});
    // The object now has two click handlers: the control, which writes the journal, and the one
    // that loads the scene.
    probe.GetGameObject().AddComponent<SceneButton>();
    std::vector<std::string> loads;
    // The listener adds the journal's last entry to the scene's name, which shows how far the
    // handling had come when the load took place. The returned subscription is kept to the end, so
    // the second load is heard too.
    const auto loaded = App().Scenes().OnSceneLoaded([&](const std::string& name) {
        loads.push_back(name + (journal_->empty() ? "" : " after " + journal_->back()));
    });
    system_->Tap({50, 50});
    // Read straight after the tap, with no frame stepped in between.
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "Next");
    EXPECT_THAT(loads, ElementsAre("Next after a click"));

    // The same from a release alone, the press being made first.
    journal_->clear();
    loads.clear();
    // The first event system and canvas went with the replaced scene, so new ones are made and the
    // fixture's pointers, which the helpers use, are set to them.
    system_ = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    canvas_ = MakeCanvas("Canvas", 0);
    Control("b", {0, 0, 100, 100}).GetGameObject().AddComponent<SceneButton>();
    system_->PointerDown({50, 50});
    system_->PointerUp({50, 50});
    // A single entry: the press alone loads nothing, and the release loads the scene once.
    EXPECT_THAT(loads, ElementsAre("Next after b click"));
}

}  // namespace
}  // namespace Platform::Engine
