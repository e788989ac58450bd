#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Camera;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BasePlatformHapticProvider;
class BaseSoviButtonView;
struct BaseTextButtonModel;
struct BotanicPopupAnimationModel;
class ColorProvider;
class EventProgressView;
class RoundedButtonView;
class ShareSlidePopupViewModel;
class SlidePopupController;
class SoundManager;
struct VFXConfig;
enum class StagedEventState;

// The parts and steps the weekly events' popups (plant growing, vase repair) share: the pieces of
// their templates, their fades, the progress card's fill, the completed screen's share button, the
// share screen's move of the scene and the share sheet. Main thread only.
namespace WeeklyEventPopupParts {

using Action = std::function<void()>;

// A template child filling `root` that holds the popup's parts, laid out about its centre for the
// phone's screen: on a shorter or narrower one (a wide window) it shrinks until the `extent` the
// parts span (close button and bottom buttons included) fits, so that they stay on the screen.
Platform::Engine::GameObject& FittedLayout(Platform::Engine::GameObject& root, Platform::Engine::Vector2 extent);
// A template child filling `root`, with its canvas group.
Platform::Engine::GameObject& Group(Platform::Engine::GameObject& root, const char* name, Platform::Engine::CanvasGroup*& group);
// A centred text label in the ink's colour.
Platform::Engine::Text& Label(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 at,
                              Platform::Engine::Vector2 size, int font, Platform::Engine::Color ink);
// A rounded text button on the rectangle, filled with the colour.
RoundedButtonView& Button(Platform::Engine::RectTransform& rect, Platform::Engine::Color fill);

void SetAlpha(Platform::Engine::Graphic* graphic, float alpha);
void SetAlpha(Platform::Engine::CanvasGroup* group, float alpha);
// The text with every "@" replaced by the number.
std::string WithNumber(std::string text, std::int32_t number);
// The card's texts for `progress` of `target`: the description with "@" the target, the two numbers
// joined by "/" (which the bar's next update writes in the card's own format) and the reward.
void SetCardTexts(EventProgressView* card, const std::string& description, std::int32_t target, std::int32_t progress,
                  std::int32_t reward);
// The popup's texts: the header, the timer and the stage's counter; the description goes to the
// completed panel in the event's claim, completed and expired states and to the progress card's
// line in every state but completed and expired.
struct PopupTexts {
    Platform::Engine::Text* header = nullptr;
    Platform::Engine::Text* timer = nullptr;
    Platform::Engine::Text* completeDescription = nullptr;
    Platform::Engine::Text* progressDescription = nullptr;
    Platform::Engine::Text* stageCounter = nullptr;
};
void SetTexts(const PopupTexts& texts, StagedEventState state, const std::string& header, const std::string& timer,
              const std::string& description, const std::string& stageCounter);
// The openings' model of a popup from its parts: the texts, the close button's icon and background,
// the card's rectangle and alpha adjuster, the share button's rectangle, background and text, the
// configuration's emphasized appear preset (or its default) for the share button and the card, and
// the wait before the opening after the introduction.
void FillOpeningModel(BotanicPopupAnimationModel& model, const PopupTexts& texts, const BaseSoviButtonView* closeButton,
                      EventProgressView* card, RoundedButtonView* shareButton, const AnimationConfig* config, float waitTime);
// The card's fill from `from` to `to` of `target`: the completion's animation when it reaches the
// target, else the plain fill; `then` at its end.
void AnimateCard(EventProgressView* card, std::int32_t from, std::int32_t to, std::int32_t target, Action then);
// The group faded in (to 1) or out (to 0) after the delay, replacing the running fade; the
// completion at its end.
void Fade(Platform::Tween::Sequence& running, Platform::Engine::CanvasGroup* group, bool fadeIn, float duration, Action onComplete,
          float delay);

// What a press of the popups' buttons plays, and where their effects draw.
struct ButtonFeedback {
    BasePlatformHapticProvider* Haptics = nullptr;
    SoundManager* Sounds = nullptr;
    VFXConfig* Effects = nullptr;
    Platform::Engine::Camera* Camera = nullptr;
    ColorProvider* Colors = nullptr;
};
// The completed screen's button that opens the share sheet: a press plays a light haptic and the
// press sound; its ripple is the light primary colour at 10 %.
BaseTextButtonModel OpenSharePanelButton(Action onClick, const std::string& text, const ButtonFeedback& feedback);

// The share screen: the scene's subject rises to `raisedY` and shrinks to 0.58 over 0.25 s, the
// share panel shows, the header and the timer go, the logo comes in to 0.6 from 0.05 s and the
// completed panel goes.
Platform::Tween::Sequence ShareScreen(Platform::Engine::RectTransform* subject, float raisedY, Platform::Engine::CanvasGroup* sharePanel,
                                      Platform::Engine::Text* header, Platform::Engine::Text* timer, Platform::Engine::Image* logo,
                                      Platform::Engine::CanvasGroup* completePanel);
// The share sheet closed: the subject back to `restY` at full size over 0.15 s, the logo out.
void ShareScreenClosed(Platform::Engine::RectTransform* subject, float restY, Platform::Engine::Image* logo);
// The share panel of a completed screen that has come back from the share sheet: it fades out over
// 0.3 s after 0.15 s; otherwise it is hidden at once.
void HideSharePanel(Platform::Tween::Sequence& running, Platform::Engine::CanvasGroup* sharePanel, bool isSlideClosed);

// Opens the share sheet of content `contentId`, 240 high, on the model: its title "ShareText" in
// #6D3A41, the share button ("ShareText", #FFF1F2 on #5B2A2E) and the save button ("SaveImageText",
// #5B2A2E on #ECCDCF) with the press's light haptic and sound, the release's sound and a ripple of
// the light primary colour at 20 %; `onOpen` once the content shows, `onClose` when the sheet closes.
void OpenShareSheet(SlidePopupController* sheets, const char* contentId, std::shared_ptr<ShareSlidePopupViewModel> model, Action share,
                    Action save, Action onOpen, Action onClose, const ButtonFeedback& feedback);

}  // namespace WeeklyEventPopupParts
}  // namespace Game
