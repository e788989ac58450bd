#include "game/economy/NoAdV2PopupView.h"

#include <array>
#include <utility>

#include "framework/injection/Injector.h"
#include "game/animations/NoAdV2PopupAnimation.h"
#include "game/economy/BaseOfferView.h"
#include "game/economy/NoAdPopupView.h"
#include "game/economy/PopupViewParts.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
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
using Platform::Engine::Vector2;

Image& NoAdV2Image(RectTransform& rect, std::shared_ptr<Platform::Engine::Sprite> sprite = {}) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    if (sprite != nullptr) image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

void NoAdV2PopupView::Inject(Lanmere::Tandrel::Injector& in) {
    INoAdV2PopupView::Inject(in);
    in(_backgroundAnimationService, false);
}

void NoAdV2PopupView::InitializeView(const NoAdV2PopupModel& model) {
    if (sprites != nullptr) {
        const std::array<std::shared_ptr<Platform::Engine::Sprite>, 4> shown =
            model.IsLanguageEnglish
                ? std::array{sprites->englishSprite0, sprites->englishSprite1, sprites->englishSprite2, sprites->englishSprite3}
                : std::array{sprites->universalSprite0, sprites->universalSprite1, sprites->universalSprite2, sprites->universalSprite3};
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (icons[i] != nullptr && shown[i] != nullptr) icons[i]->SetSprite(shown[i]);
        }
    }
    OfferViewModel permanent = model.PermanentOfferViewModel;
    if (sprites != nullptr) permanent.itemImage = sprites->infiniteIcon;
    if (headerText != nullptr) headerText->SetText(model.HeaderText);
    if (restorePurchaseButton != nullptr) {
        restorePurchaseButton->InitializeButton(model.RestorePurchaseButtonModel);
        TextButtonColorData colors;
        colors.BackgroundColor = {0, 0, 0, 0};
        colors.TextColor = colorProvider != nullptr ? colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100)
                                                    : Platform::Engine::Color{0, 0, 0, 1};
        restorePurchaseButton->SetColors(colors);
    }
    // Each card plays its own appearance when it is initialised.
    if (timedOfferView != nullptr) timedOfferView->InitializeOffer(model.TimedOfferViewModel);
    if (permanentOfferView != nullptr) permanentOfferView->InitializeOffer(permanent);
    if (iconBackground != nullptr) iconBackground->SetColor(model.IconBGColor);
    if (spotlight != nullptr) spotlight->SetColor(model.SpotlightColor);
}

void NoAdV2PopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    INoAdV2PopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SlowDownBackgroundParticles();
    NoAdV2PopupAnimationModel model;
    PopupViewParts::FillPanelModel(model, headerText, descriptionText, closeButton, animationConfig, fadeView, GetVFXSortData());
    model.footerText = restorePurchaseButton != nullptr ? restorePurchaseButton->buttonText : nullptr;
    model.parentRectTransform = animatedBgRect;
    model.waveVFXController = vfxConfig != nullptr ? vfxConfig->calmerWaveVFXController : nullptr;
    model.iconGroup = iconGroup;
    model.spotlightImage = spotlight;
    _opening = NoAdV2PopupAnimation::AnimateNoAdV2PopupIn(model);
}

void NoAdV2PopupView::AnimatePopupClosing(Action onComplete) {
    INoAdV2PopupView::AnimatePopupClosing(std::move(onComplete));
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
}

void NoAdV2PopupView::OnDestroy() {
    _opening.Kill();
    INoAdV2PopupView::OnDestroy();
}

void NoAdV2PopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    INoAdV2PopupView::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(descriptionText);
    map.Remap(timedOfferView);
    map.Remap(permanentOfferView);
    map.Remap(iconGroup);
    for (auto& icon : icons) map.Remap(icon);
    map.Remap(iconBackground);
    map.Remap(spotlight);
    map.Remap(restorePurchaseButton);
}

NoAdV2PopupView& NoAdV2PopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("NoAdV2PopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    GameObject& panelObject = NoAdPopupView::MakePanel(root, {320, 580});

    auto& spotlight = NoAdV2Image(TemplateLayout::Centred(panelObject, "Spotlight", {0, 170}, {220, 160}),
                                  Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(160)));
    auto& background = NoAdV2Image(TemplateLayout::Centred(panelObject, "IconBackground", {0, 170}, {200, 90}),
                                   Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(200, 90, 20)));
    auto& groupRect = TemplateLayout::Centred(panelObject, "Icons", {0, 170}, {200, 90});
    auto& group = groupRect.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    auto sprites = std::make_shared<NoAdV2PopupSprites>();
    std::array<Image*, 4> icons{};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        icons[i] = &NoAdV2Image(TemplateLayout::Centred(groupRect.GetGameObject(), "Icon", {-66 + 44 * static_cast<float>(i), 0}, {36, 36}));
    }
    sprites->englishSprite0 = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(36, 36, 6));
    sprites->englishSprite1 = sprites->englishSprite2 = sprites->englishSprite3 = sprites->englishSprite0;
    sprites->universalSprite0 = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(36));
    sprites->universalSprite1 = sprites->universalSprite2 = sprites->universalSprite3 = sprites->universalSprite0;
    sprites->infiniteIcon = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(44));
    Platform::Engine::Text& header = TemplateLayout::CentredText(panelObject, "Header", {0, 80}, {280, 40}, 24);
    Platform::Engine::Text& description = TemplateLayout::CentredText(panelObject, "Description", {0, 44}, {280, 30}, 15);
    VerticalOfferView& timed = NoAdPopupView::MakeOfferCard(panelObject, "TimedOffer", {0, -30});
    VerticalOfferView& permanent = NoAdPopupView::MakeOfferCard(panelObject, "PermanentOffer", {0, -130});
    TextButtonView& restore = NoAdPopupView::MakeRestoreButton(panelObject, {0, -236});

    auto& view = root.AddComponent<NoAdV2PopupView>();
    view.panel = panelObject.GetComponent<RectTransform>();
    view.animatedBgRect = view.panel;
    view.closeButton = &NoAdPopupView::MakeCloseButton(panelObject, {136, 266});
    view.headerText = &header;
    view.descriptionText = &description;
    view.timedOfferView = &timed;
    view.permanentOfferView = &permanent;
    view.sprites = std::move(sprites);
    view.iconGroup = &group;
    view.icons = icons;
    view.iconBackground = &background;
    view.spotlight = &spotlight;
    view.restorePurchaseButton = &restore;
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

const NoAdV2PopupView& NoAdV2PopupView::Template() {
    static Platform::Engine::ObjectRef<NoAdV2PopupView> made;
    if (made == nullptr) made = &MakeTemplate();
    return *made.Get();
}

}  // namespace Game
