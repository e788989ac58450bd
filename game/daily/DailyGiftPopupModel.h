#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/daily/DailyGiftData.h"
#include "game/shell/events/ItemType.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/DateTime.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
struct VFXConfig;

// A gift card's texts: the amount ("x" and the amount, the bare amount for coins) and the button's
// three texts.
struct DailyGiftTextData {
    std::string AmountText;
    std::string ClaimedText;
    std::string ClaimText;
    std::string FreeText;
};

// A gift card's colours, from the colour provider.
struct DailyGiftColorData {
    Platform::Engine::Color LightPrimary;
    Platform::Engine::Color DarkHighContrastPrimary;
    Platform::Engine::Color DarkPrimary;
    Platform::Engine::Color LightMediumContrastPrimary;
    Platform::Engine::Color LightPrimaryContainer;
};

// The gift popup's own colours.
struct DailyGiftPopupColorData {
    Platform::Engine::Color DarkHighContrastPrimary;
    Platform::Engine::Color DarkPrimary;
};

// One gift card: its slot and states, its gift, its button and the hourly countdown's callbacks.
struct DailyGiftViewModel {
    DailyGiftTextData TextData;
    DailyGiftColorData ColorData;
    BaseTextButtonModel ButtonModel;
    DailyGiftDayData GiftDayData;
    std::int32_t OfferIndex = 0;
    bool CurrentlyClaimable = false;
    bool HourlyGiftActive = false;
    VFXConfig* VfxConfig = nullptr;
    ::Game::AnimationConfig* AnimationConfig = nullptr;
    std::shared_ptr<Platform::Engine::Sprite> GiftImage;
    std::shared_ptr<Platform::Engine::Sprite> GiftPatternImage;
    std::function<Platform::DateTime()> GetHourlyGiftRefreshTime;
    std::function<void()> OnTimerEnd;
    bool IsCoinReward = false;
    ItemType GiftItemType = ItemType::Coin;
};

// The gift popup's coin counter: the player's coins and its colours.
struct DailyGiftCoinCounterModel {
    std::int32_t Coins = 0;
    Platform::Engine::Color TextColor;
    Platform::Engine::Color IconColor;
};

struct DailyGiftPopupModel {
    static constexpr std::size_t CARD_COUNT = 4;

    std::string HeaderText;
    std::string DescriptionText;
    DailyGiftPopupColorData ColorData;
    std::array<DailyGiftViewModel, CARD_COUNT> DailyGiftModels;
    bool WithFreeGift = true;
};

}  // namespace Game
