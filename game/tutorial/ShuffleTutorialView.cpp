/*
 * Shows the shuffle tutorial's panel and drives its entrance and exit. SetTutorial stores the
 * text, placement and reason and hides the panel; AnimateOpening then hands the button, fade and
 * callbacks to ShuffleTutorialAnimation, whose sequence calls back into AnimateTextIn;
 * AnimateClosing stops that sequence and fades the text. SetTutorial has to come before
 * AnimateOpening, which copies the stored reason, and the text step uses the stored placement.
 */
#include "game/tutorial/ShuffleTutorialView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/core/wheel/WheelView.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/PulseHelper.h"
#include "game/presentation/TextAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/PanelTutorialTemplate.h"
#include "game/tutorial/ShuffleTutorialController.h"
#include "game/tutorial/TutorialAnimation.h"
#include "game/tutorial/TutorialAnimationModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

namespace {

ShuffleTutorialView& MakeShuffleTutorialTemplate() {
    // A 280 text in a 320 panel leaves 20 on each side. The view component must exist before
    // Attach can point it at the parts.
    const auto parts = PanelTutorialTemplate::Make("ShuffleTutorial", ShuffleTutorialController::TEXT_KEY, 320, 280);
    auto& view = parts.root->AddComponent<ShuffleTutorialView>();
    PanelTutorialTemplate::Attach(view, parts);
    return view;
}

}  // namespace

const ShuffleTutorialView& ShuffleTutorialView::Template() { return Platform::Engine::MemoTemplate<&MakeShuffleTutorialTemplate>(); }

void ShuffleTutorialView::Inject(Lanmere::Tandrel::Injector& in) {
    // All three are asked for with false, so the view can open without them; AnimateOpening tests
    // the wheel view before using it.
    in(_wheelView, false);
    in(_pulseHelper, false);
    in(_monoActionService, false);
    BaseView::Inject(in);
}

void ShuffleTutorialView::SetTutorial(const PanelTutorialData& data) {
    if (tutorialText != nullptr) tutorialText->SetText(SoviLocalization::GetText(data.tutorialTextKey));
    _tutorialPlacementData = data.placementData;
    tutorialReason = data.tutorialReason;
    SetPanelSize();
    // The panel shows, in its place, when its text comes in.
    if (panelRectTransform != nullptr) panelRectTransform->GetGameObject().SetActive(false);
}

void ShuffleTutorialView::AnimateOpening() {
    // Kept in a member because the entrance and the closing must work on the same text animation.
    _textAnimation = std::make_shared<TextAnimation>();
    auto model = std::make_shared<ShuffleTutorialAnimationModel>();
    model->tutorialText = tutorialText;
    model->fadePanel = FadeView();
    model->pulseHelper = _pulseHelper;
    // The action captures a copy of the string, so it does not depend on the view still being
    // there.
    const std::string reason = tutorialReason;
    model->tutorialNameKeyAction = [reason] { return reason; };
    // Without a wheel view the model's button fields stay unset and the rest of the opening is
    // still built.
    if (_wheelView != nullptr) {
        model->tutorialButtonRt = _wheelView->ShuffleButtonRectTransform();
        model->tutorialButtonImage = _wheelView->ShuffleButtonImage();
    }
    if (vfxConfig != nullptr) model->tutorialButtonPulseParticle = vfxConfig->ShuffleButtonNotificationPulseVFX();
    if (_canvasOverrideAction) {
        model->canvasOverrideSortingAction += Lanmere::Tandrel::Listener<void()>::FromCallable(_canvasOverrideAction);
    }
    // The text step fires later from the sequence, so it goes through a reference that turns empty
    // once the view is destroyed.
    Platform::Engine::ObjectRef<ShuffleTutorialView> self(this);
    model->animateTextAction += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (ShuffleTutorialView* view = self.Get()) view->AnimateTextIn();
    });
    _animation = std::make_shared<ShuffleTutorialAnimation>();
    _sequence = _animation->AnimateShuffleTutorial(model);
    // The animation's steps run on it: it lives as long as its sequence does. The steps touch the
    // button and the view: the sequence ends when the view goes (with its scene).
    _sequence.AppendCallback([animation = _animation] {});
    // The link is a test of the view's reference: once it gives false, the sequence ends.
    _sequence.SetLink([self] { return static_cast<bool>(self); });
}

// Called by the sequence's text step, not directly by the opening.
void ShuffleTutorialView::AnimateTextIn() {
    RevealPanelText(_textAnimation.get(), _tutorialPlacementData, _monoActionService, TEXT_FADE_OUT_DURATION);
}

void ShuffleTutorialView::AnimateClosing() {
    // A tutorial ended before its entrance did stops it: no reveal or pulse after the close.
    if (!_sequence.IsEmpty()) _sequence.Kill();
    // Null when the view closes without having opened; there is then no text to fade.
    if (_textAnimation != nullptr) _textAnimation->FadeAnimatedText({});
}

}  // namespace Game
