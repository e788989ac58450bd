#pragma once

#include "game/ui/buttons/BaseTextButtonController.h"

namespace Game {

// The settings screen's support-mail button: its label is the text's first sprite, tinted with the
// text colour and raised by 0.32 em, followed by the model's text (the sprite alone when the text is
// empty).
class SupportMailButtonController final : public BaseTextButtonController {
public:
    static constexpr const char* ICON_TEXT = "<voffset=0.32em><sprite index=0 tint></voffset>";

    using BaseTextButtonController::BaseTextButtonController;

    void InitializeButton(const BaseButtonModel& model) override;
};

}  // namespace Game
