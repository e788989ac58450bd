#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class BaseRenderer;
class GameObject;
class Material;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

class KoiView;
class VFXController;
struct VFXSortData;

// The parts of the daily quest's pond its opening and closing fade: the water, the ground and the
// two palm shadows, the renderers of the top and bottom particle layers, and the koi of the pond.
struct DailyQuestBackgroundAnimationModel {
    Platform::Engine::BaseRenderer* waterRenderer = nullptr;
    Platform::Engine::SpriteRenderer* background = nullptr;
    Platform::Engine::SpriteRenderer* palmShadowLeft = nullptr;
    Platform::Engine::SpriteRenderer* palmShadowRight = nullptr;
    Platform::Engine::BaseRenderer* topParticles = nullptr;
    Platform::Engine::BaseRenderer* bottomParticles = nullptr;
    std::vector<KoiView*> koiPool;
};

// The pond behind the daily quest popup coming in and going out; one per opened popup, kept with
// its model for the popup's life.
// - AnimateDailyQuestBackgroundOpening: takes the particle layers' own materials and their colours;
//   then, all together, the ground and the palm shadows go from clear to white (1, 1, 1, a) over
//   0.35 s, the water's "_alphaMultiplier" from 0 (set at once) to 1 over 0.35 s, and each particle
//   layer's material to its colour at full alpha over 0.15 s (all Linear). Apart from that sequence
//   every koi of the pool fades in from clear over 0.35 s.
// - AnimateBackgroundOut: all together over 0.15 s (Linear) the ground and the shadows to clear, the
//   particle layers' materials to their colour at alpha 0, "_alphaMultiplier" from 1 (set at once)
//   to 0, and every koi of the pool fades out over 0.17 s.
// - AnimateKoiGlow: the claim's trail and glow effects spawned once under the pond (sorted by the
//   sort data, scaled from the interface's units to the pond's); a claimed koi swims "NewKoi"
//   (SetKoiClaimAnimationState). With the koi's bones "Tail_Parent" and "Koi_Body6" the trail
//   follows the tail and the glow the body for 6 s, then both fade out over 0.25 s and go, and the
//   koi glows; without them the effects stay where they were spawned and nothing more happens. The
//   trail's sparks are kept in the world, so that they stay behind the tail as a wake.
// - SetKoiClaimAnimationState: "NewKoi" at once, once through, then the koi's idles again; nothing
//   when it already swims it.
// The sequences belong to the caller; main thread only.
class DailyQuestBackgroundAnimation {
public:
    static constexpr float OPENING_SECONDS = 0.35f;
    static constexpr float PARTICLES_SECONDS = 0.15f;
    static constexpr float CLOSING_SECONDS = 0.15f;
    static constexpr float KOI_IN_SECONDS = 0.35f;
    static constexpr float KOI_OUT_SECONDS = 0.17f;
    static constexpr const char* ALPHA_MULTIPLIER = "_alphaMultiplier";

    Platform::Tween::Sequence AnimateDailyQuestBackgroundOpening(const DailyQuestBackgroundAnimationModel& model);
    Platform::Tween::Sequence AnimateBackgroundOut(const DailyQuestBackgroundAnimationModel& model);
    static void AnimateKoiFadeIn(KoiView& koi, float duration);
    static void AnimateKoiFadeOut(KoiView& koi, float duration);

    static constexpr const char* NEW_KOI_ANIMATION_STATE = "NewKoi";
    static constexpr const char* TAIL_BONE = "Tail_Parent";
    static constexpr const char* BODY_BONE = "Koi_Body6";
    static constexpr float CLAIM_GLOW_SECONDS = 6;
    static constexpr float CLAIM_EFFECTS_FADE_SECONDS = 0.25f;
    // The effects are made in the interface's units; the pond's unit is a hundred of them.
    static constexpr float CLAIM_EFFECT_SCALE = 0.01f;

    // The two effects spawned (either may be missing when its template is).
    struct KoiGlowEffects {
        VFXController* trail = nullptr;
        VFXController* glow = nullptr;
    };
    static KoiGlowEffects AnimateKoiGlow(Platform::Engine::GameObject* pondView, const VFXController* glowTemplate,
                                         const VFXController* trailTemplate, const VFXSortData& sortData, KoiView& koi,
                                         bool isClaimedKoi);
    static void SetKoiClaimAnimationState(KoiView& koi);

private:
    std::shared_ptr<Platform::Engine::Material> _topParticlesMaterial;
    std::shared_ptr<Platform::Engine::Material> _bottomParticlesMaterial;
    Platform::Engine::Color _topInitialColor{1, 1, 1, 1};
    Platform::Engine::Color _bottomInitialColor{1, 1, 1, 1};
};

}  // namespace Game
