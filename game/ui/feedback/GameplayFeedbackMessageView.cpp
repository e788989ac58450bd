/*
 * Builds the ribbon's hierarchy as a template, fills a view from a message model and packs its
 * parts and callbacks into the records that the feedback animations read. InitializeView has to
 * run before one of the animate methods, because it stores the texts, callbacks, duration and
 * golden flag they pass on. The ribbon's place is worked out from the stored world position, first
 * while filling and again through the start callback handed to the animation.
 */
#include "game/ui/feedback/GameplayFeedbackMessageView.h"

#include <utility>

#include "game/animations/FeedbackAnimation.h"
#include "game/animations/FeedbackAnimationModel.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// The ribbon's own rectangle carries the background, and the glow, ripple, pattern, stroke and
// text are its children, so resizing or moving that one rectangle takes them all along.
GameplayFeedbackMessageView& MakeRibbonTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("GameplayFeedbackMessage");
    Stretch(root.AddComponent<RectTransform>());
    auto& group = root.AddComponent<Platform::Engine::CanvasGroup>();
    // The root is stretched over the whole view, so without this it could take touches meant for
    // what lies beneath it.
    group.SetBlocksRaycasts(false);

    // The panel spans the view; the ribbon's background moves inside it.
    GameObject& panelObject = TemplateChild(root, "Panel");
    auto& panel = Stretch(panelObject.AddComponent<RectTransform>());
    GameObject& ribbon = TemplateChild(panelObject, "Ribbon");
    auto& ribbonRect = ribbon.AddComponent<RectTransform>();
    // With no text yet the ribbon is just the margin, 32 by 50; InitializeView widens it once the
    // message is known.
    ribbonRect.SetSizeDelta({GameplayFeedbackMessageView::TEXT_MARGIN, GameplayFeedbackMessageView::HEIGHT});
    Image& glow = AddImage(ribbon, "Glow", {-0.1f, -0.3f}, {1.1f, 1.3f}, {1, 0.95f, 0.7f, 0.6f});
    Image& ripple = AddImage(ribbon, "Ripple", {0, 0}, {1, 1}, {1, 1, 1, 0.5f});
    auto& background = ribbon.AddComponent<Image>();
    background.SetRaycastTarget(false);
    Image& pattern = AddImage(ribbon, "Pattern", {0, 0}, {1, 1}, {1, 1, 1, 0.15f});
    Image& stroke = AddImage(ribbon, "Stroke", {0, 0}, {1, 1}, {1, 1, 1, 0.3f});
    Platform::Engine::Text& text = AddText(ribbon, "Message", {0, 0}, {1, 1}, "", 24);
    text.SetRaycastTarget(false);

    auto& view = root.AddComponent<GameplayFeedbackMessageView>();
    view.panel = &panel;
    view.animatedBgRect = &ribbonRect;
    view.selfCanvasGroup = &group;
    view.messageText = &text;
    view.backgroundImage = &background;
    view.glowImage = &glow;
    view.rippleImage = &ripple;
    view.patternImage = &pattern;
    view.strokeImage = &stroke;
    // OutBack runs past its end value and then settles on it, so a scale driven by this curve
    // swells slightly before it comes to rest.
    view.scaleInAnimationCurve = Platform::Tween::EaseFunction(
        [](float t) { return Platform::Tween::EvaluateEase(Platform::Tween::Ease::OutBack, t, 1.0f); });
    return view;
}

}  // namespace

const GameplayFeedbackMessageView& GameplayFeedbackMessageView::Template() {
    return Platform::Engine::MemoTemplate<&MakeRibbonTemplate>();
}

// Each part is checked before use, so a view lacking one still fills the others. The golden flag
// overrides the model's background colour but not its text colour, which the caller has to choose.
void GameplayFeedbackMessageView::InitializeView(const GameplayFeedbackMessageModel& model) {
    _worldPosition = model.worldPosition;
    PlaceBelowPreview();
    if (messageText != nullptr) {
        messageText->SetText(model.message);
        messageText->SetColor(model.textColor);
    }
    if (backgroundImage != nullptr) backgroundImage->SetColor(model.isGolden ? GOLDEN_BACKGROUND : model.bgColor);
    _onComplete = model.onComplete;
    _soundAction = model.soundAction;
    _isGolden = model.isGolden;
    _animationDuration = model.animationDuration;
    // Measured after SetText, since the preferred width depends on the new message: a text 120
    // units wide gives a ribbon of 152 by 50.
    if (animatedBgRect != nullptr && messageText != nullptr) {
        animatedBgRect->SetSizeDelta({messageText->PreferredWidth() + TEXT_MARGIN, HEIGHT});
    }
    // Set in both directions, so a plain message also hides parts that are active in the template.
    for (Image* golden : {patternImage, rippleImage, strokeImage, glowImage}) {
        if (golden != nullptr) golden->GetGameObject().SetActive(model.isGolden);
    }
    // The opening animation moves the ribbon, and the safe area may settle after the build: the
    // start puts it back under the preview as the screen stands then.
    Platform::Engine::ObjectRef<GameplayFeedbackMessageView> self(this);
    // The callback holds an object reference instead of a bare pointer, so it does nothing if the
    // view has been destroyed before the animation starts.
    _onStart = [self] {
        if (GameplayFeedbackMessageView* view = self.Get()) view->PlaceBelowPreview();
    };
}

// Starts from the stored world position each time, so repeated calls don't add up: a preview at
// local (10, 200) puts the ribbon at (10, 172) however often this runs. Without a parent rectangle
// the world coordinates serve as local ones. With no ribbon rectangle the kept initial position
// stays as it was.
void GameplayFeedbackMessageView::PlaceBelowPreview() {
    if (animatedBgRect == nullptr) return;
    // At the preview's world position, then 28 units lower in the ribbon's own parent space.
    Vector3 local{_worldPosition.x, _worldPosition.y, 0};
    if (RectTransform* parent = animatedBgRect->ParentRect()) {
        const Vector2 at = parent->InverseTransformPoint({_worldPosition.x, _worldPosition.y});
        local = Vector3{at.x, at.y, 0};
    }
    local.y -= POSITION_OFFSET.y;
    animatedBgRect->SetLocalPosition(local);
    _initialPosition = animatedBgRect->LocalPosition();
}

// The offset given to the animation is the same 28 units that PlaceBelowPreview takes off, so the
// two must change together for the rise to end at the preview.
FeedbackAnimationModel GameplayFeedbackMessageView::PlainModel() const {
    FeedbackAnimationModel model;
    model.popupRect = animatedBgRect;
    model.soundAction = _soundAction;
    model.toastMessageWaitDuration = _animationDuration;
    model.startCallback = _onStart;
    model.onCompleteCallback = _onComplete;
    model.feedbackText = messageText;
    model.feedbackBg = backgroundImage;
    model.yOffset = POSITION_OFFSET.y;
    model.parentBG = panel;
    return model;
}

// Assigns the plain record to the base part of the golden one, so a field added to PlainModel
// reaches the golden animations too.
GoldenFeedbackAnimationModel GameplayFeedbackMessageView::GoldenModel() const {
    GoldenFeedbackAnimationModel model;
    static_cast<FeedbackAnimationModel&>(model) = PlainModel();
    model.selfCanvasGroup = selfCanvasGroup;
    model.glowImage = glowImage;
    model.rippleImage = rippleImage;
    model.scaleInCurve = scaleInAnimationCurve;
    return model;
}

Platform::Tween::Sequence GameplayFeedbackMessageView::Animate() {
    if (_isGolden) return FeedbackAnimation().AnimateGoldenFeedbackMessage(GoldenModel());
    return FeedbackAnimation().AnimateFeedbackMessage(PlainModel());
}

// Takes the golden record whatever the golden flag says; Animate is the method that chooses by it.
Platform::Tween::Sequence GameplayFeedbackMessageView::AnimateMinigameStageCompleteFeedback() {
    return FeedbackAnimation().AnimateMinigameStageCompleteFeedback(GoldenModel());
}

Platform::Tween::Sequence GameplayFeedbackMessageView::AnimateMinigameEndFeedback() {
    return FeedbackAnimation().AnimateGoldenFeedbackMessageMinigameEnd(GoldenModel());
}

// A copied view starts with pointers to the template's parts, and this turns them to its own. A
// new part pointer in this class needs a line here, or copies would go on changing the template.
// The panel and ribbon rectangles are inherited members and are not handled in this list.
void GameplayFeedbackMessageView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseView::RemapReferences(map);
    map.Remap(selfCanvasGroup);
    map.Remap(messageText);
    map.Remap(backgroundImage);
    map.Remap(glowImage);
    map.Remap(rippleImage);
    map.Remap(patternImage);
    map.Remap(strokeImage);
}

}  // namespace Game
