/*
 * Answers the gained and ran-out events of the hint buttons by adding text entries to `calls`, in
 * order of arrival. Initialize subscribes three handlers and Dismiss releases the same three, so
 * an event added to one has to be added to the other.
 */
#include "game/presentation/ButtonContextVFXServiceWide.h"

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/HintGainedEvent.h"
#include "game/shell/events/HintRanOutEvent.h"
#include "game/shell/events/MultipleHintRanOutEvent.h"

namespace Game {

void ButtonContextVFXServiceWide::Initialize() {
    FollowEvent<HintGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintGainedEvent));
    FollowEvent<HintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintRanOutEvent));
    FollowEvent<MultipleHintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnMultipleHintRanOutEvent));
}

void ButtonContextVFXServiceWide::Dismiss() {
    UnfollowEvent<HintGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintGainedEvent));
    UnfollowEvent<HintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintRanOutEvent));
    UnfollowEvent<MultipleHintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnMultipleHintRanOutEvent));
}

void ButtonContextVFXServiceWide::OnHintGainedEvent(const HintGainedEvent& event) {
    // The entry goes in ahead of the completion, which may itself raise events that are recorded
    // here. A hintCount of 2 gives "hint orb 2".
    calls.push_back("hint orb " + std::to_string(event.hintCount));
    // Whoever raised the event may be waiting on this call; it runs before the handler returns and
    // is skipped when empty.
    if (event.OnComplete) event.OnComplete();
}

void ButtonContextVFXServiceWide::OnHintRanOutEvent(const HintRanOutEvent& /*event*/) { calls.push_back("hint ran out"); }

void ButtonContextVFXServiceWide::OnMultipleHintRanOutEvent(const MultipleHintRanOutEvent& /*event*/) { calls.push_back("multiple hint ran out"); }

}  // namespace Game
