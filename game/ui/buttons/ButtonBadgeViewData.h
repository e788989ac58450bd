#pragma once

#include <string>

#include "platform/engine/math/Color.h"

namespace Game {

// What a feature button's count badge shows. showOnLeft is read by the badge's owner, which passes
// the side on to ButtonBadgeView::Initialize.
struct ButtonBadgeViewData {
    Platform::Engine::Color bgColor;
    Platform::Engine::Color textColor;
    std::string badgeText;
    bool showOnLeft = false;
};

}  // namespace Game
