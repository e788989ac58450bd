// Stand-in: animates the chapter backgrounds of the explore showcase (comes with the presentation)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// Stand-in for the animated background service, which is not built yet: it animates nothing and
// records, in call order, each chapter animation shown for the explore showcase ("5" or "arena")
// and each disposal ("dispose").
class BackgroundAnimationService {
public:
    void LoadFacadeBackgroundAnimation(std::int32_t setIndex, bool isNirvana) {
        calls.push_back(isNirvana ? std::string("arena") : std::to_string(setIndex));
    }
    void DisposeFacadeBackgroundAnimation() { calls.push_back("dispose"); }

    std::vector<std::string> calls;
};

}  // namespace Game
