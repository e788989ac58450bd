/*
 * Tells the listeners of a pointer-down or pointer-up first and changes the flag after, so a
 * listener that reads TapStarted() sees the state before the event.
 */
#include "game/core/touch/RectTapArea.h"

#include "framework/tools/SafeListenerExtensions.h"

namespace Game {

void RectTapArea::OnPointerDown(const Platform::Engine::PointerEventData& /*eventData*/) {
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(OnPointerDownEvent);
    _tapStarted = true;
}

void RectTapArea::OnPointerUp(const Platform::Engine::PointerEventData& /*eventData*/) {
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(OnPointerUpEvent);
    _tapStarted = false;
}

}  // namespace Game
