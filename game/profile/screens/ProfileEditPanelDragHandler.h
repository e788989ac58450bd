#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Game {

// Hands the drags that land on its object to the callbacks its owner registers (begin, each move,
// end); a callback not set is skipped. A copy has none. Main thread only.
class ProfileEditPanelDragHandler final : public Platform::Engine::Cloneable<ProfileEditPanelDragHandler>,
                                          public Platform::Engine::IBeginDragHandler,
                                          public Platform::Engine::IDragHandler,
                                          public Platform::Engine::IEndDragHandler {
public:
    using Callback = std::function<void(const Platform::Engine::PointerEventData&)>;

    ProfileEditPanelDragHandler() = default;
    ProfileEditPanelDragHandler(const ProfileEditPanelDragHandler& other) : Cloneable(other) {}

    void OnBeginDrag(const Platform::Engine::PointerEventData& eventData) override {
        if (onBeginDrag) onBeginDrag(eventData);
    }
    void OnDrag(const Platform::Engine::PointerEventData& eventData) override {
        if (onDrag) onDrag(eventData);
    }
    void OnEndDrag(const Platform::Engine::PointerEventData& eventData) override {
        if (onEndDrag) onEndDrag(eventData);
    }

    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;
};

}  // namespace Game
