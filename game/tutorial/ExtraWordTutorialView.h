#pragma once

#include "platform/engine/Component.h"

namespace Game {

// The extra-word tutorial's view type: the game scene registers a factory for it from its template,
// but the tutorial explains the extra-words button with a popover and never opens this view, so it
// has no parts.
class ExtraWordTutorialView final : public Platform::Engine::Cloneable<ExtraWordTutorialView> {};

}  // namespace Game
