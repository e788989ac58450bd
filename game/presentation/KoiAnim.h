#pragma once

#include "game/presentation/AvatarVFXBase.h"

namespace Game {

// The koi avatar's effect: on top of the base's glow and distortion, the koi turns once every
// RotationDuration seconds, without end, while the component is enabled.
class KoiAnim final : public Platform::Engine::Cloneable<KoiAnim, AvatarVFXBase> {
public:
    float RotationDuration = 20;   // seconds per turn

protected:
    void EnableAnimation() override;
};

}  // namespace Game
