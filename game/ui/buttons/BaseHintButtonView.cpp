/*
 * Builds the booster button's part tree in code and switches that one set of parts between its
 * faces. BuildTemplate stores raw pointers to the parts it creates, and RemapReferences later
 * redirects them through a clone map. InitializeButtonData keeps the colour record that the state
 * setters paint from, so it has to run before them. SetHasHintState and SetNoHintState start from
 * ResetColors, which also undoes the tutorial's colours, and then place icon, badge and price
 * pill. The animations receive their parts through small model structs.
 */
#include "game/ui/buttons/BaseHintButtonView.h"

#include <algorithm>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/animations/ButtonAnimationModel.h"
#include "game/animations/HintButtonShineAnimationModel.h"
#include "game/animations/HintCostIntroAnimationModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;

constexpr float MAX_BADGE_WIDTH = 10 * BaseHintButtonView::MIN_DIAMETER_WIDTH;

// Both anchors are the same point, so the size delta is the part's real size and the position is
// an offset from that point of the parent.
RectTransform& Child(GameObject& parent, const char* name, Vector2 size, Vector2 anchor, Vector2 position) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Raycasts are switched off here and in TextOn, so these parts don't take taps meant for the
// button on the root.
Image& ImageOn(RectTransform& rect) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

Text& TextOn(RectTransform& rect, int size) {
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(size);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// The body can stay in this source file because both uses are instantiated explicitly below; a
// further TView needs its own instantiation line. BuildTemplate takes a BaseHintButtonView, so
// TView must derive from it.
template <class TView>
TView& BaseHintButtonView::MakeTemplate(const char* name) {
    TView& view = Platform::Engine::GameObject::CreateTemplate(name).template AddComponent<TView>();
    BuildTemplate(view);
    return view;
}

template BaseHintButtonView& BaseHintButtonView::MakeTemplate<BaseHintButtonView>(const char* name);
template MultipleHintButtonView& BaseHintButtonView::MakeTemplate<MultipleHintButtonView>(const char* name);

void BaseHintButtonView::BuildTemplate(BaseHintButtonView& view) {
    GameObject& root = view.GetGameObject();
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({56, 56});
    // The root's rectangle serves as both the view's and the background's, so resizing one resizes
    // the other.
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    // Added directly and not through ImageOn, so its raycast setting stays as the component
    // creates it.
    view.backgroundImage = &root.AddComponent<Image>();
    view.button = &root.AddComponent<Lanmere::Tandrel::View::Button>();
    view.sizeType = IconButtonSizeType::Large;
    const Vector2 middle{0.5f, 0.5f};
    auto& fill = Child(root, "Fill", {0, 0}, middle, {0, 0});
    TemplateLayout::Stretch(fill);
    view.backgroundColorImage = &ImageOn(fill);
    view.iconParentRt = &Child(root, "IconParent", {28, 28}, middle, {0, 0});
    GameObject& iconParent = view.iconParentRt->GetGameObject();
    auto& icon = Child(iconParent, "Icon", {28, 28}, middle, {0, 0});
    view.iconImage = &ImageOn(icon);
    view.iconImageRectTransform = &icon;
    view.iconBaseImage = &ImageOn(Child(iconParent, "IconBase", {28, 28}, middle, {0, 0}));
    view.hintIconRays = {&ImageOn(Child(iconParent, "Rays", {36, 36}, middle, {0, 0}))};
    view.shineParticleParent = &Child(root, "ShineParticles", {56, 56}, middle, {0, 0});
    view.shineParticleYing = &Child(view.shineParticleParent->GetGameObject(), "Ying", {4, 4}, middle, {-14, 0});
    view.shinerParticleYang = &Child(view.shineParticleParent->GetGameObject(), "Yang", {4, 4}, middle, {14, 0});
    view.shineBorderGlow = &ImageOn(Child(root, "ShineGlow", {64, 64}, middle, {0, 0}));
    view.shineOverlayGlow = &ImageOn(Child(root, "ShineOverlay", {56, 56}, middle, {0, 0}));
    // Both glows start at alpha 0 and stay unseen until something raises it.
    view.shineBorderGlow->SetColor({1, 1, 1, 0});
    view.shineOverlayGlow->SetColor({1, 1, 1, 0});
    view.rainReferencePoint = &Child(root, "RainReference", {0, 0}, {0.5f, 1}, {0, 0});

    // The price pill under the icon: the coin and the price side by side.
    view.coinPriceHolderRt = &Child(root, "CoinPrice", {40, 18}, middle, {0, -14});
    view.coinPriceHolder = &view.coinPriceHolderRt->GetGameObject();
    // With centred pivots the coin covers x 0 to 14 from the left edge and the price 14 to 40,
    // which fills the 40 wide pill.
    auto& coin = Child(*view.coinPriceHolder, "Coin", {14, 14}, {0, 0.5f}, {7, 0});
    view.coinIconImage = &ImageOn(coin);
    auto& price = Child(*view.coinPriceHolder, "Price", {26, 18}, {1, 0.5f}, {-13, 0});
    view.coinPriceText = &TextOn(price, 13);
    view.coinPriceText->SetHorizontalOverflow(Platform::Engine::HorizontalWrapMode::Overflow);
    // Hidden until SetNoHintState, which shows the pill through IconInCoinPosition.
    view.coinPriceHolder->SetActive(false);

    // The badge at the upper right, 18 x 24 at rest.
    auto& badgeRoot = Child(root, "Badge", {MIN_DIAMETER_WIDTH, MIN_DIAMETER_HEIGHT}, {1, 1}, {-6, -6});
    view.badge = &badgeRoot.GetGameObject();
    view.badgeBackgroundRectTransform = &Child(*view.badge, "Background", {MIN_DIAMETER_WIDTH, MIN_DIAMETER_HEIGHT}, middle, {0, 0});
    view.badgeBackgroundImage = &ImageOn(*view.badgeBackgroundRectTransform);
    // Count and icon are children of the background, so they move with it when SizeBadgeForText
    // shifts it.
    view.textRectTransform = &Child(view.badgeBackgroundRectTransform->GetGameObject(), "Count", {10, 20}, middle, {0, 0});
    view.badgeText = &TextOn(*view.textRectTransform, 13);
    view.badgeText->SetHorizontalOverflow(Platform::Engine::HorizontalWrapMode::Overflow);
    view.badgeImageRectTransform = &Child(view.badgeBackgroundRectTransform->GetGameObject(), "Icon", {12, 12}, middle, {0, 0});
    view.badgeImage = &ImageOn(*view.badgeImageRectTransform);
    view.badgeImage->GetGameObject().SetActive(false);
}

// Paints the rays, icon base and price pill at once; background, icon and badge get the new
// colours from a later state change. The current state is left as it was.
void BaseHintButtonView::InitializeButtonData(const HintButtonColorData& colors, const std::string& priceText) {
    _colors = colors;
    for (Image* ray : hintIconRays) {
        if (ray != nullptr) ray->SetColor(_colors.IconColor);
    }
    if (iconBaseImage != nullptr) iconBaseImage->SetColor(_colors.IconColor);
    if (coinIconImage != nullptr) coinIconImage->SetColor(_colors.DarkPrimary);
    if (coinPriceText != nullptr) {
        coinPriceText->SetColor(_colors.DarkPrimary);
        coinPriceText->SetText(priceText);
    }
    // Runs after the new text is set, since the pill's width comes from the text's preferred
    // width.
    SizePricePill();
    _badgeBgWidth = MIN_DIAMETER_WIDTH;
    _badgeBgHeight = MIN_DIAMETER_HEIGHT;
}

void BaseHintButtonView::UpdateCoinPriceText(const std::string& text) {
    if (coinPriceText != nullptr) coinPriceText->SetText(text);
    SizePricePill();
}

// Has no early return, unlike SetNoHintState, so calling it again with another count refreshes the
// badge.
void BaseHintButtonView::SetHasHintState(int count) {
    _currentState = HintButtonState::HasHint;
    ResetColors();
    if (badge != nullptr) badge->SetActive(true);
    if (badgeText != nullptr) badgeText->GetGameObject().SetActive(true);
    if (badgeImage != nullptr) badgeImage->GetGameObject().SetActive(false);
    SetBadgeColors();
    if (badgeText != nullptr) badgeText->SetText(std::to_string(count));
    // The count has to be set by now, because its preferred width decides the badge's width.
    SizeBadgeForText();
    IconInHintPosition();
}

void BaseHintButtonView::SetNoHintState() {
    // Tested before the state is written; passing through another state first lets the intro play
    // again.
    if (_currentState == HintButtonState::NoHint) return;
    _currentState = HintButtonState::NoHint;
    ResetColors();
    SetBadgeColors();
    if (badge != nullptr) badge->SetActive(false);
    // Undoes the width and shift a long count left on the background, although the badge itself is
    // hidden by now.
    SizeBadgeAsIcon();
    IconInCoinPosition();
    HintCostIntroAnimationModel intro;
    intro.iconContainer = iconParentRt;
    intro.coinIconImage = coinIconImage;
    intro.coinPriceHolderRt = coinPriceHolderRt;
    intro.coinPriceText = coinPriceText;
    ButtonAnimation::AnimateHintCostIntro(intro);
}

void BaseHintButtonView::SetTutorialState() {
    _currentState = HintButtonState::Tutorial;
    if (badge != nullptr) badge->SetActive(false);
    IconInHintPosition();
    // The root image goes to alpha 0 and the fill alone shows the tutorial colour. Rays and icon
    // base keep the colour from InitializeButtonData unless they are also listed in
    // iconImageElements.
    if (backgroundImage != nullptr) backgroundImage->SetColor(ColorHelper::SetAlpha01(_colors.TutorialBgColor, 0));
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(_colors.TutorialBgColor);
    SetIconColor(_colors.TutorialIconColor);
}

void BaseHintButtonView::ResetColors() {
    // 1/255 is the smallest step above zero in 8-bit alpha, so the root image is all but invisible
    // and the colour seen comes from backgroundColorImage.
    if (backgroundImage != nullptr) backgroundImage->SetColor(ColorHelper::SetAlpha01(_colors.BackgroundColor, 1.0f / 255));
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(_colors.BackgroundColor);
    SetIconColor(_colors.IconColor);
}

void BaseHintButtonView::SetIconColor(Platform::Engine::Color color) {
    if (iconImage != nullptr) iconImage->SetColor(color);
    // BuildTemplate leaves this list empty; its entries are extra images that follow the icon's
    // colour, and null ones are skipped.
    for (Image* element : iconImageElements) {
        if (element != nullptr) element->SetColor(color);
    }
}

void BaseHintButtonView::SetBadgeColors() {
    if (badgeBackgroundImage != nullptr) badgeBackgroundImage->SetColor(_colors.BadgeBackgroundNormalColor);
    if (badgeImage != nullptr) badgeImage->SetColor(_colors.BadgeNormalImageColor);
    if (badgeText != nullptr) badgeText->SetColor(_colors.BadgeNormalTextColor);
}

void BaseHintButtonView::IconInHintPosition() {
    if (iconParentRt != nullptr) {
        iconParentRt->SetAnchoredPosition({_HintIconPosition.x, _HintIconPosition.y});
        // Drops any scale left on the icon's holder; IconInCoinPosition leaves the scale as it is.
        iconParentRt->GetGameObject().SetLocalScale({1, 1, 1});
    }
    if (coinPriceHolder != nullptr) coinPriceHolder->SetActive(false);
}

void BaseHintButtonView::IconInCoinPosition() {
    // Raises the icon by 8 from its hint position, while the template puts the pill 14 below the
    // centre.
    if (iconParentRt != nullptr) iconParentRt->SetAnchoredPosition({_NoHintIconPosition.x, _NoHintIconPosition.y});
    if (coinPriceHolder != nullptr) coinPriceHolder->SetActive(true);
}

void BaseHintButtonView::SizeBadgeAsIcon() {
    if (badgeBackgroundRectTransform == nullptr) return;
    badgeBackgroundRectTransform->SetSizeDelta({_badgeBgWidth, _badgeBgHeight});
    badgeBackgroundRectTransform->SetAnchoredPosition({0, 0});
}

void BaseHintButtonView::SizeBadgeForText() {
    if (badgeBackgroundRectTransform == nullptr || badgeText == nullptr) return;
    const float w = badgeText->PreferredWidth();
    // A text 16 wide gives 16 + 2 x 4 = 24 and a shift of (24 - 18) x -0.5 = -3, which keeps the
    // right edge in place under a centred pivot. A text 5 wide gives 13, raised to 18 with no
    // shift.
    const float width = std::clamp(w + 2 * BADGE_MARGIN, MIN_DIAMETER_WIDTH, MAX_BADGE_WIDTH);
    badgeBackgroundRectTransform->SetSizeDelta({width, MIN_DIAMETER_HEIGHT});
    badgeBackgroundRectTransform->SetAnchoredPosition({(width - MIN_DIAMETER_WIDTH) * -0.5f, 0});
    // The text's rectangle takes the measured width without the clamp, so a text 200 wide keeps
    // 200 on a background of 180.
    if (textRectTransform != nullptr) textRectTransform->SetSizeDelta({w, textRectTransform->SizeDelta().y});
}

void BaseHintButtonView::SizePricePill() {
    if (coinPriceHolderRt == nullptr || coinPriceText == nullptr) return;
    // A missing coin counts as 0 wide. A price 20 wide beside the 14 wide coin gives 20 + 14 + 2 =
    // 36; the pill's height is kept.
    const float coinWidth =
        coinIconImage != nullptr && coinIconImage->GetRectTransform() != nullptr ? coinIconImage->GetRectTransform()->SizeDelta().x : 0.0f;
    coinPriceHolderRt->SetSizeDelta(
        {coinPriceText->PreferredWidth() + coinWidth + COIN_ICON_TEXT_MARGIN, coinPriceHolderRt->SizeDelta().y});
}

// The model points at this view's own parts, so it must not be used after the view is gone.
HintButtonShineAnimationModel BaseHintButtonView::ShineModel() const {
    HintButtonShineAnimationModel model;
    model.hintRayImages = hintIconRays;
    model.hintBaseImg = iconBaseImage;
    model.referenceImage = iconImage;
    model.bulbParentRt = iconParentRt;
    model.particleParentTransform = shineParticleParent;
    model.particleTransform1 = shineParticleYing;
    model.particleTransform2 = shinerParticleYang;
    model.glowBorderImg = shineBorderGlow;
    model.glowBorderOverlay = shineOverlayGlow;
    return model;
}

// Plays the model it is given and reads nothing from this view; ShineModel supplies one for the
// view's own parts.
void BaseHintButtonView::IdleHintShineAnimation(const HintButtonShineAnimationModel& model) {
    ButtonAnimation::AnimateHintButtonShine(model);
}

void BaseHintButtonView::HintBadgeAnimation(const ButtonAnimationModel& model, const HintButtonShineAnimationModel& shine,
                                            int source) {
    // The animation takes the source before the shine model, the reverse of this method's order.
    // Neither the state nor the badge's text is set here.
    ButtonAnimation::AnimateButtonBadgeCount(model, source, shine);
}

void BaseHintButtonView::HintBadgeStateChangeAnimation(const ButtonAnimationModel& model) {
    ButtonAnimation::AnimateButtonBadgeChange(model);
}

// Covers every pointer this class declares; one added later needs its line here, or a copied view
// would go on pointing at the template's part.
void BaseHintButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    CircleButtonView::RemapReferences(map);
    map.Remap(badge);
    map.Remap(badgeBackgroundRectTransform);
    map.Remap(coinPriceHolder);
    map.Remap(coinPriceHolderRt);
    map.Remap(textRectTransform);
    map.Remap(badgeImageRectTransform);
    map.Remap(rainReferencePoint);
    map.Remap(badgeBackgroundImage);
    map.Remap(coinIconImage);
    map.Remap(badgeImage);
    map.Remap(iconBaseImage);
    map.Remap(badgeText);
    map.Remap(coinPriceText);
    // The loop binds a reference to the pointer, so the list's own entry is remapped and not a
    // loop copy.
    for (Image*& ray : hintIconRays) map.Remap(ray);
    map.Remap(iconParentRt);
    map.Remap(shineBorderGlow);
    map.Remap(shineOverlayGlow);
    map.Remap(shineParticleParent);
    map.Remap(shineParticleYing);
    map.Remap(shinerParticleYang);
    for (Image*& element : iconImageElements) map.Remap(element);
}

}  // namespace Game
