#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/shell/events/ItemType.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine { class Sprite; }

namespace Game {

struct AnimationConfig;

// What an offer card sells for: a rewarded ad, the store, the no-ads store products or coins.
enum class OfferType : std::int32_t { Rewarded = 0, IAP = 1, NoAd = 2, InGameCurrencyExchange = 3 };

// Whether a store pack shows its first-time label.
enum class IAPOfferState : std::int32_t { FirstTimeOffer = 0, PreviouslyPurchased = 1 };

// An offer card's colours; offerIconColor is carried and applied by no card.
struct OfferViewColorModel {
    Platform::Engine::Color amountTextColor;
    Platform::Engine::Color firstTimeOfferTextColor;
    Platform::Engine::Color backgroundColor;
    Platform::Engine::Color offerIconColor;
};

// What one offer card shows: the first-time label ("" for none), the amount, the item image (none:
// the template's stays), the price pill, the colours, the animation presets, its place in its group
// (its appearance waits for it), what it is sold for and the kind of item (sizes the image), and
// whether it can be bought now: a store product the store does not offer (its price reads "Not
// Available") cannot, and its price pill then takes no taps.
struct OfferViewModel {
    virtual ~OfferViewModel() = default;

    std::string firstTimeOfferText;
    std::string amountText;
    std::shared_ptr<Platform::Engine::Sprite> itemImage;
    BaseTextButtonModel offerButtonModel;
    OfferViewColorModel offerViewColorModel;
    AnimationConfig* animationConfig = nullptr;
    std::int32_t offerIndex = 0;
    OfferType offerType = OfferType::IAP;
    ItemType itemType = ItemType::Coin;
    bool available = true;
};

// A coin trade-in card: the price in coins beside the coin image.
struct InGameCurrencyOfferViewModel : OfferViewModel {
    InGameCurrencyOfferViewModel() = default;
    InGameCurrencyOfferViewModel(std::string firstTimeOfferText_, std::string amountText_,
                                 std::shared_ptr<Platform::Engine::Sprite> itemImage_, BaseTextButtonModel offerButtonModel_,
                                 OfferViewColorModel offerViewColorModel_, AnimationConfig* animationConfig_,
                                 std::int32_t offerIndex_, OfferType offerType_,
                                 std::shared_ptr<Platform::Engine::Sprite> currencyImage_, std::string priceAmountText_,
                                 ItemType itemType_)
        : currencyImage(std::move(currencyImage_)), priceAmountText(std::move(priceAmountText_)) {
        firstTimeOfferText = std::move(firstTimeOfferText_);
        amountText = std::move(amountText_);
        itemImage = std::move(itemImage_);
        offerButtonModel = std::move(offerButtonModel_);
        offerViewColorModel = offerViewColorModel_;
        animationConfig = animationConfig_;
        offerIndex = offerIndex_;
        offerType = offerType_;
        itemType = itemType_;
    }

    std::shared_ptr<Platform::Engine::Sprite> currencyImage;
    std::string priceAmountText;
};

}  // namespace Game
