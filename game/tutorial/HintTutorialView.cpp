/*
 * Plays the hint tutorial on screen: a text panel plus an animation around the hint button.
 * SetTutorial must run before AnimateOpening, which reads the reason stored there and whose text
 * step reads the placement. AnimateOpening gathers the button's parts, presets, effects and sounds
 * into one model and hands it to HintTutorialAnimation, which calls back into the view to reveal
 * the text and to let the button take taps. The model, animation and sequence stay in fields
 * because AnimateClosing needs all three to end an entrance that may be only partly played.
 */
#include "game/tutorial/HintTutorialView.h"

#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PulseHelper.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TextAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tutorial/HintTutorialAnimation.h"
#include "game/tutorial/HintTutorialController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/PanelTutorialTemplate.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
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

HintTutorialView& MakeHintTutorialTemplate() {
    const auto parts = PanelTutorialTemplate::Make("HintTutorial", HintTutorialController::TEXT_KEY, 300, 260);
    // The view sits on the root that Make returned, and Attach then gives it the parts of that
    // same hierarchy. The returned reference belongs to the root's object, not to the caller.
    auto& view = parts.root->AddComponent<HintTutorialView>();
    PanelTutorialTemplate::Attach(view, parts);
    return view;
}

}  // namespace

const HintTutorialView& HintTutorialView::Template() { return Platform::Engine::MemoTemplate<&MakeHintTutorialTemplate>(); }

void HintTutorialView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_hintButtonController, false);
    in(_pulseHelper, false);
    in(_monoActionService, false);
    in(_soundManager, false);
    in(_backgroundAnimationService, false);
    BaseView::Inject(in);
}

void HintTutorialView::SetTutorial(const PanelTutorialData& data) {
    if (tutorialText != nullptr) tutorialText->SetText(SoviLocalization::GetText(data.tutorialTextKey));
    _tutorialPlacementData = data.placementData;
    tutorialReason = data.tutorialReason;
    SetPanelSize();
    // The panel shows, in its place, when its text comes in.
    if (panelRectTransform != nullptr) panelRectTransform->GetGameObject().SetActive(false);
}

void HintTutorialView::AnimateOpening() {
    _textAnimation = std::make_shared<TextAnimation>();
    auto model = std::make_shared<HintTutorialAnimationModel>();
    model->tutorialText = tutorialText;
    model->tutorialSelfRt = selfRectTransform;
    model->fadePanel = FadeView();
    model->pulseHelper = _pulseHelper;
    // Copied so that the lambda owns its string and can answer without touching the view.
    const std::string reason = tutorialReason;
    model->tutorialNameKeyAction = [reason] { return reason; };
    // With no button, the fields below keep the model's defaults and the opening still starts.
    BaseHintButtonView* button = _hintButtonController != nullptr ? _hintButtonController->HintView() : nullptr;
    if (button != nullptr) {
        model->tutorialButtonRt = button->SelfRectTransform();
        model->hintButtonTargetRt = button->SelfRectTransform();
        model->orbParentRt = button->SelfRectTransform();
        model->tutorialButtonImage = button->backgroundColorImage;
        model->tutorialIconImage = button->iconImage;
        model->hintRayImages = button->HintIconRays();
        model->hintBaseImage = button->HintIconBaseImage();
    }
    if (vfxConfig != nullptr) {
        model->hintTutorialOrb = vfxConfig->GlowOrbVFX();
        model->tutorialButtonPulseParticle = vfxConfig->HintButtonNotificationPulseVFX();
    }
    if (animationConfig != nullptr) {
        model->hintTutorialOrbMoveInPreset = animationConfig->HintTutorialOrbInAnimationPreset();
        model->hintTutorialOrbMoveOutPreset = animationConfig->HintTutorialOrbOutAnimationPreset();
        model->hintTutorialOrbMovePreset = animationConfig->HintTutorialOrbAnimationPreset();
        model->primaryAnimationPreset = animationConfig->EmphasizedAppearAnimation();
        model->hintButtonRevealPreset = animationConfig->EmphasizedAppearAnimation();
    }
    // The listeners capture the manager's pointer and not the view; without a manager the three
    // sound events get no listener here.
    if (SoundManager* sounds = _soundManager) {
        model->orbAppearSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] { sounds->PlayOrbAppear(); });
        model->orbMoveSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] { sounds->PlayOrbMove(); });
        model->orbHitSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] { sounds->PlayOrbHit(); });
    }
    model->backgroundAnimationService = _backgroundAnimationService;
    // The steps below may fire when the view is already gone, so they hold a reference they can
    // test instead of a bare this.
    Platform::Engine::ObjectRef<HintTutorialView> self(this);
    model->animateTextFadeInAction += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (HintTutorialView* view = self.Get()) view->AnimateTextIn();
    });
    model->buttonInteractableAction += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        HintTutorialView* view = self.Get();
        if (view != nullptr && view->_hintButtonController != nullptr) view->_hintButtonController->SetInteractable(true);
    });
    // Kept for AnimateClosing, which finds the button's images in it and passes it on to
    // AnimateSpeedUp.
    _animationModel = model;
    _animation = std::make_shared<HintTutorialAnimation>();
    _sequence = _animation->AnimateHintTutorial(model);
    // The animation's steps run on it: it lives as long as its sequence does. The steps touch the
    // button and the view: the sequence ends when the view goes (with its scene).
    _sequence.AppendCallback([animation = _animation] {});
    _sequence.SetLink([self] { return static_cast<bool>(self); });
}

// Runs as a step of the opening, so _textAnimation exists by then: AnimateOpening creates it
// before it builds the sequence. AnimateClosing later fades out the same object.
void HintTutorialView::AnimateTextIn() {
    RevealPanelText(_textAnimation.get(), _tutorialPlacementData, _monoActionService, TEXT_FADE_OUT_DURATION);
}

// Can be called at any stage. Before AnimateOpening the sequence is empty and the pointers are
// null, so each part is skipped.
void HintTutorialView::AnimateClosing() {
    // A tutorial ended before its entrance did stops it: no orb, reveal or pulse after the close,
    // and the button shows whole.
    if (!_sequence.IsEmpty()) _sequence.Kill();
    // The orb is an object of its own, which killing the sequence does not remove. It goes after
    // the kill, so that no step of the entrance is left to move it.
    if (_animation != nullptr) {
        if (OrbVFXController* orb = _animation->Orb()) GameObject::Destroy(orb->GetGameObject());
    }
    if (_animationModel != nullptr) {
        // An image that is still inactive was not yet reached by the reveal. For example, an
        // inactive image at alpha 0 becomes active at alpha 1 with its red, green and blue kept,
        // while an active one is left as it is.
        for (Image* part : {_animationModel->tutorialButtonImage, _animationModel->tutorialIconImage}) {
            if (part == nullptr || part->GetGameObject().ActiveSelf()) continue;
            part->GetGameObject().SetActive(true);
            Platform::Engine::Color color = part->GetColor();
            color.a = 1;
            part->SetColor(color);
        }
    }
    if (_textAnimation != nullptr) _textAnimation->FadeAnimatedText({});
    if (_animation != nullptr) _animation->AnimateSpeedUp(_animationModel);
}

}  // namespace Game
