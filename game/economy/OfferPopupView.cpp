/*
 * Builds the shop popup's template in code and runs its two stages. InitializeOffers copies the
 * model, clones the cards and enters the first stage, which lays them out as a list.
 * AnimatePopupOpening fits the panel to the canvas and, in a shop the player asked for, turns the
 * close button's tap into the step to the last stage, where the rewarded card takes the list's
 * place. Both stages read the model, cards and counts kept by InitializeOffers, so it has to run
 * before SetStage and before the opening.
 */
#include "game/economy/OfferPopupView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/OfferPanelAnimation.h"
#include "game/animations/OfferPanelAnimationModel.h"
#include "game/animations/PopupAnimationType.h"
#include "game/economy/BaseOfferView.h"
#include "game/economy/CoinHolderControllerModel.h"
#include "game/economy/OfferViewModel.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/HorizontalOfferView.h"
#include "game/economy/PopupViewParts.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

RectTransform& ShopChild(GameObject& parent, const char* name, Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
    return TemplateLayout::Anchored(parent, name, position, size, anchor);
}

// Adds a decorative picture to a rectangle. Without a sprite the image is left with its colour
// alone, as for the pattern and the separator.
Image& ShopImage(RectTransform& rect, Platform::Engine::Color color, std::shared_ptr<Platform::Engine::Sprite> sprite = {}) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    if (sprite != nullptr) image.SetSprite(std::move(sprite));
    image.SetColor(color);
    // Pictures take no taps, so an icon lying on a pill does not keep the tap from the button
    // under it.
    image.SetRaycastTarget(false);
    return image;
}

std::shared_ptr<Platform::Engine::Sprite> Rounded(int width, int height, float radius) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(width, height, radius));
}

constexpr float PILL_LABEL_INSET = 8;
// The template is built from these measures and FitToCanvas computes with them, so a change here
// moves both together. At full size the panel reaches 330 - 10 = 320 above the canvas's middle and
// 330 + 10 = 340 below it.
constexpr float HOLDER_HEIGHT = 660;
constexpr float HOLDER_Y = -10;
constexpr float COIN_HOLDER_TOP = 44;      // the coin counter's middle, below the canvas's top
constexpr float COIN_HOLDER_HALF = 18;
constexpr float CLOSE_BUTTON_Y = 40;       // the close button's middle, above the canvas's bottom
constexpr float CLOSE_BUTTON_HALF = 24;

// A price pill at the card's right: a rounded fill, the framework button and its label.
RoundedButtonView& ShopPill(GameObject& card, Vector2 size) {
    // Anchored to the card's right edge and moved left by half its width plus a margin of 12: a
    // pill 112 wide has its middle 68 from the edge.
    auto& rect = ShopChild(card, "PriceButton", {-12 - size.x / 2, 0}, size, {1, 0.5f});
    GameObject& object = rect.GetGameObject();
    auto& fill = object.AddComponent<Image>();
    // A radius of half the height makes the ends full half circles.
    fill.SetSprite(Rounded(static_cast<int>(size.x), static_cast<int>(size.y), size.y / 2));
    auto& frameworkButton = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Platform::Engine::Text& label = TemplateLayout::CentredText(object, "Label", {0, 0}, size, 18);
    // The label is stretched over the pill first, because the insets set next are measured from
    // the stretched anchors. A pill 112 wide leaves 112 - 2 * 8 = 96 for the text.
    RectTransform& labelRect = TemplateLayout::Stretch(*label.GetGameObject().GetComponent<RectTransform>());
    // The price on one line inside the pill's round ends, smaller for a long one ("Not Available").
    labelRect.SetOffsetMin({PILL_LABEL_INSET, 0});
    labelRect.SetOffsetMax({-PILL_LABEL_INSET, 0});
    label.SetHorizontalOverflow(Platform::Engine::HorizontalWrapMode::Overflow);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(10);
    label.SetResizeTextMaxSize(18);
    auto& pill = object.AddComponent<RoundedButtonView>();
    pill.selfRectTransform = &rect;
    pill.backGroundRectTransform = &rect;
    pill.backgroundColorImage = &fill;
    pill.button = &frameworkButton;
    pill.buttonText = &label;
    // The fill's sprite was drawn for exactly this size, so the pill is not to size itself to its
    // text.
    pill.isAutoSizingEnabled = false;
    return pill;
}

// The card's root is its background: its rectangle is the card's size and place in the layout.
template <class TCard>
TCard& ShopCard(const char* name, Vector2 size) {
    GameObject& root = GameObject::CreateTemplate(name);
    auto& rect = root.AddComponent<RectTransform>();
    // Anchors and pivot both sit at the top middle, so the positions given in SetStage count down
    // from the parent's top edge: y = 0 puts a card flush with it, negative values lower.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    auto& background = root.AddComponent<Image>();
    background.SetSprite(Rounded(static_cast<int>(size.x), static_cast<int>(size.y), 18));
    background.SetRaycastTarget(true);
    auto& card = root.AddComponent<TCard>();
    card.backgroundImage = &background;
    // Coins unless the offer brings a picture of its item.
    card.itemImage = &ShopImage(ShopChild(root, "Item", {36, 0}, {40, 40}, {0, 0.5f}), {1, 1, 1, 1}, TemplateIcons::Icon("coin"));
    card.amountText = &TemplateLayout::CentredText(root, "Amount", {-28, 0}, {120, 30}, 22, Platform::Engine::TextAnchor::MiddleLeft);
    return card;
}

VerticalOfferView& MakeVerticalCard() {
    auto& card = ShopCard<VerticalOfferView>("VerticalOfferView", {300, 78});
    GameObject& root = card.GetGameObject();
    card.patternImage = &ShopImage(ShopChild(root, "Pattern", {0, 0}, {300, 78}), {1, 1, 1, 0.06f});
    card.firstTimeText = &TemplateLayout::CentredText(root, "FirstTime", {-28, -14}, {120, 20}, 12, Platform::Engine::TextAnchor::MiddleLeft);
    card.priceButton = &ShopPill(root, {112, 44});
    return card;
}

InGameCurrencyOfferView& MakeCurrencyCard() {
    auto& card = ShopCard<InGameCurrencyOfferView>("InGameCurrencyOfferView", {300, 62});
    GameObject& root = card.GetGameObject();
    card.firstTimeText = &TemplateLayout::CentredText(root, "FirstTime", {-28, -14}, {120, 20}, 12, Platform::Engine::TextAnchor::MiddleLeft);
    // Less high than the store card's pill, because this card is 62 high and not 78.
    RoundedButtonView& pill = ShopPill(root, {112, 40});
    // The pill shows the coin price in its holder; its own label stays hidden.
    pill.buttonText->GetGameObject().SetActive(false);
    card.priceButton = &pill;
    auto& holder = ShopChild(pill.GetGameObject(), "CurrencyHolder", {0, 0}, {80, 30});
    card.currencyHolder = &holder;
    card.currencyImage = &ShopImage(ShopChild(holder.GetGameObject(), "Coin", {10, 0}, {20, 20}, {0, 0.5f}), {1, 1, 1, 1},
                                    Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(20)));
    card.priceAmountText = &TemplateLayout::CentredText(holder.GetGameObject(), "Price", {12, 0}, {60, 30}, 18);
    return card;
}

HorizontalOfferView& MakeHorizontalCard() {
    auto& card = ShopCard<HorizontalOfferView>("HorizontalOfferView", {300, 110});
    GameObject& root = card.GetGameObject();
    RectTransform& own = *root.GetComponent<RectTransform>();
    // Replaces the top anchoring of ShopCard: this card stands alone in the panel and is placed
    // from its middle, not as a row of the list.
    own.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    own.SetPivot({0.5f, 0.5f});
    RoundedButtonView& pill = ShopPill(root, {120, 48});
    card.priceButton = &pill;
    // The loading and the video icon lie at the same place on the pill, so showing both at once
    // would draw one over the other.
    card.loadingIcon = &ShopImage(ShopChild(pill.GetGameObject(), "Loading", {-40, 0}, {18, 18}), {1, 1, 1, 1},
                                  Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(18)));
    // The mark of a price paid by watching a video.
    card.adsIcon = &ShopImage(ShopChild(pill.GetGameObject(), "Ads", {-40, 0}, {18, 18}), {1, 1, 1, 1}, TemplateIcons::Icon("rewarded"));
    // The pill's icon and the card's video icon are one image, so a change made through either
    // shows in both.
    pill.iconImage = card.adsIcon;
    return card;
}

}  // namespace

// The point of the parent a rewarded card hangs from. Middle leaves the switch and shares the
// final return, which also serves as the answer for a value outside the enum.
Vector2 OfferPopupView::Anchor(HorizontalOfferAlignment alignment) {
    switch (alignment) {
        case HorizontalOfferAlignment::Left: return {0, 0.5f};
        case HorizontalOfferAlignment::Right: return {1, 0.5f};
        case HorizontalOfferAlignment::Middle: break;
    }
    return {0.5f, 0.5f};
}

// The share of the card's width to shift it by, so that a card with a centred pivot lies inside
// the edge it is anchored to. For a card 300 wide, Left gives +150 and Right -150, which puts its
// side exactly on the parent's edge; Middle needs no shift.
float OfferPopupView::HorizontalMultiplier(HorizontalOfferAlignment alignment) {
    switch (alignment) {
        case HorizontalOfferAlignment::Left: return 0.5f;
        case HorizontalOfferAlignment::Right: return -0.5f;
        case HorizontalOfferAlignment::Middle: break;
    }
    return 0;
}

void OfferPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    IOfferPopupView::Inject(in);
    in(_backgroundAnimationService, false);
}

// Creates the cards and shows the first stage. Cards are appended to the lists, so this is meant
// to run once on a view. Store offers are dereferenced without a test and must not be null.
void OfferPopupView::InitializeOffers(const OfferPopupModel& model) {
    // A copy is kept because the stage changes need the texts after this call has returned.
    _model = model;
    _isUserPrompted = model.isUserPrompted;
    _currencyOfferCount = static_cast<std::int32_t>(model.gameCurrencyOffers.size());
    _storeOfferCount = static_cast<std::int32_t>(model.iapProducts.size());
    // Counts the trade-ins plus those store offers that are paid in game currency: one trade-in
    // and two such store offers give 3. It only affects the height of the rewarded card in the
    // last stage, while _currencyOfferCount drives the list's layout.
    _inGameCurrencyOfferCount = _currencyOfferCount;
    for (const auto& offer : model.iapProducts) {
        if (offer->offerType == OfferType::InGameCurrencyExchange) ++_inGameCurrencyOfferCount;
    }
    if (inAppOfferParent != nullptr) {
        const Vector2 top = inAppOfferParent->OffsetMax();
        // Only the top edge of the list's area moves: a single trade-in has its own offset, while
        // none or several use the one recorded from the template.
        inAppOfferParent->SetOffsetMax({top.x, _currencyOfferCount == 1 ? ONE_CURRENCY_OFFER_TOP : _defaultTopOffset});
    }
    if (separator != nullptr) {
        // The line takes the description's colour but its own alpha, which AnimatePopupOpening
        // later reads back as the value to fade to.
        Platform::Engine::Color color = model.descriptionColor;
        color.a = SEPARATOR_ALPHA;
        separator->SetColor(color);
    }
    GameObject* cards = inAppOfferParent != nullptr ? &inAppOfferParent->GetGameObject() : nullptr;
    for (const auto& offer : model.gameCurrencyOffers) {
        if (inGameCurrencyOfferTemplate == nullptr) break;
        // Trade-ins go in before the store offers, and each card is pushed together with its
        // model. SetStage relies on both: the first _currencyOfferCount entries are laid out as
        // trade-ins, and one index finds the card and its model.
        _offerViews.push_back(&GameObject::Instantiate(*inGameCurrencyOfferTemplate, cards));
        _cardModels.push_back(offer);
    }
    for (const auto& offer : model.iapProducts) {
        BaseOfferView* card = nullptr;
        if (offer->offerType == OfferType::InGameCurrencyExchange) {
            if (inGameCurrencyOfferTemplate != nullptr) card = &GameObject::Instantiate(*inGameCurrencyOfferTemplate, cards);
        } else if (verticalOfferTemplate != nullptr) {
            card = &GameObject::Instantiate(*verticalOfferTemplate, cards);
        }
        // An offer without a template gets no card, and its model is left out too, so the two
        // lists stay in step.
        if (card == nullptr) continue;
        _offerViews.push_back(card);
        _cardModels.push_back(offer);
    }
    if (horizontalOfferTemplate != nullptr && !model.rewardedProducts.empty()) {
        // Only the first rewarded offer gets a card. Its parent is the panel and not the list's
        // area, because the last stage switches that area off and would hide the card with it.
        _rewardedView = &GameObject::Instantiate(*horizontalOfferTemplate,
                                                 viewHolder != nullptr ? &viewHolder->GetGameObject() : nullptr);
        _rewardedModel = model.rewardedProducts.front();
    }
    // Comes after the cards are created, since the first stage places and fills what is in the
    // lists and hides the rewarded card.
    SetStage(OfferStage::First);
    if (titleText != nullptr) titleText->SetColor(model.titleColor);
    if (descriptionText != nullptr) descriptionText->SetColor(model.descriptionColor);
    if (_currencyOfferCount > 1) PlaceCloseButton(CLOSE_BUTTON_BOTTOM_POS_MORE_THAN_4_OFFERS);
}

// Moves the close button vertically and keeps its x; without a button or a rectangle nothing
// happens.
void OfferPopupView::PlaceCloseButton(float y) {
    RectTransform* rect = closeButton != nullptr ? closeButton->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// Shrinks the panel so that it stays clear of the coin counter and the close button on a low
// canvas. The scale goes on fitRect, the panel's parent, so it multiplies with a scale that an
// animation puts on the panel itself.
void OfferPopupView::FitToCanvas() {
    if (fitRect == nullptr) return;
    auto* canvas = fitRect->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
    const float height = canvas != nullptr ? canvas->RootCanvas().Rect().GetRect().height : fitRect->GetRect().height;
    // The panel's top stays below the coin counter and its bottom above the close button's place;
    // a canvas with room for it keeps it at its own size.
    const float half = height / 2;
    // Each quotient is the free space on one side of the middle divided by the panel's reach on
    // that side. For a canvas 700 high, top is (350 - 62) / 320 = 0.9 and bottom is (350 - 64) /
    // 340 = 0.84, so the smaller, 0.84, is used.
    const float top = (half - COIN_HOLDER_TOP - COIN_HOLDER_HALF) / (HOLDER_HEIGHT / 2 + HOLDER_Y);
    const float bottom = (half - CLOSE_BUTTON_Y - CLOSE_BUTTON_HALF) / (HOLDER_HEIGHT / 2 - HOLDER_Y);
    float scale = std::min(top, bottom);
    // Nearly full size is rounded up to 1, and this also caps larger results: the panel is never
    // enlarged.
    if (scale > 0.99f) scale = 1;
    // The lower limit wins over the free space, so on a canvas less than 468 high the panel stays
    // at half size and may reach into the places of its neighbours.
    scale = std::max(scale, 0.5f);
    fitRect->SetLocalScale(Platform::Engine::Vector3{scale, scale, 1});
}

void OfferPopupView::SetCoinHolder(const CoinHolderControllerModel& model) {
    if (coinHolderView == nullptr) return;
    // The member keeps the controller alive after this call; a further call replaces it.
    _coinHolderController = std::make_shared<CoinHolderViewController>(coinHolderView);
    _coinHolderController->InitializeView(model);
    // The shop's own counter shows the coins; a tap on it would ask for the shop already open, so it
    // takes none (no press sound, no haptic, no ripple for a tap that leads nowhere).
    _coinHolderController->DisableButton();
}

// Switches what the panel shows. The first stage sets the texts and lays out the list at once; the
// last one hides the list, brings in the rewarded card and leaves its texts to the panel
// animation, which gets them through PanelModel.
void OfferPopupView::SetStage(OfferStage stage) {
    _stage = stage;
    if (stage == OfferStage::First) {
        if (titleText != nullptr) titleText->SetText(_model.title);
        if (descriptionText != nullptr) descriptionText->SetText(_model.description);
        float y = 0;
        float currencyHeights = 0;
        std::size_t index = 0;
        for (; index < static_cast<std::size_t>(_currencyOfferCount) && index < _offerViews.size(); ++index) {
            BaseOfferView* card = _offerViews[index];
            RectTransform* rect = card->BackgroundRect();
            const float height = rect != nullptr ? rect->SizeDelta().y : 0;
            // Rows follow each other at the card's height plus the spacing: with the template's
            // 62, the third card starts at -2 * (62 + CARD_SPACING).
            if (rect != nullptr) rect->SetAnchoredPosition({0, -(height + CARD_SPACING) * static_cast<float>(index)});
            card->InitializeOffer(*_cardModels[index]);
            // The spacing counts only between cards, so three cards of 62 add up to 186 plus two
            // spacings, and y ends at the lower edge of the last trade-in.
            currencyHeights += height + (index > 0 ? CARD_SPACING : 0);
            y = currencyHeights;
        }
        if (separator != nullptr) {
            RectTransform* rect = separator->GetGameObject().GetComponent<RectTransform>();
            if (rect != nullptr) rect->SetAnchoredPosition({0, -(y + SEPARATOR_GAP)});
            separator->GetGameObject().SetActive(_currencyOfferCount > 0);
        }
        // Store rows are counted as if the trade-ins and one more row for the separator stood
        // above them. Two trade-ins make the first store card row 3; with none, the separator is
        // hidden and the store cards begin at row 0.
        const float first = _currencyOfferCount > 0 ? static_cast<float>(_currencyOfferCount + 1) : 0;
        for (std::size_t store = 0; index < _offerViews.size(); ++index, ++store) {
            BaseOfferView* card = _offerViews[index];
            RectTransform* rect = card->BackgroundRect();
            const float height = rect != nullptr ? rect->SizeDelta().y : 0;
            if (rect != nullptr) {
                // The step is this card's own height plus the spacing, measured down from
                // STORE_CARDS_TOP.
                rect->SetAnchoredPosition({0, STORE_CARDS_TOP - (height + CARD_SPACING) * (static_cast<float>(store) + first)});
            }
            card->InitializeOffer(*_cardModels[index]);
        }
        if (_rewardedView != nullptr) _rewardedView->GetGameObject().SetActive(false);
        return;
    }

    // A stage change still running is stopped first, so that two sequences do not animate the same
    // parts.
    _stageChange.Kill();
    _stageChange = OfferPanelAnimation::AnimateOfferPanelNewState(PanelModel());
    if (inAppOfferParent != nullptr) inAppOfferParent->GetGameObject().SetActive(false);
    if (separator != nullptr) separator->GetGameObject().SetActive(false);
    if (_rewardedView == nullptr) return;
    _rewardedView->GetGameObject().SetActive(true);
    if (RectTransform* rect = _rewardedView->BackgroundRect()) {
        const HorizontalOfferAlignment alignment = HorizontalOfferAlignment::Middle;
        rect->SetAnchors(Anchor(alignment), Anchor(alignment));
        rect->SetPivot({0.5f, 0.5f});
        // The panel's height enters the card's place below: with more or fewer than one
        // in-game-currency offer, a panel of 660 puts the card 660 / 40 = 16.5 under the middle,
        // while exactly one puts it 30 above.
        const float holderHeight = viewHolder != nullptr ? viewHolder->GetRect().height : 0;
        rect->SetAnchoredPosition({HorizontalMultiplier(alignment) * rect->SizeDelta().x,
                                   _inGameCurrencyOfferCount == 1 ? 30.0f : -(holderHeight / 40)});
    }
    if (_rewardedModel != nullptr) _rewardedView->InitializeOffer(*_rewardedModel);
    // AnimatePopupOpening may have replaced the button's action with the step to this stage;
    // giving the action back lets the next tap do what it did before.
    if (closeButton != nullptr) closeButton->RestoreClickAction();
}

// Gathers what both panel animations work on, the one at the opening and the one at the stage
// change. It is built anew for each, and it carries the rewarded texts, which only the model copy
// still holds.
OfferPanelAnimationModel OfferPopupView::PanelModel() {
    OfferPanelAnimationModel model;
    PopupViewParts::FillPanelModel(model, titleText, descriptionText, closeButton, animationConfig, fadeView, GetVFXSortData());
    // The callbacks may run after the popup is gone, so they hold a reference they can test and
    // not a plain this pointer.
    const Platform::Engine::ObjectRef<OfferPopupView> self(this);
    model.disableCloseButton = [self] {
        if (self) self->SetCloseButtonStatus(false);
    };
    model.enableCloseButton = [self] {
        if (self) self->SetCloseButtonStatus(true);
    };
    model.parentRectTransform = viewHolder;
    model.waveVFXController = vfxConfig != nullptr ? vfxConfig->calmerWaveVFXController : nullptr;
    model.backgroundGlowVFXController = vfxConfig != nullptr ? vfxConfig->backgroundGlowVFXController : nullptr;
    model.rewardedTitle = _model.rewardedTitle;
    model.rewardedDescription = _model.rewardedDescription;
    model.coinHolderCanvasGroup = coinHolderGroup;
    return model;
}

// Runs after InitializeOffers. The fit comes first, so the panel already has its final scale for
// this canvas when the animations start.
void OfferPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    FitToCanvas();
    IOfferPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (separator != nullptr && _currencyOfferCount > 0) {
        // The line's present alpha is remembered before it is set to 0, because the delayed fade
        // has to end at that value. Without trade-ins the line is hidden and needs no fade.
        const float own = separator->GetColor().a;
        Platform::Engine::Color color = separator->GetColor();
        color.a = 0;
        separator->SetColor(color);
        _separatorFade = Platform::Tween::NewSequence();
        _separatorFade.Insert(SEPARATOR_FADE_DELAY, PresentationTweens::GraphicAlpha(separator, own, SEPARATOR_FADE_SECONDS));
    }
    if (_isUserPrompted && closeButton != nullptr) {
        const Platform::Engine::ObjectRef<OfferPopupView> self(this);
        // Only a shop the player asked for has this detour: the first tap on close leads to the
        // rewarded offer. In other cases the button keeps its own action.
        closeButton->OverrideButtonClickAction(Lanmere::Tandrel::Listener<void()>::FromCallable(
            [self] {
                if (self) self->SetStage(OfferStage::Last);
            },
            "OfferPopupView.SetStage"));
    }
    _opening = OfferPanelAnimation::AnimateOfferPanelIn(PanelModel());
}

void OfferPopupView::OnDestroy() {
    // The sequences work on this view's parts, so they are stopped before the base class tears the
    // view down.
    _opening.Kill();
    _stageChange.Kill();
    _separatorFade.Kill();
    IOfferPopupView::OnDestroy();
}

// Points a clone at its own parts. The card templates are not listed: they lie outside this
// hierarchy, and clones are meant to share them.
void OfferPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IOfferPopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(descriptionText);
    map.Remap(viewHolder);
    map.Remap(inAppOfferParent);
    map.Remap(fitRect);
    map.Remap(coinHolderView);
    map.Remap(coinHolderGroup);
    map.Remap(separator);
}

// Assembles the popup below a root that fills the canvas. Only the panel lies under "Fit"; the
// coin counter and the close button hang on the root, so they keep their size and place when
// FitToCanvas scales the panel, and its sums depend on that.
OfferPopupView& OfferPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("OfferPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());

    RectTransform& fit = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Fit", {0, 0}, {0, 0}));
    auto& holder = ShopChild(fit.GetGameObject(), "ViewHolder", {0, HOLDER_Y}, {340, HOLDER_HEIGHT});
    GameObject& holderObject = holder.GetGameObject();
    auto& group = holderObject.AddComponent<Platform::Engine::CanvasGroup>();
    auto& panelFill = holderObject.AddComponent<Image>();
    // The sprite repeats the holder's size, 340 by HOLDER_HEIGHT, and has to be changed along with
    // it.
    panelFill.SetSprite(Rounded(340, 660, 28));
    panelFill.SetColor({0.93f, 0.95f, 0.97f, 1});
    panelFill.SetRaycastTarget(true);   // taps on the panel do not reach the fade below

    Platform::Engine::Text& title = TemplateLayout::CentredText(holderObject, "Title", {0, 290}, {300, 40}, 26);
    Platform::Engine::Text& description = TemplateLayout::CentredText(holderObject, "Description", {0, 250}, {300, 36}, 15);

    GameObject& parentObject = GameObject::CreateTemplate("InAppOfferParent");
    parentObject.SetParent(&holderObject);
    auto& parent = parentObject.AddComponent<RectTransform>();
    // The list's area follows the panel with margins of 20 at the sides and bottom and 100 at the
    // top for the texts. That leaves 340 - 40 = 300 in width, exactly a card.
    parent.SetAnchors({0, 0}, {1, 1});
    parent.SetOffsetMin({20, 20});
    parent.SetOffsetMax({-20, -100});

    // Anchored at the top of the area like the cards, so SetStage can place the line with the same
    // downward count.
    auto& separatorRect = ShopChild(parentObject, "Separator", {0, 0}, {260, 2}, {0.5f, 1});
    auto& line = ShopImage(separatorRect, {0, 0, 0, 0.4f});

    CoinHolderView& coins = CoinHolderView::Create(root, "CoinHolder");
    if (RectTransform* coinRect = coins.SelfRectTransform()) {
        coinRect->SetAnchors({0.5f, 1}, {0.5f, 1});
        coinRect->SetAnchoredPosition({60, -COIN_HOLDER_TOP});
    }
    Platform::Engine::CanvasGroup* coinGroup = coins.SelfCanvasGroup();

    auto& closeRect = ShopChild(root, "CloseButton", {0, CLOSE_BUTTON_Y}, {48, 48}, {0.5f, 0});
    GameObject& closeObject = closeRect.GetGameObject();
    auto& closeFill = closeObject.AddComponent<Image>();
    closeFill.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(48)));
    auto& closeIconRect = ShopChild(closeObject, "Icon", {0, 0}, {18, 18});
    auto& closeIcon = ShopImage(closeIconRect, {1, 1, 1, 1});
    auto& close = PopupViewParts::CloseButton(closeRect, closeFill, closeIconRect, closeIcon);

    auto& view = root.AddComponent<OfferPopupView>();
    // One rectangle serves as panel, animated background and view holder, so the opening
    // animation, the rewarded card and its placement all refer to the same object.
    view.panel = &holder;
    view.animatedBgRect = &holder;
    view.animatedCanvasGroup = &group;
    view.closeButton = &close;
    view.titleText = &title;
    view.descriptionText = &description;
    view.viewHolder = &holder;
    view.fitRect = &fit;
    view.inAppOfferParent = &parent;
    // Recorded here, before InitializeOffers can move the edge, as the offset for shops with no or
    // several trade-ins; here it is -100.
    view._defaultTopOffset = parent.OffsetMax().y;
    view.coinHolderView = &coins;
    view.coinHolderGroup = coinGroup;
    view.separator = &line;
    view.verticalOfferTemplate = &Platform::Engine::MemoTemplate<&MakeVerticalCard>();
    view.inGameCurrencyOfferTemplate = &Platform::Engine::MemoTemplate<&MakeCurrencyCard>();
    view.horizontalOfferTemplate = &Platform::Engine::MemoTemplate<&MakeHorizontalCard>();
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

const OfferPopupView& OfferPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
