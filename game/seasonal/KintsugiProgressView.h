#pragma once

#include "game/seasonal/EventProgressView.h"
#include "platform/engine/Component.h"

namespace Game {

// The kintsugi and matcha dash popups' progress card.
class KintsugiProgressView final : public Platform::Engine::Cloneable<KintsugiProgressView, EventProgressView> {
public:
    // The card's template, built once per call.
    static KintsugiProgressView& MakeTemplate();
};

}  // namespace Game
