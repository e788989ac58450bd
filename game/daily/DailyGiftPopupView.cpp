/*
 * Builds the gift popup's object tree in code and plays what the controller asks of it. A clone of
 * the template gets its pointers remapped to its own children, then Initialize spawns the cards
 * from the model and SetCoinHolder fills the counter. After a claim the controller fades the view
 * out and in again, and UpdateGift and OnCoinUpdate show the result. Each kind of tween has its
 * own handle, which is killed before a new one starts and again in OnDestroy.
 */
#include "game/daily/DailyGiftPopupView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/animations/PopupAnimationType.h"
#include "game/daily/DailyGiftPopupModel.h"
#include "game/daily/DailyGiftView.h"
#include "game/daily/DailyViewParts.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/PresentationTweens.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "framework/ui/Button.h"
#include "platform/tween/Tweens.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// The layout below is written for this size: the panel reaches 280 above and below its centre, so
// the header at 238 and the description at 190 sit in its top part.
constexpr Vector2 GIFT_PANEL_SIZE{340, 560};
constexpr Color GIFT_PANEL_COLOR{0.95f, 0.94f, 0.98f, 1};

// Builds a complete tree on each call. MakeTemplate() calls it directly, while Template() goes
// through MemoTemplate and hands out a const reference.
DailyGiftPopupView& MakeGiftPopup() {
    GameObject& root = GameObject::CreateTemplate("DailyGiftPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<DailyGiftPopupView>();

    RectTransform& panel = DailyViewParts::Child(root, "Panel", {0, -10}, GIFT_PANEL_SIZE);
    GameObject& panelObject = panel.GetGameObject();
    auto& group = panelObject.AddComponent<Platform::Engine::CanvasGroup>();
    auto& fill = panelObject.AddComponent<Image>();
    fill.SetSprite(Platform::Engine::Sprite::Create(
        Platform::Engine::Texture2D::RoundedRectangle(static_cast<int>(GIFT_PANEL_SIZE.x), static_cast<int>(GIFT_PANEL_SIZE.y), 28)));
    fill.SetColor(GIFT_PANEL_COLOR);
    fill.SetRaycastTarget(true);   // taps on the panel do not reach the fade below
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.animatedCanvasGroup = &group;
    // Both fields point at one group, so FadeView writes the alpha of the same group that the base
    // gets as animatedCanvasGroup.
    view.canvasGroup = &group;
    view.headerText = &TemplateLayout::CentredText(panelObject, "Header", {0, 238}, {300, 40}, 28);
    view.descriptionText = &TemplateLayout::CentredText(panelObject, "Description", {0, 190}, {300, 52}, 16);

    // The cards hang from the holder's top edge.
    RectTransform& holder = DailyViewParts::Child(panelObject, "GiftHolder", {0, 150}, {300, 360}, {0.5f, 0.5f});
    // With the pivot on the top edge, card positions are plain distances downwards. The last
    // card's centre is at 303 and its lower edge at 337, within the holder's height of 360.
    holder.SetPivot({0.5f, 1});
    view.giftHolder = &holder;
    // The offset is -(2 × 34 + 20) = -88, which is 20 below the first card's lower edge at 68.
    // CardY counts the same margin once more under the line, so change both together.
    RectTransform& separator = DailyViewParts::Child(holder.GetGameObject(), "Separator", {0, -(2 * DailyGiftPopupView::GIFT_HALF_HEIGHT + DailyGiftPopupView::SEPARATOR_MARGIN)},
                                              {260, DailyGiftPopupView::SEPARATOR_HEIGHT}, {0.5f, 1});
    view.separatorImage = &separator.GetGameObject().AddComponent<Image>();
    view.separatorImage->SetRaycastTarget(false);
    view.cardTemplate = &DailyGiftView::Template();

    // The coin counter above the panel: the coin and the player's coins.
    RectTransform& coins = DailyViewParts::Child(root, "CoinHolder", {60, -44}, {120, 36}, {0.5f, 1});
    // The counter hangs from the root, outside the panel and its group, so it needs a group of its
    // own to fade along with the panel.
    view.coinHolderGroup = &coins.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    RectTransform& coinIconRect = DailyViewParts::Child(coins.GetGameObject(), "Coin", {-40, 0}, {26, 26});
    view.coinIcon = &coinIconRect.GetGameObject().AddComponent<Image>();
    view.coinIcon->SetSprite(TemplateIcons::Icon("coin"));
    view.coinIcon->SetRaycastTarget(false);
    view.coinText = &TemplateLayout::CentredText(coins.GetGameObject(), "CoinText", {12, 0}, {80, 30}, 20);

    // Also a child of the root and in neither fading group, so FadeView leaves it as it is and the
    // controller switches it separately.
    IconButtonView& close = DailyViewParts::CloseButton(root, "CloseButton", {0, 60}, {0.5f, 0});
    close.GetGameObject().SetActive(false);   // shown by the controller
    view.closeButton = &close;

    view.coinSprite = TemplateIcons::Icon("coin");
    view.hintSprite = TemplateIcons::Icon("hint");
    view.patternSprite = TemplateIcons::Icon("star");
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

}  // namespace

DailyGiftPopupView& DailyGiftPopupView::MakeTemplate() { return MakeGiftPopup(); }

const DailyGiftPopupView& DailyGiftPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeGiftPopup>(); }

float DailyGiftPopupView::CardY(std::int32_t index) {
    // Gives the distance to a card's centre. The first card needs half its height, 34; later ones
    // start below the separator and step by 2 × 34 + 12 = 80, so index 2 gives 109 + 34 + 80 =
    // 223.
    if (index <= 0) return GIFT_HALF_HEIGHT;
    const float separated = 2 * GIFT_HALF_HEIGHT + 2 * SEPARATOR_MARGIN + SEPARATOR_HEIGHT;   // 109
    return separated + GIFT_HALF_HEIGHT + static_cast<float>(index - 1) * (2 * GIFT_HALF_HEIGHT + GIFT_MARGIN);
}

void DailyGiftPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    IDailyGiftPopupView::Inject(in);
    in(_backgroundAnimationService, false);
}

void DailyGiftPopupView::Initialize(const DailyGiftPopupModel& model) {
    if (headerText != nullptr) {
        headerText->SetText(model.HeaderText);
        headerText->SetColor(model.ColorData.DarkHighContrastPrimary);
    }
    if (descriptionText != nullptr) {
        descriptionText->SetText(model.DescriptionText);
        descriptionText->SetColor(model.ColorData.DarkPrimary);
    }
    if (separatorImage != nullptr) {
        // Takes the text colour and replaces just the alpha, to make the line fainter than the
        // description.
        Color line = model.ColorData.DarkPrimary;
        line.a = 0.3f;
        separatorImage->SetColor(line);
    }
    if (giftHolder == nullptr || cardTemplate == nullptr) return;
    // Each call spawns new cards and overwrites _cards, so a view is meant to be initialized once.
    // Without a holder or a card template the texts are still set, but no card is made.
    for (std::size_t i = 0; i < model.DailyGiftModels.size() && i < _cards.size(); ++i) {
        DailyGiftView& card = Platform::Engine::GameObject::Instantiate(*cardTemplate, &giftHolder->GetGameObject());
        card.Initialize(model.DailyGiftModels[i]);
        // Y grows upwards here, so the distance from CardY is negated.
        if (card.selfRect != nullptr) card.selfRect->SetAnchoredPosition({0, -CardY(static_cast<std::int32_t>(i))});
        _cards[i] = &card;
    }
}

void DailyGiftPopupView::SetCoinHolder(const DailyGiftCoinCounterModel& model) {
    if (coinText != nullptr) {
        coinText->SetText(std::to_string(model.Coins));
        coinText->SetColor(model.TextColor);
    }
    if (coinIcon != nullptr) coinIcon->SetColor(model.IconColor);
}

void DailyGiftPopupView::UpdateGift(std::int32_t claimed, std::int32_t unlocked, bool playUnlock) {
    // A negative index turns into a huge size_t, for which Card returns null, so the cast ahead of
    // the sign check does no harm.
    if (DailyGiftView* card = Card(static_cast<std::size_t>(claimed)); claimed >= 0 && card != nullptr) card->ClaimGift();
    // -1 means that no slot follows the claimed one. With playUnlock false the next card is left
    // as it is.
    if (unlocked == -1 || !playUnlock) return;
    if (DailyGiftView* card = Card(static_cast<std::size_t>(unlocked)); unlocked >= 0 && card != nullptr) card->UnlockGift();
}

void DailyGiftPopupView::FadeView(float alpha) {
    // Ends both running fades first; otherwise a fade out and a fade in could write the same alpha
    // at once.
    _viewFade.Kill();
    _coinFade.Kill();
    _viewFade = PresentationTweens::GroupAlpha(canvasGroup, alpha, FADE_VIEW_SECONDS);
    _coinFade = PresentationTweens::GroupAlpha(coinHolderGroup, alpha, FADE_VIEW_SECONDS);
}

void DailyGiftPopupView::AnimateFadePanel(float alpha, float duration) {
    // The class name is needed because FadeView(float) in this class hides the base's FadeView().
    FadeViewController* fade = BaseView::FadeView();
    if (fade == nullptr) return;
    // Keeps the fade's requested red, green and blue and changes the alpha alone.
    Color color = fade->Model().requestedColor;
    color.a = alpha;
    _panelFade.Kill();
    _panelFade = fade->AnimatePanelFadeCustom(duration, color);
}

void DailyGiftPopupView::ChangeDescription(const std::string& text) {
    if (descriptionText != nullptr) descriptionText->SetText(text);
}

void DailyGiftPopupView::OnCoinUpdate(std::int32_t initialCoin, std::int32_t finalCoin) {
    if (coinText == nullptr) return;
    _coinCount.Kill();
    // The tween holds a reference that can be tested rather than a raw pointer, so a step that
    // comes after the text is gone does nothing.
    const Platform::Engine::ObjectRef<Platform::Engine::Text> text(coinText);
    coinText->SetText(std::to_string(initialCoin));
    // The start value is written at once, then the text follows the tween. Adding 0.5 before the
    // cast rounds to the nearest coin: 124.7 is shown as 125, where the bare cast would show 124.
    _coinCount = Platform::Tween::Value<float>(static_cast<float>(initialCoin), static_cast<float>(finalCoin), COIN_COUNT_SECONDS,
                                               [text](const float& value) {
                                                   if (text) text->SetText(std::to_string(static_cast<std::int32_t>(value + 0.5f)));
                                               });
}

void DailyGiftPopupView::FadeParticles(float alpha) { _particleAlpha = alpha; }

void DailyGiftPopupView::RemoveRewardedCallbacks() {
    for (DailyGiftView* card : _cards) {
        if (card != nullptr) card->RemoveRewardedCallback();
    }
}

void DailyGiftPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IDailyGiftPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SlowDownBackgroundParticles();
}

void DailyGiftPopupView::AnimatePopupClosing(Action onComplete) {
    IDailyGiftPopupView::AnimatePopupClosing(std::move(onComplete));
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
}

void DailyGiftPopupView::OnDestroy() {
    // The tweens work on this view's parts, so they end before the base tears down. The cards'
    // callbacks are removed here too, for a view destroyed without the controller's OnClose.
    _viewFade.Kill();
    _coinFade.Kill();
    _panelFade.Kill();
    _coinCount.Kill();
    RemoveRewardedCallbacks();
    IDailyGiftPopupView::OnDestroy();
}

// Moves the pointers copied from the template to the clone's own children. A new pointer to a
// child must be added here, or the clone would write into the template. cardTemplate stays out
// because it points to a separate shared template.
void DailyGiftPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IDailyGiftPopupView::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(descriptionText);
    map.Remap(separatorImage);
    map.Remap(giftHolder);
    map.Remap(coinText);
    map.Remap(coinIcon);
    map.Remap(canvasGroup);
    map.Remap(coinHolderGroup);
    for (DailyGiftView*& card : _cards) map.Remap(card);
}

}  // namespace Game
