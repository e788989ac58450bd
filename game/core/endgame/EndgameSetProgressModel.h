#pragma once

#include <functional>

namespace Game {

// What the end-of-level view shows of the set's progress: where the portal's fill goes, the share
// one level adds, what to call at each step of the fill and when it and the close delay are over,
// and where the level stands (set finished, among the first levels, the way to the arena, the
// intro level, the first set).
struct EndgameSetProgressModel {
    float targetProgress = 0.0f;
    float progressStep = 0.0f;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    bool isSetFinished = false;
    bool isFirstLevel = false;
    bool isLastLevel = false;
    bool isIntroLevel = false;
    bool isFirstSet = false;
};

}  // namespace Game
