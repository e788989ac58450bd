/*
 * Builds the first no-ads popup in code, fills it from a model and animates it in. MakeTemplate
 * assembles the panel, icon, texts and buttons and stores pointers to them in the view.
 * RemapReferences points those at a copy's own parts, InitializeView puts texts, pictures and
 * colours into them, and AnimatePopupOpening starts the entry. The static Make helpers keep no
 * state and also build the second popup's parts, so a changed size or colour in them shows in both
 * popups.
 */
#include "game/economy/NoAdPopupView.h"

#include <utility>

#include "framework/ui/Button.h"
#include "game/animations/OfferPanelAnimation.h"
#include "game/animations/PopupAnimationType.h"
#include "game/economy/BaseOfferView.h"
#include "game/economy/NoAdPopupModel.h"
#include "game/economy/OfferViewModel.h"
#include "game/economy/PopupViewParts.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// The sprite is drawn at the diameter given, so callers pass the width of the rect it fills, for
// example 40 for the 40 by 40 close button.
std::shared_ptr<Platform::Engine::Sprite> NoAdCircle(int diameter) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(diameter));
}

}  // namespace

// Each part is checked for null, so a view without, say, a halo still fills the rest.
void NoAdPopupView::InitializeView(const NoAdPopupModel& model) {
    ::Game::OfferViewModel offer = model.OfferViewModel;
    // The model is const, so the picture is set on a copy of the offer. Whatever itemImage the
    // model carried is replaced here, since the choice of icon belongs to the view.
    offer.itemImage = model.IsLanguageEnglish ? englishIcon : universalIcon;
    if (headerText != nullptr) headerText->SetText(model.HeaderText);
    InitializeRestoreButton(model.RestorePurchaseButtonModel);
    if (descriptionText != nullptr) descriptionText->SetText(model.DescriptionText);
    // The card plays its own appearance when it is initialised.
    if (offerView != nullptr) offerView->InitializeOffer(offer);
    if (noAdsIcon != nullptr) noAdsIcon->SetColor(model.ColorModel.IconColor);
    if (noAdsBackground != nullptr) noAdsBackground->SetColor(model.ColorModel.BackgroundColor);
    if (noAdsHalo != nullptr) noAdsHalo->SetColor(model.ColorModel.HaloColor);
}

// The base opening runs first, then FillOpeningModel supplies the values shared with the second
// popup and this method adds only the glow. Without a vfxConfig the glow controller is null.
void NoAdPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BaseNoAdPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    OfferPanelAnimationModel model;
    FillOpeningModel(model);
    model.backgroundGlowVFXController = vfxConfig != nullptr ? vfxConfig->backgroundGlowVFXController : nullptr;
    // The running animation is kept in the inherited _opening rather than dropped at the end of
    // this call.
    _opening = OfferPanelAnimation::AnimateOfferPanelIn(model);
}

// A copy starts with pointers into the tree it was copied from, and each is replaced here by its
// counterpart in the copy. A new pointer to a part of the tree needs its own line, or the copy
// would go on changing the template's part. The two icon sprites are shared pictures, not parts of
// the tree, so they are left as they are.
void NoAdPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseNoAdPopupView::RemapReferences(map);
    map.Remap(offerView);
    map.Remap(noAdsIcon);
    map.Remap(noAdsBackground);
    map.Remap(noAdsHalo);
}

// Adds the image to the object that already owns the rect. The object keeps the component, and
// callers get only a reference.
Image& NoAdPopupView::MakeImage(RectTransform& rect, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    if (sprite != nullptr) image.SetSprite(std::move(sprite));
    // Decoration must not catch touches, or it would block a button or panel lying behind it.
    image.SetRaycastTarget(false);
    return image;
}

// Builds a 280 by 90 card with the picture on the left, the texts in the middle and the price pill
// on the right. Positions count from the card's centre: the pill at x 76, 112 wide, ends at 132,
// which is 8 short of the card's edge at 140. The card holds plain pointers to parts owned by its
// child objects.
VerticalOfferView& NoAdPopupView::MakeOfferCard(GameObject& parent, const char* name, Vector2 position) {
    auto& rect = TemplateLayout::Centred(parent, name, position, {280, 90});
    GameObject& object = rect.GetGameObject();
    auto& background = object.AddComponent<Image>();
    background.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(280, 90, 18)));
    auto& card = object.AddComponent<VerticalOfferView>();
    card.backgroundImage = &background;
    // The product the card sells: ads crossed out (an offer's own picture replaces it).
    card.itemImage = &MakeImage(TemplateLayout::Centred(object, "Item", {-104, 0}, {44, 44}), TemplateIcons::Icon("noads"));
    card.amountText = &TemplateLayout::CentredText(object, "Amount", {-20, 0}, {110, 30}, 20);
    card.firstTimeText = &TemplateLayout::CentredText(object, "FirstTime", {-20, -22}, {110, 20}, 12);
    auto& pillRect = TemplateLayout::Centred(object, "PriceButton", {76, 0}, {112, 44});
    GameObject& pillObject = pillRect.GetGameObject();
    auto& fill = pillObject.AddComponent<Image>();
    // The radius of 22 is half the height of 44, which makes the ends of the pill full half
    // circles.
    fill.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(112, 44, 22)));
    auto& pill = pillObject.AddComponent<RoundedButtonView>();
    // One rect serves as both the button's own and its background's, because the fill sits on the
    // button's object and not on a child.
    pill.selfRectTransform = &pillRect;
    pill.backGroundRectTransform = &pillRect;
    pill.backgroundColorImage = &fill;
    pill.button = &pillObject.AddComponent<Lanmere::Tandrel::View::Button>();
    // The price on one line inside the pill, smaller for a long one ("Not Available").
    Platform::Engine::Text& price = TemplateLayout::CentredText(pillObject, "Label", {0, 0}, {100, 44}, 18);
    price.SetHorizontalOverflow(Platform::Engine::HorizontalWrapMode::Overflow);
    price.SetResizeTextForBestFit(true);
    // Best fit picks a size between 10 and 18. A price too long even at 10 runs past the label's
    // 100 units, as horizontal overflow is allowed.
    price.SetResizeTextMinSize(10);
    price.SetResizeTextMaxSize(18);
    pill.buttonText = &price;
    // The text adapts to the pill, so the pill's own sizing is off and it keeps the 112 by 44 its
    // sprite was drawn for.
    pill.isAutoSizingEnabled = false;
    card.priceButton = &pill;
    return card;
}

// Shows only the label, but the whole 240 by 36 area belongs to the button.
TextButtonView& NoAdPopupView::MakeRestoreButton(GameObject& parent, Vector2 position) {
    auto& rect = TemplateLayout::Centred(parent, "RestoreButton", position, {240, 36});
    GameObject& object = rect.GetGameObject();
    auto& hit = object.AddComponent<Image>();
    // Alpha 0 hides the image while it stays on the button's object as the area to press. Removing
    // it because it draws nothing would take that area away.
    hit.SetColor({1, 1, 1, 0});
    auto& button = object.AddComponent<TextButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &hit;
    button.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    button.buttonText = &TemplateLayout::CentredText(object, "Label", {0, 0}, {240, 36}, 16);
    return button;
}

// Makes a round 40 by 40 button with a 16 by 16 icon at its centre. The icon image gets no sprite
// here; both images and rects go to PopupViewParts::CloseButton, which returns the button.
IconButtonView& NoAdPopupView::MakeCloseButton(GameObject& parent, Vector2 position) {
    auto& closeRect = TemplateLayout::Centred(parent, "CloseButton", position, {40, 40});
    GameObject& closeObject = closeRect.GetGameObject();
    auto& closeFill = closeObject.AddComponent<Image>();
    closeFill.SetSprite(NoAdCircle(40));
    auto& closeIconRect = TemplateLayout::Centred(closeObject, "Icon", {0, 0}, {16, 16});
    auto& closeIcon = closeIconRect.GetGameObject().AddComponent<Image>();
    auto& close = PopupViewParts::CloseButton(closeRect, closeFill, closeIconRect, closeIcon);
    return close;
}

// Makes the panel as a child of the root, anchored to the root's centre, so it keeps its size on
// any screen while the root stretches.
GameObject& NoAdPopupView::MakePanel(GameObject& root, Vector2 size) {
    GameObject& panelObject = GameObject::CreateTemplate("Panel");
    panelObject.SetParent(&root);
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.SetSizeDelta(size);
    auto& fill = panelObject.AddComponent<Image>();
    // The sprite is drawn at the panel's size cut to whole units, so sizes should be whole
    // numbers. {320, 520} gives a 320 by 520 picture with corners of 28.
    fill.SetSprite(Platform::Engine::Sprite::Create(
        Platform::Engine::Texture2D::RoundedRectangle(static_cast<int>(size.x), static_cast<int>(size.y), 28)));
    fill.SetColor({0.93f, 0.95f, 0.97f, 1});
    // The panel takes touches itself, so a tap between its buttons does not reach what lies behind
    // the popup.
    fill.SetRaycastTarget(true);
    return panelObject;
}

// Builds the parts first and adds the view to the root last, when there is something for each
// pointer to refer to. The halo, disc and icon share the centre (0, 150) and are made from back to
// front, 150, 110 and 56 wide.
NoAdPopupView& NoAdPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("NoAdPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    GameObject& panelObject = MakePanel(root, {320, 520});

    // The glow and the disc behind the icon are shapes drawn so on purpose.
    auto& halo = Platform::Engine::DrawnShape::Mark(
        MakeImage(TemplateLayout::Centred(panelObject, "Halo", {0, 150}, {150, 150}), NoAdCircle(150)));
    auto& background = Platform::Engine::DrawnShape::Mark(
        MakeImage(TemplateLayout::Centred(panelObject, "IconBackground", {0, 150}, {110, 110}), NoAdCircle(110)));
    auto& icon = MakeImage(TemplateLayout::Centred(panelObject, "Icon", {0, 150}, {56, 56}), TemplateIcons::Icon("noads"));
    Platform::Engine::Text& header = TemplateLayout::CentredText(panelObject, "Header", {0, 50}, {280, 40}, 24);
    Platform::Engine::Text& description = TemplateLayout::CentredText(panelObject, "Description", {0, 10}, {280, 40}, 15);
    header.SetColor({0.10f, 0.16f, 0.22f, 1});   // dark on the light panel, as the restore button's text
    description.SetColor({0.10f, 0.16f, 0.22f, 0.8f});
    VerticalOfferView& offer = MakeOfferCard(panelObject, "Offer", {0, -80});
    TextButtonView& restore = MakeRestoreButton(panelObject, {0, -200});

    auto& view = root.AddComponent<NoAdPopupView>();
    view.panel = panelObject.GetComponent<RectTransform>();
    view.animatedBgRect = view.panel;
    // The panel's corner is at (160, 260), so the button's centre lies 24 in from both edges and
    // its radius of 20 leaves a margin of 4. A new panel size needs this position moved along with
    // it.
    view.closeButton = &MakeCloseButton(panelObject, {136, 236});
    view.headerText = &header;
    view.descriptionText = &description;
    view.offerView = &offer;
    // The crossed-out ad frame in every language: it carries no words.
    view.englishIcon = TemplateIcons::Icon("noads");
    // Both languages hold the same sprite, so with this template InitializeView's choice makes no
    // visible difference. Giving one of them another picture is enough to tell them apart.
    view.universalIcon = view.englishIcon;
    view.noAdsIcon = &icon;
    view.noAdsBackground = &background;
    view.noAdsHalo = &halo;
    view.restorePurchaseButton = &restore;
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

const NoAdPopupView& NoAdPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
