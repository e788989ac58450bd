/*
 * Keeps the running count of extra words in the player's inventory and turns it into progress
 * toward a threshold from remote configuration. Each ExtraWordFoundEvent first raises the counts
 * and then checks the reward, so the word just found is part of the progress sent out. The counts
 * are read from the inventory whenever they are needed, with no copy kept here. The configuration
 * record is held here and replaced when OnConfigUpdated runs.
 */
#include "game/core/words/ExtraWordsController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/FoundExtraWordsNumberItem.h"
#include "game/economy/items/TotalFoundExtraWordsNumberItem.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordProgressUpdatedEvent.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/remote/RemoteConfigController.h"

namespace Game {

void ExtraWordsController::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

void ExtraWordsController::Initialize() {
    // The listener is handed over on this first read; OnConfigUpdated reads the record without
    // one, so it does not register itself again.
    _extraWordsConfig =
        RemoteConfigController::GetExtraWordsConfig(TANDREL_LISTENER(this, &ExtraWordsController::OnConfigUpdated));
    FollowEvent<ExtraWordFoundEvent>(this,
                                     TANDREL_LISTENER(this, &ExtraWordsController::OnExtraWordFound));
}

void ExtraWordsController::Dismiss() {
    UnfollowEvent<ExtraWordFoundEvent>(this,
                                       TANDREL_LISTENER(this, &ExtraWordsController::OnExtraWordFound));
}

void ExtraWordsController::OnConfigUpdated() { _extraWordsConfig = RemoteConfigController::GetExtraWordsConfig(); }

void ExtraWordsController::OnExtraWordFound(const ExtraWordFoundEvent& /*event*/) {
    AddExtraWord();
    CheckHintReward();
}

std::int32_t ExtraWordsController::Threshold() const {
    return _extraWordsConfig != nullptr ? _extraWordsConfig->ExtraWordCount : 0;
}

float ExtraWordsController::ExtraWordProgress() const {
    const std::int32_t threshold = Threshold();
    if (threshold <= 0) return 0.0f;
    return static_cast<float>(_playerInventory->Get<FoundExtraWordsNumberItem>()) / static_cast<float>(threshold);
}

std::int32_t ExtraWordsController::RemainingExtraWords() const {
    return Threshold() - _playerInventory->Get<FoundExtraWordsNumberItem>();
}

void ExtraWordsController::AddExtraWord() {
    _playerInventory->Add<FoundExtraWordsNumberItem>(1, "extra_word_found");
    _playerInventory->Add<TotalFoundExtraWordsNumberItem>(1, "extra_word_found");
}

void ExtraWordsController::CheckHintReward() {
    const std::int32_t count = _playerInventory->Get<FoundExtraWordsNumberItem>();
    const std::int32_t threshold = Threshold();
    float progress = 0.0f;
    // Without a positive threshold there is nothing to fill (and nothing to divide by).
    if (threshold > 0) {
        // The threshold is taken off once per call and the surplus stays: with a count of 12 and a
        // threshold of 10 the item drops to 2. The progress below still uses the count read before
        // that and comes to 1.2; reading the item again would give 0.2 and hide that the threshold
        // was reached.
        if (count >= threshold) _playerInventory->Add<FoundExtraWordsNumberItem>(-threshold, "extra_word_hint_used");
        progress = static_cast<float>(count) / static_cast<float>(threshold);
    }
    SendEvent(this, ExtraWordProgressUpdatedEvent{{}, progress});
}

}  // namespace Game
