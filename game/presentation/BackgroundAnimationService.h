// Stand-in: animates the set backgrounds, their particles and the chapter backgrounds of the explore showcase (comes with the presentation)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// Stand-in for the animated background service, which is not built yet: it animates nothing and
// records, in call order, each chapter animation shown for the explore showcase ("5" or "arena"),
// each disposal ("dispose"), each unload of the current background ("unload"), each speeding up
// of the particles ("speed up"), each slowing down ("slow down"), and the pause and resume of its animation that the popups ask
// for while they show ("pause", "resume").
class BackgroundAnimationService {
public:
    void LoadFacadeBackgroundAnimation(std::int32_t setIndex, bool isNirvana) {
        calls.push_back(isNirvana ? std::string("arena") : std::to_string(setIndex));
    }
    void DisposeFacadeBackgroundAnimation() { calls.push_back("dispose"); }
    // Fades the current animated background out and destroys it.
    void UnloadOldBackgroundAnimation() { calls.push_back("unload"); }
    // Hurries the background's particles along (a popover or a claim popup closing): "speed up".
    void SpeedUpBackgroundParticles() { calls.push_back("speed up"); }
    // Calms the particles while an economy popup shows: "slow down".
    void SlowDownBackgroundParticles() { calls.push_back("slow down"); }
    void PauseCurrentAnimation() { calls.push_back("pause"); }
    void ResumeCurrentAnimation() { calls.push_back("resume"); }

    std::vector<std::string> calls;
};

}  // namespace Game
