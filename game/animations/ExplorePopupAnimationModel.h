#pragma once

#include <functional>
#include <memory>

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the explore gallery's animations move, filled by the gallery view: its groups, pictures,
// texts and the groups of its buttons (the first and last buttons' target alphas with them). None is
// owned; every part lives in the gallery view's hierarchy.
struct ExplorePopupAnimationModel {
    Platform::Engine::CanvasGroup* panelCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* footerCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* bodyCanvasGroup = nullptr;
    Platform::Engine::Image* bgImage = nullptr;
    Platform::Engine::Image* portalOverlayGlow = nullptr;
    Platform::Engine::GameObject* maskObject = nullptr;
    Platform::Engine::RectTransform* maskRectTransform = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* subTitleText = nullptr;
    Platform::Engine::Text* lockedText = nullptr;
    Platform::Engine::CanvasGroup* backButton = nullptr;
    Platform::Engine::CanvasGroup* goFirstButton = nullptr;
    Platform::Engine::CanvasGroup* goLastButton = nullptr;
    Platform::Engine::CanvasGroup* enterButton = nullptr;
    Platform::Engine::CanvasGroup* showAllButton = nullptr;
    Platform::Engine::CanvasGroup* showFavoritesButton = nullptr;
    Platform::Engine::CanvasGroup* likeButton = nullptr;
    Platform::Engine::Image* tabHighlight = nullptr;   // the selected tab's marker
    float tabHighlightAlpha = 0.15f;
    float bottomNavigationButtonsAlpha = 10.0f / 255.0f;
    float goFirstButtonAlpha = 1;
    float goLastButtonAlpha = 1;
    std::function<void()> portalOpeningCallback;   // when the portal starts to open (a haptic)
};

// The parts of one portal that the portal animations change.
struct ExplorePortalAnimationParts {
    Platform::Engine::Image* bgImage = nullptr;
    Platform::Engine::CanvasGroup* cg = nullptr;
    Platform::Engine::Image* borderImage = nullptr;
    Platform::Engine::Image* innerGlowImage = nullptr;
    // The portal's own idle material ("_portalAlpha") and particle material (its colour's alpha).
    std::shared_ptr<Platform::Engine::Material> portalMaterial;
    std::shared_ptr<Platform::Engine::Material> particleMaterial;
};

}  // namespace Game
