/*
 * Builds the timed-offer popup in code as a template and fills a copy of it from a model. Copies
 * start with pointers into the template, which RemapReferences redirects to their own objects.
 * InitializeView then sets the texts, sizes the parts that depend on text width and creates the
 * reward cards; it has to run before the opening animation, which checks whether the discount
 * badge is active. The running tweens are kept in members so that destroying the view can stop
 * them.
 */
#include "game/economy/TimedOfferPopupView.h"

#include <string>
#include <string_view>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/animations/PopupAnimationType.h"
#include "game/economy/PopupViewParts.h"
#include "game/economy/TimedOfferPopupModel.h"
#include "game/profile/language/LanguageService.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/OfferButtonController.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/layout/CustomGridLayout.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// Adds a plain coloured image that ignores taps, for decoration only. The panel and the two
// buttons create their images directly instead, since they have to receive touches.
Image& OfferFill(RectTransform& rect, Platform::Engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// Strips only the leading run of known tags and stops at the first plain character, unknown tag or
// tag without a closing bracket. For "<sprite=1>5h" the bracket is found at 9, the tag is
// "sprite=1", at becomes 10 and the result is "5h" with hasIcon true. "<b>5h" comes back unchanged
// without an icon.
TimedOfferPopupView::InlineIconText TimedOfferPopupView::SplitInlineIcon(const std::string& text) {
    // The text engine draws no inline sprites: the icon's markup (its offsets, the sprite and the
    // space after it) leaves the label, and the timer's own icon image shows instead.
    InlineIconText result;
    std::size_t at = 0;
    while (at < text.size() && text[at] == '<') {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        const std::string_view tag(text.data() + at + 1, end - at - 1);
        if (!tag.starts_with("voffset") && !tag.starts_with("sprite") && !tag.starts_with("space")) break;
        result.hasIcon = result.hasIcon || tag.starts_with("sprite");
        at = end + 1;
    }
    // The position never passes the end of the text, so empty input or input made only of tags
    // yields an empty label.
    result.text = text.substr(at);
    return result;
}

void TimedOfferPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    BasePopupView::Inject(in);
    in(_rewardPrefabConfig, false);
    in(_languageService, false);
}

// Expects a freshly made copy: reward cards are added to the grid, and none from an earlier call
// are removed. Parts that are not wired are skipped one by one.
void TimedOfferPopupView::InitializeView(const TimedOfferPopupModel& model) {
    if (titleText != nullptr) titleText->SetText(model.TitleText);
    if (descriptionText != nullptr) descriptionText->SetText(model.DescriptionText);
    const InlineIconText timer = SplitInlineIcon(model.RemainingTimeText);
    if (timerText != nullptr) timerText->SetText(timer.text);
    if (timerIcon != nullptr) timerIcon->GetGameObject().SetActive(timer.hasIcon);
    if (oldPriceText != nullptr) oldPriceText->SetText(model.OldPriceText);
    if (timerBackground != nullptr && timerText != nullptr) {
        // The width is measured after SetText, because it depends on the text now shown; the
        // height stays as the template set it.
        timerBackground->SetSizeDelta({timerText->PreferredWidth() + TIMER_BG_PADDING, timerBackground->SizeDelta().y});
    }
    if (oldPriceStrike != nullptr && oldPriceText != nullptr) {
        // The line is 4 units wider than the price, so a text 96 wide gets a line of 100.
        oldPriceStrike->SetSizeDelta({oldPriceText->PreferredWidth() + 4, oldPriceStrike->SizeDelta().y});
    }
    if (discountBadge != nullptr) {
        // An empty text means no discount: the badge is hidden and its background is not resized.
        const bool shown = !model.DiscountBadgeText.empty();
        discountBadge->GetGameObject().SetActive(shown);
        if (shown) discountBadge->SetTextWithDynamicBackground(model.DiscountBadgeText);
    }
    if (buyButton != nullptr) {
        // The controller is held in a member because it has to live on after this method.
        _buyButtonController = std::make_shared<OfferButtonController>(buyButton);
        _buyButtonController->InitializeButton(model.BuyButtonModel);
    }

    // Without a language service the cards are treated as for English.
    const bool universal = _languageService != nullptr && _languageService->Language() != SoviLanguage::English;
    GameObject* parent = rewardGrid != nullptr ? &rewardGrid->GetGameObject() : nullptr;
    for (const auto& [type, sprite, amount] : model.RewardList) {
        const BaseRewardView* prefab = _rewardPrefabConfig != nullptr ? _rewardPrefabConfig->GetRewardPrefab(type) : nullptr;
        // A reward kind without a prefab is skipped and the others still show; without the config
        // no cards appear at all.
        if (prefab == nullptr) continue;
        BaseRewardView& card = GameObject::Instantiate(*prefab, parent);
        // The grid places its children by their upper left corner, from the middle of the container.
        if (RectTransform* rect = card.SelfRectTransform()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetPivot({0, 1});
        }
        BaseRewardModel reward;
        reward.RewardAmountText = std::to_string(amount);
        reward.ColorProvider = colorProvider;
        reward.RewardSprite = sprite;
        reward.RewardItemType = type;
        reward.IsUniversal = universal;
        card.SetReward(reward);
        card.AnimateRewardNoTextDelay();
        _rewardViews.push_back(&card);
    }
    // Runs once after the loop, when all the cards are in the grid and have their anchors and
    // pivots.
    if (rewardGrid != nullptr) rewardGrid->Arrange();
}

void TimedOfferPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    // The panel is made transparent before the base class starts the opening, so it is not seen at
    // full strength beforehand.
    if (mainCanvasGroup != nullptr) mainCanvasGroup->SetAlpha(0);
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // The badge animates only if InitializeView left it active. Its tween is kept so that
    // OnDestroy can kill it.
    if (discountBadge != nullptr && discountBadge->GetGameObject().ActiveSelf()) _opening = discountBadge->AnimateButtonBadge();
}

void TimedOfferPopupView::FadeIn() {
    if (fadeView != nullptr) fadeView->AnimatePanelFadeIn(FADE_DURATION, Platform::Tween::Ease::OutQuad);
    SetParticleAlpha(1, PARTICLE_FADE_IN_DURATION);
}

void TimedOfferPopupView::FadeOut() {
    if (fadeView != nullptr) fadeView->AnimatePanelFadeOut(FADE_DURATION, Platform::Tween::Ease::OutQuad);
    SetParticleAlpha(0, PARTICLE_FADE_OUT_DURATION);
}

// Fades the glow from its present alpha, not from a fixed start. If the popup closes while the
// glow is at 0.4, it runs from 0.4 to 0 without a jump.
void TimedOfferPopupView::SetParticleAlpha(float to, float duration) {
    if (particleGlow == nullptr) return;
    // The previous fade is stopped first, or two tweens would write the same colour in turn.
    _particles.Kill();
    // The tween holds a checked reference instead of a raw pointer, so a step that comes after the
    // image is destroyed does nothing.
    const Platform::Engine::ObjectRef<Image> glow(particleGlow);
    _particles = Platform::Tween::Value<float>(particleGlow->GetColor().a, to, duration, [glow](const float& alpha) {
        if (!glow) return;
        // The colour is read anew at each step and only its alpha is replaced, so the tint is
        // kept.
        Platform::Engine::Color color = glow->GetColor();
        color.a = alpha;
        glow->SetColor(color);
    });
}

void TimedOfferPopupView::OnDestroy() {
    // Both tweens act on objects of this popup, so they are stopped before the base class tears
    // down.
    _particles.Kill();
    _opening.Kill();
    BasePopupView::OnDestroy();
}

// Redirects the copied pointers from the template's objects to the copy's own. A reference newly
// wired in MakeTemplate needs a line here too, or the copy would go on changing the template. The
// reward cards and the buy controller are absent because InitializeView creates them on the copy.
void TimedOfferPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(descriptionText);
    map.Remap(timerText);
    map.Remap(timerBackground);
    map.Remap(timerIcon);
    map.Remap(oldPriceText);
    map.Remap(oldPriceStrike);
    map.Remap(discountBadge);
    map.Remap(buyButton);
    map.Remap(rewardGrid);
    map.Remap(mainCanvasGroup);
    map.Remap(particleGlow);
}

// Builds the object tree once and wires it into the view at the end. Texts stay unset, and several
// sizes are only starting values that InitializeView replaces.
TimedOfferPopupView& TimedOfferPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("TimedOfferPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());

    GameObject& panelObject = GameObject::CreateTemplate("Panel");
    panelObject.SetParent(&root);
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.SetSizeDelta({340, 560});
    auto& group = panelObject.AddComponent<Platform::Engine::CanvasGroup>();
    auto& background = panelObject.AddComponent<Image>();
    background.SetColor({0.10f, 0.16f, 0.22f, 1});
    background.SetRaycastTarget(true);   // taps on the panel do not reach the fade below

    // The glow starts with alpha 0 and stays invisible until FadeIn raises it.
    auto& glow = OfferFill(TemplateLayout::Centred(panelObject, "ParticleGlow", {0, 30}, {300, 240}), {0.16f, 0.26f, 0.36f, 0});

    Platform::Engine::Text& title = TemplateLayout::CentredText(panelObject, "Title", {0, 236}, {300, 44}, 28);
    Platform::Engine::Text& description = TemplateLayout::CentredText(panelObject, "Description", {0, 186}, {300, 48}, 15);

    auto& timerRect = TemplateLayout::Centred(panelObject, "TimerBackground", {0, 138}, {120, 32});
    OfferFill(timerRect, {0.05f, 0.08f, 0.12f, 1});
    Platform::Engine::Text& timer = TemplateLayout::CentredText(timerRect.GetGameObject(), "Timer", {6, 0}, {280, 32}, 16);
    auto& timerIconRect = TemplateLayout::Centred(timerRect.GetGameObject(), "TimerIcon", {10, 0}, {12, 12});
    // Anchored to the left edge of the background, so the icon stays with that edge when the width
    // follows the timer text.
    timerIconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    auto& timerIcon = OfferFill(timerIconRect, {1, 1, 1, 1});
    timerIcon.GetGameObject().SetActive(false);

    auto& gridRect = TemplateLayout::Centred(panelObject, "Rewards", {0, 20}, {300, 180});
    auto& grid = gridRect.GetGameObject().AddComponent<CustomGridLayout>();
    grid._holderRect = &gridRect;
    grid.maxItemsPerRow = 3;
    grid.horizontalSpacing = 16;
    grid.verticalSpacing = 16;

    Platform::Engine::Text& oldPrice = TemplateLayout::CentredText(panelObject, "OldPrice", {0, -120}, {200, 28}, 18);
    oldPrice.SetColor({0.75f, 0.78f, 0.82f, 1});
    // A child of the price label, so it moves and hides with it; the width of 80 lasts only until
    // the price is measured.
    auto& strike = TemplateLayout::Centred(oldPrice.GetGameObject(), "Strike", {0, 0}, {80, 3});
    OfferFill(strike, {0.9f, 0.25f, 0.25f, 1});

    auto& buyRect = TemplateLayout::Centred(panelObject, "BuyButton", {0, -180}, {220, 60});
    GameObject& buyObject = buyRect.GetGameObject();
    auto& buyFill = buyObject.AddComponent<Image>();
    buyFill.SetColor({0.98f, 0.76f, 0.24f, 1});
    auto& buyFrameworkButton = buyObject.AddComponent<Lanmere::Tandrel::View::Button>();
    Platform::Engine::Text& buyLabel = TemplateLayout::CentredText(buyObject, "Label", {0, 0}, {200, 60}, 24);
    TemplateLayout::Stretch(*buyLabel.GetGameObject().GetComponent<RectTransform>());
    auto& buy = buyObject.AddComponent<RoundedButtonView>();
    // The button's own rect also serves as its background rect, so resizing either one resizes
    // both.
    buy.selfRectTransform = &buyRect;
    buy.backGroundRectTransform = &buyRect;
    buy.backgroundColorImage = &buyFill;
    buy.button = &buyFrameworkButton;
    buy.buttonText = &buyLabel;
    buy.isAutoSizingEnabled = false;

    // The buy button's top edge is at -180 + 30 = -150, so the badge, centred on that height, sits
    // half above it. Its right side reaches 90 + 30 = 120, 10 units beyond the button's edge at
    // 110.
    auto& badgeRect = TemplateLayout::Centred(panelObject, "DiscountBadge", {90, -150}, {60, 28});
    auto& badgeFill = OfferFill(badgeRect, {0.9f, 0.25f, 0.25f, 1});
    Platform::Engine::Text& badgeText = TemplateLayout::CentredText(badgeRect.GetGameObject(), "Text", {0, 0}, {80, 28}, 16);
    auto& badge = badgeRect.GetGameObject().AddComponent<ButtonBadgeView>();
    badge.bgImage = &badgeFill;
    badge.text = &badgeText;
    badge.badgeRectTransform = &badgeRect;

    // The panel reaches 170 to the right and 280 up from its middle. The button's outer edges are
    // at 166 and 276, which leaves a margin of 4 on both sides.
    auto& closeRect = TemplateLayout::Centred(panelObject, "CloseButton", {146, 256}, {40, 40});
    GameObject& closeObject = closeRect.GetGameObject();
    auto& closeFill = closeObject.AddComponent<Image>();
    auto& closeIconRect = TemplateLayout::Centred(closeObject, "Icon", {0, 0}, {18, 18});
    auto& closeIcon = OfferFill(closeIconRect, {1, 1, 1, 1});
    auto& close = PopupViewParts::CloseButton(closeRect, closeFill, closeIconRect, closeIcon);

    auto& view = root.AddComponent<TimedOfferPopupView>();
    view.panel = &panel;
    view.animatedBgRect = &panel;
    // One canvas group serves as both the animated and the main group, so the alpha of 0 set
    // before opening is on the same group that the base class is given to animate.
    view.animatedCanvasGroup = &group;
    view.mainCanvasGroup = &group;
    view.closeButton = &close;
    view.titleText = &title;
    view.descriptionText = &description;
    view.timerText = &timer;
    view.timerBackground = &timerRect;
    view.timerIcon = &timerIcon;
    view.oldPriceText = &oldPrice;
    view.oldPriceStrike = &strike;
    view.discountBadge = &badge;
    view.buyButton = &buy;
    view.rewardGrid = &grid;
    view.particleGlow = &glow;
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

// The template is built at the first call and shared afterwards. It is returned as const because
// popups are made by copying it, not by changing it.
const TimedOfferPopupView& TimedOfferPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
