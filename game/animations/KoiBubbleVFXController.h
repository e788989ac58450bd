#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/presentation/VFXController.h"
#include "game/presentation/VFXLook.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class BaseRenderer;
class GameObject;
class Graphic;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace Platform::Engine

namespace Game {

// The koi-in-bubble effect: a soft disc (the renderer whose material the shader's time driver
// scrolls, shown through its "_Visibility") with the koi inside it, drawn by a skeleton graphic
// ("Skeletons/Koi") that takes the koi's skin, and optionally a glow image, a backdrop behind the koi
// and the wisps and ripples of the reveal. Its rect (`bubbleRt`) moves between the koi bar, the koi
// claim popup and the pond. The koi's rect stands at KOI_SCALE, twice the bubble's size, so that the
// koi claim's scale for it (0.15) keeps the koi about a third of the grown bubble. The fade-in (0.9 s) shows the disc and the glow, then the koi; the koi
// bar plays the reveal (counted in `reveals`); the daily quest popup's collect colour turns the koi's
// material white ("_Color") and fills it ("_FillPhase" to 1 in a quarter of the disappear time).
// Main thread only.
class KoiBubbleVFXController final : public Platform::Engine::Cloneable<KoiBubbleVFXController, VFXController> {
public:
    static constexpr const char* KOI_SKELETON = "Skeletons/Koi";
    static constexpr const char* FALLBACK_SKIN = "default";
    static constexpr const char* KOI_IDLE = "Idle_1";
    static constexpr float KOI_SCALE = 0.3f;

    Platform::Engine::BaseRenderer* bubbleRenderer = nullptr;
    Platform::Engine::RectTransform* bubbleRt = nullptr;
    // The bubble picture's own rect (its disc's parent, at scale 1), which the koi claim swells.
    Platform::Engine::RectTransform* bubbleImageRt = nullptr;
    Platform::Engine::SkeletonGraphic* koiSkeletonGraphic = nullptr;
    Platform::Engine::SkeletonAnimation* koiSkeleton = nullptr;
    Platform::Engine::Image* bubbleGlowImage = nullptr;
    Platform::Engine::Image* koiBubbleBackground = nullptr;
    Platform::Engine::ParticleSystem* wispVFX = nullptr;
    Platform::Engine::ParticleSystem* rippleVFX = nullptr;
    // The koi graphic's material, taken by the collect colour.
    std::shared_ptr<Platform::Engine::Material> koiSkeletonMaterial;
    // The images that take touches while the bubble is in the koi bar (the bubble's own hit image).
    std::vector<Platform::Engine::Graphic*> raycastTargets;

    // The koi inside takes the skin (the fallback skin when the skeleton lacks it).
    void SetKoiSkin(const std::string& skinName);
    const std::string& KoiSkin() const;
    // Turns the touch targets of the bubble and its koi on or off.
    void SetRaycastTargets(bool isEnabled);
    bool RaycastTargetsEnabled() const { return _raycastTargetsEnabled; }

    // The bubble renderer's own material instance (none without a renderer).
    std::shared_ptr<Platform::Engine::Material> GetMaterialInstance() const;

    // The reveal: the effect starts at three quarters of its size, its particles play and it grows
    // to full size over 1 s (OutBack).
    void AnimateBubbleReveal();
    int reveals = 0;

    // The disc's "_Visibility" from 0 to 0.6 and the glow from 0 to its alpha over 0.5 s (Linear),
    // then the koi's alpha from 0 to 1 over 0.4 s (OutSine); both start values are written now.
    Platform::Tween::Sequence AnimateBubbleAndKoiFadeIn();
    // The koi's material: the glow's scale to 0, "_Color" white, "_FillPhase" from its value to 1
    // over 0.25 x disappearDuration (OutQuad). Without a material only the glow goes.
    void AnimateKoiCollectColor(float disappearDuration);
    static constexpr float FADE_IN_VISIBILITY = 0.6f;

    // The bubble's template: a soft disc drawn additively in the look's colour and size, with the
    // shader's time driver on it.
    static Platform::Engine::GameObject& MakeTemplate(const std::string& name, const VFXLook& look);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    bool _raycastTargetsEnabled = true;
};

}  // namespace Game
