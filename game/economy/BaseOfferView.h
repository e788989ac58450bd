#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class OfferButtonController;
class RoundedButtonView;
struct AnimationConfig;
struct OfferPanelBubbleAnimationModel;
struct OfferViewColorModel;
struct OfferViewModel;
enum class IAPOfferState : std::int32_t;
enum class OfferType : std::int32_t;

// The base of every offer card of the shop and the no-ads popups: an amount, an item image, a
// background and the price pill. InitializeOffer writes the amount, sets the item image (sized for
// its kind) when the model has one, drives the pill with an OfferButtonController and colours the
// card (amount, white item image, background). The background's rectangle is the card's size and
// place for the popup's layout. A component of the popup's view template; the popup calls
// InitializeOffer once. Main thread only.
class BaseOfferView : public Platform::Engine::Component {
public:
    virtual void InitializeOffer(const OfferViewModel& model);
    virtual void SetColorData(const OfferViewColorModel& colors, OfferType offerType);
    // What the card's appearance moves.
    virtual OfferPanelBubbleAnimationModel SetOfferPanelBubbleAnimationModel(AnimationConfig* config, std::int32_t offerIndex);

    Platform::Engine::RectTransform* BackgroundRect() const;
    OfferButtonController* ButtonController() const { return _offerButtonController.get(); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::Text* amountText = nullptr;
    Platform::Engine::Image* itemImage = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    RoundedButtonView* priceButton = nullptr;

protected:
    BaseOfferView() = default;
    BaseOfferView(const BaseOfferView& other) = default;

    std::shared_ptr<OfferButtonController> _offerButtonController;   // null in the template
};

// A store pack of the shop: a first-time label over a pattern, the amount lifted 9.5 units while the
// label shows (at 0 without it), and its appearance 0.1 + 0.1 x its index late.
class VerticalOfferView : public Platform::Engine::Cloneable<VerticalOfferView, BaseOfferView> {
public:
    static constexpr float FIRST_TIME_OFFER_AMOUNT_TEXT_Y_POSITION = 9.5f;
    static constexpr float AMOUNT_TEXT_DEFAULT_Y_POSITION = 0;

    void InitializeOffer(const OfferViewModel& model) override;
    void SetColorData(const OfferViewColorModel& colors, OfferType offerType) override;
    OfferPanelBubbleAnimationModel SetOfferPanelBubbleAnimationModel(AnimationConfig* config, std::int32_t offerIndex) override;
    // Places the amount for the state; std::out_of_range naming "state" for any other value.
    void SetOfferState(IAPOfferState state);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* firstTimeText = nullptr;
    Platform::Engine::Image* patternImage = nullptr;
};

// A coin trade-in: the vertical card with its price in coins beside the coin image, in a holder as
// wide as the price text, the image and 4; no pattern.
class InGameCurrencyOfferView final : public Platform::Engine::Cloneable<InGameCurrencyOfferView, VerticalOfferView> {
public:
    static constexpr float CURRENCY_HOLDER_ELEMENT_DELTA = 4;

    void InitializeOffer(const OfferViewModel& model) override;
    OfferPanelBubbleAnimationModel SetOfferPanelBubbleAnimationModel(AnimationConfig* config, std::int32_t offerIndex) override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* priceAmountText = nullptr;
    Platform::Engine::Image* currencyImage = nullptr;
    Platform::Engine::RectTransform* currencyHolder = nullptr;
};

}  // namespace Game
