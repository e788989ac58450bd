#pragma once

#include <memory>
#include <typeinfo>

#include "platform/tween/detail/TweenHandle.h"

namespace Platform::Tween {

class TweenManager;

// A handle to a tween of one value (made by TweenManager::To or Value).
class Tweener final : public detail::TweenSettings<Tweener> {
public:
    Tweener() = default;

    // Makes it a from-tween: the property jumps at once to the end value given at creation (or to
    // its current value plus that, when `relative`) and tweens back to the value it had.
    Tweener& From(bool relative = false) {
        DoSetFrom(relative);
        return *this;
    }
    // A from-tween from `from` (or the current value plus `from`, when `relative`) back to the
    // current value; without `setImmediately` the values are taken when the tween starts. A value
    // of another type than the tween's is ignored.
    template <class T>
    Tweener& From(const T& from, bool setImmediately = true, bool relative = false) {
        DoSetFromValue(&from, typeid(T), setImmediately, relative);
        return *this;
    }
    // The end value given at creation is added to the value the property has when the tween
    // starts.
    Tweener& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return *this;
    }

private:
    friend class TweenManager;
    explicit Tweener(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

}  // namespace Platform::Tween
