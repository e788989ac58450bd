/*
 * Answers coin and repeated-word events by adding a text entry to `calls`. Initialize subscribes
 * the two handlers, and Dismiss must name the same pairs to release them.
 */
#include "game/presentation/ButtonContextVFXServiceNarrow.h"

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/CoinGainedEvent.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"

namespace Game {

void ButtonContextVFXServiceNarrow::Initialize() {
    FollowEvent<CoinGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnCoinGainedEvent));
    FollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnExtraWordFoundAgainEvent));
}

void ButtonContextVFXServiceNarrow::Dismiss() {
    UnfollowEvent<CoinGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnCoinGainedEvent));
    UnfollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnExtraWordFoundAgainEvent));
}

void ButtonContextVFXServiceNarrow::OnCoinGainedEvent(const CoinGainedEvent& event) {
    // Recorded before the completion runs, so entries that the completion causes come after this
    // one. A coinCount of 5 gives "coins 5".
    calls.push_back("coins " + std::to_string(event.coinCount));
    // The completion is optional, and calling an empty std::function would throw.
    if (event.OnComplete) event.OnComplete();
}

void ButtonContextVFXServiceNarrow::OnExtraWordFoundAgainEvent(const ExtraWordFoundAgainEvent& /*event*/) { calls.push_back("shake"); }

}  // namespace Game
