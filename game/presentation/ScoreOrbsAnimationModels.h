#pragma once

#include <functional>
#include <vector>

#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine { class RectTransform; }

namespace Game {

class OrbVFXController;
class VFXController;

// What the score orbs' animations are given by the level-end effect service: where the orbs end
// (the level-end screen's orb end point; the orbs are made under its parent's parent, their
// container), the board's cell holder and board, the orb template and one position per board word
// (in the cell holder's space). `orbs` is filled by ScoreOrbsAnimation::InstantiateScoreOrbs, in the
// order of the positions. Nothing is owned: the orbs belong to their container.
struct ScoreOrbsAnimationModel : BaseAnimationModel {
    Platform::Engine::RectTransform* orbSpawnRt = nullptr;
    Platform::Engine::RectTransform* orbReferenceRt = nullptr;
    Platform::Engine::RectTransform* orbReferenceRt2 = nullptr;
    const OrbVFXController* scoreOrb = nullptr;
    std::vector<Platform::Engine::Vector2> endgameOrbPos;
    std::vector<OrbVFXController*> orbs;
};

// The board part: the appear sound, the board's cell size and whether the board is divided (9 words
// or more, or 8 on a wide screen), which only the uncrossed board animation reads.
struct ScoreOrbsBoardAnimationModel : ScoreOrbsAnimationModel {
    std::function<void()> orbAppearSound;
    float cellSize = 80.0f;
    bool isUncrossedDivided = false;
};

// The flight into the portal: the end point, the hit burst's template and the move-and-hit sound.
// `rotationTransforms`, `portalMid`, `rotateParent` and `hitVFXDelay` are carried for the service
// and not read by the flight.
struct ScoreOrbsEndgameAnimationModel : ScoreOrbsAnimationModel {
    Platform::Engine::RectTransform* orbPortalTarget = nullptr;
    const VFXController* orbPortalHitVFX = nullptr;
    std::function<void()> orbMoveAndHitSound;
    std::vector<Platform::Engine::RectTransform*> rotationTransforms;
    Platform::Engine::RectTransform* portalMid = nullptr;
    Platform::Engine::RectTransform* rotateParent = nullptr;
    float hitVFXDelay = 0.95f;
};

}  // namespace Game
