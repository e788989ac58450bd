/*
 * Builds the full-screen view for the bonus-word animation and starts that animation. The template
 * supplies the root and its rectangle, Inject supplies the sounds, and InitializeTutorial must
 * have stored the data before AnimateOpening copies it into a fresh model. The model then goes to
 * a new BonusWordTutorialAnimation, whose sequence is tied to the view's lifetime. Control returns
 * to the controller through the two actions carried in the data, run when the model's completion
 * callback fires.
 */
#include "game/tutorial/BonusWordTutorialView.h"

#include "framework/injection/Injector.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/tutorial/BonusWordTutorialAnimation.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

namespace {

BonusWordTutorialView& MakeBonusWordTutorialTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("BonusWordTutorial");
    auto& self = Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<BonusWordTutorialView>();
    view.selfRectTransform = &self;
    return view;
}

}  // namespace

const BonusWordTutorialView& BonusWordTutorialView::Template() {
    return Platform::Engine::MemoTemplate<&MakeBonusWordTutorialTemplate>();
}

void BonusWordTutorialView::Inject(Lanmere::Tandrel::Injector& in) {
    // The sound manager may stay null; AnimateOpening then adds no sound listeners and the
    // animation plays silently.
    in(_soundManager, false);
    BaseView::Inject(in);
}

void BonusWordTutorialView::AnimateOpening() {
    auto model = std::make_shared<BonusWordTutorialAnimationModel>();
    // Either config may be null, in which case the model keeps its own defaults for the fields
    // taken from it.
    if (vfxConfig != nullptr) {
        model->bonusTutorialOrb = vfxConfig->BonusTutorialOrb();
        model->cellRevealVFXController = vfxConfig->CellRevealVFX();
    }
    if (animationConfig != nullptr) {
        model->bonusWordTutorialAnimationMovementPreset = animationConfig->BonusWordTutorialOrbMovementAnimationPreset();
        model->hintButtonRevealPreset = animationConfig->EmphasizedAppearAnimation();
    }
    if (SoundManager* sounds = _soundManager) {
        // The listeners capture the manager's pointer by value and not the view, so they do not
        // depend on the view's members.
        model->tutorialEntryOrOverlaySound += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] { sounds->PlayEntryOrOverlay(); });
        model->tutorialBonusLettersSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] { sounds->PlayTutorialBonusLetters(); });
    }
    model->fadePanel = FadeView();
    model->tutorialSelfRt = selfRectTransform;
    model->boardQuadrant = _bonusWordTutorialData.boardQuadrant;
    model->cellRts = _bonusWordTutorialData.cellRectsTransforms;
    model->orbParentRt = _bonusWordTutorialData.orbParentRectTransform;
    model->isVertical = _bonusWordTutorialData.isWordVertical;
    model->cellBgImageList = _bonusWordTutorialData.cellBgImageList;
    // Copied into locals so that the completion listener owns both actions and never reads the
    // view's data.
    const auto complete = _bonusWordTutorialData.onCompleteAction;
    const auto reset = _bonusWordTutorialData.resetCellsAction;
    model->onCompleteCallback += Lanmere::Tandrel::Listener<void()>::FromCallable([complete, reset] {
        // Completion runs before the cell copies are reset, and either action may be empty.
        if (complete) complete();
        if (reset) reset();
    });
    _animation = std::make_shared<BonusWordTutorialAnimation>();
    _animation->AnimateBonusWordTutorial(model);
    // The animation's steps run on it: it lives as long as its sequence does.
    Platform::Tween::Sequence sequence = _animation->Sequence();
    // The empty callback exists for its capture: holding the shared pointer keeps the animation
    // alive even if _animation is later replaced.
    sequence.AppendCallback([animation = _animation] {});
    // The steps touch the board's cells and the view: the sequence ends when the view goes.
    Platform::Engine::ObjectRef<BonusWordTutorialView> self(this);
    sequence.SetLink([self] { return static_cast<bool>(self); });
}

}  // namespace Game
