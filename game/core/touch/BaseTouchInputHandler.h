#pragma once

#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/core/touch/TouchModel.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class TouchModelPool;

// Turns the engine's primary pointer into touch begin, drag and end, each with the pointer's screen
// position in a pooled TouchModel that goes back to the pool as soon as the listeners have run (so
// a drag allocates nothing). The variants decide from which touches they report (CheckInput, every
// frame); a begin or an end may come twice for one touch, so listeners take repeats as harmless.
// Listeners add and remove themselves on the three lists directly. Main thread only.
class BaseTouchInputHandler : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IRefreshable {
public:
    using TouchAction = Lanmere::Tandrel::ListenerList<void(const TouchModel&)>;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override {}
    void Refresh() override { CheckInput(); }

    void OnPointerDown() { Report(onTouchBegin); }
    void OnPointerDrag() { Report(onTouchDrag); }
    void OnPointerUp() { Report(onTouchEnd); }

    TouchAction onTouchBegin;
    TouchAction onTouchDrag;
    TouchAction onTouchEnd;

protected:
    virtual void CheckInput() = 0;
    // Reports the first touch by its phase: began, moved, ended or cancelled; stationary is silent.
    void DispatchFirstTouch();

private:
    void Report(const TouchAction& listeners);

    TouchModelPool* _touchModelPool = nullptr;
};

}  // namespace Game
