/*
 * Lets the frame check through only while the area's tap is open, so a drag that slides off the
 * rectangle still reports; Initialize needs the area that Inject stores.
 */
#include "game/core/touch/LocalTouchInputHandler.h"

#include "framework/injection/Injector.h"
#include "game/core/touch/RectTapArea.h"

namespace Game {

void LocalTouchInputHandler::Inject(Lanmere::Tandrel::Injector& in) {
    BaseTouchInputHandler::Inject(in);
    in(_tapArea);
}

void LocalTouchInputHandler::Initialize() {
    _tapArea->OnPointerDownEvent += TANDREL_LISTENER(this, &LocalTouchInputHandler::OnPointerDown);
    _tapArea->OnPointerUpEvent += TANDREL_LISTENER(this, &LocalTouchInputHandler::OnPointerUp);
}

void LocalTouchInputHandler::CheckInput() {
    if (_tapArea->TapStarted()) DispatchFirstTouch();
}

}  // namespace Game
