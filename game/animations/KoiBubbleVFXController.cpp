#include "game/animations/KoiBubbleVFXController.h"

#include "game/animations/ShaderTimeScroller.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Material.h"

namespace Game {

std::shared_ptr<Platform::Engine::Material> KoiBubbleVFXController::GetMaterialInstance() const {
    return bubbleRenderer != nullptr ? bubbleRenderer->GetMaterial() : nullptr;
}

void KoiBubbleVFXController::AnimateBubbleReveal() {
    ++reveals;
    auto* rect = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    for (auto* particles : ParticleSystems()) {
        if (particles != nullptr) particles->Play();
    }
    if (rect == nullptr) return;
    rect->SetLocalScale({0.75f, 0.75f, 1});
    PresentationTweens::LocalScale(rect, {1, 1, 1}, 1.0f).SetEase(Platform::Tween::Ease::OutBack);
}

Platform::Engine::GameObject& KoiBubbleVFXController::MakeTemplate(const std::string& name, const VFXLook& look) {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate(name);
    root.AddComponent<RectTransform>().SetSizeDelta({look.size, look.size});
    auto& bubble = root.AddComponent<KoiBubbleVFXController>();
    GameObject& surface = GameObject::CreateTemplate("Bubble");
    surface.AddComponent<RectTransform>().SetLocalScale({look.size, look.size, 1});
    surface.SetParent(&root, false);
    auto& mesh = surface.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("KoiBubble");
    material->SetBlend(BlendMode::Additive);
    material->SetMainColor(look.color);
    material->SetFloat("_CustomTime", 0);
    mesh.SetSharedMaterial(material);
    bubble.bubbleRenderer = &mesh;
    root.AddComponent<ShaderTimeScroller>().koiBubbleVFXController = &bubble;
    return root;
}

void KoiBubbleVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    VFXController::RemapReferences(map);
    map.Remap(bubbleRenderer);
}

}  // namespace Game
