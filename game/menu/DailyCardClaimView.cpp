/*
 * Builds the card claim popup's object tree in code, fills a copy of it with texts and actions,
 * and runs its opening and closing animations. MakeTemplate creates the tree and stores pointers
 * to its parts; a clone takes those pointers over in the copy constructor and has them turned to
 * its own objects by RemapReferences. Initialize then has to run before AnimatePopupOpening, which
 * uses the callback it stored. Both animations get their parts from AnimationModel, and the tap
 * button is the gate between them: off in the template, on when the opening completes, off again
 * through DisableButton.
 */
#include "game/menu/DailyCardClaimView.h"

#include <utility>

#include "framework/ui/Button.h"
#include "game/animations/CardClaimPopupAnimationModel.h"
#include "game/menu/DailyCardClaimModel.h"
#include "game/menu/DailyPopupView.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// Pictures don't take raycasts by default, so that none of them catches the tap meant for the
// full-screen button behind them.
Platform::Engine::Image& CardImage(RectTransform& rect, std::shared_ptr<Platform::Engine::Texture2D> texture, Color color) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Engine::Image>();
    image.SetSprite(Platform::Engine::Sprite::Create(std::move(texture)));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// White is the starting colour. Initialize recolours the description and the tap line when it has
// a colour provider; the header keeps this white.
Platform::Engine::Text& CardLabel(GameObject& parent, const char* name, Platform::Engine::Vector2 position, Platform::Engine::Vector2 size,
                                  int fontSize) {
    auto& text = TemplateLayout::Centred(parent, name, position, size).GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetColor({1, 1, 1, 1});
    text.SetRaycastTarget(false);
    return text;
}

// Puts the system and its renderer on one new object, returning the renderer and handing the
// system out through the pointer, since callers may need either.
Platform::Engine::ParticleSystemRenderer& Particles(GameObject& parent, const char* name, Platform::Engine::ParticleSystem** system) {
    GameObject& object = TemplateLayout::Centred(parent, name, {0, 0}, {10, 10}).GetGameObject();
    *system = &object.AddComponent<Platform::Engine::ParticleSystem>();
    return object.AddComponent<Platform::Engine::ParticleSystemRenderer>();
}

}  // namespace

DailyCardClaimView& DailyCardClaimView::MakeTemplate() {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate("DailyCardClaimView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<DailyCardClaimView>();
    // Centred creates the child and Stretch then makes it fill its parent, so the zero size passed
    // here doesn't matter.
    RectTransform& panel = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    view.animatedBgRect = &panel;
    GameObject& panelObject = panel.GetGameObject();

    // The tap anywhere on the screen, off until the card's entrance turns it on.
    RectTransform& tapRect = TemplateLayout::Stretch(TemplateLayout::Centred(panelObject, "TapToClose", {0, 0}, {0, 0}));
    // Fully transparent but still hit by raycasts: the picture exists to give the button an area,
    // so the raycast target that CardImage switched off has to be switched on again.
    CardImage(tapRect, Texture2D::Solid(4, 4), {0, 0, 0, 0}).SetRaycastTarget(true);
    view.tapToCloseButton = &tapRect.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    // A tap during the entrance would otherwise run the close action before the card has appeared.
    view.tapToCloseButton->SetInteractable(false);

    // Parent of the glow, the owls and the card, so the one CanvasGroup fades them together and
    // the animation can move them as a unit. The three labels hang on the panel instead and aren't
    // touched by that fade.
    RectTransform& pattern = TemplateLayout::Centred(panelObject, "PatternHolder", {0, 20}, {380, 380});
    view.patternHolderRect = &pattern;
    view.patternHolderCanvasGroup = &pattern.GetGameObject().AddComponent<CanvasGroup>();
    CardImage(pattern, Texture2D::Circle(256), {1, 1, 1, 0.08f});
    ParticleSystem* rotating = nullptr;
    view.rotatingParticlesRenderer = &Particles(pattern.GetGameObject(), "RotatingParticles", &rotating);
    view.rotatingBgParticles = rotating;
    view.overlayGlowImage = &CardImage(TemplateLayout::Centred(pattern.GetGameObject(), "OverlayGlow", {0, 0}, {320, 320}),
                                       Texture2D::Circle(256), {1, 0.95f, 0.8f, 0.25f});
    // The daily popup's owl on either side of the card, the left one turned towards it.
    const auto owl = DailyPopupView::PackagedOwlPicture(DailyPopupView::OWL_PICTURE, [] { return Texture2D::RoundedRectangle(70, 90, 30); });
    RectTransform& owlLeft = TemplateLayout::Centred(pattern.GetGameObject(), "OwlLeft", {-140, -90}, {70, 90});
    owlLeft.SetLocalScale({-1, 1, 1});
    // Both owls show the same texture; the negative x scale above mirrors this one.
    view.owlLeftImage = &CardImage(owlLeft, owl, {1, 1, 1, 1});
    view.owlRightImage = &CardImage(TemplateLayout::Centred(pattern.GetGameObject(), "OwlRight", {140, -90}, {70, 90}), owl, {1, 1, 1, 1});

    // The card: its glow, the art inside its mask (a canvas of its own), the frame over them.
    RectTransform& holder = TemplateLayout::Centred(pattern.GetGameObject(), "CardHolder", {0, 0}, {190, 260});
    // Sizes of the card's layers are nested around this 190 by 260 holder: the glow, 230 by 300,
    // stands out 20 on each side, and the mask, 180 by 250, lies 5 inside each edge, where the
    // frame covers the border.
    view.cardHolder = &holder;
    view.cardGlowImage = &CardImage(TemplateLayout::Centred(holder.GetGameObject(), "CardGlow", {0, 0}, {230, 300}),
                                    Texture2D::RoundedRectangle(115, 150, 40), {1, 0.9f, 0.6f, 0.5f});
    RectTransform& mask = TemplateLayout::Centred(holder.GetGameObject(), "CardMask", {0, 0}, {180, 250});
    view.cardMaskImage = &CardImage(mask, Texture2D::RoundedRectangle(90, 125, 16), {1, 1, 1, 1});
    // A separate canvas gives the art its own sorting order, which Initialize sets once the
    // popup's order is known.
    view.cardMaskCanvas = &mask.GetGameObject().AddComponent<Platform::Engine::Canvas>();
    // Plain white until SetImageSprite brings the card's art; stretched, so it takes the mask's
    // size.
    view.contentImage = &CardImage(TemplateLayout::Stretch(TemplateLayout::Centred(mask.GetGameObject(), "Content", {0, 0}, {0, 0})),
                                   Texture2D::Solid(4, 4), {1, 1, 1, 1});
    // Created after the mask and at 0.35 opacity, so the art stays visible beneath it.
    view.cardFrameImage = &CardImage(TemplateLayout::Centred(holder.GetGameObject(), "CardFrame", {0, 0}, {190, 260}),
                                     Texture2D::RoundedRectangle(95, 130, 18), {0.85f, 0.7f, 0.35f, 0.35f});

    // The labels keep clear of the card. The pattern's centre is at 20, so the card's glow reaches
    // up to 20 + 150 = 170; the description spans 183 to 227 and the header 228 to 272. Below, the
    // glow ends at -130 and the tap line begins at -232.
    view.headerText = &CardLabel(panelObject, "Header", {0, 250}, {340, 44}, 24);
    view.descriptionText = &CardLabel(panelObject, "Description", {0, 205}, {340, 44}, 16);
    view.tapToClaimText = &CardLabel(panelObject, "TapToClaim", {0, -250}, {340, 36}, 18);
    // Needed just to receive the system from Particles; the view keeps the renderer alone. Sitting
    // on the tap label's object, the pulse follows that label.
    ParticleSystem* pulse = nullptr;
    view.tapPulseParticlesRenderer = &Particles(view.tapToClaimText->GetGameObject(), "TapPulse", &pulse);
    return view;
}

const DailyCardClaimView& DailyCardClaimView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

// The copied pointers still lead into the template's tree until RemapReferences has run. A new
// pointer to a part of the tree therefore has to be added in three places: MakeTemplate, this list
// and RemapReferences. The stored callback and the sequences are left out, because they belong to
// one showing of the popup and are set by Initialize and the animation methods.
DailyCardClaimView::DailyCardClaimView(const DailyCardClaimView& other)
    : Cloneable(other),
      headerText(other.headerText),
      descriptionText(other.descriptionText),
      tapToClaimText(other.tapToClaimText),
      contentImage(other.contentImage),
      cardMaskImage(other.cardMaskImage),
      cardGlowImage(other.cardGlowImage),
      tapToCloseButton(other.tapToCloseButton),
      patternHolderCanvasGroup(other.patternHolderCanvasGroup),
      patternHolderRect(other.patternHolderRect),
      overlayGlowImage(other.overlayGlowImage),
      owlLeftImage(other.owlLeftImage),
      owlRightImage(other.owlRightImage),
      cardFrameImage(other.cardFrameImage),
      claimCurve(other.claimCurve),
      rotatingBgParticles(other.rotatingBgParticles),
      cardMaskCanvas(other.cardMaskCanvas),
      rotatingParticlesRenderer(other.rotatingParticlesRenderer),
      tapPulseParticlesRenderer(other.tapPulseParticlesRenderer),
      cardHolder(other.cardHolder) {}

// Each part is tested for null, so a view that lacks some of them still shows the rest.
void DailyCardClaimView::Initialize(const DailyCardClaimModel& model) {
    _initialized = true;
    if (headerText != nullptr) headerText->SetText(model.HeaderText);
    if (descriptionText != nullptr) descriptionText->SetText(model.DescriptionText);
    // The label's own text, in the player's language.
    if (tapToClaimText != nullptr) tapToClaimText->SetText(Lanmere::Corvane::Tools::Localization::GetText(TAP_TO_CLAIM_KEY));
    // Assigned, not added: a second Initialize replaces the earlier close action, and a tap
    // doesn't run both.
    if (tapToCloseButton != nullptr) tapToCloseButton->ButtonClickEvent = model.CloseAction;
    if (cardMaskCanvas != nullptr) {
        // The art draws just above the popup's own canvas: at the layer's default order it would lie
        // under the popup's fade and glow, which stand higher on the same layer.
        cardMaskCanvas->SetOverrideSorting(true);
        cardMaskCanvas->SetSortingLayerName(CARD_MASK_SORTING_LAYER);
        // Computed once from the view's order at this moment, so the sorting data must be set
        // before Initialize. With a ViewOrder of 100 the art is drawn at 100 plus the offset.
        cardMaskCanvas->SetSortingOrder(GetSortingLayerData().ViewOrder + CARD_MASK_ORDER_OFFSET);
    }
    // Kept for AnimatePopupOpening, which passes it to the animation; it isn't called here.
    _cardAppearedCallback = model.CardAppearedCallback;
    // The card stands on the dark fade over the menu: its lines take the light colours, as its title does.
    if (colorProvider != nullptr) {
        if (tapToClaimText != nullptr) {
            tapToClaimText->SetColor(colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100));
        }
        if (descriptionText != nullptr) {
            descriptionText->SetColor(colorProvider->GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha100));
        }
    }
}

// Independent of Initialize, so the art may be set before or after it. The animations hold the
// image, not the sprite, and a later change shows in them too.
void DailyCardClaimView::SetImageSprite(std::shared_ptr<Platform::Engine::Sprite> sprite) {
    if (contentImage != nullptr) contentImage->SetSprite(std::move(sprite));
}

// Collects the parts anew for each animation, so it reflects the fields as they are at the call.
// onCompleteCallback is left unset here on purpose of reuse: the closing uses the same model and
// mustn't report the card as appeared again.
CardClaimPopupAnimationModel DailyCardClaimView::AnimationModel() const {
    CardClaimPopupAnimationModel model;
    model.fadePanel = fadeView;
    model.sortData = GetVFXSortData();
    model.parentRectTransform = patternHolderRect;
    model.patternHolderCanvasGroup = patternHolderCanvasGroup;
    model.cardImage = contentImage;
    model.cardImageMask = cardMaskImage;
    model.overlayGlowImage = overlayGlowImage;
    model.owlLeftImg = owlLeftImage;
    model.owlRightImg = owlRightImage;
    model.cardFrameImage = cardFrameImage;
    model.cardGlowImage = cardGlowImage;
    model.headerText = headerText;
    model.descriptionText = descriptionText;
    model.tapToClaimText = tapToClaimText;
    model.cardGlowCurve = claimCurve;
    model.rotatingBGParticles = rotatingBgParticles;
    model.rotatingBgParticlesRenderer = rotatingParticlesRenderer;
    model.tapPulseParticleRenderer = tapPulseParticlesRenderer;
    model.cardHolderTransform = cardHolder;
    // Without the effects config the three controllers keep the model's defaults.
    if (vfxConfig != nullptr) {
        model.backgroundGlowVFXController = vfxConfig->backgroundDailyPuzzleGlowVFXController;
        model.cardRevealVFXController = vfxConfig->cardRevealVFXController;
        model.cardClaimVFXController = vfxConfig->cardClaimVFXController;
    }
    return model;
}

void DailyCardClaimView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    // The base class's part of the opening runs first, with the fade-out time of the panel already
    // on screen; the card's own sequence starts after it.
    IDailyCardClaimView::AnimatePopupOpening(existingPanelFadeOutDuration);
    CardClaimPopupAnimationModel model = AnimationModel();
    model.onCompleteCallback = _cardAppearedCallback;
    // The lambda runs later, when the button may have been destroyed with the popup. The ObjectRef
    // can be tested at that time, which a raw pointer can't.
    const Platform::Engine::ObjectRef<Lanmere::Tandrel::View::Button> button(tapToCloseButton);
    // Stops an opening still under way, so two sequences don't drive the same parts when the
    // method is called again.
    _openingSequence.Kill();
    _openingSequence = _cardClaimPopupAnimation.AnimateCardClaimPopupOpening(model, [button] {
        if (button) button.Get()->SetInteractable(true);
    });
}

Platform::Tween::Sequence DailyCardClaimView::AnimateCardClaim() {
    // The sequence is kept as well as returned: the caller can wait for its end, and OnDestroy can
    // stop it if the popup goes first.
    _closingSequence = _cardClaimPopupAnimation.AnimateCardClaimPopupClosing(AnimationModel());
    return _closingSequence;
}

// Lets the caller block a second tap once the claim has begun. The opening's completion turns the
// button on again, so a call made during the entrance doesn't last beyond it.
void DailyCardClaimView::DisableButton() {
    if (tapToCloseButton != nullptr) tapToCloseButton->SetInteractable(false);
}

void DailyCardClaimView::OnDestroy() {
    // Both sequences are stopped before the base class tears down, so no step of them reaches
    // parts that are being destroyed.
    _openingSequence.Kill();
    _closingSequence.Kill();
    IDailyCardClaimView::OnDestroy();
}

// Swaps each pointer to a template object for the clone's counterpart: headerText, for one, leads
// to the template's "Header" before and to the clone's own after. A pointer forgotten here would
// make Initialize or the animations change the template rather than the popup on screen.
// claimCurve is copied but needs no entry, as it isn't a part of the object tree.
void DailyCardClaimView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IDailyCardClaimView::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(descriptionText);
    map.Remap(tapToClaimText);
    map.Remap(contentImage);
    map.Remap(cardMaskImage);
    map.Remap(cardGlowImage);
    map.Remap(tapToCloseButton);
    map.Remap(patternHolderCanvasGroup);
    map.Remap(patternHolderRect);
    map.Remap(overlayGlowImage);
    map.Remap(owlLeftImage);
    map.Remap(owlRightImage);
    map.Remap(cardFrameImage);
    map.Remap(rotatingBgParticles);
    map.Remap(cardMaskCanvas);
    map.Remap(rotatingParticlesRenderer);
    map.Remap(tapPulseParticlesRenderer);
    map.Remap(cardHolder);
}

}  // namespace Game
