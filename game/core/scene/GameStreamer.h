#pragma once

#include "game/core/scene/GameStream.h"
#include "game/ui/popups/BaseStreamer.h"

namespace Game {

// The game scene's opening stream, bound as its IBaseStreamer.
class GameStreamer final : public BaseStreamer<GameStream> {
protected:
    void OnInitialize() override {}
    void OnDismiss() override {}
};

}  // namespace Game
