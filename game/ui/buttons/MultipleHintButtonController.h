#pragma once

#include "game/ui/buttons/HintButtonController.h"

namespace Game {

// The multiple-hint button: "MultipleHint" boosters, the multiple-hint tutorial, the remote price of
// "multiple_hint_parameters" for the whole level (nothing updates it) and MultipleHintRanOutEvent.
class MultipleHintButtonController final : public BoosterButtonController {
public:
    using BoosterButtonController::BoosterButtonController;

protected:
    std::int32_t BoosterCount() const override;
    bool TutorialDone() const override;
    std::shared_ptr<Platform::Engine::Sprite> FlatIcon() const override;
    std::int32_t InitialPrice() const override;
    void SendRanOutEvent() override;
};

}  // namespace Game
