/*
 * Adds the behaviour common to the two no-ads views on top of whichever view interface is given as
 * the base. Each override calls the interface's own version and adds its share: the particle
 * speed, the end of the kept sequence, or the remapping of the template parts.
 * InitializeRestoreButton and FillOpeningModel are helpers for the derived views; the second fills
 * a model that the caller owns. The injected service may be null, and the particle calls are then
 * skipped.
 */
#include "game/economy/BaseNoAdPopupView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/animations/OfferPanelAnimation.h"
#include "game/economy/PopupViewParts.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Text.h"

namespace Game {

template <class TInterface>
void BaseNoAdPopupView<TInterface>::Inject(Lanmere::Tandrel::Injector& in) {
    TInterface::Inject(in);
    in(_backgroundAnimationService, false);
}

template <class TInterface>
void BaseNoAdPopupView<TInterface>::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    TInterface::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SlowDownBackgroundParticles();
}

// onComplete is moved into the base call, so it must not be used after it. The particles speed up
// when that call returns, not from inside onComplete.
template <class TInterface>
void BaseNoAdPopupView<TInterface>::AnimatePopupClosing(Action onComplete) {
    TInterface::AnimatePopupClosing(std::move(onComplete));
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
}

template <class TInterface>
void BaseNoAdPopupView<TInterface>::OnDestroy() {
    // Killed before the base teardown, so that the sequence cannot go on driving parts of a view
    // that is being destroyed.
    _opening.Kill();
    TInterface::OnDestroy();
}

template <class TInterface>
void BaseNoAdPopupView<TInterface>::RemapReferences(const Platform::Engine::CloneMap& map) {
    TInterface::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(descriptionText);
    map.Remap(restorePurchaseButton);
}

template <class TInterface>
void BaseNoAdPopupView<TInterface>::InitializeRestoreButton(const BaseButtonModel& model) {
    if (restorePurchaseButton == nullptr) return;
    restorePurchaseButton->InitializeButton(model);
    TextButtonColorData colors;
    colors.BackgroundColor = {0, 0, 0, 0};
    // Without a colour provider the label falls back to opaque black.
    colors.TextColor = this->colorProvider != nullptr ? this->colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100)
                                                      : Platform::Engine::Color{0, 0, 0, 1};
    restorePurchaseButton->SetColors(colors);
}

template <class TInterface>
void BaseNoAdPopupView<TInterface>::FillOpeningModel(OfferPanelAnimationModel& model) const {
    PopupViewParts::FillPanelModel(model, headerText, descriptionText, this->closeButton, this->animationConfig,
                                   this->fadeView, this->GetVFXSortData());
    // Null is written when the button or the VFX config is absent, so a reused model keeps no
    // footer or wave from an earlier fill.
    model.footerText = restorePurchaseButton != nullptr ? restorePurchaseButton->buttonText : nullptr;
    model.parentRectTransform = this->animatedBgRect;
    model.waveVFXController = this->vfxConfig != nullptr ? this->vfxConfig->calmerWaveVFXController : nullptr;
}

// The header declares both instantiations extern, so these lines supply their code; a third
// interface would need a line in each place or fail to link.
template class BaseNoAdPopupView<INoAdPopupView>;
template class BaseNoAdPopupView<INoAdV2PopupView>;

}  // namespace Game
