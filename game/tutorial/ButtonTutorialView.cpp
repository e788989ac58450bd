/*
 * Turns a stored tutorial record into one run of the orb animation. InitializeTutorial must come
 * before AnimateOpening, which copies the record, the button's parts and the configured presets
 * into a model and starts the animation on it. The callbacks built here run later, during the
 * sequence, so they hold their own copies or a checked reference to the button and do not read the
 * view's fields.
 */
#include "game/tutorial/ButtonTutorialView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/tutorial/OrbButtonTutorialAnimation.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

namespace {

ButtonTutorialView& MakeButtonTutorialTemplate() {
    GameObject& root = GameObject::CreateTemplate("MenuButtonTutorial");
    auto& self = TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<ButtonTutorialView>();
    view.selfRectTransform = &self;
    view.orbGlowCurve = Platform::Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return view;
}

// An empty function gives a list with no listener in it. Wrapping it anyway would leave a listener
// that throws std::bad_function_call when the animation runs the list.
BaseAnimationModel::Action AsAction(std::function<void()> action) {
    BaseAnimationModel::Action list;
    if (action) list += Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(action));
    return list;
}

}  // namespace

const ButtonTutorialView& ButtonTutorialView::Template() { return Platform::Engine::MemoTemplate<&MakeButtonTutorialTemplate>(); }

// Neither service is counted on being there: AnimateOpening tests the sound manager and passes the
// background service on as it is, null included.
void ButtonTutorialView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_soundManager, false);
    in(_backgroundAnimationService, false);
    BaseView::Inject(in);
}

// Copies the record, so the caller's own may go. The icon colours must be read here, before the
// orb animation gets hold of the images; each icon is handled alone, and a missing one leaves its
// colour field as it was.
void ButtonTutorialView::InitializeTutorial(const ButtonTutorialData& data) {
    _tutorialData = data;
    BaseDoubleIconButtonView* button = data.buttonView;
    if (!data.restoresIconColors || button == nullptr) return;
    if (button->FrontImage() != nullptr) frontImageColor = button->FrontImage()->GetColor();
    if (button->BackImage() != nullptr) backImageColor = button->BackImage()->GetColor();
}

void ButtonTutorialView::AnimateOpening() {
    BaseDoubleIconButtonView* button = _tutorialData.buttonView;
    auto model = std::make_shared<OrbTutorialAnimationModel>();
    model->isButtonLeftAligned = _tutorialData.isButtonLeftAligned;
    model->isForced = _tutorialData.isForced;
    // Only a forced tutorial hands the highlight request to the model; otherwise this callback
    // field stays as the model was constructed.
    if (_tutorialData.isForced) model->highlightStartCallback = AsAction(_tutorialData.requestHighlightCallback);
    // A null here does not mean there is no button: the block below still fills in its rect,
    // canvas group and images, so the animation can move the parts without being given the view.
    model->button = _tutorialData.passesButton ? button : nullptr;
    if (vfxConfig != nullptr) {
        model->tutorialOrb = vfxConfig->GlowOrbVFX();
        model->buttonRevealVFX = vfxConfig->FeatureButtonRevealVFX();
    }
    if (button != nullptr) {
        model->buttonRt = button->SelfRectTransform();
        model->buttonCanvasGroup = button->SelfCanvasGroup();
        model->buttonImage = button->backgroundImage;
        model->buttonBackIconImage = button->BackImage();
        model->buttonFrontIconImage = button->FrontImage();
    }
    model->onCompleteCallback = AsAction(_tutorialData.onCompleteCallback);
    model->fadePanel = FadeView();
    model->sortData = GetVFXSortData();
    model->colorProvider = _tutorialData.colorProvider;
    model->orbEnterSound = AsAction(_tutorialData.orbEnterSound);
    model->orbMoveSound = AsAction(_tutorialData.orbMoveSound);
    // The lambdas capture the manager's pointer and not the view, so it is the manager that has to
    // outlive the sequence.
    if (SoundManager* sounds = _soundManager) {
        model->orbAppearSound = AsAction([sounds] { sounds->PlayOrbAppear(); });
        model->orbHitSound = AsAction([sounds] { sounds->PlayOrbHit(); });
    }
    model->orbGlowCurve = orbGlowCurve;
    if (animationConfig != nullptr) {
        model->tutorialOrbInAnimationPreset = animationConfig->DailyPuzzleTutorialOrbAnimationPresetIn();
        model->tutorialOrbOutAnimationPreset = animationConfig->DailyPuzzleTutorialOrbAnimationPresetOut();
    }
    model->tutorialSelfRt = selfRectTransform;
    // The button plays its own intro when the orb reveals it; the profile's icons first get back the
    // colours they had when the view was built.
    const Platform::Engine::ObjectRef<BaseDoubleIconButtonView> buttonRef(button);
    const bool restore = _tutorialData.restoresIconColors;
    const Platform::Engine::Color front = frontImageColor;
    const Platform::Engine::Color back = backImageColor;
    VFXConfig* effects = vfxConfig;
    AnimationConfig* presets = animationConfig;
    BackgroundAnimationService* background = _backgroundAnimationService;
    // Runs when the orb reveals the button, which may have been destroyed by then, so the
    // reference is resolved at that moment and a null ends the action. The config and background
    // pointers are captured raw and passed on unchecked; they must live as long as the sequence.
    model->buttonIntroAction = AsAction([buttonRef, restore, front, back, effects, presets, background] {
        BaseDoubleIconButtonView* shown = buttonRef.Get();
        if (shown == nullptr) return;
        if (restore) {
            if (shown->FrontImage() != nullptr) shown->FrontImage()->SetColor(front);
            if (shown->BackImage() != nullptr) shown->BackImage()->SetColor(back);
        }
        shown->AnimateButtonIntro(effects, presets, background, {}, {}, {});
    });
    model->backgroundAnimationService = _backgroundAnimationService;
    model->overrideButtonAlpha = _tutorialData.overrideButtonAlpha;
    // The member and the callback appended below share ownership, so replacing the member in a
    // later opening does not destroy an animation whose sequence still holds it.
    _animation = std::make_shared<OrbButtonTutorialAnimation>();
    _sequence = _animation->AnimateOrbButtonTutorial(model);
    // The animation's steps run on it: it lives as long as its sequence does.
    _sequence.AppendCallback([animation = _animation] {});
}

}  // namespace Game
