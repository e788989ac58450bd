#pragma once

#include <memory>
#include <vector>

#include "game/presentation/ScoreOrbsAnimation.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

struct ScoreOrbsEndgameAnimationModel;

// The score orbs' flight into the portal. Each orb's parent turns half a circle about its own pivot
// while the orb moves inside it to the offset (parent x, parent y + 114); the turned offset cancels
// the parent's position, so every orb spirals onto PORTAL_POINT. An orb d units away starts at
// 50 / d and arrives at 200 / d + 0.3 s: the farthest arrives first, with the hit burst. Orbs nearer
// than MIN_DISTANCE fly as from that distance (start at 1 s, arrive at 4.3 s): a word lying on the
// point would otherwise start at an infinite time, and one close to it after many seconds.
// Callbacks skip orbs that are gone. Main thread only.
class ScoreOrbsEndgameAnimation : public ScoreOrbsAnimation {
public:
    static constexpr float MIN_DISTANCE = 50.0f;

    // Plays the move-and-hit sound and answers the flight's sequence; with no orbs nothing plays and
    // the sequence is empty (no flight, no burst).
    Platform::Tween::Sequence AnimateScoreOrbsEndgameAnimation(std::shared_ptr<ScoreOrbsEndgameAnimationModel> model);

    // The index of the orb whose parent is farthest from PORTAL_POINT (the first of equals), -1 for
    // none.
    static int GetOrbIndexWithMaxDistance(const std::vector<OrbVFXController*>& orbs);
    static float CalculateDistance(Platform::Engine::Vector2 a, Platform::Engine::Vector2 b);
};

}  // namespace Game
