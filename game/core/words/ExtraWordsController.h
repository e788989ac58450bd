#pragma once

#include <cstdint>
#include <memory>

#include "framework/context/Hooks.h"
#include "game/ui/buttons/IExtraWordsProgress.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;
struct ExtraWordFoundEvent;
struct ExtraWordsConfig;

// Counts every extra word the player finds, in any mode, toward the extra-words reward. Each one
// adds 1 to the player's FoundExtraWordsNumber and TotalFoundExtraWordsNumber items; when the count
// reaches the threshold of the remote extra-words record, the threshold is taken off the count and
// ExtraWordProgressUpdatedEvent carries a progress of 1 or more, on which the extra-words button
// pays the reward. The record is read again after every remote-configuration fetch. A threshold of 0
// or less (or no record) pays nothing: the progress stays 0 and the count only grows.
// Published also as the extra-words button's IExtraWordsProgress. App-wide and eager; lives in the
// project context, which owns it and the inventory it points to.
class ExtraWordsController : public Lanmere::Tandrel::IInitializable,
                             public Lanmere::Tandrel::IDismissible,
                             public IExtraWordsProgress {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    // FoundExtraWordsNumber over the threshold; 0 without a positive threshold.
    float ExtraWordProgress() const override;
    // The threshold minus FoundExtraWordsNumber; below 0 while a lowered threshold waits for the next
    // extra word.
    std::int32_t RemainingExtraWords() const;

    void AddExtraWord();
    // Pays out a count at the threshold and announces the progress; the extra-words button also calls
    // it when it is built.
    void CheckHintReward() override;

private:
    void OnConfigUpdated();
    void OnExtraWordFound(const ExtraWordFoundEvent& event);
    std::int32_t Threshold() const;

    PlayerInventory* _playerInventory = nullptr;
    std::shared_ptr<ExtraWordsConfig> _extraWordsConfig;
};

}  // namespace Game
