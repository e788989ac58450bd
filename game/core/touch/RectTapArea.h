#pragma once

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Game {

// The rectangle laid over the letter wheel that decides where a touch may start: a pointer-down on
// it tells its listeners and opens the tap, the pointer-up that follows tells them and closes it. A
// touch that starts elsewhere and slides on never opens it. A copy starts with no listeners and
// no open tap. Main thread only.
class RectTapArea final : public Platform::Engine::Cloneable<RectTapArea>,
                          public Platform::Engine::IPointerDownHandler,
                          public Platform::Engine::IPointerUpHandler {
public:
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    RectTapArea() = default;
    RectTapArea(const RectTapArea& other) : Platform::Engine::Cloneable<RectTapArea>(other) {}

    void OnPointerDown(const Platform::Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Platform::Engine::PointerEventData& eventData) override;

    bool TapStarted() const { return _tapStarted; }

    Action OnPointerDownEvent;
    Action OnPointerUpEvent;

private:
    bool _tapStarted = false;
};

}  // namespace Game
