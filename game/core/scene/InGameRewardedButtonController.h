#pragma once

#include <array>
#include <cstdint>

#include "framework/context/Hooks.h"
#include "game/shell/parameters/InGameRewardedParameters.h"
#include "game/shell/types/GameMode.h"
#include "game/ui/buttons/BaseDoubleIconButtonController.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
}

namespace Game {

class AdController;
class BaseLevelService;
class BasePlatformHapticProvider;
class ColorProvider;
class InGameRewardedButtonView;
class LootChestInventory;
class PlayerInventory;
class SoundManager;
class ToastMessageController;
struct CompleteLevelEvent;
struct VFXConfig;

// The rewarded button beside the wheel. Once per level (when the wheel has been created) it reads
// "ingame_rewarded_parameters_V4": in the normal, daily and arena modes the button is offered when
// the record is active and the player's level has reached its first level; then it waits disabled
// and comes in after the appear delay (a level completed meanwhile keeps it away), and its intro's
// end records where it was last seen (the level, or the daily stage; nothing in the arena).
// Otherwise it is hidden. A tap without network tells so in a toast, without a loaded rewarded ad
// says it is loading; the first popupOpenLimit taps over all levels open the rewarded popup, later
// ones go to the ad break at once, with the button disabled until the ad's result. A watched ad
// fades the level UI out and grants one reward of the list drawn by weight (the first reward
// instead, once, when enabled) into the loot chest and opens the claim popup for it. An eager
// service of the level screen's wide button context, constructed with its view; main thread only.
class InGameRewardedButtonController final : public BaseDoubleIconButtonController,
                                             public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* GAME_MODE_ERROR = "Game mode not fount. In game rewarded.";
    static constexpr std::int32_t CLAIM_ORDER = 105;

    explicit InGameRewardedButtonController(InGameRewardedButtonView* view);

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // The level's setup, by the wide connector when the wheel has been created.
    void SetupInGameRewardedButton();
    // Whether the next ready tap opens the explanatory popup.
    bool popupCanBeShown();
    bool IsActive() const { return _isActive; }

private:
    void OnClick();
    void OnPress();
    void OnRelease();
    void OnMovementEnd();
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void RewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult result);
    void Grant();

    InGameRewardedButtonView* const _view;
    ToastMessageController* _toastMessageController = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _cam = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    BaseLevelService* _levelService = nullptr;
    AdController* _adController = nullptr;
    ButtonVFXData _buttonVFXData;
    InGameRewardedParameters _inGameRewardedParameters;
    std::int32_t _currentLevel = 0;
    std::int32_t _currentDailyId = 0;
    bool _isActive = false;
    bool _followsCompleteLevel = false;
    std::array<const char*, 2> _titleKeys;
    GameMode _gameMode = GameMode::Game;
};

}  // namespace Game
