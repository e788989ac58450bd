#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/detail/TweenerCore.h"

namespace Platform::Tween {

// The tween library's engine: makes tweens and sequences and runs them. The engine's frame calls
// Update(deltaTime, unscaledDeltaTime) once per frame; a tween made during a frame starts on the
// next Update, advanced by that whole frame's time. Root tweens run in the order they were made.
//
// At most Capacity() tweens live at once (3200 by default; tweens inside sequences and sequences
// count, callbacks and intervals do not). Past it, To, Value, NewSequence and DelayedCall write one
// log line (again only after the count fell below the capacity) and answer an inactive handle, on
// which every operation does nothing.
//
// Default() is the process's manager, the one the game and the engine use (the engine's application
// updates it every frame, after the components' Update, and resets it when it ends); tests may make
// their own. Main thread only. Destroying a manager kills its tweens without calling their
// callbacks. The library sits below the engine and knows nothing of it.
class TweenManager {
public:
    using LogSink = std::function<void(std::string_view line)>;

    static constexpr int DefaultCapacity = 3200;

    static TweenManager& Default();

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // One frame: scaled tweens advance by `deltaTime` times their time scale, tweens set to
    // independent update by `unscaledDeltaTime` times it. Negative times count as 0.
    void Update(float deltaTime, float unscaledDeltaTime);

    // A tween of a property from its value at the start to `endValue` over `seconds`, read with
    // `getter` and written with `setter`. T is any type ValueTraits<T> handles: float, int, and
    // the engine's vector and colour types.
    template <class T>
    Tweener To(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue, float seconds);
    // A tween of a value of its own from `from` to `to`, handing each new value to `onValue`.
    template <class T>
    Tweener Value(const T& from, const T& to, float seconds,
                  std::type_identity_t<std::function<void(const T&)>> onValue);
    Sequence NewSequence();
    // Calls `callback` after `delay` seconds (0: on the next Update); on unscaled time when
    // `ignoreTimeScale`.
    Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Operations on the root tweens whose target is `target` (tweens inside sequences are driven
    // by their sequence and are left alone). Each answers how many tweens it reached.
    int KillByTarget(const void* target, bool complete = false);
    int CompleteByTarget(const void* target);
    int PauseByTarget(const void* target);
    int PlayByTarget(const void* target);
    bool IsTweening(const void* target) const;
    // Kills the root tweens tagged with `id` (SetId); answers how many.
    int KillById(int id, bool complete = false);
    int KillAll(bool complete = false);

    // Live tweens, those inside sequences included.
    int ActiveCount() const { return live_; }
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity);
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    bool DefaultAutoKill() const { return defaultAutoKill_; }
    void SetDefaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }

    // Where the library's problems go, one line each; null restores the default (stderr). The
    // engine's application sends them to its log console as warnings while it exists.
    void SetLogSink(LogSink sink);
    void Log(std::string_view line) const;

    // Kills every tween quietly and restores the default settings (test fixtures).
    void Reset();

    // Brackets code that may run tween callbacks: what a callback kills is released only when the
    // outermost scope ends, so that no callback is destroyed while it runs.
    class CallScope {
    public:
        explicit CallScope(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
        ~CallScope() {
            if (--manager_.depth_ == 0) manager_.ReleaseKilled();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        TweenManager& manager_;
    };

private:
    friend class detail::TweenCore;

    bool HasRoom();
    void Adopt(const std::shared_ptr<detail::TweenCore>& core);
    void OnKilled(detail::TweenCore& core);
    void ReleaseKilled();
    void ReleaseAll();
    template <class Action>
    int ForTarget(const void* target, Action action);

    std::vector<std::shared_ptr<detail::TweenCore>> roots_;
    std::vector<std::shared_ptr<detail::TweenCore>> killed_;
    int live_ = 0;
    int capacity_ = DefaultCapacity;
    bool capacityReported_ = false;
    int depth_ = 0;
    bool updating_ = false;
    Ease defaultEase_ = Ease::OutQuad;
    bool defaultAutoKill_ = true;
    LogSink log_;
};

template <class T>
Tweener TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue,
                         float seconds) {
    if (!HasRoom()) return Tweener();
    auto core = std::make_shared<detail::TweenerCore<T>>(*this, std::move(getter), std::move(setter), endValue,
                                                         static_cast<double>(seconds));
    Adopt(core);
    return Tweener(std::move(core));
}

template <class T>
Tweener TweenManager::Value(const T& from, const T& to, float seconds,
                            std::type_identity_t<std::function<void(const T&)>> onValue) {
    auto value = std::make_shared<T>(from);
    return To<T>([value] { return *value; },
                 [value, onValue = std::move(onValue)](const T& next) {
                     *value = next;
                     if (onValue) onValue(next);
                 },
                 to, seconds);
}

}  // namespace Platform::Tween
