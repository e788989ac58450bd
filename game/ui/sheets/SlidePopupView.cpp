/*
 * Slides a sheet up from below the bottom edge, holds a clone of some content in it, and slides it
 * back out before telling its owner that it closed. Initialize wires the close button, sorting,
 * colours and height, clones the content and starts the slide-in; from then on taps, drags and the
 * keyboard change the panel through three tweens, one each for position, height and dimming. Each
 * tween is killed before its replacement starts, so two never write the same value at once. The
 * closing flag, once set, turns away later closes, hides, shows, drags and keyboard changes.
 */
#include "game/ui/sheets/SlidePopupView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/sheets/SlidePopupContentView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// Height before Initialize sets the real one. It also fixes the hidden position, since that is
// taken from the height the panel has when it is first placed.
constexpr float TEMPLATE_HEIGHT = 300.0f;
constexpr Vector2 CLOSE_BUTTON_SIZE{40, 40};

}  // namespace

// Copies only the wiring and the curve. The tweens, close callback, drag state and the placed and
// closing flags are left out, so a clone of a used sheet still takes its own starting place. The
// copied pointers refer to the source's objects until RemapReferences runs.
SlidePopupView::SlidePopupView(const SlidePopupView& other)
    : Cloneable(other),
      holderPanel(other.holderPanel),
      closePanelButton(other.closePanelButton),
      headLineImage(other.headLineImage),
      fadeImage(other.fadeImage),
      backgroundImage(other.backgroundImage),
      closeButtonImage(other.closeButtonImage),
      contentContainer(other.contentContainer),
      _canvas(other._canvas),
      slideAnimationCurve(other.slideAnimationCurve) {}

SlidePopupView& SlidePopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("SlidePopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& canvas = root.AddComponent<Platform::Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    root.AddComponent<Platform::Engine::GraphicRaycaster>();
    auto& view = root.AddComponent<SlidePopupView>();
    view._canvas = &canvas;

    // The dimming takes the touches that miss the panel, so nothing behind the sheet answers them.
    view.fadeImage = &TemplateLayout::AddImage(root, "Fade", {0, 0}, {1, 1}, {0, 0, 0, 0});
    view.fadeImage->SetRaycastTarget(true);

    GameObject& holder = TemplateLayout::TemplateChild(root, "Holder");
    auto& holderRect = holder.AddComponent<RectTransform>();
    // Anchored along the bottom edge with the pivot at the bottom, so the anchored y is the
    // panel's lower edge and a change of height moves only the top. The drag, keyboard and slide
    // code all count on this.
    holderRect.SetAnchors({0, 0}, {1, 0});
    holderRect.SetPivot({0.5f, 0});
    holderRect.SetSizeDelta({0, TEMPLATE_HEIGHT});
    view.holderPanel = &holderRect;
    view.backgroundImage = &TemplateLayout::AddImage(holder, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    // A press on the bare panel has to land on a child of the holder, because OnBeginDrag accepts
    // only the holder and what is under it.
    view.backgroundImage->SetRaycastTarget(true);

    Image& headLine = TemplateLayout::AddImage(holder, "HeadLine", {0.5f, 1}, {0.5f, 1}, {1, 1, 1, 1});
    auto* headLineRect = headLine.GetGameObject().GetComponent<RectTransform>();
    headLineRect->SetPivot({0.5f, 1});
    headLineRect->SetSizeDelta({40, 4});
    headLineRect->SetAnchoredPosition({0, -8});
    view.headLineImage = &headLine;

    Image& close = TemplateLayout::AddImage(holder, "CloseButton", {1, 1}, {1, 1}, {1, 1, 1, 1});
    close.SetSprite(TemplateIcons::Icon("close"));  // a cross in the sheet's close colour
    close.SetRaycastTarget(true);
    auto* closeRect = close.GetGameObject().GetComponent<RectTransform>();
    closeRect->SetPivot({1, 1});
    closeRect->SetSizeDelta(CLOSE_BUTTON_SIZE);
    // Anchor and pivot are both the top right corner, so the 40 by 40 button spans 12 to 52 units
    // in from the right and top edges.
    closeRect->SetAnchoredPosition({-12, -12});
    view.closeButtonImage = &close;
    view.closePanelButton = &close.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    GameObject& content = TemplateLayout::TemplateChild(holder, "Content");
    view.contentContainer = &TemplateLayout::Stretch(content.AddComponent<RectTransform>());
    return view;
}

const SlidePopupView& SlidePopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

void SlidePopupView::Awake() { TakeStartingPlace(); }

// Runs once, from Awake or Initialize, whichever comes first; a second run would throw the panel
// back to its hidden place. The start is two panel heights down: a height of 300 gives y = -600.
// Initialize may then set another height without moving that start, so a 500 unit panel has its
// top at -100, still out of sight.
void SlidePopupView::TakeStartingPlace() {
    if (placed_ || holderPanel == nullptr) return;
    placed_ = true;
    _initialPosition = {0, -2 * holderPanel->GetRect().height};
    _targetPosition = {0, BOTTOM_OFFSET};
    holderPanel->SetAnchoredPosition(_initialPosition);
    _originalSize = holderPanel->SizeDelta();
}

// Returns the cloned content, or null when there is no container. The clone is not given its model
// here; that is left to the caller. Colours must be set before Show, which fades to the alpha
// SetColors stores.
SlidePopupContentView* SlidePopupView::Initialize(const SlidePopupContentView& contentViewPrefab, CloseCallback onClose,
                                                  bool isFollowingLocalKeyboard, float panelHeight, int sortingOrder,
                                                  bool hasFade, const SlidePopupColorData& data) {
    TakeStartingPlace();
    _onClose = std::move(onClose);
    _isFollowingKeyboard = isFollowingLocalKeyboard;
    // Forgetting the last state lets Update react to a keyboard that is already up when the sheet
    // opens.
    _wasKeyboardVisible = false;
    if (closePanelButton != nullptr) {
        closePanelButton->ButtonClickEvent += TANDREL_LISTENER(this, &SlidePopupView::CloseWithAnimation);
    }
    if (_canvas != nullptr) {
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingLayerName(SORTING_LAYER);
        _canvas->SetSortingOrder(sortingOrder);
    }
    _hasFade = hasFade;
    SetColors(data, hasFade);
    if (holderPanel != nullptr) {
        SetHolderHeight(panelHeight);
        // The resting height that drags scale from and that spring-back and keyboard changes
        // return to, so it must be read after the new height is set.
        _originalSize = holderPanel->SizeDelta();
    }
    SlidePopupContentView* content = nullptr;
    if (contentContainer != nullptr) {
        content = &GameObject::Instantiate(contentViewPrefab, &contentContainer->GetGameObject());
    }
    Show();
    return content;
}

// Stores the dimming's target alpha apart from the image, because Show resets the image to
// transparent before fading in. Without a fade the image keeps its own colour at alpha 0.
void SlidePopupView::SetColors(const SlidePopupColorData& data, bool hasFade) {
    if (closeButtonImage != nullptr) closeButtonImage->SetColor(data.CloseButtonColor);
    if (headLineImage != nullptr) headLineImage->SetColor(data.HeadlineColor);
    if (fadeImage != nullptr) {
        Platform::Engine::Color fade = hasFade ? data.FadeColor : fadeImage->GetColor();
        _fadeAlpha = hasFade ? fade.a : 0.0f;
        if (!hasFade) fade.a = 0;
        fadeImage->SetColor(fade);
    }
    if (backgroundImage != nullptr) backgroundImage->SetColor(data.BackgroundColor);
}

// Changes only the alpha and reads the rest of the colour afresh at each step. The ObjectRef lets
// a tween that outlives the image do nothing.
Platform::Tween::Tween SlidePopupView::FadeTo(float alpha, float seconds) {
    const ObjectRef<Image> image(fadeImage);
    return Platform::Tween::To<float>([image] { return image ? image.Get()->GetColor().a : 0.0f; },
                                      [image](const float& a) {
                                          if (!image) return;
                                          auto colour = image.Get()->GetColor();
                                          colour.a = a;
                                          image.Get()->SetColor(colour);
                                      },
                                      alpha, seconds);
}

void SlidePopupView::Show() {
    fade_.Kill();
    if (fadeImage != nullptr) {
        auto colour = fadeImage->GetColor();
        colour.a = 0;
        fadeImage->SetColor(colour);
        if (_hasFade) fade_ = FadeTo(_fadeAlpha, FADE_IN_DURATION);
    }
    MoveHolder(_targetPosition, ANIMATION_DURATION, true, SLIDE_IN_DELAY);
}

// Starts from wherever the panel is, so hiding in the middle of a slide-in turns it round without
// a jump. With the holder gone, slide_ has been killed and is not replaced, which
// CloseWithAnimation relies on to finish at once.
void SlidePopupView::MoveHolder(Vector2 to, float seconds, bool slideIn, float delay) {
    slide_.Kill();
    const ObjectRef<RectTransform> holder(holderPanel);
    if (!holder) return;
    auto tween = Platform::Tween::To<Vector2>([holder] { return holder ? holder.Get()->AnchoredPosition() : Vector2{}; },
                                              [holder](const Vector2& at) {
                                                  if (holder) holder.Get()->SetAnchoredPosition(at);
                                              },
                                              to, seconds);
    if (slideIn) {
        if (slideAnimationCurve) {
            tween.SetEase(slideAnimationCurve);
        } else {
            tween.SetEase(Platform::Tween::Ease::OutCubic);
        }
    } else {
        tween.SetEase(Platform::Tween::Ease::InSine);
    }
    if (delay > 0) tween.SetDelay(delay);
    slide_ = tween;
}

void SlidePopupView::CloseWithAnimation() {
    if (closing_) return;  // one close per sheet: later requests wait for the running one
    closing_ = true;
    // The finger may still be down; clearing this makes OnDrag and OnEndDrag ignore the rest of
    // the gesture.
    _isDragging = false;
    resize_.Kill();
    fade_.Kill();
    if (fadeImage != nullptr) fade_ = FadeTo(0, _hasFade ? FADE_OUT_DURATION : 0.0f);
    MoveHolder(_initialPosition, SLIDE_OUT_DURATION, false, 0);
    // The view can be destroyed while it slides out, so the completion holds a reference it can
    // test and not a bare this.
    const ObjectRef<SlidePopupView> self(this);
    auto done = [self] {
        SlidePopupView* view = self.Get();
        if (view == nullptr || !view->_onClose) return;
        // Moved to a local first, so the callback runs at most once and stays alive even if it
        // destroys the view that held it.
        CloseCallback callback = std::move(view->_onClose);
        view->_onClose = nullptr;
        try {
            callback(*view);
        } catch (...) {
            Platform::Engine::LogConsole::Exception(std::current_exception());
        }
    };
    // Without a running slide no completion would come, so the owner is told straight away.
    if (slide_.IsActive()) {
        slide_.OnComplete(done);
    } else {
        done();
    }
}

// Only moves the panel out: the dimming stays, the callback is not called and ShowWithAnimation
// can bring the sheet back.
void SlidePopupView::HideWithAnimation() {
    if (closing_) return;
    MoveHolder(_initialPosition, SLIDE_OUT_DURATION, false, 0);
}

void SlidePopupView::ShowWithAnimation() {
    if (closing_) return;
    MoveHolder(_targetPosition, ANIMATION_DURATION, true, 0);
}

void SlidePopupView::SetHolderHeight(float height) {
    if (holderPanel == nullptr) return;
    holderPanel->SetSizeDelta({holderPanel->SizeDelta().x, height});
}

// Takes over from any running resize at the current height. The width is read again at each step,
// so only the height is written.
void SlidePopupView::ResizeHolder(float height, float seconds, Platform::Tween::Ease ease) {
    resize_.Kill();
    const ObjectRef<RectTransform> holder(holderPanel);
    if (!holder) return;
    resize_ = Platform::Tween::To<float>([holder] { return holder ? holder.Get()->SizeDelta().y : 0.0f; },
                                         [holder](const float& h) {
                                             if (holder) holder.Get()->SetSizeDelta({holder.Get()->SizeDelta().x, h});
                                         },
                                         height, seconds)
                  .SetEase(ease);
}

// Gives the signed travel in dy, negative for downwards, and returns its size as a share of the
// screen height. On a screen 1000 pixels high, moving from y 600 to 500 gives dy = -100 and 0.1. A
// screen height of zero gives 0.
float SlidePopupView::DragFraction(const Platform::Engine::PointerEventData& eventData, float& dy) const {
    dy = eventData.position.y - _startDragPosition.y;
    const int screenHeight = Platform::Engine::Screen::Height();
    return screenHeight > 0 ? std::fabs(dy) / static_cast<float>(screenHeight) : 0.0f;
}

void SlidePopupView::OnBeginDrag(const Platform::Engine::PointerEventData& eventData) {
    // Only a drag that starts on the panel moves it; one on the dimming around it does nothing.
    const GameObject* pressed = eventData.pointerPress != nullptr ? eventData.pointerPress : eventData.pointerEnter;
    if (closing_ || holderPanel == nullptr || pressed == nullptr ||
        !(pressed == &holderPanel->GetGameObject() || pressed->IsChildOf(holderPanel->GetGameObject()))) {
        return;
    }
    resize_.Kill();
    _isDragging = true;
    // Measured from where the finger went down, not from where the movement was first recognised
    // as a drag.
    _startDragPosition = eventData.pressPosition;
}

void SlidePopupView::OnDrag(const Platform::Engine::PointerEventData& eventData) {
    if (!_isDragging) return;
    float dy = 0;
    const float f = DragFraction(eventData, dy);
    // Downward travel shrinks the panel at twice its share of the screen, while upward growth
    // stops at EXPAND_THRESHOLD. With a resting height of 300, a downward share of 0.1 gives 0.8
    // and so 240. Scaling the resting height, not the current one, keeps successive drag events
    // from compounding.
    const float factor = dy > 0 ? 1 + std::min(f, EXPAND_THRESHOLD) : 1 - 2 * f;
    SetHolderHeight(_originalSize.y * factor);
}

// Only a downward drag can close; an upward one of any length springs back to the resting height.
void SlidePopupView::OnEndDrag(const Platform::Engine::PointerEventData& eventData) {
    if (!_isDragging) return;
    _isDragging = false;
    float dy = 0;
    const float f = DragFraction(eventData, dy);
    // A drag of exactly the threshold closes, whatever the rounding of its pixels.
    if (dy < 0 && f >= DRAG_THRESHOLD - 1e-5f) {
        CloseWithAnimation();
        return;
    }
    ResizeHolder(_originalSize.y, SPRING_BACK_DURATION, Platform::Tween::Ease::OutSine);
}

void SlidePopupView::Update() {
    if (!_isFollowingKeyboard || closing_) return;
    const bool visible = Platform::Engine::TouchScreenKeyboard::Visible();
    // Acts only when visibility changes. Resizing on every frame would kill and restart the tween
    // before it got anywhere.
    if (visible == _wasKeyboardVisible) return;
    _wasKeyboardVisible = visible;
    if (visible) {
        ResizeHolder(_originalSize.y + KEYBOARD_GROWTH, KEYBOARD_UP_DURATION, Platform::Tween::Ease::OutQuad);
    } else {
        ResizeHolder(_originalSize.y, KEYBOARD_DOWN_DURATION, Platform::Tween::Ease::OutQuad);
    }
}

// Stops the tweens and takes back the listener that Initialize added, so the button does not keep
// one pointing at a destroyed view.
void SlidePopupView::OnDestroy() {
    slide_.Kill();
    resize_.Kill();
    fade_.Kill();
    if (closePanelButton != nullptr) {
        closePanelButton->ButtonClickEvent -= TANDREL_LISTENER(this, &SlidePopupView::CloseWithAnimation);
    }
}

// Each object pointer the copy constructor takes over needs its line here, or a clone would go on
// driving the source's panel.
void SlidePopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(holderPanel);
    map.Remap(closePanelButton);
    map.Remap(headLineImage);
    map.Remap(fadeImage);
    map.Remap(backgroundImage);
    map.Remap(closeButtonImage);
    map.Remap(contentContainer);
    map.Remap(_canvas);
}

}  // namespace Game
