#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/shell/parameters/SetRewardParameters.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Stream; }

namespace Game {

class CameraMovementService;
class ColorProvider;
class IDailyCamAnimationStatus;
class ISetStartAnimationView;
class ISetStartSetSource;
class LifecycleSegmentationService;
class LootChestInventory;
class MonoActionService;
class PlayerInventory;
struct AnimationConfig;

// The game scene's first stream step: the set-start animation and the chapter reward. At the first
// level of a set not seen yet (outside the arena) it opens the full-screen set-start view with the
// set's location and slogan. On level 1 the set-start item becomes 1 and the end of the animation
// starts the level; from the second set on the end grants the chapter reward of "
// set_reward_parameters_v2" (entry set − 2, clamped to the entries there are; the amount times the
// economy multiplier, rounded half to even, at least 1) into the loot chest, raises the set-start
// item to the set number and opens the claim popup on top ("ChapterChange"), closing the set-start
// view 0.2 s later; the claim popup's close starts the level, or loads the menu when the scene
// before this one was a game scene. Any other level starts at once. Starting the level sends
// SetStartAnimationFinishedEvent (after the daily camera zoom in the daily mode) and ends the
// stream step, once per scene: a second close callback changes nothing. An empty reward list
// grants nothing and starts the level as level 1 does. A service of the game scene, eager; main
// thread only.
class SetStartAnimationController final : public BasePopupViewController<ISetStartAnimationView> {
    using Base = BasePopupViewController<ISetStartAnimationView>;

public:
    static constexpr ColorType LOCATION_COLOR_TYPE = ColorType::SetStartLocation;
    static constexpr ColorType DESCRIPTION_COLOR_TYPE = ColorType::SetStartTitle;
    static constexpr ColorType LOGO_COLOR_TYPE = ColorType::LogoColor;
    static constexpr std::int32_t SET_REWARD_STARTING_SET = 2;
    static constexpr float CLOSE_AFTER_CLAIM_DELAY = 0.2f;
    static constexpr std::int32_t CLAIM_POPUP_ORDER = 105;
    static constexpr const char* ITEM_REASON = "SetStartAnimation";
    static constexpr const char* REWARD_REASON = "RewardClaim";
    static constexpr const char* CLAIM_SCREEN = "ChapterChange";
    static constexpr std::array<const char*, 5> _claimPopupKeys = {"SetRewardTitle", "SetRewardTitle1", "SetRewardTitle2",
                                                                  "SetRewardTitle3", "SetRewardTitle4"};

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    void OnDelayEnd(Lanmere::Tandrel::Stream& step);
    void OpenAnimationPopup();
    void GiftSetStartReward();
    float GetSetRewardEconomyMultiplier() const;
    // The finish: the level starts (or the menu loads with toMenu outside the daily mode).
    void SetStartAnimationFinishedEvent(bool toMenu);
    void StartGame(bool toMenu);

    // The reward amount for a remote amount and a multiplier: rounded half to even, at least 1.
    static std::int32_t RewardAmount(float multiplier, std::int32_t rewardAmount);

    const std::vector<SetReward>& Rewards() const { return _rewards; }
    bool SkipPopup() const { return _skipPopup; }
    bool Finished() const { return _finished; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::SetStart; }
    void FollowEvents() override {}
    void UnfollowEvents() override {}
    void OnInitialize() override;
    void OnDismiss() override;
    void OnBuild() override;

private:
    std::int32_t LevelNumber() const;

    ISetStartSetSource* _setService = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    MonoActionService* _monoActionService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    CameraMovementService* _cameraMovementService = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    IDailyCamAnimationStatus* _dailyGameService = nullptr;
    LifecycleSegmentationService* _lifecycleSegmentationService = nullptr;

    std::vector<SetReward> _rewards;
    bool _skipPopup = true;
    bool _finished = false;   // the finish ran: the level started or the menu was asked for
    Platform::Tween::Tween _closeDelay;
};

}  // namespace Game
