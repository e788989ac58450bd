/*
 * Shows a speech bubble in steps: Initialize fills the parts and starts ShowRoutine, which a frame
 * later sizes, places and opens the bubble and starts Lifecycle for the timing. Placement must
 * come before the opening, because the slides read the panel's position and the side flags.
 * Closing goes through OnClose, or straight to CallCloseAction when forced, and closeActionCalled_
 * keeps the callback to one call. showGeneration_, _isDestroyed and routines_ keep pending work
 * from acting on a bubble that has been initialised again, disabled or destroyed.
 */
#include "game/ui/popups/PopoverPopupView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/presentation/BackgroundAnimationService.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

constexpr float BUBBLE_WIDTH = 240.0f;
constexpr float ARROW_SIZE = 16.0f;

int ChannelByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Like AlphaTo, holds an ObjectRef and tests it at each read and write, so a tween that outlives
// its component changes nothing.
Platform::Tween::Tweener MoveTo(RectTransform* rect, Vector2 to, const AnimationPreset& preset) {
    const ObjectRef<RectTransform> ref(rect);
    return Platform::Tween::To<Vector2>([ref] { return ref ? ref.Get()->AnchoredPosition() : Vector2{}; },
                                        [ref](const Vector2& at) {
                                            if (ref) ref.Get()->SetAnchoredPosition(at);
                                        },
                                        to, preset.duration)
        .SetEase(preset.ease);
}

Platform::Tween::Tweener AlphaTo(Platform::Engine::CanvasGroup* group, float alpha, float seconds) {
    const ObjectRef<Platform::Engine::CanvasGroup> ref(group);
    return Platform::Tween::To<float>([ref] { return ref ? ref.Get()->Alpha() : 0.0f; },
                                      [ref](const float& a) {
                                          if (ref) ref.Get()->SetAlpha(a);
                                      },
                                      alpha, seconds)
        .SetEase(Platform::Tween::Ease::Linear);
}

}  // namespace

// Copies the parts and settings; the model, flags, routines and sequences start at their defaults.
// A new template field must be listed here, and in RemapReferences too if it points at a part.
PopoverPopupView::PopoverPopupView(const PopoverPopupView& other)
    : Cloneable(other),
      arrowImage(other.arrowImage),
      descriptionText(other.descriptionText),
      bubbleImage(other.bubbleImage),
      panelRect(other.panelRect),
      selfCanvasGroup(other.selfCanvasGroup),
      popoverMoveInPreset(other.popoverMoveInPreset),
      selfCanvas(other.selfCanvas),
      textPadding(other.textPadding) {}

PopoverPopupView& PopoverPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("PopoverPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<PopoverPopupView>();
    view.selfCanvasGroup = &root.AddComponent<Platform::Engine::CanvasGroup>();
    view.selfCanvasGroup->SetBlocksRaycasts(false);   // taps reach what lies below; any tap closes it

    GameObject& panel = TemplateLayout::TemplateChild(root, "Panel");
    view.panelRect = &panel.AddComponent<RectTransform>();
    view.panelRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view.panelRect->SetSizeDelta({BUBBLE_WIDTH, 60});
    view.bubbleImage = &panel.AddComponent<Platform::Engine::Image>();
    view.bubbleImage->SetRaycastTarget(false);
    view.panel = view.panelRect;

    GameObject& arrow = TemplateLayout::TemplateChild(panel, "Arrow");
    arrow.AddComponent<RectTransform>().SetSizeDelta({ARROW_SIZE, ARROW_SIZE});
    view.arrowImage = &arrow.AddComponent<Platform::Engine::Image>();
    view.arrowImage->SetRaycastTarget(false);
    arrow.SetActive(false);

    view.descriptionText = &TemplateLayout::AddText(panel, "Message", {0, 0}, {1, 1}, "", 18);
    auto* textRect = view.descriptionText->GetGameObject().GetComponent<RectTransform>();
    // The text is stretched over the panel, so a negative size insets it: a width of 240 less 2 *
    // 14 leaves 212 for the text.
    textRect->SetSizeDelta({-2 * view.textPadding, -2 * view.textPadding});
    view.descriptionText->SetRaycastTarget(false);
    return view;
}

const PopoverPopupView& PopoverPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

// Red 1, green 0.5, blue 0 and alpha 1 give FF8000FF. The buffer of nine holds the eight digits
// and the terminating null.
std::string PopoverPopupView::TapToSkipLine(Color colour, const std::string& text) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", ChannelByte(colour.r), ChannelByte(colour.g), ChannelByte(colour.b), ChannelByte(colour.a));
    return std::string("<voffset=-6><color=#") + hex + ">" + text + "</color></voffset>";
}

void PopoverPopupView::Initialize(const PopoverPopupModel& popupModel) {
    ++showGeneration_;   // a show still pending is cancelled
    if (selfCanvas != nullptr) selfCanvas->SetSortingLayerName(SORTING_LAYER);
    model = popupModel;
    std::string text = model.Message;
    if (!model.TapToSkipText.empty()) text += "\n" + TapToSkipLine(model.TapToSkipTextColor, model.TapToSkipText);
    parentCanvas = model.TargetCanvas;
    canvasRect = parentCanvas != nullptr ? parentCanvas->GetGameObject().GetComponent<RectTransform>() : nullptr;
    const Color tint{model.PanelColor.r, model.PanelColor.g, model.PanelColor.b, PANEL_ALPHA};
    if (descriptionText != nullptr) {
        descriptionText->SetText(text);
        descriptionText->SetColor(model.TextColor);
    }
    if (arrowImage != nullptr) arrowImage->SetColor(tint);
    if (bubbleImage != nullptr) {
        bubbleImage->SetColor(tint);
        // Hidden until ShowRoutine has sized and placed the bubble, so the background is not drawn
        // at its old size in the meantime.
        bubbleImage->SetEnabled(false);
    }
    routines_.push_back(StartRoutine(ShowRoutine(showGeneration_)));
}

// The generation is taken by value, so a routine started by an earlier Initialize finds another
// number after the wait and leaves.
Platform::Engine::Routine PopoverPopupView::ShowRoutine(int generation) {
    co_await Platform::Engine::NextFrame{};   // the text has been laid out
    if (generation != showGeneration_ || _isDestroyed) co_return;
    if (bubbleImage != nullptr) bubbleImage->SetEnabled(true);
    // The size comes first because SetArrowData compares against the bubble's height. Without a
    // target the panel stays put, and side flags still at false make it slide in from 8 units to
    // the right.
    SizeBubbleToText();
    if (model.TargetRect != nullptr) PositionPanel(model.TargetRect, model.Margin);
    OpenView();
    routines_.push_back(StartRoutine(Lifecycle()));
    AnimatePopupOpening(0);
}

// Keeps the width and changes the height only: 32 units of text with a padding of 14 above and
// below make 60.
void PopoverPopupView::SizeBubbleToText() {
    if (panelRect == nullptr || descriptionText == nullptr) return;
    panelRect->SetSizeDelta({panelRect->SizeDelta().x, descriptionText->PreferredHeight() + 2 * textPadding});
}

// Both waits start together: with a minimum of 1 and a maximum of 5, taps count from second 1 and
// the bubble closes at second 5, not 6. The handles are kept so that the waits can be stopped.
Platform::Engine::Routine PopoverPopupView::Lifecycle() {
    const bool simple = model.TapToSkipText.empty();
    routines_.push_back(
        StartRoutine(AutoClose(static_cast<double>(simple ? model.MaxSimplePopoverTime : model.MaxTapToClosePopoverTime))));
    co_await Platform::Engine::WaitSeconds{
        static_cast<double>(simple ? model.MinSimplePopoverTime : model.MinTapToClosePopoverTime)};
    canClose = true;
}

Platform::Engine::Routine PopoverPopupView::AutoClose(double seconds) {
    co_await Platform::Engine::WaitSeconds{seconds};
    if (!_isDestroyed) OnClose();
}

// The press is read from Input and not from a UI event, because the bubble lets raycasts through.
void PopoverPopupView::Update() {
    if (canClose && Platform::Engine::Input::GetMouseButtonDown(0)) OnClose();
}

void PopoverPopupView::Tap() {
    if (canClose) OnClose();
}

// Taps, the timer and ForceClose(false) all come here, possibly more than once; the guard lets a
// running close finish and ignores requests after it.
void PopoverPopupView::OnClose() {
    if (_isDestroyed || closeActionCalled_ || _closeSequence.IsActive()) return;
    _closeSequence = AnimatePopupClosing();
    if (!_closeSequence.IsActive()) {
        CallCloseAction();
        return;
    }
    // The view may be gone when the sequence completes, so the callback holds a checked reference
    // instead of this.
    const ObjectRef<PopoverPopupView> self(this);
    _closeSequence.OnComplete([self] {
        if (PopoverPopupView* view = self.Get(); view != nullptr && !view->_isDestroyed) view->CallCloseAction();
    });
}

// The routines are stopped first, so neither the timer nor a waiting show acts later. With false,
// a closing animation already under way is left to finish; with true, it is killed and the action
// follows directly.
void PopoverPopupView::ForceClose(bool forceAnimationStop) {
    for (auto& routine : routines_) StopRoutine(routine);
    routines_.clear();
    canClose = true;
    if (forceAnimationStop) {
        _closeSequence.Kill();
        CallCloseAction();
        return;
    }
    OnClose();
    ++showGeneration_;
}

void PopoverPopupView::CallCloseAction() {
    if (closeActionCalled_) return;
    // Set before the call, so a callback that closes the view again does not run a second time.
    closeActionCalled_ = true;
    if (model.OnCloseAction) model.OnCloseAction(*this);
}

// One signed offset serves both slides: the opening starts at it and the closing ends at it. With
// the target below and the bubble at y 40, it opens from 32 up to 40 and closes back to 32.
float PopoverPopupView::SlideOffset() const {
    // Towards the side the bubble comes from: below the target it rises, beside it it moves away.
    if (_upOrDown) return _isBelow ? -SLIDE_DISTANCE : SLIDE_DISTANCE;
    return _placeRight ? -SLIDE_DISTANCE : SLIDE_DISTANCE;
}

void PopoverPopupView::AnimatePopupOpening(float /*existingPanelFadeOutDuration*/) {
    openSequence_.Kill();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    auto sound = model.OpeningSound;
    sequence.AppendCallback([sound] {
        if (!sound) return;
        // A sound that throws is logged here, so the exception does not reach the sequence and the
        // opening goes on.
        try {
            sound();
        } catch (...) {
            Platform::Engine::LogConsole::Exception(std::current_exception());
        }
    });
    if (panelRect != nullptr) {
        const Vector2 placed = panelRect->AnchoredPosition();
        const Vector2 from = _upOrDown ? Vector2{placed.x, placed.y + SlideOffset()} : Vector2{placed.x + SlideOffset(), placed.y};
        sequence.Append(MoveTo(panelRect, placed, popoverMoveInPreset).From(from));
    }
    if (selfCanvasGroup != nullptr) {
        // The group's present alpha is the end of the fade, so a partly transparent bubble keeps
        // its own level.
        const float alpha = selfCanvasGroup->Alpha();
        sequence.Join(AlphaTo(selfCanvasGroup, alpha, OPEN_FADE_DURATION).From(0.0f));
    }
    openSequence_ = sequence;
}

Platform::Tween::Sequence PopoverPopupView::AnimatePopupClosing() {
    // Stopped first so that two sequences do not drive the same position and alpha; a close during
    // the opening leaves from wherever the bubble has got to.
    openSequence_.Kill();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    auto* background = model.BackgroundAnimationService;
    sequence.AppendCallback([background] {
        if (background != nullptr) background->SpeedUpBackgroundParticles();
    });
    if (panelRect != nullptr) {
        const Vector2 placed = panelRect->AnchoredPosition();
        const Vector2 to = _upOrDown ? Vector2{placed.x, placed.y + SlideOffset()} : Vector2{placed.x + SlideOffset(), placed.y};
        sequence.Append(MoveTo(panelRect, to, popoverMoveInPreset));
    } else {
        // Gives the fade something to join when there is no panel to slide.
        sequence.AppendInterval(0);
    }
    if (selfCanvasGroup != nullptr) sequence.Join(AlphaTo(selfCanvasGroup, 0, CLOSE_DURATION));
    return sequence;
}

Vector2 PopoverPopupView::WorldToCanvasLocal(RectTransform* canvas, RectTransform* target,
                                             const Platform::Engine::Camera* cam) {
    if (canvas == nullptr || target == nullptr) {
        Platform::Engine::LogConsole::Error("Canvas or target is null in WorldToCanvasLocal");
        return {0, 0};
    }
    Vector2 corners[4];
    target->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their midpoint is the centre: (10, 20) and (50, 40) give
    // (30, 30).
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const Vector2 screen = Platform::Engine::RectTransformUtility::WorldToScreenPoint(cam, {centre.x, centre.y, 0});
    Vector2 local;
    if (!Platform::Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, screen, cam, local)) {
        return {0, 0};
    }
    return local;
}

void PopoverPopupView::PositionPanel(RectTransform* target, float margin) {
    if (target == nullptr || canvasRect == nullptr || panelRect == nullptr) {
        Platform::Engine::LogConsole::Error("Required components are null for positioning");
        return;
    }
    const Platform::Engine::Camera* cam = parentCanvas != nullptr ? parentCanvas->EventCamera() : nullptr;
    const Vector2 targetLocal = WorldToCanvasLocal(canvasRect, target, cam);
    const Vector2 finalPos{targetLocal.x + model.Offset.x, targetLocal.y + model.Offset.y};
    panelRect->SetAnchoredPosition(finalPos);
    SetArrowData(*target, margin, targetLocal, finalPos);
    PositionArrow(targetLocal, finalPos);
}

bool PopoverPopupView::DecideSide(float spaceRight, float spaceLeft, float required) {
    if (spaceRight >= required) return true;
    if (spaceLeft >= required) return false;
    return spaceRight >= spaceLeft;
}

// Measures from the canvas centre. With a canvas 400 wide and a target 40 wide at x 100, the right
// has 200 - 120 = 80 and the left 200 + 80 = 280; a bubble of 240 with a margin of 10 needs 250,
// so the left is chosen.
void PopoverPopupView::SetArrowData(RectTransform& target, float margin, Vector2 targetLocal, Vector2 finalPos) {
    const float canvasWidth = canvasRect != nullptr ? canvasRect->GetRect().width : 0.0f;
    const float targetWidth = target.GetRect().width;
    const float bubbleWidth = panelRect != nullptr ? panelRect->GetRect().width : 0.0f;
    const float bubbleHeight = panelRect != nullptr ? panelRect->GetRect().height : 0.0f;
    const float spaceRight = canvasWidth / 2 - (targetLocal.x + targetWidth / 2);
    const float spaceLeft = canvasWidth / 2 + (targetLocal.x - targetWidth / 2);
    _placeRight = DecideSide(spaceRight, spaceLeft, bubbleWidth + margin);
    // For a bubble 60 high and a target 40 lower, 40 exceeds 30, so _upOrDown and _isBelow are
    // both true.
    _upOrDown = std::fabs(targetLocal.y - finalPos.y) > bubbleHeight / 2;
    _isBelow = targetLocal.y - finalPos.y < 0;
}

// Works from the offset between bubble and target. In the sideways case the edge follows from
// where the target lies, not from _placeRight.
void PopoverPopupView::PositionArrow(Vector2 targetLocal, Vector2 panelPos) {
    if (arrowImage == nullptr) return;
    auto* arrow = arrowImage->GetGameObject().GetComponent<RectTransform>();
    if (arrow == nullptr) return;
    arrowImage->GetGameObject().SetActive(true);
    const float a = arrow->GetRect().width;
    const float dx = targetLocal.x - panelPos.x;
    const float dy = targetLocal.y - panelPos.y;
    if (_upOrDown) {
        const bool below = dy < 0;
        arrow->SetAnchors(below ? Vector2{0.5f, 0} : Vector2{0.5f, 1}, below ? Vector2{0.5f, 0} : Vector2{0.5f, 1});
        arrow->SetPivot(below ? Vector2{0, 0.5f} : Vector2{0, 0});
        arrow->SetAnchoredPosition(below ? Vector2{dx, 0} : Vector2{dx + a, 0});
        arrow->SetLocalRotationZ(below ? -90.0f : 90.0f);
    } else if (targetLocal.x < panelPos.x) {
        arrow->SetAnchors({0, 0.5f}, {0, 0.5f});
        arrow->SetPivot({1, 0.5f});
        // The half turn swings the arrow over its right-hand pivot, so the pivot sits one arrow
        // width out: at -16 the arrow covers -16 to 0 and touches the bubble's edge.
        arrow->SetAnchoredPosition({-a, dy});
        arrow->SetLocalRotationZ(180.0f);
    } else {
        arrow->SetAnchors({1, 0.5f}, {1, 0.5f});
        arrow->SetPivot({0, 0.5f});
        arrow->SetAnchoredPosition({0, dy});
        arrow->SetLocalRotationZ(0.0f);
    }
}

// The flag goes up first, so a close request made during the stopping is ignored. Running twice,
// from OnDisable and then OnDestroy, does no harm, and OnCloseAction is not called from here.
void PopoverPopupView::StopEverything() {
    _isDestroyed = true;
    for (auto& routine : routines_) StopRoutine(routine);
    routines_.clear();
    _closeSequence.Kill();
    openSequence_.Kill();
    ++showGeneration_;
}

void PopoverPopupView::OnDisable() { StopEverything(); }

void PopoverPopupView::OnDestroy() {
    StopEverything();
    BasePopupView::OnDestroy();
}

void PopoverPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(arrowImage);
    map.Remap(descriptionText);
    map.Remap(bubbleImage);
    map.Remap(panelRect);
    map.Remap(selfCanvasGroup);
    map.Remap(selfCanvas);
}

}  // namespace Game
