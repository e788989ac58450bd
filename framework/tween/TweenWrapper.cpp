/*
 * Holds a tween paused and moves it by hand. GoTo and GoToNormalized both end in Move, which reads
 * the new time against the last one, stores the result, runs the callbacks and only then
 * repositions the tween. An empty _currentTime means the tween rests at an end, and Direction
 * tells which one: Forward for the start, Backward for the finish. Dispose empties the list, stops
 * the tween and closes the wrapper to further moves and changes.
 */
#include "framework/tween/TweenWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/facades/Analytics.h"

namespace Lanmere::Tandrel::Animation {
namespace {

using ::Lanmere::Tandrel::Runtime::WrappedCorvane::GameData::Analytics;

// The exception object only carries the message to the report; it is not thrown, so the caller
// carries on.
void Report(const std::string& message) { Analytics::LogException(std::invalid_argument(message)); }

}  // namespace

TweenWrapper::TweenWrapper(const Platform::Tween::detail::TweenHandle& tweenOrSequence,
                           TweenDirection initialDirection)
    : Direction(initialDirection) {
    if (tweenOrSequence.IsEmpty()) ThrowNull();
    _tween = tweenOrSequence;
    _library = TweenLibrary::PropertyEngine;
    _tween.Pause();
    // The length is read once here and kept, so clamping, the end tests and the callbacks'
    // durations all use this value.
    _duration = _tween.Duration();
    CheckDuration();
}

TweenWrapper::~TweenWrapper() = default;

void TweenWrapper::ThrowNull() {
    throw std::invalid_argument("Value cannot be null.\nParameter name: tweenOrSequence");
}

void TweenWrapper::WrapUnknown(const std::string& typeName) {
    _library = TweenLibrary::Unknown;
    Report("Unsupported tween type: " + typeName);
    // _duration is still 0 here, so an unknown type makes two reports: the type and the duration.
    CheckDuration();
}

void TweenWrapper::CheckDuration() {
    if (_duration <= 0.0f) Report("Tween duration must be greater than zero.");
}

void TweenWrapper::ThrowIfDisposed() const {
    if (_isDisposed) throw std::logic_error("Cannot access a disposed object.\nObject name: 'TweenWrapper'.");
}

bool TweenWrapper::Approximately(float a, float b) {
    // The second term keeps the tolerance above zero when both values are 0; without it the strict
    // comparison would call 0 and 0 different. At 10 seconds the first term rules, with a
    // tolerance of about 0.00001.
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

float TweenWrapper::CurrentTime() const {
    if (_currentTime) return *_currentTime;
    return Direction != TweenDirection::Forward ? _duration : 0.0f;
}

void TweenWrapper::GoTo(float time) {
    ThrowIfDisposed();
    Move(time);
}

void TweenWrapper::GoToNormalized(float progress) {
    ThrowIfDisposed();
    Move(std::clamp(progress, 0.0f, 1.0f) * _duration);
}

// With a duration of 2 and a fresh Forward wrapper, GoTo(0.5) stores 0.5 and Forward, GoTo(2)
// empties the time and turns Direction to Backward, and GoTo(1.5) stores 1.5 and keeps Backward. A
// move to the very time already stored keeps Direction as it is.
void TweenWrapper::Move(float time) {
    time = std::max(0.0f, std::min(time, _duration));
    const std::optional<float> previous = _currentTime;
    std::optional<float> current = time;
    TweenDirection direction = Direction;
    if (previous) {
        if (time > *previous) {
            direction = Approximately(time, _duration) ? TweenDirection::Backward : TweenDirection::Forward;
            if (direction == TweenDirection::Backward) current.reset();
        } else if (time < *previous) {
            direction = Approximately(time, 0.0f) ? TweenDirection::Forward : TweenDirection::Backward;
            if (direction == TweenDirection::Forward) current.reset();
        }
    } else if (Direction == TweenDirection::Backward) {
        if (Approximately(time, 0.0f)) {
            current.reset();
            direction = TweenDirection::Forward;
        }
    } else if (Approximately(time, _duration)) {
        current.reset();
        direction = TweenDirection::Backward;
    }
    // Stored before the callbacks run, so one that reads CurrentTime or Direction sees the new
    // position.
    _currentTime = current;
    Direction = direction;

    // The list must not change while it is walked: a callback that changes it makes the move fail
    // once that callback returns.
    const std::uint64_t version = _callbacksVersion;
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
        // This copy keeps the callback alive through its own call, even if it removes itself from
        // the list.
        const std::shared_ptr<TweenCallback> callback = _callbacks[i];
        callback->TryInvoke(previous, current, direction);
        if (_callbacksVersion != version) {
            throw std::logic_error("Collection was modified; enumeration operation may not execute.");
        }
    }

    // An unknown engine has no tween to place, and the duration test keeps the division away from
    // zero.
    if (_library == TweenLibrary::PropertyEngine && _duration > 0.0f) _tween.GotoTotalProgress(time / _duration);
}

void TweenWrapper::AddCallback(std::shared_ptr<TweenCallback> callback) {
    ThrowIfDisposed();
    if (!callback) return;
    // Overwritten on each add, so a callback given to two wrappers has the duration of the last
    // one.
    callback->duration = _duration;
    _callbacks.push_back(std::move(callback));
    ++_callbacksVersion;
}

void TweenWrapper::RemoveCallback(const std::shared_ptr<TweenCallback>& callback) {
    ThrowIfDisposed();
    if (!callback) return;
    const auto found = std::find(_callbacks.begin(), _callbacks.end(), callback);
    // Returns without raising the version, so removing an absent callback during a move does not
    // make that move fail.
    if (found == _callbacks.end()) return;
    _callbacks.erase(found);
    ++_callbacksVersion;
}

void TweenWrapper::ClearCallbacks() {
    ThrowIfDisposed();
    _callbacks.clear();
    ++_callbacksVersion;
}

void TweenWrapper::Kill() {
    ThrowIfDisposed();
    if (_library == TweenLibrary::PropertyEngine) _tween.Kill();
}

void TweenWrapper::Dispose() {
    if (_isDisposed) return;
    ClearCallbacks();
    Kill();
    _currentTime.reset();
    Direction = TweenDirection::Forward;
    // Set last, because ClearCallbacks and Kill above throw once the flag is on.
    _isDisposed = true;
}

}  // namespace Lanmere::Tandrel::Animation
