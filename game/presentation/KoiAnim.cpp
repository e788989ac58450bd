/*
 * Adds a steady, endless turn of the front mesh to the base's effect, keeping the tween in the
 * inherited activeTweens.
 */
#include "game/presentation/KoiAnim.h"

#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"

namespace Game {

void KoiAnim::EnableAnimation() {
    AvatarVFXBase::EnableAnimation();
    if (frontMesh == nullptr) return;
    Platform::Engine::GameObject& mesh = frontMesh->GetGameObject();
    // The tween can outlive the mesh, so its setter checks this reference on each step.
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> alive(&mesh);
    mesh.SetRotationZ(0);
    // Linear ease with Restart hides the seam, because 360 degrees is the same pose as 0. At 20
    // seconds a turn the mesh moves 18 degrees per second.
    activeTweens.emplace_back(Platform::Tween::Value<float>(0.0f, 360.0f, RotationDuration,
                                                            [alive](const float& degrees) {
                                                                if (alive) alive.Get()->SetRotationZ(degrees);
                                                            })
                                  .SetEase(Platform::Tween::Ease::Linear)
                                  .SetLoops(-1, Platform::Tween::LoopType::Restart)
                                  .SetTarget(&mesh));
}

}  // namespace Game
