#pragma once

#include <memory>
#include <vector>

#include "game/presentation/BaseAnimation.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

class OrbVFXController;
struct ScoreOrbsAnimationModel;

// The score orbs of a level's end: one glowing orb in place of every board word, made under the
// container of the level-end screen's orb end point. ScoreOrbsBoardAnimation then lets them drift and
// pulse over the board and ScoreOrbsEndgameAnimation flies them into the portal. Main thread only.
class ScoreOrbsAnimation : public BaseAnimation {
public:
    // The point (in the orbs' container) every orb flies to.
    static constexpr Platform::Engine::Vector2 PORTAL_POINT{0.0f, -114.0f};

    // One orb per word position, in order, each placed on its word: the position in the cell
    // holder's space taken to the screen and back into the container's space (when the container and
    // the board share their frame, this is the position plus the cell holder's anchored position plus
    // half the board's height above it). Stores the orbs in the model and answers them; none without
    // a template or an end point.
    std::vector<OrbVFXController*> InstantiateScoreOrbs(std::shared_ptr<ScoreOrbsAnimationModel> model);
};

}  // namespace Game
