/*
 * Turns hint events into delayed calls that reveal board cells and run the event's completion.
 * Initialize subscribes and Dismiss undoes it with the same listeners. Both handlers pass their
 * delayed call to Keep, so that Dismiss can stop the ones still waiting.
 */
#include "game/presentation/BoardContextVFXService.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/Cell.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "platform/tween/Tweens.h"

namespace Game {

void BoardContextVFXService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_soundManager);
    in(_hapticProvider);
}

void BoardContextVFXService::Initialize() {
    FollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnHintUsed));
    FollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnMultipleHintUsed));
}

void BoardContextVFXService::Dismiss() {
    UnfollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnHintUsed));
    UnfollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnMultipleHintUsed));
    // A waiting call holds plain cell pointers, and the single hint's also holds this service, so
    // none may fire after the scene ends.
    for (Platform::Tween::Tween& flight : flights_) flight.Kill();
    flights_.clear();
}

void BoardContextVFXService::Keep(Platform::Tween::Tween flight) {
    // Finished calls are dropped at each new one, which keeps the list from growing over a long
    // level.
    std::erase_if(flights_, [](const Platform::Tween::Tween& kept) { return !kept.IsActive(); });
    flights_.push_back(std::move(flight));
}

void BoardContextVFXService::OnHintUsed(const HintUsedEvent& event) {
    Cell* cell = event.hintCell;
    // The event is only a reference here, so the cell and the completion are copied for the later
    // call.
    Keep(Platform::Tween::DelayedCall(FLIGHT_SECONDS, [this, cell, onComplete = event.OnComplete] {
        if (onComplete) onComplete();
        _soundManager->PlayHintLetterOpening();
        _hapticProvider->PlayHaptic(VibrationType::Selection);
        if (cell != nullptr) cell->HintUsed(false);
    }));
}

void BoardContextVFXService::OnMultipleHintUsed(const MultipleHintUsedEvent& event) {
    Keep(Platform::Tween::DelayedCall(MOON_SECONDS, [cells = event.hintCells, onComplete = event.OnComplete] {
        bool first = true;
        for (Cell* cell : cells) {
            // A skipped null leaves `first` set, so for {null, A, B} the completion runs after A
            // is revealed.
            if (cell == nullptr) continue;
            cell->HintUsed(false);
            if (first && onComplete) onComplete();
            first = false;
        }
    }));
}

}  // namespace Game
