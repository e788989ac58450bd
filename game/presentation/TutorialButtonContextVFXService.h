// Stand-in: flies coins from the tutorial level's extra-words button and shakes it (comes with the presentation)
#pragma once

#include <string>
#include <vector>

#include "framework/context/Hooks.h"

namespace Game {

struct CoinGainedEvent;
struct ExtraWordFoundAgainEvent;

// Stand-in of the effects of the tutorial level's button context: a flight ends at once (its completion runs when the event
// arrives) and is recorded with its amount; the other effects are only recorded, in `calls`. The
// flights, orbs and shakes come with the presentation layer. Eager; main thread only.
class TutorialButtonContextVFXService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Initialize() override;
    void Dismiss() override;

    std::vector<std::string> calls;

private:
    void OnCoinGainedEvent(const CoinGainedEvent& event);
    void OnExtraWordFoundAgainEvent(const ExtraWordFoundAgainEvent& event);
};

}  // namespace Game
