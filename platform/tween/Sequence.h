#pragma once

#include <memory>

#include "platform/tween/detail/TweenHandle.h"

namespace Platform::Tween {

class TweenManager;

// A handle to a sequence (made by TweenManager::NewSequence): tweens, intervals and callbacks on
// one timeline. Append places an item after everything so far; Join starts it together with the
// item added just before it (a tween, an interval or a callback; a tween's own start delay counts
// from there); Insert places it at a time from the sequence's start. A tween's start delay becomes
// part of its place, its auto-kill is switched off, and it is driven by the sequence from then on.
// A tween can be placed only while it is a root that has not started; the sequence can change
// only while it is a root that has not started. Refused changes write a log line and do nothing.
// A sequence's ease (Linear unless set) applies to its whole timeline.
class Sequence final : public detail::TweenSettings<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const detail::TweenHandle& tween);
    Sequence& Join(const detail::TweenHandle& tween);
    Sequence& Insert(float atSeconds, const detail::TweenHandle& tween);
    // An empty interval after everything so far.
    Sequence& AppendInterval(float seconds);
    // An empty interval before everything: every item moves later by `seconds`.
    Sequence& PrependInterval(float seconds);
    // A callback at the current end of the sequence.
    Sequence& AppendCallback(detail::Callback callback);
    Sequence& InsertCallback(float atSeconds, detail::Callback callback);

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

}  // namespace Platform::Tween
