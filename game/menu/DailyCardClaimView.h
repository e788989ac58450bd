#pragma once

#include <memory>

#include "game/animations/CardClaimPopupAnimation.h"
#include "game/menu/IDailyCardClaimView.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class BaseRenderer;
class Canvas;
class CanvasGroup;
class CloneMap;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct CardClaimPopupAnimationModel;
struct DailyCardClaimModel;

// The daily card claim popup's view: the newly won card (its art in a mask, frame and glow) between
// two owls over a rotating pattern, the card's title and description, and "tap to claim" over a
// button covering the screen. The button takes no taps until the card's entrance has made it
// interactable; Initialize binds it to the controller's close action. Its opening runs the popup's
// opening and then the card's entrance; AnimateCardClaim plays the card's flight away. Spawned at each
// opening by its factory, destroyed after closing; parts made by MakeTemplate.
class DailyCardClaimView final : public Platform::Engine::Cloneable<DailyCardClaimView, IDailyCardClaimView> {
public:
    static constexpr const char* CARD_MASK_SORTING_LAYER = "Popup";
    // The card art's canvas order above the view's own.
    static constexpr int CARD_MASK_ORDER_OFFSET = 1;
    static constexpr const char* TAP_TO_CLAIM_KEY = "TapToClaim";

    static DailyCardClaimView& MakeTemplate();
    static const DailyCardClaimView& Template();

    DailyCardClaimView() = default;
    // A copy keeps the parts and starts without a model.
    DailyCardClaimView(const DailyCardClaimView& other);

    void Initialize(const DailyCardClaimModel& model) override;
    void SetImageSprite(std::shared_ptr<Platform::Engine::Sprite> sprite) override;
    Platform::Tween::Sequence AnimateCardClaim() override;
    void DisableButton() override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    // The animation the view plays its card with (its calls are recorded).
    const CardClaimPopupAnimation& CurrentAnimation() const { return _cardClaimPopupAnimation; }
    bool IsInitialized() const { return _initialized; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToClaimText = nullptr;
    Platform::Engine::Image* contentImage = nullptr;
    Platform::Engine::Image* cardMaskImage = nullptr;
    Platform::Engine::Image* cardGlowImage = nullptr;
    Lanmere::Tandrel::View::Button* tapToCloseButton = nullptr;
    Platform::Engine::CanvasGroup* patternHolderCanvasGroup = nullptr;
    Platform::Engine::RectTransform* patternHolderRect = nullptr;
    Platform::Engine::Image* overlayGlowImage = nullptr;
    Platform::Engine::Image* owlLeftImage = nullptr;
    Platform::Engine::Image* owlRightImage = nullptr;
    Platform::Engine::Image* cardFrameImage = nullptr;
    Platform::Engine::AnimationCurve claimCurve;
    Platform::Engine::ParticleSystem* rotatingBgParticles = nullptr;
    Platform::Engine::Canvas* cardMaskCanvas = nullptr;
    Platform::Engine::BaseRenderer* rotatingParticlesRenderer = nullptr;
    Platform::Engine::BaseRenderer* tapPulseParticlesRenderer = nullptr;
    Platform::Engine::RectTransform* cardHolder = nullptr;

protected:
    void OnDestroy() override;

private:
    CardClaimPopupAnimationModel AnimationModel() const;

    CardClaimPopupAnimation _cardClaimPopupAnimation;
    Lanmere::Tandrel::ListenerList<void()> _cardAppearedCallback;
    Platform::Tween::Sequence _openingSequence;
    Platform::Tween::Sequence _closingSequence;
    bool _initialized = false;
};

}  // namespace Game
