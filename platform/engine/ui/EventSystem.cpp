/*
 * Turns each pointer report into a raycast and then into calls on the handlers of the objects
 * found. A pointer id maps to a record of what it hovers and one press per button: PointerDown
 * fills the press, PointerMove may turn it into a drag, and PointerUp reads it for the up,
 * end-drag and click calls before clearing it. Hover changes from all three go through
 * HandleEnterAndExit. Handlers run inside the report and may call back into the event system, so
 * the order in which state is stored and handlers are called matters.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Platform::Engine {
namespace {

bool Contains(const std::vector<ObjectRef<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const ObjectRef<GameObject>& ref) { return ref.Get() == object; });
}

// The nearest object that is `a` or above it and also `b` or above it.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (GameObject* x = a; x != nullptr; x = x->Parent()) {
        if (b->IsChildOf(*x)) return x;
    }
    return nullptr;
}

// A handler may load another scene, which destroys this event system and the objects it is
// dispatching to: the load waits until the report is handled.
std::optional<SceneManager::DeferredLoads> HoldSceneLoads() {
    // Without a current application there is no scene manager to hold, and the empty optional lets
    // the report run as usual.
    Application* app = Application::TryCurrent();
    if (app == nullptr) return std::nullopt;
    return std::optional<SceneManager::DeferredLoads>(std::in_place, app->Scenes());
}

}  // namespace

EventSystem* EventSystem::Current() {
    for (EventSystem* system : FindObjectsOfType<EventSystem>()) {
        if (system->Enabled()) return system;
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selected_.Get() == selected) return;
    GameObject* previous = selected_.Get();
    // Stored before the handlers run, so an OnDeselect that asks for the selection already sees
    // the new object.
    selected_ = selected;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    // An OnDeselect may itself select another object; the nested call has then dealt with that
    // one, and this object, no longer selected, must not hear OnSelect.
    if (selected_.Get() == selected) {
        Execute<ISelectHandler>(selected, [](ISelectHandler& handler) { handler.OnSelect(); });
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits;
    int base = 0;
    for (GraphicRaycaster* raycaster : FindObjectsOfType<GraphicRaycaster>()) {
        auto found = raycaster->Raycast(screenPosition);
        int deepest = 0;
        for (RaycastResult& hit : found) {
            deepest = std::max(deepest, hit.depth);
            hit.depth += base;  // later canvases draw over earlier ones of the same sorting
        }
        // Each raycaster counts depth from 0, so the next one starts past this one's deepest hit:
        // a deepest of 4 moves the base from 0 to 5, and the next canvas's depth 0 becomes 5.
        base += deepest + 1;
        hits.insert(hits.end(), found.begin(), found.end());
    }
    GraphicRaycaster::Sort(hits);
    return hits;
}

GameObject* EventSystem::ObjectUnder(Vector2 screenPosition) const {
    const auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

GameObject* EventSystem::HoveredObject(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    // Looks up with find, so asking about an unknown pointer adds no record.
    return found == pointers_.end() ? nullptr : found->second.entered.Get();
}

void EventSystem::HandleEnterAndExit(Pointer& pointer, PointerEventData& data, GameObject* target) {
    GameObject* entered = pointer.entered.Get();
    if (target == nullptr || entered == nullptr) {
        // Leaving everything (or coming from nothing): every hovered object hears the exit.
        const auto hovered = pointer.hovered;
        // Walks a copy, as a handler may send a nested report that changes the list, and
        // backwards, so the objects entered last hear the exit first.
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
            Execute<IPointerExitHandler>(it->Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        pointer.hovered.clear();
        pointer.entered.Reset();
        if (target == nullptr) return;
        // With nothing entered there is no common root, so the enter loop below runs from the
        // target to the top of its tree.
        entered = nullptr;
    }
    if (entered == target) return;
    GameObject* root = CommonRoot(entered, target);
    // Stops short of the common root, which stays hovered: between two neighbouring buttons in a
    // panel, the first exits and the second enters while the panel hears nothing.
    for (GameObject* object = entered; object != nullptr && object != root; object = object->Parent()) {
        Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(pointer.hovered, [object](const ObjectRef<GameObject>& ref) { return ref.Get() == object; });
    }
    pointer.entered = target;
    data.pointerEnter = target;
    for (GameObject* object = target; object != nullptr && object != root; object = object->Parent()) {
        Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        if (!Contains(pointer.hovered, object)) pointer.hovered.emplace_back(object);
    }
}

void EventSystem::PointerMove(Vector2 position, int pointerId) {
    const auto held = HoldSceneLoads();
    Pointer& pointer = pointers_[pointerId];
    PointerEventData data{pointerId, PointerButton::Left, position, position, pointer.entered.Get(), nullptr, {}, nullptr, false};
    // A touch hovers only while it is down.
    const bool touching = std::any_of(pointer.presses.begin(), pointer.presses.end(),
                                      [](const Press& press) { return press.eligibleForClick || press.pressed || press.held; });
    if (pointerId >= 0 && !touching) return;
    GameObject* over = ObjectUnder(position);
    HandleEnterAndExit(pointer, data, over);
    for (std::size_t button = 0; button < pointer.presses.size(); ++button) {
        HandleDrag(pointer.presses[button], static_cast<PointerButton>(button), position, pointerId, over);
    }
}

void EventSystem::HandleDrag(Press& press, PointerButton button, Vector2 position, int pointerId, GameObject* over) {
    GameObject* drag = press.drag.Get();
    if (!press.held || drag == nullptr) return;
    PointerEventData data{pointerId, button, position, press.position, over, press.pressed.Get(), {}, nullptr, false};
    data.delta = {position.x - press.lastPosition.x, position.y - press.lastPosition.y};
    data.pointerDrag = drag;
    // Updated below the threshold too, so delta is the step since the last report. With a
    // threshold of 10, a press at x 100 moved to 106 only records the position; at 112 the
    // distance is 12 and the drag begins with a delta of 6.
    press.lastPosition = position;
    if (!press.dragging) {
        const float dx = position.x - press.position.x;
        const float dy = position.y - press.position.y;
        if (std::sqrt(dx * dx + dy * dy) < static_cast<float>(dragThreshold_)) return;
        press.dragging = true;
        data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The press gives way to the drag.
        GameObject* pressed = press.pressed.Get();
        // An object that takes both press and drag keeps the press and hears its up at release.
        // Another one hears the up now, and the reset keeps PointerUp from sending it a second.
        if (pressed != nullptr && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            press.pressed.Reset();
        }
        press.eligibleForClick = false;
    }
    data.dragging = true;
    // The report that begins a drag also gets here, so OnBeginDrag is followed at once by a first
    // OnDrag.
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerDown(Vector2 position, PointerButton button, int pointerId) {
    const auto held = HoldSceneLoads();
    Pointer& pointer = pointers_[pointerId];
    Press& press = pointer.presses[static_cast<std::size_t>(button)];
    GameObject* over = ObjectUnder(position);
    PointerEventData data{pointerId, button, position, position, pointer.entered.Get(), nullptr, {}, nullptr, false};
    HandleEnterAndExit(pointer, data, over);

    press.eligibleForClick = true;
    press.position = position;
    // Comes before the down handlers, so that a selection made by one of them is not undone.
    // Pressing the selected object, or a child whose nearest select handler it is, keeps the
    // selection.
    if (GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (pressed == nullptr) pressed = GetEventHandler<IPointerClickHandler>(over);
    press.pressed = pressed;
    press.held = true;
    press.lastPosition = position;
    // Searched separately from the press: on a button inside a draggable panel, the button takes
    // the press and the panel the drag.
    GameObject* drag = GetEventHandler<IDragHandler>(over);
    press.drag = drag;
    if (drag != nullptr) {
        data.pointerPress = pressed;
        data.pointerDrag = drag;
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::PointerUp(Vector2 position, PointerButton button, int pointerId) {
    const auto held = HoldSceneLoads();
    Pointer& pointer = pointers_[pointerId];
    Press& press = pointer.presses[static_cast<std::size_t>(button)];
    GameObject* over = ObjectUnder(position);
    GameObject* pressed = press.pressed.Get();
    PointerEventData data{pointerId, button, position, press.position, over, pressed, {}, nullptr, false};
    data.delta = {position.x - press.lastPosition.x, position.y - press.lastPosition.y};
    data.pointerDrag = press.drag.Get();
    data.dragging = press.dragging;

    // Goes to the object that took the press, even when the pointer has since left it; after a
    // drag took the press over, this is null and Execute does nothing.
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (press.dragging) Execute<IEndDragHandler>(press.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Compares click handlers, not the raw hits, so a press on a button's label released on its
    // icon still clicks the button.
    if (pressed != nullptr && press.eligibleForClick && GetEventHandler<IPointerClickHandler>(over) == pressed) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Cleared only after the handlers above have used it; a touch whose presses are all clear no
    // longer hovers in PointerMove.
    press = Press{};
    HandleEnterAndExit(pointer, data, pointerId >= 0 ? nullptr : over);
}

void EventSystem::Tap(Vector2 position, PointerButton button, int pointerId) {
    // Spans both halves, so a load asked for by a down handler cannot come between press and
    // release.
    const auto held = HoldSceneLoads();
    PointerDown(position, button, pointerId);
    PointerUp(position, button, pointerId);
}

void EventSystem::Submit() {
    const auto held = HoldSceneLoads();
    Execute<ISubmitHandler>(selected_.Get(), [](ISubmitHandler& handler) { handler.OnSubmit(); });
}

}  // namespace Platform::Engine
