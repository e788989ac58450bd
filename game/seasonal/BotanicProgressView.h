#pragma once

#include "game/seasonal/EventProgressView.h"
#include "platform/engine/Component.h"

namespace Game {

// The botanic popup's progress card.
class BotanicProgressView final : public Platform::Engine::Cloneable<BotanicProgressView, EventProgressView> {
public:
    // The card's template, built once per call.
    static BotanicProgressView& MakeTemplate();
};

}  // namespace Game
