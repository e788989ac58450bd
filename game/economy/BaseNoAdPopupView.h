#pragma once

#include "game/economy/INoAdPopupView.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class CloneMap;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
struct BaseButtonModel;
struct OfferPanelAnimationModel;
class TextButtonView;

// What the two no-ads popups' views (over their controller's view interface, INoAdPopupView or
// INoAdV2PopupView) share: header, description and the restore button as dark text on no
// background; opening slows the background's particles and closing speeds them up; the panel
// animation of the opening is kept and killed with the view. Defined for those two interfaces only.
template <class TInterface>
class BaseNoAdPopupView : public TInterface {
public:
    using typename TInterface::Action;

    void Inject(Lanmere::Tandrel::Injector& in);

    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    TextButtonView* restorePurchaseButton = nullptr;

protected:
    BaseNoAdPopupView() = default;
    BaseNoAdPopupView(const BaseNoAdPopupView& other) = default;

    void OnDestroy() override;

    void InitializeRestoreButton(const BaseButtonModel& model);
    // The panel animation's parts: header, description, close button, fade and sorting, the restore
    // button's text as the footer, the panel and the calm wave.
    void FillOpeningModel(OfferPanelAnimationModel& model) const;

    Platform::Tween::Sequence _opening;

private:
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
};

extern template class BaseNoAdPopupView<INoAdPopupView>;
extern template class BaseNoAdPopupView<INoAdV2PopupView>;

}  // namespace Game
