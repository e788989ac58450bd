#pragma once

#include "game/core/scene/TutorialStream.h"
#include "game/ui/popups/BaseStreamer.h"

namespace Game {

// The tutorial-level scene's opening stream, bound as its IBaseStreamer.
class TutorialStreamer final : public BaseStreamer<TutorialStream> {
protected:
    void OnInitialize() override {}
    void OnDismiss() override {}
};

}  // namespace Game
