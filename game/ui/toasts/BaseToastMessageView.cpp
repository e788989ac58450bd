/*
 * Runs the part of a toast's life that derived views share: it takes in the model, gives the slide
 * its settings and handles an early touch. BaseInitialize has to run before Animate, because
 * ToastAnimationModel copies the onComplete and safe-area margin stored there into the slide. The
 * slide reports its arrival through OnToastOpeningComplete, and that flag lets BaseOnEarlyClose
 * act. The opening slide and the early closing one share toastTween.
 */
#include "game/ui/toasts/BaseToastMessageView.h"

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/TextToastMessageAnimationModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/AnimationPreset.h"
#include "game/ui/toasts/BaseToastMessageModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {

// A copy (a spawned view) starts its own toast: nothing of the template's run is carried over.
BaseToastMessageView::BaseToastMessageView(const BaseToastMessageView& other)
    : BaseView(other), messageText(other.messageText), bgImage(other.bgImage), earlyCloseButton(other.earlyCloseButton) {}

void BaseToastMessageView::AnimatePopupOpening(float /*existingPanelFadeOutDuration*/) {
    GetGameObject().SetActive(true);
    if (panel != nullptr) panel->SetAnchoredPosition({0, 0});
}

void BaseToastMessageView::BaseInitialize(const BaseToastMessageModel& model) {
    if (earlyCloseButton != nullptr) {
        earlyCloseButton->PointerEnterEvent += TANDREL_LISTENER(this, &BaseToastMessageView::BaseOnEarlyClose);
    }
    if (bgImage != nullptr) bgImage->SetColor(model.bgColor);
    onComplete = model.onComplete;
    topSafeAreaMargin = model.topSafeAreaMargin;
}

void BaseToastMessageView::BaseOnEarlyClose() {
    if (!_openingComplete || _closingEarly) return;
    // Set before the closing slide starts, so that a second pointer entering during it returns
    // above and does not restart the slide.
    _closingEarly = true;
    toastTween.Kill();
    OnEarlyClose();
}

void BaseToastMessageView::OnEarlyClose() {
    toastTween = popupAnimation.AnimateToastMessageClosing(ToastAnimationModel(EmphasizedAppearPreset(), 1.0f));
}

TextToastMessageAnimationModel BaseToastMessageView::ToastAnimationModel(const AnimationPreset& inPreset,
                                                                         float waitScaler) {
    TextToastMessageAnimationModel model;
    model.popupRect = animatedBgRect;
    model.toastMessageInPreset = inPreset;
    model.toastMessageTopMargin = TOP_MARGIN;
    model.safeAreaTopMargin = topSafeAreaMargin;
    model.toastMessageWaitDuration = BASE_WAITING_DURATION;
    model.waitDurationScaler = waitScaler;
    model.onOpeningComplete = [this] { OnToastOpeningComplete(); };
    // The callback holds its own copy of onComplete, so it reads nothing from the view when it
    // fires, and an empty function is skipped.
    model.onCompleteCallback = [done = onComplete] {
        if (done) done();
    };
    return model;
}

// Returns the preset by value, so the temporary default AnimationConfig may go at the end of the
// statement.
AnimationPreset BaseToastMessageView::EmphasizedAppearPreset() const {
    return animationConfig != nullptr ? animationConfig->emphasizedAppearAnimation : AnimationConfig{}.emphasizedAppearAnimation;
}

AnimationPreset BaseToastMessageView::ToastInPreset() const {
    return animationConfig != nullptr ? animationConfig->toastMessageInAnimationPreset
                                      : AnimationConfig{}.toastMessageInAnimationPreset;
}

void BaseToastMessageView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseView::RemapReferences(map);
    // The copy constructor takes these pointers from the source as they are, so each needs a line
    // here to reach the clone's own children.
    map.Remap(messageText);
    map.Remap(bgImage);
    map.Remap(earlyCloseButton);
}

}  // namespace Game
