#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/presentation/VFXController.h"
#include "game/presentation/VFXLook.h"

namespace Platform::Engine {
class BaseRenderer;
class GameObject;
class Graphic;
class Material;
class RectTransform;
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace Platform::Engine

namespace Game {

// The koi-in-bubble effect: a soft disc (the renderer whose material the shader's time driver
// scrolls) with the koi inside it, drawn by a skeleton graphic ("Skeletons/Koi") that takes the
// koi's skin. Its rect (`bubbleRt`) moves between the koi bar, the koi claim popup and the pond; the
// koi bar plays its reveal (counted in `reveals`). Main thread only.
class KoiBubbleVFXController final : public Platform::Engine::Cloneable<KoiBubbleVFXController, VFXController> {
public:
    static constexpr const char* KOI_SKELETON = "Skeletons/Koi";
    static constexpr const char* FALLBACK_SKIN = "default";
    static constexpr const char* KOI_IDLE = "Idle_1";

    Platform::Engine::BaseRenderer* bubbleRenderer = nullptr;
    Platform::Engine::RectTransform* bubbleRt = nullptr;
    Platform::Engine::SkeletonGraphic* koiSkeletonGraphic = nullptr;
    Platform::Engine::SkeletonAnimation* koiSkeleton = nullptr;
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

    // The bubble's template: a soft disc drawn additively in the look's colour and size, with the
    // shader's time driver on it.
    static Platform::Engine::GameObject& MakeTemplate(const std::string& name, const VFXLook& look);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    bool _raycastTargetsEnabled = true;
};

}  // namespace Game
