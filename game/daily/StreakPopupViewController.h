#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/daily/StreakPopupModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class AdController;
class AnalyticsEventDispatcher;
class BackgroundAnimationService;
class ColorProvider;
class IStreakPopupView;
class PlayerInventory;
class StreakService;
class UpperFontSizeConfig;
struct StreakPopupOpenedEvent;
struct VFXConfig;

// The streak popup, after the day's first completed level and from the menu's streak button
// (StreakPopupOpenedEvent, queued in the view stream). It shows the streak with its flame, a row of
// 3, 5 or 9 day indicators and the longest streak. On the day after exactly one missed day it offers
// to save the lost streak for "streak_revive_coin" coins (when the player has them) or for a
// rewarded ad, or to start over: after a level the save makes the streak lost + missed + 1, from
// the menu lost + missed as of yesterday, so that the day's first level extends it; starting over
// leaves 1 after a level and 0 in the menu. Once a choice has been made the three buttons take no
// more taps, and coins are only taken while the save is on offer. Each change sends
// StreakUpdatedEvent. Closing fades the interface back in and runs the openers' callbacks.
// Registered by the menu's and the game's UI installers; whether it runs in the menu is decided
// when it starts. Main thread only.
class StreakPopupViewController final : public BasePopupViewController<IStreakPopupView> {
    using Base = BasePopupViewController<IStreakPopupView>;

public:
    static constexpr int MAX_VISUAL_STREAK_COUNT = 5;
    static constexpr int MIN_VISUAL_STREAK_COUNT = 3;
    static constexpr float INDICATOR_OFFSET_PER_DAY = 56;
    static constexpr float OPENING_DURATION = 1.5f;
    static constexpr const char* STREAK_REVIVE_WITH_REWARDED_ADS_ICON_TEXT =
        "<voffset=0.3em><size=80%><sprite index=0 tint></size><space=-0.4em></voffset> ";
    static constexpr const char* STREAK_REVIVE_WITH_COINS_ICON_TEXT =
        "       <voffset=0.1em><size=80%><sprite index=0 tint></size><space=-3.4em></voffset>";

    void Inject(Lanmere::Tandrel::Injector& in);

    // Whether the popup opens when asked: it does.
    bool CanOpen() const { return true; }

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return true; }
    float OpeningDuration() const override { return OPENING_DURATION; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    // The x offsets of a row of `count` indicators (3, 5 or 9).
    static std::vector<float> IndicatorOffsets(std::size_t count);
    // The description key for a count: "{n}StreakDesc{variant}", counts above 7 as 6 (even) or 7.
    static std::string DescriptionKey(std::int32_t count, int variant);
    static int GetLocalizedDayIndex(int dayOfWeek) { return (dayOfWeek + 6) % 7; }

    StreakPopupModel GetPopupModel();
    DailyStreakProgressViewModel GetDailyStreakProgressViewModel(std::int32_t count) const;
    bool CanAffordCoinRevive(std::int32_t coins) const;
    bool IsMenu() const { return isMenu; }

    void OnReviveWithCoinsClicked();
    void OnReviveWithAdsClicked();
    void OnStartOverClicked();

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Streak; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnStreakPopupOpened(const StreakPopupOpenedEvent& event);
    void RestoreStreak();
    // The three save-section buttons take no more taps once one choice has been made.
    void EndChoice();
    Platform::Engine::Color Color(ColorType type, Alpha alpha = Alpha::Alpha100) const;
    std::int32_t Coins() const;

    StreakService* _streakService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    AdController* _adController = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;

    bool isMenu = false;
    bool choiceMade = false;
    std::function<void()> _onClose;
    StreakPopupColorData colorData;
};

}  // namespace Game
