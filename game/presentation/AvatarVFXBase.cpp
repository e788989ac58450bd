/*
 * Animates shader floats on an avatar's materials. Awake takes the materials from the renderers,
 * OnEnable starts the tweens and keeps them in activeTweens, and OnDisable stops them through that
 * same list.
 */
#include "game/presentation/AvatarVFXBase.h"

#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/Material.h"
#include "platform/tween/LoopType.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* GLOW_POWER = "_Glow_Power";
constexpr const char* DISTORTION_POWER = "_Distortion_Power";

}  // namespace

void AvatarVFXBase::Awake() {
    if (frontMesh != nullptr) material = frontMesh->GetMaterial();
    if (BackgroundMesh != nullptr) backgroundMaterial = BackgroundMesh->GetMaterial();
}

void AvatarVFXBase::OnEnable() {
    if (material == nullptr) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, "The avatar effect's material is null");
        return;
    }
    activeTweens.clear();
    // -1 loops without end, and Yoyo runs back from 1 to 0.5, so a full swing takes two seconds.
    activeTweens.emplace_back(Platform::Engine::TweenFloat(material, GLOW_POWER, 0.5f, 1.0f, 1.0f)
                                  .SetLoops(-1, Platform::Tween::LoopType::Yoyo));
    // Called after the list is cleared, so that tweens added by an override are kept and later
    // killed with the rest.
    EnableAnimation();
}

void AvatarVFXBase::OnDisable() { DisableAnimation(); }

void AvatarVFXBase::EnableAnimation() {
    activeTweens.emplace_back(
        Platform::Engine::TweenFloat(material, DISTORTION_POWER, 0.0f, DistortionPower, DistortionTransitionDuration));
    if (backgroundMaterial != nullptr) {
        activeTweens.emplace_back(Platform::Engine::TweenFloat(backgroundMaterial, DISTORTION_POWER, 0.0f, DistortionPower,
                                                               DistortionTransitionDuration));
    }
}

void AvatarVFXBase::DisableAnimation() {
    // Killed before the list is cleared, since these handles are what stops the endless glow.
    for (auto& tween : activeTweens) tween.Kill();
    activeTweens.clear();
    // Set after the kills, so that no running glow tween overwrites the zero.
    if (material != nullptr) material->SetFloat(GLOW_POWER, 0.0f);
}

void AvatarVFXBase::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    // Only the renderers are remapped here; Awake derives the materials from them.
    map.Remap(frontMesh);
    map.Remap(BackgroundMesh);
}

}  // namespace Game
