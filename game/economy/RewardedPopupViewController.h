#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "platform/engine/ObjectRef.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Camera; }

namespace Game {

class BasePlatformHapticProvider;
class ColorProvider;
class AdController;
class LootChestInventory;
class PlayerInventory;
class RewardedPopupSlideViewModel;
class SlidePopupController;
class SlidePopupView;
class SoundManager;
struct BaseTextButtonModel;
struct InGameRewardedParameters;
struct InGameRewardedRewards;
struct RewardedAdPopupOpenedEvent;
struct VFXConfig;

// The in-game rewarded sheet: RewardedAdPopupOpenedEvent slides up a bottom sheet ("RewardedAd",
// 415 high, dimmed) with a title, a description and a watch button; a request while it is open is
// ignored. Watching closes it and asks for a rewarded ad through the ad break; a watched ad fades the
// game out and grants one reward of ingame_rewarded_parameters_V4 drawn by weight (the first-time
// reward instead on the first watch, when enabled) through the loot chest and the claim popup; any
// other result opens the sheet again. The record is read once, at start. A service of the game
// scene, eager; main thread only.
class RewardedPopupViewController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* TITLE_KEY = "InGameRewardedTitleText";
    static constexpr const char* DESCRIPTION_KEY = "InGameRewardedDesc";
    static constexpr const char* WATCH_AD_BUTTON_KEY = "InGameRewardedButtonText";
    static constexpr const char* CONTENT_TYPE_ID = "RewardedAd";
    static constexpr float PANEL_HEIGHT = 415;
    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr const char* FIRST_SHOW_REASON = "InGameRewardedFirstShow";
    static constexpr const char* CLAIM_REASON = "InGameRewardedClaim";
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr std::array<const char*, 2> TITLE_KEYS{"HintRewardedClaimTitle1", "HintRewardedClaimTitle2"};

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    std::shared_ptr<RewardedPopupSlideViewModel> GetModel();
    void WatchRewardedAd();
    void ClosePopup();
    void RewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult result);
    void OnInGameRewardedSuccess();

    // The drawn reward's index: r = NextInt(0, total) + 1, the first entry that brings r to 0 or below.
    static int DrawIndex(const std::vector<InGameRewardedRewards>& rewards);

    bool IsOpen() const { return isOpen; }

private:
    void OnPopupOpened(const RewardedAdPopupOpenedEvent& event);
    void OpenSheet();
    BaseTextButtonModel GetTextButtonModel(const char* textKey);

    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    SoundManager* _soundManager = nullptr;
    SlidePopupController* _slidePopupController = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    AdController* _adController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    std::shared_ptr<InGameRewardedParameters> _parameters;
    Platform::Engine::ObjectRef<SlidePopupView> _slideView;
    bool isOpen = false;
    ButtonVFXData _buttonVFXData;
};

}  // namespace Game
