/*
 * Gathers what the entrance needs and hands it to the scene's shared animation, which calls back
 * into the view when the text should appear and when the button may be pressed. SetTutorial has to
 * run before AnimateOpening, since it stores the reason and the placement that the entrance uses.
 * The model built on opening is kept, because closing passes it on once more. An opening that is
 * skipped leaves the model, the text animation and the sequence unset, and closing copes with
 * that.
 */
#include "game/tutorial/MultipleHintTutorialView.h"

#include <string>

#include "framework/injection/Injector.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PulseHelper.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TextAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tutorial/MultipleHintTutorialAnimation.h"
#include "game/tutorial/MultipleHintTutorialController.h"
#include "game/tutorial/MultipleHintTutorialViewController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/PanelTutorialTemplate.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

using Platform::Engine::AnimationCurve;
using Platform::Engine::Image;

namespace {

MultipleHintTutorialView& MakeMultipleHintTutorialTemplate() {
    const auto parts = PanelTutorialTemplate::Make("MultipleHintTutorial", MultipleHintTutorialController::TEXT_KEY, 300, 260);
    auto& view = parts.root->AddComponent<MultipleHintTutorialView>();
    PanelTutorialTemplate::Attach(view, parts);
    // The orb sweeps across first and drops onto the button late; its glow swells smoothly.
    view.tutorialOrbMoveXCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // At 0.6 of the time this curve has covered 0.25 of its way, while the x curve has covered
    // about 0.65 (3 x 0.36 - 2 x 0.216). The remaining 0.75 of the drop falls into the last 0.4 of
    // the time.
    view.tutorialOrbMoveYCurve = AnimationCurve({{0, 0, 0, 0}, {0.6f, 0.25f, 1, 1}, {1, 1, 3, 0}});
    view.orbGlowCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return view;
}

}  // namespace

const MultipleHintTutorialView& MultipleHintTutorialView::Template() {
    return Platform::Engine::MemoTemplate<&MakeMultipleHintTutorialTemplate>();
}

// These services may be missing. The button controller, animation, tutorial controller, sounds and
// colours are tested before use here; the others are passed on as they are, so their receivers may
// get null.
void MultipleHintTutorialView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_multipleHintButtonController, false);
    in(_multipleHintTutorialAnimation, false);
    in(_multipleHintTutorialController, false);
    in(_pulseHelper, false);
    in(_monoActionService, false);
    in(_soundManager, false);
    in(_colorProvider, false);
    in(_backgroundAnimationService, false);
    BaseView::Inject(in);
}

void MultipleHintTutorialView::SetTutorial(const PanelTutorialData& data) {
    if (tutorialText != nullptr) tutorialText->SetText(SoviLocalization::GetText(data.tutorialTextKey));
    // Only stored here: the placement is applied by AnimateTextIn, and the reason is copied into
    // the model by AnimateOpening.
    _tutorialPlacementData = data.placementData;
    tutorialReason = data.tutorialReason;
    SetPanelSize();
    // The panel shows, in its place, when its text comes in.
    if (panelRectTransform != nullptr) panelRectTransform->GetGameObject().SetActive(false);
}

void MultipleHintTutorialView::AnimateOpening() {
    // A missing controller does not stop the entrance; only one that is present and no longer
    // active does. Returning this early leaves no sequence for AnimateClosing to complete.
    if (_multipleHintTutorialController != nullptr && !_multipleHintTutorialController->IsActive()) return;
    _textAnimation = std::make_shared<TextAnimation>();
    auto model = std::make_shared<MultipleHintTutorialAnimationModel>();
    model->tutorialText = tutorialText;
    model->tutorialSelfRt = selfRectTransform;
    model->fadePanel = FadeView();
    model->pulseHelper = _pulseHelper;
    // Copied into the callback by value, so it can still answer after the view is gone.
    const std::string reason = tutorialReason;
    model->tutorialNameKeyAction = [reason] { return reason; };
    // Without a button the model's button parts keep their defaults.
    BaseHintButtonView* button = _multipleHintButtonController != nullptr ? _multipleHintButtonController->HintView() : nullptr;
    if (button != nullptr) {
        // The same rectangle serves as the button to reveal and as the orb's target, so the orb
        // ends at the button that then appears.
        model->tutorialButtonRt = button->SelfRectTransform();
        model->hintButtonTargetRt = button->SelfRectTransform();
        model->tutorialButtonImage = button->backgroundColorImage;
        model->tutorialIconImage = button->iconImage;
        model->hintRayImages = button->HintIconRays();
        model->hintBaseImage = button->HintIconBaseImage();
    }
    // The orb belongs under the view, so it sorts with the view's own canvas set up below.
    model->orbParentRt = selfRectTransform;
    // The moon and its trails rise over the whole screen, beside the view.
    model->hintAnimationParent = GetGameObject().Parent() != nullptr ? GetGameObject().Parent()->GetRectTransform() : nullptr;
    model->orbMoveXCurve = tutorialOrbMoveXCurve;
    model->orbMoveYCurve = tutorialOrbMoveYCurve;
    model->orbGlowCurve = orbGlowCurve;
    if (vfxConfig != nullptr) {
        model->tutorialOrb = vfxConfig->GlowOrbVFX();
        model->tutorialButtonPulseParticle = vfxConfig->HintButtonNotificationPulseVFX();
        model->tutorialButtonRevealParticle = vfxConfig->FeatureButtonRevealVFX();
        model->moonVFX = vfxConfig->MoonVFXController();
        model->moonTrailVFX = vfxConfig->MoonTrailOrbVFXController();
        model->hintCellVFX = vfxConfig->CellHintVFX();
    }
    if (animationConfig != nullptr) {
        model->hintTutorialOrbMovePreset = animationConfig->HintTutorialOrbAnimationPreset();
        model->hintTutorialOrbMoveOutPreset = animationConfig->DailyPuzzleTutorialOrbAnimationPresetOut();
        // One preset drives both the primary animation and the button's reveal, so tuning it
        // changes the two together.
        model->primaryAnimationPreset = animationConfig->EmphasizedAppearAnimation();
        model->hintButtonRevealPreset = animationConfig->EmphasizedAppearAnimation();
    }
    // The tint is taken with zero alpha. Without a provider the model keeps its default, which is
    // fully transparent too.
    if (_colorProvider != nullptr) model->moonFadeColor = _colorProvider->GetColor(ColorType::LightOnPrimaryContainer, Alpha::Zero);
    // The listeners capture the manager's pointer and not the view, so they do not depend on the
    // view's life, but the sound manager has to outlive them.
    if (SoundManager* sounds = _soundManager) {
        model->orbAppearSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] { sounds->PlayEntryOrOverlay(); });
        model->orbMoveSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] { sounds->PlayTutorialIntroSweep(); });
    }
    model->backgroundAnimationService = _backgroundAnimationService;
    // The entrance's callbacks can come after the view has been destroyed. They hold this
    // reference instead of the raw pointer and do nothing once it is empty.
    Platform::Engine::ObjectRef<MultipleHintTutorialView> self(this);
    model->animateTextFadeInAction += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (MultipleHintTutorialView* view = self.Get()) view->AnimateTextIn();
    });
    // Undoes the lock set in OnPlayTutorial. It runs from the entrance, so completing the entrance
    // early also makes the button pressable.
    model->buttonInteractableAction += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        MultipleHintTutorialView* view = self.Get();
        if (view != nullptr && view->_multipleHintButtonController != nullptr) view->_multipleHintButtonController->SetInteractable(true);
    });
    _animationModel = model;
    // The moon's tinted panel covers the screen on the overlay: the orb and the text panel draw
    // above it, just below the lifted button.
    auto* canvas = GetGameObject().GetComponent<Platform::Engine::Canvas>();
    if (canvas == nullptr) canvas = &GetGameObject().AddComponent<Platform::Engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it, so the layer and order
    // below count only with this set.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(BaseTutorialController::OVERLAY_SORTING_LAYER);
    canvas->SetSortingOrder(MultipleHintTutorialViewController::DEFAULT_SORTING_ORDER - 1);
    if (_multipleHintTutorialAnimation == nullptr) return;
    _sequence = _multipleHintTutorialAnimation->AnimateMultipleHintTutorial(model);
    // The sequence is tied to the view's life: the predicate turns false once the view is
    // destroyed, so the shared animation does not go on driving a view that is gone.
    _sequence.SetLink([self] { return static_cast<bool>(self); });
}

// Called by the entrance through the model and not by the view itself, at the point where the
// hidden panel is due. It uses the placement saved by SetTutorial.
void MultipleHintTutorialView::AnimateTextIn() {
    RevealPanelText(_textAnimation.get(), _tutorialPlacementData, _monoActionService, TEXT_FADE_OUT_DURATION);
}

void MultipleHintTutorialView::AnimateClosing() {
    // An entrance cut short plays out at once: the moon up, the button whole and pressable.
    if (_sequence.IsActive()) _sequence.Complete();
    if (_textAnimation != nullptr) _textAnimation->FadeAnimatedText({});
    // The model is null here when the opening was skipped, so AnimateSpeedUp has to accept that,
    // as it does from OnCompleteTutorial.
    if (_multipleHintTutorialAnimation != nullptr) _multipleHintTutorialAnimation->AnimateSpeedUp(_animationModel);
}

}  // namespace Game
