// Stand-in: flies hint orbs from the extra-words button to the hint badge and plays the hint buttons' badge effects (comes with the presentation)
#pragma once

#include <string>
#include <vector>

#include "framework/context/Hooks.h"

namespace Game {

struct HintGainedEvent;
struct HintRanOutEvent;
struct MultipleHintRanOutEvent;

// Stand-in of the effects of the level screen's wide button context: a flight ends at once (its completion runs when the event
// arrives) and is recorded with its amount; the other effects are only recorded, in `calls`. The
// flights, orbs and shakes come with the presentation layer. Eager; main thread only.
class ButtonContextVFXServiceWide final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Initialize() override;
    void Dismiss() override;

    std::vector<std::string> calls;

private:
    void OnHintGainedEvent(const HintGainedEvent& event);
    void OnHintRanOutEvent(const HintRanOutEvent& event);
    void OnMultipleHintRanOutEvent(const MultipleHintRanOutEvent& event);
};

}  // namespace Game
