#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/profile/RateUsData.h"
#include "game/shell/parameters/RateUsConfig.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Game {

class BaseLevelService;
class ColorProvider;
class DailyQuestService;
class IBaseStreamer;
class IRateUsPopupView;
class PlayerInventory;
class SetService;
class SettingsService;
struct SetStartAnimationFinishedEvent;

// The rate-us popup of the game scene. While "rate_us_config_v2" enables it, the stored rating is not
// 5 and the player answered fewer than MaxAskCount times, it follows the end of each set-start
// animation and queues itself (order 0) on the first level of a set from StartLevel on, the later
// asks from RetryStartLevel + RetryLevelMultiplier × (askCount − 1). The rate button answers by the
// stars touched: none highlights them; 1 or 2 record the answer and show the thank-you state with
// the feedback mail; 3 or 4 record it and thank; 5 asks for the platform's review and records and
// closes only when the player rated. "Not now" records the stars touched (0 when none) and closes;
// the close button records nothing. An answer is stored under "RateUsData" (rating, askCount + 1)
// and reported by RateUsRespondedEvent.
class RateUsPopupViewController final : public BasePopupViewController<IRateUsPopupView> {
public:
    static constexpr std::int32_t MIN_RATING = 0;
    static constexpr std::int32_t MAX_RATING = 5;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    void OnSetStartAnimationFinished(const SetStartAnimationFinishedEvent& event);
    void OnStarSelected(std::int32_t rating) { _rating = rating; }
    void OnRateClicked();
    void OnNotNowClicked();
    void OnFeedbackClicked();

    // Whether the popup asks at level L.
    static bool ShouldAsk(const RateUsConfig& config, const RateUsData& data, std::int32_t level, bool isFirstLevelOfSet);
    // Whether it follows the set starts at all.
    static bool MayAsk(const RateUsConfig* config, const RateUsData& data);
    static std::string TitleKey(const RateUsData& data);
    static std::string DescriptionKey(int index, const RateUsData& data);
    static RateUsData LoadData();
    const RateUsData& Data() const { return _data; }
    bool IsFollowing() const { return _following; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::RateUs; }
    void FollowEvents() override {}
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override { UnfollowEvents(); }
    void OnBuild() override;

private:
    void SetRateUsState();

    PlayerInventory* _playerInventory = nullptr;
    SetService* _setService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    BaseLevelService* _levelService = nullptr;
    SettingsService* _settingsService = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;

    std::shared_ptr<RateUsConfig> _config;
    RateUsData _data;
    std::int32_t _rating = 0;
    bool _following = false;
};

}  // namespace Game
