#pragma once

#include "game/menu/MenuStream.h"
#include "game/ui/popups/BaseStreamer.h"

namespace Game {

// The streamer of the menu's opening stream, resolvable as IBaseStreamer.
class MenuStreamer final : public BaseStreamer<MenuStream> {
protected:
    void OnInitialize() override {}
    void OnDismiss() override {}
};

}  // namespace Game
