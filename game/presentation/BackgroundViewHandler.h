// Stand-in: shows the scene's background picture and the arena's pattern (comes with the presentation)
#pragma once

#include "game/events/arena/ArenaPatternView.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

// Stand-in for the scene background's view handler of the presentation, which is not built yet:
// it shows no picture. It answers the size of the background picture in world units, which tests
// set (SetBackgroundSize), and counts how often it was asked. It holds the arena's background
// pattern and counts the closings of the portal's idle effect.
class BackgroundViewHandler {
public:
    virtual ~BackgroundViewHandler() = default;

    Platform::Engine::Vector2 GetBackgroundSize() {
        ++sizeRequests_;
        return size_;
    }

    void SetBackgroundSize(Platform::Engine::Vector2 size) { size_ = size; }
    int SizeRequests() const { return sizeRequests_; }

    ArenaPatternView& ArenaPattern() { return arenaPattern_; }
    // Closes the end-of-level portal's idle effect at once.
    void ForcePortalIdleVFXClose() { ++portalIdleCloses; }
    int portalIdleCloses = 0;

private:
    Platform::Engine::Vector2 size_;
    int sizeRequests_ = 0;
    ArenaPatternView arenaPattern_;
};

}  // namespace Game
