#pragma once

#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

// The arena screens' play pill. Unlike the other pills its background image is painted at alpha 0.
class ArenaLevelButtonView final : public Platform::Engine::Cloneable<ArenaLevelButtonView, RoundedButtonView> {
public:
    void SetColors(const TextButtonColorData& colors) override;
};

}  // namespace Game
