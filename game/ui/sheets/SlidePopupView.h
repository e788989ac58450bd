#pragma once

#include <functional>

#include "game/ui/sheets/SlidePopupColorData.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel::View { class Button; }

namespace Platform::Engine {
class Canvas;
class CloneMap;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class SlidePopupContentView;

// A bottom sheet: a panel that slides up from below the screen over an optional dimming, holds one
// content, can be dragged down to close or up to stretch a little, and grows while the on-screen
// keyboard is up when it follows it. One instance per open sheet, copied from the template by the
// slide popup controller and destroyed once it has closed.
//
// At creation the panel waits hidden at (0, -2 x its template height); Initialize gives it its
// height, sorting order (layer "PopupOverlay") and colours, copies the content in and slides it to
// (0, BOTTOM_OFFSET) in ANIMATION_DURATION after 0.1 s, the dimming rising to the fade colour's
// alpha over 0.25 s. CloseWithAnimation slides it back down in 0.15 s (the dimming going in 0.3 s)
// and then calls the close callback once: a close asked again while one runs is absorbed. A drag
// (screen pixels, H the screen height) down by a fraction f shrinks the panel to 1 - 2f of its
// height and closes it on release from f >= 0.1; up, it grows by f up to 1.2 x; a release that does
// not close springs the size back in 0.16 s. Main thread only.
class SlidePopupView final : public Platform::Engine::Cloneable<SlidePopupView>,
                             public Platform::Engine::IBeginDragHandler,
                             public Platform::Engine::IDragHandler,
                             public Platform::Engine::IEndDragHandler {
public:
    using CloseCallback = std::function<void(SlidePopupView&)>;

    static constexpr float ANIMATION_DURATION = 0.5f;
    static constexpr float BOTTOM_OFFSET = -15.0f;
    static constexpr float SLIDE_IN_DELAY = 0.1f;
    static constexpr float FADE_IN_DURATION = 0.25f;
    static constexpr float FADE_OUT_DURATION = 0.3f;
    static constexpr float SLIDE_OUT_DURATION = 0.15f;
    static constexpr float SPRING_BACK_DURATION = 0.16f;
    static constexpr float DRAG_THRESHOLD = 0.1f;    // of the screen height: a drag down that closes
    static constexpr float EXPAND_THRESHOLD = 0.2f;  // of the screen height: the most a drag up adds
    static constexpr float KEYBOARD_GROWTH = 340.0f + BOTTOM_OFFSET;
    static constexpr float KEYBOARD_UP_DURATION = 0.425f;
    static constexpr float KEYBOARD_DOWN_DURATION = 0.35f;
    static constexpr const char* SORTING_LAYER = "PopupOverlay";

    SlidePopupView() = default;
    SlidePopupView(const SlidePopupView& other);

    // The sheet's template (kept out of every scene), built in code.
    static SlidePopupView& MakeTemplate();
    // The running application's template, made at the first call and again once it is gone.
    static const SlidePopupView& Template();

    // Sets the sheet up, copies the content under the content rectangle, starts the slide in and
    // returns the content.
    SlidePopupContentView* Initialize(const SlidePopupContentView& contentViewPrefab, CloseCallback onClose,
                                      bool isFollowingLocalKeyboard, float panelHeight, int sortingOrder, bool hasFade,
                                      const SlidePopupColorData& data);
    void CloseWithAnimation();
    // Slides away while another sheet covers it, and back when it is uncovered.
    void HideWithAnimation();
    void ShowWithAnimation();
    void SetColors(const SlidePopupColorData& data, bool hasFade);

    void OnBeginDrag(const Platform::Engine::PointerEventData& eventData) override;
    void OnDrag(const Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Platform::Engine::PointerEventData& eventData) override;

    bool IsClosing() const { return closing_; }
    bool HasFade() const { return _hasFade; }
    Platform::Engine::Vector2 OriginalSize() const { return _originalSize; }
    Platform::Engine::Vector2 InitialPosition() const { return _initialPosition; }
    Platform::Engine::Vector2 TargetPosition() const { return _targetPosition; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* holderPanel = nullptr;
    Lanmere::Tandrel::View::Button* closePanelButton = nullptr;
    Platform::Engine::Image* headLineImage = nullptr;
    Platform::Engine::Image* fadeImage = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* closeButtonImage = nullptr;
    Platform::Engine::RectTransform* contentContainer = nullptr;
    Platform::Engine::Canvas* _canvas = nullptr;
    Platform::Tween::EaseFunction slideAnimationCurve;   // the slide-in's ease; OutCubic when empty

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeStartingPlace();
    void Show();
    void MoveHolder(Platform::Engine::Vector2 to, float seconds, bool slideIn, float delay);
    void ResizeHolder(float height, float seconds, Platform::Tween::Ease ease);
    Platform::Tween::Tween FadeTo(float alpha, float seconds);
    void SetHolderHeight(float height);
    float DragFraction(const Platform::Engine::PointerEventData& eventData, float& dy) const;

    CloseCallback _onClose;
    Platform::Engine::Vector2 _initialPosition;
    Platform::Engine::Vector2 _targetPosition{0, BOTTOM_OFFSET};
    Platform::Engine::Vector2 _startDragPosition;
    Platform::Engine::Vector2 _originalSize;
    float _fadeAlpha = 0;
    bool _isDragging = false;
    bool _isFollowingKeyboard = false;
    bool _wasKeyboardVisible = false;
    bool _hasFade = false;
    bool placed_ = false;
    bool closing_ = false;
    Platform::Tween::Tween slide_;
    Platform::Tween::Tween resize_;
    Platform::Tween::Tween fade_;
};

}  // namespace Game
