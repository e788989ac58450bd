/*
 * Forwards each building call on a Sequence handle to the core that holds the timeline. Every
 * method looks up the live core, checks that it is a sequence, passes the change on and returns
 * the handle for chaining; without such a core the call does nothing. Whether a change is accepted
 * is left to the core.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/detail/SequenceCore.h"

namespace Platform::Tween {
namespace {

// The kind tag is what makes the static_cast valid, so it is tested first; null passes through as
// null.
detail::SequenceCore* AsSequence(detail::TweenCore* core) {
    return core != nullptr && core->kind == detail::TweenCore::Kind::Sequence
               ? static_cast<detail::SequenceCore*>(core)
               : nullptr;
}

}  // namespace

Sequence& Sequence::Append(const detail::TweenHandle& tween) {
    if (auto* sequence = AsSequence(Live())) sequence->Append(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Join(const detail::TweenHandle& tween) {
    if (auto* sequence = AsSequence(Live())) sequence->Join(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const detail::TweenHandle& tween) {
    if (auto* sequence = AsSequence(Live())) sequence->Insert(atSeconds, CoreOf(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* sequence = AsSequence(Live())) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* sequence = AsSequence(Live())) sequence->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(detail::Callback callback) {
    // The sequence's duration at this moment is the insertion time, so items appended later do not
    // move the callback.
    if (auto* sequence = AsSequence(Live())) sequence->InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, detail::Callback callback) {
    if (auto* sequence = AsSequence(Live())) sequence->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace Platform::Tween
