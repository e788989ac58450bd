#pragma once

#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/ui/popups/BasePopupView.h"
#include "game/ui/popups/PopoverPopupModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Camera;
class Canvas;
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class Text;
class Routine;
}  // namespace Platform::Engine

namespace Game {

// A popover: a speech bubble whose arrow points at an element of the screen. Initialize writes the
// message (and a tap-to-skip line coloured RRGGBBAA), tints the arrow and the bubble with the panel
// colour at alpha 0.95 and, one frame later (once the text is laid out), sizes the bubble to the
// text, places it at the target's centre plus the offset (canvas units), turns the arrow towards
// the target and slides it in by 8 units with a 0.4 s fade. The side is the right one when the
// target leaves room for the bubble and the margin there, else the left when that has room, else
// the roomier (a tie is the right). The target above or below the bubble by more than half its
// height points the arrow from the top or bottom edge, else from the side facing it.
//
// Times: with a tap-to-skip line taps are ignored until MinTapToClosePopoverTime and it closes by
// itself at MaxTapToClosePopoverTime (else the simple times); a pointer going down anywhere after
// that starts the close. Times are seconds of the game clock counted in double, so the largest
// float (a permanent popover) never comes. Closing slides out by 8 and fades over CLOSE_DURATION,
// then calls OnCloseAction with the view once. ForceClose(true) stops everything and calls it at
// once; ForceClose(false) starts the animated close and cancels a show that has not happened yet.
// A disabled or destroyed bubble ignores late routines, sequences and close requests.
class PopoverPopupView final : public Platform::Engine::Cloneable<PopoverPopupView, BasePopupView> {
public:
    static constexpr float CLOSE_DURATION = 0.3f;
    static constexpr float OPEN_FADE_DURATION = 0.4f;
    static constexpr float SLIDE_DISTANCE = 8.0f;
    static constexpr float PANEL_ALPHA = 0.95f;
    static constexpr const char* TAP_TO_SKIP_TEMPLATE = "<voffset=-6><color=#{0}>{1}</color></voffset>";
    static constexpr const char* SORTING_LAYER = "Tutorial";

    PopoverPopupView() = default;
    PopoverPopupView(const PopoverPopupView& other);

    // The bubble's template (kept out of every scene), built in code.
    static PopoverPopupView& MakeTemplate();
    // The running application's template, made at the first call and again once it is gone.
    static const PopoverPopupView& Template();

    void Initialize(const PopoverPopupModel& model);
    // A tap: starts the close once taps are accepted.
    void Tap();
    void ForceClose(bool forceAnimationStop);
    void OnClose();

    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    // The bubble's own closing, returned for the caller to chain; the base's form stays callable.
    using BasePopupView::AnimatePopupClosing;
    Platform::Tween::Sequence AnimatePopupClosing();

    void PositionPanel(Platform::Engine::RectTransform* target, float margin);
    static Platform::Engine::Vector2 WorldToCanvasLocal(Platform::Engine::RectTransform* canvas,
                                                        Platform::Engine::RectTransform* target,
                                                        const Platform::Engine::Camera* cam);
    void SetArrowData(Platform::Engine::RectTransform& target, float margin, Platform::Engine::Vector2 targetLocal,
                      Platform::Engine::Vector2 finalPos);
    void PositionArrow(Platform::Engine::Vector2 targetLocal, Platform::Engine::Vector2 panelPos);
    static bool DecideSide(float spaceRight, float spaceLeft, float required);
    // The tap-to-skip line with the colour as eight upper-case hexadecimal digits, red first.
    static std::string TapToSkipLine(Platform::Engine::Color colour, const std::string& text);

    const PopoverPopupModel& Model() const { return model; }
    bool AcceptsTap() const { return canClose; }
    bool IsClosing() const { return _closeSequence.IsActive(); }
    bool PlaceRight() const { return _placeRight; }
    bool UpOrDown() const { return _upOrDown; }
    bool IsBelow() const { return _isBelow; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* arrowImage = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Image* bubbleImage = nullptr;   // the background that sizes itself to the text
    Platform::Engine::RectTransform* panelRect = nullptr;
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    AnimationPreset popoverMoveInPreset{Platform::Tween::Ease::OutQuad, 0.3f};
    Platform::Engine::Canvas* selfCanvas = nullptr;
    float textPadding = 14.0f;   // around the text inside the bubble

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::Routine ShowRoutine(int generation);
    Platform::Engine::Routine Lifecycle();
    Platform::Engine::Routine AutoClose(double seconds);
    void SizeBubbleToText();
    void CallCloseAction();
    void StopEverything();
    float SlideOffset() const;

    std::vector<Platform::Engine::RoutineHandle> routines_;
    Platform::Engine::Canvas* parentCanvas = nullptr;
    Platform::Engine::RectTransform* canvasRect = nullptr;
    PopoverPopupModel model;
    bool canClose = false;
    bool _placeRight = false;
    bool _upOrDown = false;
    bool _isBelow = false;
    int showGeneration_ = 0;    // a new Initialize, a cancelling close or destruction moves it on
    bool _isDestroyed = false;
    bool closeActionCalled_ = false;
    Platform::Tween::Sequence _closeSequence;
    Platform::Tween::Sequence openSequence_;
};

}  // namespace Game
