/*
 * Builds the swipe tutorial's panel, trail and hand, and plays an orb intro followed by a looping
 * hand over them. SetTutorial comes first: it writes the text, measures the orb's path, creates
 * the animation objects and starts the intro. A callback in the intro sets _orbAnimationEnded, and
 * until then StartHandAnimation does nothing, whoever calls it. SetSecondStage swaps the text and
 * the hand's path and asks for the hand again. _tutorialSequence and _tutorialHandSequence hold
 * the two running timelines, which a stage change and closing complete and kill respectively.
 */
#include "game/tutorial/SwipeTutorialView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/TextAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/localization/LocalizedText.h"
#include "game/tutorial/BaseTutorialController.h"
#include "game/tutorial/SwipeTutorialAnimation.h"
#include "game/tutorial/SwipeTutorialController.h"
#include "game/tutorial/SwipeTutorialData.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector3;

namespace {

constexpr Platform::Engine::Color SWIPE_PANEL_COLOR{0.10f, 0.12f, 0.22f, 0.9f};
constexpr float SWIPE_PANEL_WIDTH = 340;
constexpr float SWIPE_TEXT_WIDTH = 300;
constexpr float SWIPE_HAND_SIZE = 110;

// The pointers set at the end lead to the template's own parts; a clone gets its own through
// RemapReferences. The parts are created in drawing order, so moving a block changes what covers
// what.
SwipeTutorialView& MakeSwipeTutorialTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("SwipeTutorial");
    auto& self = Stretch(root.AddComponent<RectTransform>());

    RectTransform& panel = Centred(root, "Panel", {0, 0}, {SWIPE_PANEL_WIDTH, 80});
    auto& panelImage = panel.GetGameObject().AddComponent<Image>();
    // Sliced with borders of 32, so only the middle 96 - 2 * 32 = 32 stretches to the panel's
    // width and the rounded corners keep their shape.
    panelImage.SetSprite(Sprite::Create(Texture2D::RoundedRectangle(96, 96, 28), Platform::Engine::Vector4{32, 32, 32, 32}));
    panelImage.SetColor(SWIPE_PANEL_COLOR);
    // The panel must not catch touches meant for what lies under it.
    panelImage.SetRaycastTarget(false);
    Platform::Engine::DrawnShape::Mark(panelImage);
    // The template holds the first stage's text, placeholder and all: the panel takes its size from
    // it before the stage's own text is written.
    Platform::Engine::Text& text = CentredText(panel.GetGameObject(), "Text", {0, 0}, {SWIPE_TEXT_WIDTH, 40}, 24);
    text.SetVerticalOverflow(Platform::Engine::VerticalWrapMode::Overflow);
    text.GetGameObject().AddComponent<LocalizedText>(SwipeTutorialController::FIRST_STAGE_TEXT_KEY, &text);

    // The trail first, so that the hand draws over it once it follows the hand.
    RectTransform& trailRect = Centred(root, "SwipeTrail", {0, 0}, {40, 40});
    auto& trailImage = trailRect.GetGameObject().AddComponent<Image>();
    trailImage.SetSprite(Sprite::Create(Texture2D::SoftOval(64, 64)));
    trailImage.SetColor({1, 0.95f, 0.75f, 0.55f});
    trailImage.SetRaycastTarget(false);
    Platform::Engine::DrawnShape::Mark(trailImage);
    // Stays hidden until the hand's loop switches it on at the press.
    trailRect.GetGameObject().SetActive(false);

    RectTransform& hand = Centred(root, "Hand", {0, 0}, {SWIPE_HAND_SIZE, SWIPE_HAND_SIZE});
    // The hand is placed and scaled about its pivot, so the fingertip is what lands on a letter's
    // position and stays there while the hand is pressed. The trail, put at local zero under the
    // hand, sits there too.
    hand.SetPivot({0.40f, 0.94f});   // the fingertip of the hand picture
    auto& handCanvas = hand.GetGameObject().AddComponent<Platform::Engine::Canvas>();
    // A canvas with its own sorting lets the hand be ordered apart from the rest of the view; its
    // sorting layer is set later, in SetTutorial.
    handCanvas.SetOverrideSorting(true);
    handCanvas.SetSortingOrder(SwipeTutorialView::HAND_CANVAS_ORDER);
    // Starts with alpha 0, as the hand's loop is what fades it in.
    Image& handImage = AddImage(hand.GetGameObject(), "HandImage", {0, 0}, {1, 1}, {1, 0.93f, 0.8f, 0});
    handImage.SetSprite(TemplateIcons::Icon("hand"));

    auto& view = root.AddComponent<SwipeTutorialView>();
    view.selfRectTransform = &self;
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.panelRectTransform = &panel;
    view.tutorialTextRectTransform = text.GetGameObject().GetRectTransform();
    view.tutorialText = &text;
    view.handHolder = &hand;
    view.swipeTrail = &trailRect.GetGameObject();
    view.handImage = &handImage;
    view.handCanvas = &handCanvas;
    return view;
}

}  // namespace

const SwipeTutorialView& SwipeTutorialView::Template() { return Platform::Engine::MemoTemplate<&MakeSwipeTutorialTemplate>(); }

void SwipeTutorialView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_monoActionService, false);
    BaseView::Inject(in);
}

void SwipeTutorialView::SetTutorial(const SwipeTutorialData& data) {
    // Has to run before the text is replaced, because the panel is sized from the template's text.
    SetPanelSize();
    SetTutorialPlacement(data.placementData);
    if (tutorialText != nullptr) tutorialText->SetText(data.firstStageText);
    _animatedTextComponent = tutorialText;
    _sweepSoundAction = data.introSweepSoundAction;
    _entryOrOverlaySoundAction = data.entrySoundAction;
    // Measured after SetText, since the orb sweeps along the width of the text actually shown.
    _orbSwipePath = GetOrbSwipePath();
    _wheelSwipePath = data.swipePath;
    // The text animations and the flag must exist before AnimationModel is called, because its
    // callbacks capture these shared pointers as they are at that moment.
    _tutorialTextAnimation1 = std::make_shared<TextAnimation>();
    _tutorialTextAnimation2 = std::make_shared<TextAnimation>();
    _firstTextRevealed = std::make_shared<bool>(false);
    _animation = std::make_shared<SwipeTutorialAnimation>();
    _tutorialSequence = _animation->AnimateSwipeTutorial(AnimationModel());
    if (handCanvas != nullptr) handCanvas->SetSortingLayerName(BaseTutorialController::OVERLAY_SORTING_LAYER);
}

// Makes a new model at each call, for the orb's run and for each start of the hand. The paths are
// copied in, so a later change of _wheelSwipePath reaches the hand only through a new model.
// Without the configs the orb template stays null and the presets keep their defaults.
std::shared_ptr<SwipeTutorialAnimationModel> SwipeTutorialView::AnimationModel() {
    auto model = std::make_shared<SwipeTutorialAnimationModel>();
    model->tutorialText = tutorialText;
    model->tutorialHandRt = handHolder;
    model->wheelSwipePath = _wheelSwipePath;
    model->orbSwipePath = _orbSwipePath;
    model->orbParentRt = panelRectTransform;
    model->swipeTrail = swipeTrail;
    model->tutorialHandImage = handImage;
    model->tutorialSelfRt = selfRectTransform;
    if (vfxConfig != nullptr) model->hintTutorialOrb = vfxConfig->GameplayOrb();
    if (animationConfig != nullptr) {
        model->orbMovePreset = animationConfig->hintTutorialOrbLetterMovementPreset;
        model->orbMovePreset2 = animationConfig->hintTutorialOrbLetterMovementPreset2;
        model->swipeTutorialInPreset = animationConfig->swipeTutorialInPreset;
    }
    // The callback can come after the view is gone, so it goes through an ObjectRef and not
    // through this.
    Platform::Engine::ObjectRef<SwipeTutorialView> self(this);
    model->startHandAnimationCallback += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (SwipeTutorialView* view = self.Get()) view->OnOrbAnimationEnd();
    });
    // An empty std::function throws when called, so only a set one is registered; the same goes
    // for the sweep sound.
    if (_entryOrOverlaySoundAction) {
        model->tutorialEntryOrOverlaySound += Lanmere::Tandrel::Listener<void()>::FromCallable(_entryOrOverlaySoundAction);
    }
    if (_sweepSoundAction) {
        model->tutorialIntroSweepSoundCallback += Lanmere::Tandrel::Listener<void()>::FromCallable(_sweepSoundAction);
    }
    std::shared_ptr<TextAnimation> first = _tutorialTextAnimation1;
    auto textModel = std::make_shared<TextAnimationModel>();
    textModel->textComponent = _animatedTextComponent;
    if (animationConfig != nullptr) textModel->textAnimationPreset = animationConfig->defaultTextFadeInAnimationPreset;
    textModel->monoActionService = _monoActionService;
    textModel->fadeOutDuration = TEXT_FADE_OUT_DURATION;
    // Shared with the callback below, so that SetSecondStage can tell whether the first text's
    // reveal ever began.
    std::shared_ptr<bool> revealed = _firstTextRevealed;
    model->firstTextFadeInAction += Lanmere::Tandrel::Listener<void()>::FromCallable([first, textModel, revealed] {
        // Without the action service the text stays as written, with no reveal, and the flag stays
        // false.
        if (first == nullptr || textModel->monoActionService == nullptr) return;
        first->AnimateText(textModel);
        *revealed = true;
    });
    model->firstTextFadeOutAction += Lanmere::Tandrel::Listener<void()>::FromCallable([first] {
        if (first != nullptr) first->FadeAnimatedText({});
    });
    return model;
}

// Comes from a callback in the middle of the orb's run: the orb still has its flight out ahead of
// it when the hand is started.
void SwipeTutorialView::OnOrbAnimationEnd() {
    _orbAnimationEnded = true;
    StartHandAnimation(HAND_DELAY);
}

void SwipeTutorialView::StartHandAnimation(float delay) {
    if (!_orbAnimationEnded || _animation == nullptr) return;
    // The loop has no end of its own, so the old one is killed first; otherwise two loops would
    // move the same hand.
    if (!_tutorialHandSequence.IsEmpty()) _tutorialHandSequence.Kill();
    _tutorialHandSequence = _animation->AnimateSwipeTutorialHand(AnimationModel());
    // An empty path gives an empty sequence, which takes no delay.
    if (!_tutorialHandSequence.IsEmpty()) _tutorialHandSequence.SetDelay(delay);
}

void SwipeTutorialView::StopHandAnimation() {
    if (!_tutorialHandSequence.IsEmpty()) _tutorialHandSequence.Kill();
    _tutorialHandSequence = {};
    // Killing the loop leaves the hand as it was. Stopped 1 s into a cycle, it would stay fully
    // visible between the first two letters with the trail on, so both are hidden here.
    if (handImage != nullptr) {
        Platform::Engine::Color color = handImage->GetColor();
        color.a = 0;
        handImage->SetColor(color);
    }
    if (swipeTrail != nullptr) swipeTrail->SetActive(false);
}

void SwipeTutorialView::SetSecondStage(const SwipeTutorialData& data) {
    // The word can be found while the intro still plays, so the intro is brought to its end before
    // the hand is stopped and the text changes.
    if (!_tutorialSequence.IsEmpty()) _tutorialSequence.Complete();
    StopHandAnimation();
    const std::string second = data.secondStageText;
    Platform::Engine::ObjectRef<Platform::Engine::Text> text(tutorialText);
    std::shared_ptr<TextAnimation> secondAnimation = _tutorialTextAnimation2;
    auto textModel = std::make_shared<TextAnimationModel>();
    textModel->textComponent = tutorialText;
    if (animationConfig != nullptr) textModel->textAnimationPreset = animationConfig->defaultTextFadeInAnimationPreset;
    textModel->monoActionService = _monoActionService;
    textModel->fadeOutDuration = TEXT_FADE_OUT_DURATION;
    // May run later, once handed to the fade-out, so it captures copies and shared pointers in
    // place of this and checks that the text still exists.
    auto writeSecond = [text, second, secondAnimation, textModel] {
        if (!text) return;
        text->SetText(second);
        Platform::Engine::Color color = text->GetColor();
        // Full alpha again, whatever the fade-out of the first text has left.
        color.a = 1;
        text->SetColor(color);
        if (secondAnimation != nullptr && textModel->monoActionService != nullptr) secondAnimation->AnimateText(textModel);
    };
    // A first text whose reveal never started has nothing to fade out.
    if (_tutorialTextAnimation1 != nullptr && *_firstTextRevealed) {
        _tutorialTextAnimation1->FadeAnimatedText(Lanmere::Tandrel::Listener<void()>::FromCallable(writeSecond));
    } else {
        writeSecond();
    }
    // Set before the hand is started, because the new model copies it. If the intro has not yet
    // asked for the hand, the path waits here for OnOrbAnimationEnd.
    _wheelSwipePath = data.swipePath;
    StartHandAnimation(HAND_DELAY);
}

void SwipeTutorialView::AnimateClosing() {
    if (!_tutorialSequence.IsEmpty()) _tutorialSequence.Complete();
    // The hand's loop would otherwise go on over the closing panel.
    StopHandAnimation();
    if (_tutorialTextAnimation2 != nullptr) _tutorialTextAnimation2->FadeAnimatedText({});
}

void SwipeTutorialView::FadeText(float from, float to, float duration) {
    PresentationTweens::GraphicAlphaFromTo(tutorialText, from, to, duration);
}

std::vector<Vector3> SwipeTutorialView::GetOrbSwipePath() const {
    if (tutorialText == nullptr || tutorialTextRectTransform == nullptr) return {};
    const float width = tutorialText->PreferredWidth();
    const float height = tutorialText->PreferredHeight();
    const Vector3 at = tutorialTextRectTransform->LocalPosition();
    return {Vector3{at.x - width * 0.5f - 0.33f * height, at.y, at.z}, Vector3{at.x + width * 0.5f + 0.66f * height, at.y, at.z}};
}

// After cloning, the fields still point at the template's parts, and a clone would move the
// template's hand. A new pointer to a part in this class needs its own line here; the base call
// sees to the inherited ones.
void SwipeTutorialView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseTutorialView::RemapReferences(map);
    map.Remap(handHolder);
    map.Remap(swipeTrail);
    map.Remap(handImage);
    map.Remap(handCanvas);
}

}  // namespace Game
