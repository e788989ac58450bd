#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/animations/DailyPuzzleOrbAnimationModels.h"
#include "game/presentation/BaseAnimation.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

// The daily card's orb: the claim raises it from the owl and the collect flies it into the
// collection button. Places are in the owl's world (DailyPuzzleOrbSpace); each sequence is the
// caller's and its set-up happens at the call.
//
// Claim: the card orb and the stone-reveal burst are spawned under the owl mesh's parent, hidden, at
// local (0, −2, −2), with the trail following the orb; the orb rises to (1.5, 7, 0) over the preset's
// D with its curves and grows from 0.01 to 0.03 over S. The burst shows at 1.35 s; the orb at 2 s
// with the orb sound and the haptic; at 2.2 s the owl's pattern dims from the emission it had at the
// call to PATTERN_DARK and 0 over 0.6 s (InSine); at 5.5 s the orb glows idly (AnimateCardOrbIdleGlow,
// 1.8 s); at 7.2 s the card-appear sound; at 7.6 s the orb fades out (its image over 0.2 s, its
// visibility over 0.25 s). It answers the sequence and the orb, which lives on for the collect.
//
// Collect: the orb, at 0.01 and with its image twice its size and emission 1, starts at the card's
// centre; the burst waits hidden on the button (under its fourth ancestor). The image fades in over
// 0.3 s with its emission from 0; at 0.4 s it takes its sprite size back (1, 1) and the orb flies to
// the button over D; at 0.65 s its visibility comes back over 0.25 s. At T = max(0.75, 0.4 + D,
// 0.65 + S) the burst shows, the orb is destroyed and the haptic plays; at T + 1.1 the camera goes
// back down, and the sequence ends at T + 3.2.
class DailyPuzzleCardClaimOrbAnimation final : public BaseUIAnimation {
public:
    static constexpr const char* EMISSION_POWER = "_EmissionPower";
    static constexpr float REVEAL_AT = 1.35f;
    static constexpr float ORB_SHOWN_AT = 2.0f;
    static constexpr float PATTERN_DIM_AT = 2.2f;
    static constexpr float PATTERN_DIM_SECONDS = 0.6f;
    static constexpr float IDLE_GLOW_AT = 5.5f;
    static constexpr float CARD_APPEAR_AT = 7.2f;
    static constexpr float ORB_FADE_AT = 7.6f;
    // The sliced orb's local scale per unit of its sprite size (the catalogue draws it at size 1).
    static constexpr float SLICED_UNIT_SCALE = 30.0f;

    // The class-wide id of "_EmissionPower".
    static int EmissionPowerId();
    // When the collect's burst shows and the orb goes: max(0.75, 0.4 + D, 0.65 + S).
    static float CollectHitTime(const CurvedAnimationPreset& preset);

    std::pair<Platform::Tween::Sequence, CardOrbVFXController*> AnimateDailyPuzzleCardClaimOrb(
        std::shared_ptr<DailyPuzzleCardClaimOrbAnimationModel> model, Action claimOrbSound, Action cardAppearSound);
    Platform::Tween::Sequence AnimateDailyPuzzleCardCollect(std::shared_ptr<DailyPuzzleCardCollectAnimationModel> model);

    // The sliced image's "_EmissionPower" from 1 to 0.7 over 0.6 s and back, three legs (1.8 s).
    static Platform::Tween::Sequence AnimateCardOrbIdleGlow(Platform::Engine::SpriteRenderer* slicedImage);
    // The sliced image's sprite size to (1, 1) in 0.1 s, the sequence eased InOutSine.
    static Platform::Tween::Sequence AnimateCardCollectOrbTransformation(Platform::Engine::SpriteRenderer* slicedImage);
    // The same to (4.7, 6) in 0.3 s.
    static Platform::Tween::Sequence AnimateOrbCardTransformation(Platform::Engine::SpriteRenderer* slicedImage);
    // Shows or hides each particle system's object and the trail's.
    static void SetCardOrbParticleActiveStatus(const std::vector<Platform::Engine::ParticleSystem*>& particles,
                                               Platform::Engine::LineRenderer* trail, bool status);
    // The sliced image's sprite size: its local scale over SLICED_UNIT_SCALE.
    static Platform::Engine::Vector2 SpriteSize(const Platform::Engine::SpriteRenderer* slicedImage);
};

}  // namespace Game
