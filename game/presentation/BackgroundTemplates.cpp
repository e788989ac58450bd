/*
 * Assembles the child objects, renderers and materials that a background view handler works with,
 * and stores pointers to them in the handler's fields. FillViewHandler makes its own children
 * through Child, so a handler built on a template gets template children and one built on a live
 * object gets live ones. The handler holds raw pointers to the components, which stay valid only
 * while those children exist.
 */
#include "game/presentation/BackgroundTemplates.h"

#include <memory>

#include "game/presentation/BaseBackgroundViewHandler.h"
#include "game/presentation/VFXController.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"

namespace Game::BackgroundTemplates {

using Platform::Engine::GameObject;
using Platform::Engine::SpriteRenderer;

GameObject& Child(GameObject& parent, const std::string& name) {
    // The kind is taken from the parent, so a template tree never gets a live object in it by this
    // path.
    GameObject& child = parent.IsTemplate() ? GameObject::CreateTemplate(name) : GameObject::Create(name);
    child.SetParent(&parent, false);
    return child;
}

void FillViewHandler(BaseBackgroundViewHandler& handler, GameObject& object) {
    // The renderers name their layers now, so the game's layers must exist (the composition root
    // adds them too; adding is idempotent).
    CanvasOrderHelper::AddEngineSortingLayers();
    auto& picture = Child(object, "Picture");
    auto& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayerName("Background");
    renderer.SetSortingOrder(0);
    handler.backgroundSpriteRenderer = &renderer;

    auto& clone = Child(object, "PictureClone");
    auto& cloneRenderer = clone.AddComponent<SpriteRenderer>();
    cloneRenderer.SetSortingLayerName("Background");
    // Order 1 against the picture's 0 on the same layer puts the copy in front of the picture once
    // it is activated.
    cloneRenderer.SetSortingOrder(1);
    cloneRenderer.SetMaskInteraction(Platform::Engine::SpriteMaskInteraction::VisibleOutsideMask);
    clone.SetActive(false);
    handler.backgroundSpriteRendererClone = &cloneRenderer;

    handler.defaultSpriteMaterial = std::make_shared<Platform::Engine::Material>("Sprites-Default");
    handler.portalMaskMaterial = std::make_shared<Platform::Engine::Material>("PortalMask");
    handler.portalMaskedMaterial = std::make_shared<Platform::Engine::Material>("PortalMasked");
    handler.portalIdleVFXMaterial = std::make_shared<Platform::Engine::Material>("PortalIdle");
    // The property starts at 0, before the idle renderer below receives the material.
    handler.portalIdleVFXMaterial->SetFloat("_portalAlpha", 0.0f);

    auto& idle = Child(object, "PortalIdleVFX");
    auto& controller = idle.AddComponent<VFXController>();
    auto& idleRenderer = idle.AddComponent<SpriteRenderer>();
    // The sprite is generated from a white circle at 35 percent alpha, so the effect has a shape
    // without an image file.
    idleRenderer.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(64, {1, 1, 1, 0.35f})));
    idleRenderer.SetSortingLayerName("BackgroundEffect");
    idleRenderer.SetSharedMaterial(handler.portalIdleVFXMaterial);
    idle.SetActive(false);
    handler.portalIdleVFXController = &controller;
    handler.portalIdleVFXRenderer = &idleRenderer;

    handler.arenaPatternView.Build(object);
}

}  // namespace Game::BackgroundTemplates
