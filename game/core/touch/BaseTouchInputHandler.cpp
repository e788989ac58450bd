#include "game/core/touch/BaseTouchInputHandler.h"

#include "framework/context/ContextRegistration.h"
#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/touch/TouchModelPool.h"
#include "platform/engine/Input.h"

namespace Game {

using Platform::Engine::Input;
using Platform::Engine::TouchPhase;

void BaseTouchInputHandler::Inject(Lanmere::Tandrel::Injector& in) { in(_touchModelPool); }

void BaseTouchInputHandler::DispatchFirstTouch() {
    if (Input::TouchCount() == 0) return;
    switch (Input::GetTouch(0).phase) {
        case TouchPhase::Began: OnPointerDown(); break;
        case TouchPhase::Moved: OnPointerDrag(); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: OnPointerUp(); break;
        case TouchPhase::Stationary: break;
    }
}

void BaseTouchInputHandler::Report(const TouchAction& listeners) {
    // The primary finger while one is down, the pointer otherwise. A touch that ended in this frame
    // is no longer down: a new press reported in the same frame is where the pointer is now, not
    // where the last finger left.
    const bool fingerDown = Input::TouchCount() > 0 && Input::GetTouch(0).phase != TouchPhase::Ended &&
                            Input::GetTouch(0).phase != TouchPhase::Canceled;
    const auto position = fingerDown ? Input::GetTouch(0).position : Input::MousePosition();
    TouchModel* model = _touchModelPool->Spawn();
    model->SetPosition(position.x, position.y);
    if (listeners.Count() > 0) Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(listeners, *model);
    _touchModelPool->Despawn(model);
}

}  // namespace Game
