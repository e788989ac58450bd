#pragma once

#include <functional>

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

class Cell;
struct VFXConfig;

// What the rewarded-tile reveal animates: the board's rewarded button (its rectangle), the cell it reveals and the
// cell's rectangle, the callback at the reveal and the particle catalogue. Pointers to the board's
// scene content, alive while the board is.
struct HintAnimationModel {
    Platform::Engine::RectTransform* tileRewardedButton = nullptr;
    Cell* hintCell = nullptr;
    std::function<void()> onComplete;
    const VFXConfig* hintCellParticle = nullptr;
    Platform::Engine::RectTransform* cellRt = nullptr;
};

}  // namespace Game
