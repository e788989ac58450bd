/*
 * Subscribes two handlers to the coin and extra-word events in Initialize and removes the same
 * pairs in Dismiss; each handler appends one text line to `calls`, in order of arrival.
 */
#include "game/presentation/TutorialButtonContextVFXService.h"

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/CoinGainedEvent.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"

namespace Game {

void TutorialButtonContextVFXService::Initialize() {
    FollowEvent<CoinGainedEvent>(this, TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnCoinGainedEvent));
    FollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnExtraWordFoundAgainEvent));
}

void TutorialButtonContextVFXService::Dismiss() {
    // The event types and methods must mirror Initialize, so a listener added there needs its
    // removal here.
    UnfollowEvent<CoinGainedEvent>(this, TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnCoinGainedEvent));
    UnfollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnExtraWordFoundAgainEvent));
}

void TutorialButtonContextVFXService::OnCoinGainedEvent(const CoinGainedEvent& event) {
    calls.push_back("coins " + std::to_string(event.coinCount));
    // Runs after the record is written, so code in the completion already finds this entry in
    // `calls`.
    if (event.OnComplete) event.OnComplete();
}

void TutorialButtonContextVFXService::OnExtraWordFoundAgainEvent(const ExtraWordFoundAgainEvent& /*event*/) { calls.push_back("shake"); }

}  // namespace Game
