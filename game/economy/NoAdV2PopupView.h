#pragma once

#include <array>
#include <memory>

#include "game/economy/INoAdPopupView.h"
#include "game/ui/rewards/NoAdV2PopupSprites.h"
#include "platform/engine/Cloneable.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class TextButtonView;
class VerticalOfferView;

// The second no-ads popup: the header, the monthly and the lifetime offer cards side by side (the
// lifetime one with the infinity icon), the four no-ads icons (English or universal) over their
// background and the spotlight, and the restore button. Opening slows the background's particles,
// closing speeds them up. Spawned at each opening by its factory; the template is built in code.
class NoAdV2PopupView final : public Platform::Engine::Cloneable<NoAdV2PopupView, INoAdV2PopupView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeView(const NoAdV2PopupModel& model) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;

    static NoAdV2PopupView& MakeTemplate();
    static const NoAdV2PopupView& Template();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    VerticalOfferView* timedOfferView = nullptr;
    VerticalOfferView* permanentOfferView = nullptr;
    std::shared_ptr<NoAdV2PopupSprites> sprites;
    Platform::Engine::CanvasGroup* iconGroup = nullptr;
    std::array<Platform::Engine::Image*, 4> icons{};
    Platform::Engine::Image* iconBackground = nullptr;
    Platform::Engine::Image* spotlight = nullptr;
    TextButtonView* restorePurchaseButton = nullptr;

protected:
    void OnDestroy() override;

private:
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    Platform::Tween::Sequence _opening;
};

}  // namespace Game
