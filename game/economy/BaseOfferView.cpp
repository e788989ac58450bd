/*
 * Fills the offer cards from an OfferViewModel in three layers: the basic card, the vertical card
 * with its first-time label, and the card priced in game currency. Each layer's InitializeOffer
 * runs the one below first and then adds its own parts, and the colour, animation-model and
 * remapping methods are stacked the same way. The vertical layer also places the amount text and
 * starts the bubble animation. Most template parts may be null, in which case the steps that need
 * them are skipped.
 */
#include "game/economy/BaseOfferView.h"

#include <stdexcept>

#include "game/animations/OfferPanelAnimation.h"
#include "game/animations/OfferPanelBubbleAnimationModel.h"
#include "game/economy/OfferViewModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/buttons/OfferButtonController.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {

namespace {

// Returns null for a null part, so callers need to test only the result.
Platform::Engine::RectTransform* RectOf(Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

}  // namespace

void BaseOfferView::InitializeOffer(const OfferViewModel& model) {
    if (amountText != nullptr) amountText->SetText(model.amountText);
    // Both the sprite and the image part are needed; otherwise the picture set in the template
    // stays.
    if (model.itemImage != nullptr && itemImage != nullptr) {
        GameIconConfig::SetImageAndAdjustSize(*itemImage, model.itemImage, model.itemType);
    }
    // A new controller is made on each call, so initializing a card again replaces the earlier
    // one.
    _offerButtonController = std::make_shared<OfferButtonController>(priceButton);
    _offerButtonController->InitializeButton(model.offerButtonModel);
    // Comes after InitializeButton, so that setting up the button cannot undo the disabling of an
    // unavailable offer.
    if (!model.available && priceButton != nullptr) priceButton->DisableButton();
    SetColorData(model.offerViewColorModel, model.offerType);
}

void BaseOfferView::SetColorData(const OfferViewColorModel& colors, OfferType /*offerType*/) {
    if (amountText != nullptr) amountText->SetColor(colors.amountTextColor);
    if (itemImage != nullptr) itemImage->SetColor({1, 1, 1, 1});
    if (backgroundImage != nullptr) backgroundImage->SetColor(colors.backgroundColor);
}

// Collects pointers to the card's live parts for the animation rather than copies of them. Without
// a price button its four fields keep the model's defaults, and without a config so does inPreset.
OfferPanelBubbleAnimationModel BaseOfferView::SetOfferPanelBubbleAnimationModel(AnimationConfig* config,
                                                                                std::int32_t offerIndex) {
    OfferPanelBubbleAnimationModel model;
    model.countText = amountText;
    if (priceButton != nullptr) {
        model.buttonText = priceButton->buttonText;
        model.buttonBackgroundImage = priceButton->backgroundColorImage;
        model.buttonIconImage = priceButton->iconImage;
        model.maskImage = priceButton->backgroundImage;
    }
    model.backgroundImage = backgroundImage;
    model.bubbleRect = BackgroundRect();
    model.iconImage = itemImage;
    if (config != nullptr) model.inPreset = config->emphasizedAppearAnimation;
    model.offerIndex = offerIndex;
    return model;
}

Platform::Engine::RectTransform* BaseOfferView::BackgroundRect() const { return RectOf(backgroundImage); }

void BaseOfferView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(amountText);
    map.Remap(itemImage);
    map.Remap(backgroundImage);
    map.Remap(priceButton);
}

void VerticalOfferView::InitializeOffer(const OfferViewModel& model) {
    BaseOfferView::InitializeOffer(model);
    if (firstTimeText != nullptr) firstTimeText->SetText(model.firstTimeOfferText);
    // The text itself decides the state: an empty firstTimeOfferText means PreviouslyPurchased,
    // any other text FirstTimeOffer. The amount text is moved before the animation starts on the
    // next line.
    SetOfferState(model.firstTimeOfferText.empty() ? IAPOfferState::PreviouslyPurchased : IAPOfferState::FirstTimeOffer);
    OfferPanelAnimation::AnimateOfferBubble(SetOfferPanelBubbleAnimationModel(model.animationConfig, model.offerIndex));
}

void VerticalOfferView::SetColorData(const OfferViewColorModel& colors, OfferType offerType) {
    BaseOfferView::SetColorData(colors, offerType);
    if (firstTimeText != nullptr) firstTimeText->SetColor(colors.firstTimeOfferTextColor);
}

OfferPanelBubbleAnimationModel VerticalOfferView::SetOfferPanelBubbleAnimationModel(AnimationConfig* config,
                                                                                    std::int32_t offerIndex) {
    OfferPanelBubbleAnimationModel model = BaseOfferView::SetOfferPanelBubbleAnimationModel(config, offerIndex);
    model.patternImage = patternImage;
    model.firstTimeText = firstTimeText;
    return model;
}

// Moves the amount text up or down to suit the state. A state other than these two throws before
// anything has moved.
void VerticalOfferView::SetOfferState(IAPOfferState state) {
    float y = 0;
    switch (state) {
        case IAPOfferState::FirstTimeOffer:
            y = FIRST_TIME_OFFER_AMOUNT_TEXT_Y_POSITION;
            break;
        case IAPOfferState::PreviouslyPurchased:
            y = AMOUNT_TEXT_DEFAULT_Y_POSITION;
            break;
        default:
            throw std::out_of_range("state");
    }
    // Only y changes; x is read back from the rect, so the template's horizontal placement
    // survives. Without an amount text nothing moves.
    if (Platform::Engine::RectTransform* rect = RectOf(amountText)) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void VerticalOfferView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseOfferView::RemapReferences(map);
    map.Remap(firstTimeText);
    map.Remap(patternImage);
}

void InGameCurrencyOfferView::InitializeOffer(const OfferViewModel& model) {
    VerticalOfferView::InitializeOffer(model);
    // A plain OfferViewModel gives null here. The price text and currency picture then stay as
    // they were, while the pattern is still hidden and the widths are still fitted.
    const auto* trade = dynamic_cast<const InGameCurrencyOfferViewModel*>(&model);
    if (trade != nullptr) {
        if (priceAmountText != nullptr) {
            // The coin price stands in for the pill's hidden label, in the label's colour.
            priceAmountText->SetText(trade->priceAmountText);
            priceAmountText->SetColor(model.offerButtonModel.ColorData.TextColor);
        }
        if (currencyImage != nullptr) GameIconConfig::SetImageAndAdjustSize(*currencyImage, trade->currencyImage, ItemType::Coin);
    }
    if (patternImage != nullptr) patternImage->GetGameObject().SetActive(false);
    Platform::Engine::RectTransform* priceRect = RectOf(priceAmountText);
    Platform::Engine::RectTransform* currencyRect = RectOf(currencyImage);
    // RectOf gives null when priceAmountText is null, so this return also protects the use of
    // priceAmountText on the next line.
    if (priceRect == nullptr) return;
    // Measured after the text has been set above, since the preferred width depends on it. With a
    // text 60 wide and an icon 24 wide, the holder becomes 84 plus CURRENCY_HOLDER_ELEMENT_DELTA
    // and the price rect 60; both keep their heights. A missing icon counts as 0.
    const float textWidth = priceAmountText->PreferredWidth();
    const float iconWidth = currencyRect != nullptr ? currencyRect->SizeDelta().x : 0;
    if (currencyHolder != nullptr) {
        currencyHolder->SetSizeDelta({textWidth + iconWidth + CURRENCY_HOLDER_ELEMENT_DELTA, currencyHolder->SizeDelta().y});
    }
    priceRect->SetSizeDelta({textWidth, priceRect->SizeDelta().y});
}

OfferPanelBubbleAnimationModel InGameCurrencyOfferView::SetOfferPanelBubbleAnimationModel(AnimationConfig* config,
                                                                                          std::int32_t offerIndex) {
    OfferPanelBubbleAnimationModel model = VerticalOfferView::SetOfferPanelBubbleAnimationModel(config, offerIndex);
    model.currencyImage = currencyImage;
    return model;
}

// Each layer remaps the pointers it adds, after the layer below has done its own. A part pointer
// added to this class has to be listed here as well, or it is not remapped.
void InGameCurrencyOfferView::RemapReferences(const Platform::Engine::CloneMap& map) {
    VerticalOfferView::RemapReferences(map);
    map.Remap(priceAmountText);
    map.Remap(currencyImage);
    map.Remap(currencyHolder);
}

}  // namespace Game
