#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/PointerEventData.h"

namespace Platform::Engine {

// Turns pointer reports into UI events and keeps the selected object. The display (or a test) feeds
// PointerMove, PointerDown and PointerUp with screen positions; each report is handled at once:
// - the object under the pointer is the topmost hit of every active raycaster (GraphicRaycaster);
// - enter and exit go to each object between the old and the new object under the pointer and
//   their common parent (the mouse hovers as it moves; a touch enters on down and exits on up);
// - down goes to the first object from the hit upwards that handles it, which takes the press
//   (or, when none does, the first that handles clicks); a press on something that cannot be
//   selected deselects the selected object;
// - up goes to the object that took the press; a click follows when that object is also the first
//   click handler above the object under the pointer at release.
// - drags: a press finds the first drag handler from the hit upwards and tells it a drag may follow;
//   a move of PixelDragThreshold pixels or more from the press begins the drag (the pressed object,
//   when it is another, hears the pointer go up and gets no click), later moves drag, the release
//   ends it.
// Every pointer button is dispatched; the handlers decide which buttons they answer. Submit sends a
// submit to the selected object. Handlers are the enabled components of an object implementing the
// event's interface (EventHandlers.h). A scene load that a handler asks for waits until the report
// (or the whole tap) is handled. The scene's event system is Current(). Main thread only.
class EventSystem final : public Cloneable<EventSystem> {
public:
    static constexpr int MousePointerId = -1;

    EventSystem() = default;
    EventSystem(const EventSystem& other) : Cloneable<EventSystem>(other) {}

    // The first active, enabled event system of the loaded scenes, or nullptr.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the selected object and selects `selected` (nullptr: none); the same object again
    // changes nothing.
    void SetSelectedGameObject(GameObject* selected);

    // Every active raycaster's hits, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // The topmost object under the point, or nullptr.
    GameObject* ObjectUnder(Vector2 screenPosition) const;
    // The object the pointer is over, as enter and exit last left it.
    GameObject* HoveredObject(int pointerId = MousePointerId) const;

    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    void PointerMove(Vector2 position, int pointerId = MousePointerId);
    void PointerDown(Vector2 position, PointerButton button = PointerButton::Left, int pointerId = MousePointerId);
    void PointerUp(Vector2 position, PointerButton button = PointerButton::Left, int pointerId = MousePointerId);
    // A press and release at one place.
    void Tap(Vector2 position, PointerButton button = PointerButton::Left, int pointerId = MousePointerId);
    void Submit();

    // The first object from `from` upwards with an enabled handler of H, or nullptr.
    template <class H>
    static GameObject* GetEventHandler(GameObject* from) {
        for (GameObject* object = from; object != nullptr; object = object->Parent()) {
            if (HasHandler<H>(*object)) return object;
        }
        return nullptr;
    }
    template <class H>
    static bool HasHandler(const GameObject& object) {
        bool found = false;
        object.VisitComponents([&found](Component& component) {
            found = found || (GameObject::ComponentAs<H>(component) != nullptr && component.IsActiveAndEnabled());
        });
        return found;
    }
    // Calls `call(handler)` on every enabled H of the object; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (target == nullptr || target->IsDestroyed()) return false;
        bool handled = false;
        for (Component* component : target->Components()) {
            auto* handler = GameObject::ComponentAs<H>(*component);
            if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
            handled = true;
            call(*handler);
        }
        return handled;
    }
    // Execute on the first object from `from` upwards that handles H; returns it, or nullptr.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* from, F&& call) {
        GameObject* target = GetEventHandler<H>(from);
        if (target != nullptr) Execute<H>(target, call);
        return target;
    }

private:
    struct Press {
        ObjectRef<GameObject> pressed;
        Vector2 position;
        bool eligibleForClick = false;
        bool held = false;
        ObjectRef<GameObject> drag;
        bool dragging = false;
        Vector2 lastPosition;
    };
    struct Pointer {
        ObjectRef<GameObject> entered;
        std::vector<ObjectRef<GameObject>> hovered;
        std::array<Press, 3> presses;
    };

    void HandleEnterAndExit(Pointer& pointer, PointerEventData& data, GameObject* target);
    void HandleDrag(Press& press, PointerButton button, Vector2 position, int pointerId, GameObject* over);

    std::unordered_map<int, Pointer> pointers_;
    ObjectRef<GameObject> selected_;
    int dragThreshold_ = 10;
};

}  // namespace Platform::Engine
