/*
 * Builds, fills and animates the no-ads popup that offers a timed and a permanent product
 * together. MakeTemplate takes its panel, cards and buttons from NoAdPopupView's helpers and adds
 * a row of four icons over a background and a spotlight. The icons have no picture until
 * InitializeView gives them one from the sprite set, so a copy has to be initialised before it is
 * shown. RemapReferences must cover each pointer MakeTemplate sets on this class, while the sprite
 * set is shared between copies.
 */
#include "game/economy/NoAdV2PopupView.h"

#include <array>
#include <utility>

#include "game/animations/NoAdV2PopupAnimation.h"
#include "game/animations/PopupAnimationType.h"
#include "game/economy/BaseOfferView.h"
#include "game/economy/NoAdPopupModel.h"
#include "game/economy/NoAdPopupView.h"
#include "game/economy/OfferViewModel.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// The marks in white: they stand on the dark spotlight.
constexpr Platform::Engine::Color NO_ADS_MARK_COLOUR{1, 1, 1, 1};

}  // namespace

// Fills the view from the model, skipping parts that are null. Without a sprite set the icons keep
// what they have and the permanent offer keeps the picture from its model.
void NoAdV2PopupView::InitializeView(const NoAdV2PopupModel& model) {
    if (sprites != nullptr) {
        const std::array<std::shared_ptr<Platform::Engine::Sprite>, 4> shown =
            model.IsLanguageEnglish
                ? std::array{sprites->englishSprite0, sprites->englishSprite1, sprites->englishSprite2, sprites->englishSprite3}
                : std::array{sprites->universalSprite0, sprites->universalSprite1, sprites->universalSprite2, sprites->universalSprite3};
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // Slot i of the row takes sprite i of the chosen set, so the order in the arrays above
            // is the order on screen from left to right. A sprite missing from the set leaves its
            // icon as it was.
            if (icons[i] != nullptr && shown[i] != nullptr) icons[i]->SetSprite(shown[i]);
        }
    }
    // Only the permanent offer is copied, because its picture is replaced by the infinity icon.
    // The timed offer goes to its card just as the model has it.
    OfferViewModel permanent = model.PermanentOfferViewModel;
    if (sprites != nullptr) permanent.itemImage = sprites->infiniteIcon;
    if (headerText != nullptr) headerText->SetText(model.HeaderText);
    InitializeRestoreButton(model.RestorePurchaseButtonModel);
    // Each card plays its own appearance when it is initialised.
    if (timedOfferView != nullptr) timedOfferView->InitializeOffer(model.TimedOfferViewModel);
    if (permanentOfferView != nullptr) permanentOfferView->InitializeOffer(permanent);
    if (iconBackground != nullptr) iconBackground->SetColor(model.IconBGColor);
    if (spotlight != nullptr) spotlight->SetColor(model.SpotlightColor);
}

// Follows the same order as the first popup: base opening, shared values, then its own parts. The
// icon group and the spotlight are handed over separately, so the animation can treat them apart
// from the panel.
void NoAdV2PopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BaseNoAdPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    NoAdV2PopupAnimationModel model;
    FillOpeningModel(model);
    model.iconGroup = iconGroup;
    model.spotlightImage = spotlight;
    _opening = NoAdV2PopupAnimation::AnimateNoAdV2PopupIn(model);
}

void NoAdV2PopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseNoAdPopupView::RemapReferences(map);
    map.Remap(timedOfferView);
    map.Remap(permanentOfferView);
    map.Remap(iconGroup);
    // The loop takes each slot by reference, since Remap has to write the new pointer back into
    // the array. A copy by value would leave all four icons pointing into the template.
    for (auto& icon : icons) map.Remap(icon);
    map.Remap(iconBackground);
    // Sprites are not remapped: they are held by shared pointer and are pictures, not parts of the
    // object tree.
    map.Remap(spotlight);
}

// Lays out a panel of 320 by 580, 60 taller than the first popup's, to make room for the second
// card. Positions count from the panel's centre, so the top edge is at 290 and the bottom edge at
// -290.
NoAdV2PopupView& NoAdV2PopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("NoAdV2PopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    GameObject& panelObject = NoAdPopupView::MakePanel(root, {320, 580});

    auto& spotlight = NoAdPopupView::MakeImage(TemplateLayout::Centred(panelObject, "Spotlight", {0, 170}, {220, 160}),
                                  Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(160)));
    auto& background = NoAdPopupView::MakeImage(TemplateLayout::Centred(panelObject, "IconBackground", {0, 170}, {200, 90}),
                                   Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(200, 90, 20)));
    // The group's rect matches the icon background in place and size. It is a separate object, so
    // its CanvasGroup acts on the four icons and not on the background behind them.
    auto& groupRect = TemplateLayout::Centred(panelObject, "Icons", {0, 170}, {200, 90});
    auto& group = groupRect.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    auto sprites = std::make_shared<NoAdV2PopupSprites>();
    std::array<Image*, 4> icons{};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The centres come out at -66, -22, 22 and 66, which is even about 0. At 36 wide the icons
        // stand 8 apart and reach from -84 to 84, inside the group's 200.
        icons[i] = &NoAdPopupView::MakeImage(TemplateLayout::Centred(groupRect.GetGameObject(), "Icon", {-66 + 44 * static_cast<float>(i), 0}, {36, 36}));
    }
    // What going without ads spares the player: the banner, the full-screen ads, the waits for
    // them, and any ad at all. The marks are pictograms, so the English set and the universal one
    // are the same pictures.
    sprites->englishSprite0 = sprites->universalSprite0 = TemplateIcons::Icon("noadsbanner");
    sprites->englishSprite1 = sprites->universalSprite1 = TemplateIcons::Icon("noadsfull");
    sprites->englishSprite2 = sprites->universalSprite2 = TemplateIcons::Icon("noadsbreak");
    sprites->englishSprite3 = sprites->universalSprite3 = TemplateIcons::Icon("noads");
    sprites->infiniteIcon = TemplateIcons::Icon("infinity");
    // The colour is set once here and InitializeView changes only the sprites, so the marks stay
    // white in either language.
    for (Image* icon : icons) icon->SetColor(NO_ADS_MARK_COLOUR);
    Platform::Engine::Text& header = TemplateLayout::CentredText(panelObject, "Header", {0, 80}, {280, 40}, 24);
    Platform::Engine::Text& description = TemplateLayout::CentredText(panelObject, "Description", {0, 44}, {280, 30}, 15);
    header.SetColor({0.10f, 0.16f, 0.22f, 1});   // dark on the light panel, as the restore button's text
    description.SetColor({0.10f, 0.16f, 0.22f, 0.8f});
    header.SetResizeTextForBestFit(true);   // a long title takes a smaller size rather than losing its last line
    // The largest size equals the normal 24, so best fit can only shrink the title and short ones
    // look as they do in the first popup.
    header.SetResizeTextMaxSize(24);
    VerticalOfferView& timed = NoAdPopupView::MakeOfferCard(panelObject, "TimedOffer", {0, -30});
    // The cards are 90 high and their centres 100 apart, which leaves 10 between them. The lower
    // one ends at -175 and the restore button starts at -218.
    VerticalOfferView& permanent = NoAdPopupView::MakeOfferCard(panelObject, "PermanentOffer", {0, -130});
    TextButtonView& restore = NoAdPopupView::MakeRestoreButton(panelObject, {0, -236});

    auto& view = root.AddComponent<NoAdV2PopupView>();
    view.panel = panelObject.GetComponent<RectTransform>();
    view.animatedBgRect = view.panel;
    // Lies 24 in from the corner at (160, 290), the same inset as in the first popup.
    view.closeButton = &NoAdPopupView::MakeCloseButton(panelObject, {136, 266});
    view.headerText = &header;
    view.descriptionText = &description;
    view.timedOfferView = &timed;
    view.permanentOfferView = &permanent;
    // The set is moved as its last use in this method, after all its sprites are filled in. From
    // here on the view holds it.
    view.sprites = std::move(sprites);
    view.iconGroup = &group;
    // The array of pointers is copied into the view; the icons themselves belong to their objects
    // under the group.
    view.icons = icons;
    view.iconBackground = &background;
    view.spotlight = &spotlight;
    view.restorePurchaseButton = &restore;
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

const NoAdV2PopupView& NoAdV2PopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
