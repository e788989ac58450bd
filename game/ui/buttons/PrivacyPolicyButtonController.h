#pragma once

#include "game/ui/buttons/BaseTextButtonController.h"

namespace Game {

// The settings screen's privacy-policy and redeem-code buttons.
class PrivacyPolicyButtonController final : public BaseTextButtonController {
public:
    using BaseTextButtonController::BaseTextButtonController;
};

}  // namespace Game
