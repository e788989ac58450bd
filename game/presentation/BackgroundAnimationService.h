// Stand-in: animates the chapter backgrounds of the explore showcase (comes with the presentation)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// Stand-in for the animated background service, which is not built yet: it animates nothing and
// records, in call order, each chapter animation shown for the explore showcase ("5" or "arena"),
// each disposal ("dispose"), each unload of the current background ("unload") and each speeding
// up of the particles ("speed up").
class BackgroundAnimationService {
public:
    void LoadFacadeBackgroundAnimation(std::int32_t setIndex, bool isNirvana) {
        calls.push_back(isNirvana ? std::string("arena") : std::to_string(setIndex));
    }
    void DisposeFacadeBackgroundAnimation() { calls.push_back("dispose"); }
    // Fades the current animated background out and destroys it.
    void UnloadOldBackgroundAnimation() { calls.push_back("unload"); }
    // Hurries the background's particles along (a popover closing): recorded as "speed up".
    void SpeedUpBackgroundParticles() { calls.push_back("speed up"); }

    std::vector<std::string> calls;
};

}  // namespace Game
