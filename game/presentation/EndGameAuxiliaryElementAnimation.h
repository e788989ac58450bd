// Stand-in: plays the end-of-level screen's side elements: the hard-level and solved badges' pop with its glow (comes with the presentation)
#pragma once

#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the end-of-level side animations, as far as the daily play pill uses them: after the
// delay the badge grows from 0 to its size over 0.4 s along the curve (linear without one) with its
// text. Every badge asked for is recorded, for tests.
class EndGameAuxiliaryElementAnimation {
public:
    EndGameAuxiliaryElementAnimation() = delete;

    static constexpr float POP_SECONDS = 0.4f;

    struct HardBadge {
        Platform::Engine::Text* text = nullptr;
        Platform::Engine::Image* badge = nullptr;
        float delay = 0;
    };

    static Platform::Tween::Sequence AnimateHardBadge(Platform::Engine::Text* text, Platform::Engine::Image* badge,
                                                      const Platform::Tween::EaseFunction& curve, float delay);

    static std::vector<HardBadge>& HardBadges() {
        static std::vector<HardBadge> badges;
        return badges;
    }
    static void Reset() { HardBadges().clear(); }
};

}  // namespace Game
