#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/tween/TweenCallback.h"
#include "framework/tween/TweenDirection.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel::Animation {

// Takes a tween or sequence of the tween library, pauses it and moves it by hand: GoTo a time in
// seconds or GoToNormalized a fraction of its duration, either way, any number of times. After each
// move it calls its callbacks (TweenCallback and its families: ends left and reached, checkpoints
// crossed, the new time) in the order they were added, and then shows the tween at the new time
// without playing it. Arriving at an end empties the current time and turns Direction to face back
// into the tween.
//
// The tween library is the wrapper's one engine (the kind reached through the tween object's own
// members: its paused flag, duration, total-progress setter and stop). Anything else is wrapped as
// an unknown engine: "Unsupported tween type: <full type name>" is reported through the framework's
// analytics facade and the wrapper keeps a duration of 0, so its moves only run the callbacks. A
// duration of 0 or less is reported too ("Tween duration must be greater than zero."); neither is
// thrown.
//
// Errors thrown: an empty tween handle or a null pointer (std::invalid_argument naming
// "tweenOrSequence"); any move or callback change after Dispose (std::logic_error naming
// "TweenWrapper"); a callback that adds or removes callbacks of the same wrapper during a move
// (std::logic_error once it returns). A failing callback action is isolated by the safe invocation.
// Main thread only.
class TweenWrapper {
public:
    enum class TweenLibrary {
        Unknown = 0,
        ExtensionEngine = 1,  // an engine of static extension operations (none in this program)
        PropertyEngine = 2,   // an engine of members on the tween object: the tween library
    };

    explicit TweenWrapper(const Platform::Tween::detail::TweenHandle& tweenOrSequence,
                          TweenDirection initialDirection = TweenDirection::Forward);
    // Any other object: an unknown engine (a null pointer is refused).
    template <class T>
        requires(!std::is_base_of_v<Platform::Tween::detail::TweenHandle, T>)
    explicit TweenWrapper(const T& tweenOrSequence, TweenDirection initialDirection = TweenDirection::Forward)
        : Direction(initialDirection) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            if (tweenOrSequence == nullptr) ThrowNull();
            WrapUnknown(Platform::TypeOf<std::remove_cv_t<std::remove_pointer_t<T>>>().FullName());
        } else {
            WrapUnknown(Platform::TypeOf<T>().FullName());
        }
    }
    ~TweenWrapper();
    TweenWrapper(const TweenWrapper&) = delete;
    TweenWrapper& operator=(const TweenWrapper&) = delete;

    // The direction of the last move, or at an end the only way out of it; setting it changes how
    // the next move from an end is read.
    TweenDirection Direction;

    float Duration() const { return _duration; }
    // The current time; at an end, the duration when Direction is Backward, else 0.
    float CurrentTime() const;
    float CurrentNormalizedTime() const { return CurrentTime() / _duration; }
    float GetCurrentNormalizedTime() const { return CurrentNormalizedTime(); }
    TweenLibrary Library() const { return _library; }
    bool IsDisposed() const { return _isDisposed; }

    // Moves to `time` seconds, clamped to [0, duration].
    void GoTo(float time);
    // Moves to `progress` × duration, the progress clamped to [0, 1].
    void GoToNormalized(float progress);

    // Appends a callback (duplicates allowed; null ignored) and sets its duration to the wrapper's.
    void AddCallback(std::shared_ptr<TweenCallback> callback);
    // Removes its first occurrence (null ignored).
    void RemoveCallback(const std::shared_ptr<TweenCallback>& callback);
    void ClearCallbacks();

    // Stops the tween through its engine.
    void Kill();
    // Once: clears the callbacks, kills the tween, rests at the start (Direction Forward).
    void Dispose();

    // |a - b| < max(0.000001 × max(|a|, |b|), 8 × the smallest positive float).
    static bool Approximately(float a, float b);

private:
    [[noreturn]] static void ThrowNull();
    void WrapUnknown(const std::string& typeName);
    void CheckDuration();
    void ThrowIfDisposed() const;
    void Move(float time);

    Platform::Tween::Tween _tween;  // the wrapped tween (PropertyEngine); empty for an unknown engine
    TweenLibrary _library = TweenLibrary::Unknown;
    float _duration = 0.0f;
    std::optional<float> _currentTime;
    std::vector<std::shared_ptr<TweenCallback>> _callbacks;
    std::uint64_t _callbacksVersion = 0;  // changes with the list, for the check during a move
    bool _isDisposed = false;
};

}  // namespace Lanmere::Tandrel::Animation
