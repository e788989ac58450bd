#pragma once

namespace Game {

class KoiAnim;
class LotusAnim;

// The animated avatars' templates (kept out of every scene, made in code at their first use and again
// for a new application): the koi, whose fish turns on its pond disc, and the lotus, whose flower
// pulses its glow. Each is a world-space object: a background disc and a front sprite (each with its
// own material, whose glow and distortion the effect drives) under the effect's component, the
// lotus with its additive glow sprite behind the flower. Main thread only.
class AvatarTemplates {
public:
    AvatarTemplates() = delete;

    static const KoiAnim& Koi();
    static const LotusAnim& Lotus();
};

}  // namespace Game
