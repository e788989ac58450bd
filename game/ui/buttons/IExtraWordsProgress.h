#pragma once

namespace Game {

// The extra-words reward cycle as the extra-words button sees it (the cycle itself is the word
// checking's): the stored progress towards the next reward, and a check that announces the progress
// through ExtraWordProgressUpdatedEvent, paying out first a threshold reached earlier.
class IExtraWordsProgress {
public:
    virtual ~IExtraWordsProgress() = default;
    virtual float ExtraWordProgress() const = 0;
    virtual void CheckHintReward() = 0;
};

}  // namespace Game
