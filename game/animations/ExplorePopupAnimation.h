// Stand-in: plays the explore gallery's openings, element fades, portal looks, favourites panel and calm-view transitions (comes with the screen animations)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/animations/ExplorePopupAnimationModel.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the gallery's animation class, as far as the gallery's behaviour depends on it: each
// call is recorded by its name (Calls()), and the steps whose timing the gallery relies on run for
// real with their durations: the opening ends after 1.4 s (on-interactable, then on-complete); the
// elements fade in after 0.5 s (the first and last buttons' groups to their target alphas, 0.75 s)
// and then call back; the timed fade-out takes those two groups to 0 over 0.5 s after 4 s and calls
// back; the elements' fade-out takes the two buttons' groups to 0 over 0.2 s, and on the way into a
// portal also the back button, both tabs and the tab marker, which the return from the calm view
// brings back over 0.5 s; the portal opening calls the portal-opening callback at once and finishes after 1 s; the
// return from the calm view, the favourites-panel transition and its hide call back after 0.5 s;
// group fades, picture-colour changes, the portal alphas, a locked portal's swirl ("_portalAlpha" 0 to
// 0.08) and motes (particle alpha 0.1) as it is selected and their fade as a drag leaves it, and the locked text's shake (x +1.5, -1.5,
// back over 0.075, 0.15, 0.075 s, InOutSine) are real tweens. Glows, the other particles, mask growth and the
// texts' own fades come with the screen animations. Each call returns its tween, started at once.
class ExplorePopupAnimation {
public:
    using Callback = std::function<void()>;
    using Sequence = Platform::Tween::Sequence;

    Sequence AnimateExplorePopupOpening(const ExplorePopupAnimationModel& model, Callback onComplete,
                                        Callback onInteractable);
    Sequence AnimateElementsFadeIn(const ExplorePopupAnimationModel& data, Callback interactable, bool setStartValues);
    Sequence AnimateNavigationButtonsTimedFadeOut(const ExplorePopupAnimationModel& data, Callback onComplete);
    Sequence AnimateElementsFadeOut(const ExplorePopupAnimationModel& data, bool favourites);
    Sequence AnimateNoFavoritesElementsFadeIn(const ExplorePopupAnimationModel& data);
    Sequence AnimateNoFavoritesPanelTransition(Platform::Engine::CanvasGroup* body, Platform::Engine::CanvasGroup* panel,
                                               Platform::Engine::CanvasGroup* footer, Platform::Engine::RectTransform* panelRect,
                                               Callback onComplete);
    Sequence AnimateNoFavoritesPanelHide(Platform::Engine::CanvasGroup* body, Platform::Engine::CanvasGroup* panel,
                                         Platform::Engine::RectTransform* panelRect, Callback onComplete);
    Sequence AnimateExploreTransitionOpening(const ExplorePopupAnimationModel& model, bool locked);
    Sequence AnimatePanelFadeIn(Platform::Engine::CanvasGroup* own, Platform::Engine::CanvasGroup* panel, float duration);
    Platform::Tween::Tweener AnimateBodyFadeIn(Platform::Engine::CanvasGroup* body, float duration);
    Platform::Tween::Tweener AnimateBodyFadeOut(Platform::Engine::CanvasGroup* body, float duration);
    Sequence AnimateSerenityPortalOpening(const ExplorePopupAnimationModel& model, Callback onFinished);
    Sequence AnimateExplorePopupSerenityOpening(const ExplorePopupAnimationModel& model, Callback onComplete);
    Sequence AnimateInitiallySelectedPortal(const ExplorePortalAnimationParts& portal, bool opening, bool locked);
    Sequence AnimateInitialPortalFadeIn(const ExplorePortalAnimationParts& portal, bool locked, bool transition);
    Sequence AnimateSelectedPortal(const ExplorePortalAnimationParts& portal, bool locked);
    Sequence AnimateDeselectedPortal(const ExplorePortalAnimationParts& portal);
    void SetPortalBorderColorChange(const ExplorePortalAnimationParts& portal, Platform::Engine::Color color, bool zeroAlpha);
    Platform::Tween::Tweener AnimatePortalOverlayFade(Platform::Engine::Image* image, float alpha, float duration);
    Sequence AnimateLockedStateShake(Platform::Engine::RectTransform* transform);
    Platform::Tween::Tweener AnimateBackgroundColorChange(Platform::Engine::Image* image, Platform::Engine::Color color,
                                                          float duration);
    void PlaySelectedTopButtonAnimation(Platform::Engine::RectTransform* tab, Platform::Engine::RectTransform* button,
                                        Platform::Engine::Text* text, bool target, float duration);
    void AnimateButtonFadeInstant(Platform::Engine::Image* image, float alpha);

    // The calls made, by name, in order.
    const std::vector<std::string>& Calls() const { return calls_; }

    // Tweens of a group's alpha and of an image's colour, shared by the steps above.
    static Platform::Tween::Tweener FadeGroup(Platform::Engine::CanvasGroup* group, float alpha, float duration);
    static Platform::Tween::Tweener FadeImage(Platform::Engine::Image* image, float alpha, float duration);
    // A portal material's "_portalAlpha" to `alpha` (from `from` when given), and a particle
    // material's colour alpha; a material gone meanwhile is left alone.
    static Platform::Tween::Tweener FadePortal(const std::shared_ptr<Platform::Engine::Material>& material, float alpha, float duration,
                                               std::optional<float> from = std::nullopt);
    static Platform::Tween::Tweener FadeParticles(const std::shared_ptr<Platform::Engine::Material>& material, float alpha, float duration);
    // A locked portal's swirl and motes once it is selected.
    static constexpr float LOCKED_PORTAL_ALPHA = 0.08f;
    static constexpr float LOCKED_PARTICLE_ALPHA = 0.1f;

private:
    std::vector<std::string> calls_;
};

}  // namespace Game
