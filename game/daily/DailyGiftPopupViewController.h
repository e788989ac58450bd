#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class AdController;
class AnimationInventory;
class BackgroundAnimationService;
class ColorProvider;
class DailyGiftService;
class GameIconConfig;
class IDailyGiftPopupView;
class InputBlockerService;
class LootChestInventory;
class PlayerInventory;
class ToastMessageController;
class UpperFontSizeConfig;
struct AnimationConfig;
struct DailyGiftButtonPressedEvent;
struct DailyGiftPopupModel;
struct VFXConfig;

// The daily gift popup. DailyGiftButtonPressedEvent (the menu's gift button) opens it through the
// view queue; each opening rebuilds the four cards from DailyGiftService (the day check and the
// seen flag first). A tap on the free slot claims it at once; an unlocked slot runs a rewarded ad
// (no connection: the "NoInternetConnectionText" toast; no ad loaded: the "RewardedLoadingText"
// toast) and only a completed ad claims it. A claim puts the gift into the loot chest ("daily_gift")
// and opens the claim popup over this one, which fades out until the claim popup returns: then the
// claimed card shows its claim, the next one its unlock, the coin counter counts up and
// ConsumableItemVisuallyUpdatedEvent goes out. A slot the day's reward list has no gift for shows
// locked and claims nothing. Closing tells the menu to restart its countdown after an hourly claim
// (HourlyFreeGiftClaimedEvent), stops the cards' ad-load listening and fades the menu back in.
// Registered by the menu's and the game's UI installers; main thread only.
class DailyGiftPopupViewController final : public BasePopupViewController<IDailyGiftPopupView> {
    using Base = BasePopupViewController<IDailyGiftPopupView>;

public:
    static constexpr float OPENING_DURATION = 1.5f;
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr const char* CLAIM_REASON = "daily_gift";
    static constexpr const char* CLAIM_SCREEN = "DailyGift";
    static constexpr float FADE_PANEL_ALPHA = 0.8f;
    static constexpr float FADE_PANEL_SECONDS = 1.0f;
    static constexpr float MENU_FADE_IN_SECONDS = 1.0f;
    static constexpr std::array<const char*, 3> TITLE_KEYS{"DailyGiftClaimTitle", "DailyGiftClaimTitle1", "DailyGiftClaimTitle2"};

    void Inject(Lanmere::Tandrel::Injector& in);

    // Whether the popup opens when asked: it does.
    bool CanOpen() const { return true; }

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override;
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return OPENING_DURATION; }

    // The description by the slot claimable next, variant r of its texts.
    static std::string DescriptionKey(std::int32_t claimableIndex, int variant);
    std::string GetDescriptionText() const;
    DailyGiftPopupModel BuildModel() const;
    void OnButtonClicked(std::int32_t index);

    bool HourlyFreeClaimed() const { return hourlyFreeClaimed; }
    std::int32_t InitialCoinAmount() const { return initialCoinAmount; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::DailyGift; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnGiftButtonPressed(const DailyGiftButtonPressedEvent& event);
    void HandleRewarded(std::int32_t index);
    void ClaimGift(std::int32_t index);
    void OnClaimReturn(std::int32_t index);
    void OnButtonPressed();
    void OnButtonReleased();
    Platform::Engine::Color Color(ColorType type) const;
    std::int32_t Coins() const;

    DailyGiftService* _dailyGiftService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    AdController* _adController = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    GameIconConfig* _gameIconConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
    Platform::Engine::Camera* _camera = nullptr;

    bool hourlyFreeClaimed = false;
    std::int32_t initialCoinAmount = 0;
    ButtonVFXData buttonVfxData;
};

}  // namespace Game
