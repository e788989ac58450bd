#pragma once

#include <functional>
#include <typeinfo>
#include <utility>

#include "platform/tween/ValueTraits.h"
#include "platform/tween/detail/TweenCore.h"

namespace Platform::Tween::detail {

// A tween of one value of type T, read and written through a getter and a setter. The start value
// is read when the tween starts (after its delay, or when a sequence first reaches it); a relative
// tween's end is the start plus the given end. A from-tween swaps the two: it starts at the given
// value (or the current value plus it, when relative) and ends at the value the property had.
template <class T>
class TweenerCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Traits = ValueTraits<T>;

    TweenerCore(TweenManager& manager, Getter getter, Setter setter, const T& endValue, double seconds)
        : TweenCore(manager, Kind::Tweener), getter_(std::move(getter)), setter_(std::move(setter)),
          end_(endValue), given_(endValue) {
        duration = seconds > 0.0 ? seconds : 0.0;
    }

    // From the given end value back to the current one, applied at once.
    void SetFrom(bool relative) override { FromValue(given_, true, relative); }
    bool SetFromValue(const void* from, const std::type_info& type, bool setImmediately, bool relative) override {
        if (type != typeid(T)) return false;
        FromValue(*static_cast<const T*>(from), setImmediately, relative);
        return true;
    }

    void FromValue(const T& from, bool setImmediately, bool relative) {
        if (everMoved) return;
        isFrom_ = true;
        isRelative = false;
        fromGiven_ = from;
        fromRelative_ = relative;
        fromPending_ = true;
        if (setImmediately) {
            TakeFromValues();
            if (active) Set(start_);
        }
    }

    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
        TweenCore::Release();
    }

private:
    void TakeFromValues() {
        T current{};
        if (!Get(current)) return;
        start_ = fromRelative_ ? Traits::Sum(current, fromGiven_) : fromGiven_;
        end_ = current;
        change_ = Traits::Difference(end_, start_);
        fromPending_ = false;
    }

    void Startup() override {
        if (isFrom_) {
            if (fromPending_) TakeFromValues();
            return;
        }
        T current{};
        if (!Get(current)) return;
        start_ = current;
        end_ = isRelative ? Traits::Sum(current, given_) : given_;
        change_ = Traits::Difference(end_, start_);
    }

    void ApplyMove(double, double to, bool, bool) override {
        if (link && !link()) return;
        const CyclePoint point = At(to);
        double fraction = EaseFraction(TimelineOf(point));
        if (loopType == LoopType::Incremental) fraction += static_cast<double>(point.loop);
        Set(Traits::Along(start_, change_, fraction));
    }

    bool Get(T& out) {
        if (!getter_) return true;
        try {
            out = getter_();
            return true;
        } catch (...) {
            FailQuietly();
            return false;
        }
    }

    void Set(const T& value) {
        if (!setter_) return;
        try {
            setter_(value);
        } catch (...) {
            FailQuietly();
        }
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T change_{};
    T given_;           // the end value given at creation
    T fromGiven_{};
    bool isFrom_ = false;
    bool fromRelative_ = false;
    bool fromPending_ = false;
};

}  // namespace Platform::Tween::detail
