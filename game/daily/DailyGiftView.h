#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BaseRoundedButtonController;
class RoundedButtonView;
struct DailyGiftColorData;
struct DailyGiftDayData;
struct DailyGiftViewModel;

// One card of the daily gift popup: the gift's icon and amount and one button whose text, colours,
// icon (the ad mark, the lock or a spinning loading mark) and, for the hourly gift, countdown follow
// the slot's lock and claim state. A locked or unlocked card with no rewarded ad loaded spins its
// loading mark (0 to -360 degrees in 0.75 s, without end) until one loads, then shows its own mark;
// RemoveRewardedCallback (the popup's close) stops listening for loads. The hourly countdown shows
// "hh:mm:ss" of the time left within the day and, at its end, makes the button claimable again and
// runs the timer-end callback. Its template is built in code. Main thread only.
class DailyGiftView final : public Platform::Engine::Cloneable<DailyGiftView, Platform::Engine::Component> {
public:
    static constexpr const char* CLAIMED_TEXT_COLOR = "#3E703A";
    static constexpr float DISABLED_ALPHA = 0.8f;
    static constexpr float ENABLED_ALPHA = 1.0f;
    static constexpr float LOCKED_ALPHA = 0.6f;
    static constexpr float LOADING_TURN_SECONDS = 0.75f;
    static constexpr float ICON_TEXT_GAP = 2;
    static constexpr float HALF_HEIGHT = 34;

    static DailyGiftView& MakeTemplate();
    static const DailyGiftView& Template();

    DailyGiftView() = default;
    DailyGiftView(const DailyGiftView& other) = default;

    void Initialize(const DailyGiftViewModel& model);
    void ClaimGift();
    void UnlockGift();
    void StartTimer();
    void RemoveRewardedCallback();
    void OpenAdsIcon();
    void SetTextToClaimed();
    // "{0:00}:{1:00}:{2:00}": the hours within the day, minutes and seconds of a time left.
    static std::string CountdownText(std::int64_t milliseconds);

    Platform::Engine::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    Platform::Engine::Image* BackgroundBorder() const { return backgroundBorder; }
    bool IsCountingDown() const { return _countdownRunning; }
    bool IsFollowingLoads() const { return _followingLoads; }
    bool IsLoading() const { return _loadingTween.IsActive(); }
    std::int32_t Index() const { return _index; }
    BaseRoundedButtonController* ButtonController() const { return _buttonController.get(); }

    void Update() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* giftImage = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* backgroundBorder = nullptr;
    Platform::Engine::Image* adsIcon = nullptr;
    Platform::Engine::Image* loadingIcon = nullptr;
    Platform::Engine::Image* lockIcon = nullptr;
    Platform::Engine::Text* amountText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    RoundedButtonView* button = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::RectTransform* selfRect = nullptr;

protected:
    void OnDestroy() override;

private:
    void SetColors(const DailyGiftColorData& colors);
    void SetBaseLook(const DailyGiftDayData& day);
    void SetButtonByState(const DailyGiftDayData& day);
    void CheckAdReadiness(bool locked);
    void OnRewardedAdLoaded(float revenue);
    void SetRewardedHorizontalAlignment(bool withIcon, Platform::Engine::Image* active, Platform::Engine::Image* inactive);
    void SetButtonText(const std::string& text);
    void SetButtonTextAlpha(float alpha);
    struct DailyGiftStateChangeAnimationModel AnimationModel();

    std::int32_t _index = 0;
    bool _hourlyGiftActive = false;
    bool _countdownRunning = false;
    bool _followingLoads = false;
    bool _locked = false;
    Platform::DateTime _refreshTime;
    std::function<Platform::DateTime()> _getRefreshTime;
    std::function<void()> _onTimerEnd;
    std::string _claimedText;
    std::string _claimText;
    std::string _freeText;
    float _enabledAlpha = 1;
    Platform::Tween::Tweener _loadingTween;
    std::shared_ptr<BaseRoundedButtonController> _buttonController;

    Platform::Engine::Color _iconColor{1, 1, 1, 1};
    Platform::Engine::Color _backgroundColor;
    Platform::Engine::Color _claimableColor;
    Platform::Engine::Color _lockedColor;
    Platform::Engine::Color _claimedColor;
    Platform::Engine::Color _textColor{1, 1, 1, 1};
    Platform::Engine::Color _claimedTextColor;
    Platform::Engine::Color _claimableTextColor;
};

}  // namespace Game
