/*
 * Builds and animates one koi card: a koi with its shadow, a framed background, a change button
 * and a badge. Koi and shadow are two separate skeletons, so skin, colour, animation and speed are
 * set on both together to keep them looking like one fish. Initialize fills the card from a model;
 * the slide with its fade and the reaction to a used koi run in two separate sequences, so either
 * can be restarted without stopping the other. SetInitialValues prepares the alphas from which
 * several of the fade's tweens start.
 */
#include "game/quest/KoiInventoryHolderView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiView.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SkeletonAsset.h"
#include "game/ui/buttons/BaseRoundedButtonController.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/SmallRoundedButton.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::SkeletonAnimation;
using Platform::Engine::SkeletonGraphic;

constexpr Color HOLDER_SHADOW_TINT{0.02f, 0.09f, 0.12f, 0.45f};

// Changes the alpha alone and keeps the colour. Null is ignored, so callers can pass optional
// parts unchecked.
void HolderAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

SkeletonAnimation* HolderSkeleton(SkeletonGraphic* graphic) { return graphic != nullptr ? graphic->skeleton : nullptr; }

// A koi on the card: the pond koi's skeleton, idling in place, drawn in the UI.
SkeletonGraphic& HolderKoi(GameObject& parent, const char* name, Platform::Engine::Vector2 position) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, {44, 88});
    GameObject& object = rect.GetGameObject();
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(SkeletonAsset::Load(KoiView::SKELETON));
    // Without loaded skeleton data the two idle animations are registered by hand, so the names
    // played here and in AnimateKoiUsed still exist.
    if (skeleton.Data() == nullptr) {
        skeleton.AddAnimation(KoiInventoryHolderView::CARD_IDLE, 2.4f);
        skeleton.AddAnimation(KoiInventoryHolderView::CARD_IDLE_SELECTED, 2.4f);
    }
    skeleton.SetAnimation(KoiInventoryHolderView::CARD_IDLE, true);
    auto& graphic = object.AddComponent<SkeletonGraphic>();
    graphic.skeleton = &skeleton;
    return graphic;
}

KoiInventoryHolderView& MakeHolderTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("KoiInventoryHolderView");
    RectTransform& rootRect = root.AddComponent<RectTransform>();
    rootRect.SetSizeDelta({104, 150});
    auto& view = root.AddComponent<KoiInventoryHolderView>();
    view.selfRectTransform = &rootRect;

    auto card = [](int width, int height, int radius) {
        return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(width, height, radius));
    };
    // The anchors set how far each layer reaches on the 104 by 150 card. The glow goes beyond the
    // edge by 0.08 * 104, about 8 units, at each side, while the background stays 0.03 * 104,
    // about 3 units, inside, which leaves the stroke visible as a border.
    view.glowImage = &AddImage(root, "Glow", {-0.08f, -0.06f}, {1.08f, 1.06f}, {0.6f, 0.95f, 1, 0.5f});
    view.glowImage->SetSprite(card(56, 80, 14));
    view.strokeImage = &AddImage(root, "Stroke", {0, 0}, {1, 1}, {0.74f, 0.91f, 1, 1});
    view.strokeImage->SetSprite(card(52, 75, 12));
    view.bgImage = &AddImage(root, "Background", {0.03f, 0.02f}, {0.97f, 0.98f}, {0, 0.23f, 0.3f, 0.3f});
    view.bgImage->SetSprite(card(50, 73, 11));
    view.starImage = &AddImage(root, "Star", {0.72f, 0.8f}, {0.92f, 0.94f}, {1, 0.92f, 0.6f, 1});
    view.starImage->SetSprite(TemplateIcons::Icon("star"));

    // The shadow is created first so that it lies behind the koi, and stands 4 units to the right
    // and 4 lower.
    view.cardKoiShadowGraphic = &KoiInventoryHolderView::MakeCardKoi(root, "KoiShadow", {4, 12});
    view.cardKoiGraphic = &KoiInventoryHolderView::MakeCardKoi(root, "Koi", {0, 16});

    RoundedButtonView& button = MakeSmallRoundedButton(root, "ChangeButton", {0, -56}, {84, 28}, {{0.51f, 0.835f, 0.89f, 1}, 42, 14, 7, 14});
    view.changeButton = &button;

    // The badge on the upper left, kept where it stands.
    RectTransform& badgeRect = Centred(root, "Badge", {-44, 67}, {22, 22});
    GameObject& badgeObject = badgeRect.GetGameObject();
    auto& badge = badgeObject.AddComponent<ButtonBadgeView>();
    badge.badgeRectTransform = &badgeRect;
    badge.bgImage = &badgeObject.AddComponent<Image>();
    badge.bgImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(22)));
    badge.text = &AddText(badgeObject, "Text", {0, 0}, {1, 1}, KoiInventoryHolderView::BADGE_TEXT, 14);
    badgeObject.SetActive(false);
    view.badgeView = &badge;

    GameObject& particles = TemplateChild(root, "KoiUsedParticles");
    Stretch(particles.AddComponent<RectTransform>());
    view.koiUsedParticles = &particles.AddComponent<Platform::Engine::ParticleSystem>();
    return view;
}

}  // namespace

KoiInventoryHolderView& KoiInventoryHolderView::MakeTemplate() { return MakeHolderTemplate(); }

SkeletonGraphic& KoiInventoryHolderView::MakeCardKoi(GameObject& parent, const char* name, Platform::Engine::Vector2 position) {
    return HolderKoi(parent, name, position);
}

const KoiInventoryHolderView& KoiInventoryHolderView::Template() { return Platform::Engine::MemoTemplate<&MakeHolderTemplate>(); }

// Copies the references into the tree and nothing else. The fish id, button controller, koi
// material and both sequences start from their defaults, so a clone doesn't share running tweens
// or a material with its source. A new reference belongs both here and in RemapReferences.
KoiInventoryHolderView::KoiInventoryHolderView(const KoiInventoryHolderView& other)
    : Cloneable(other),
      badgeView(other.badgeView),
      changeButton(other.changeButton),
      cardKoiGraphic(other.cardKoiGraphic),
      cardKoiShadowGraphic(other.cardKoiShadowGraphic),
      strokeImage(other.strokeImage),
      bgImage(other.bgImage),
      glowImage(other.glowImage),
      starImage(other.starImage),
      selfRectTransform(other.selfRectTransform),
      koiUsedParticles(other.koiUsedParticles) {}

void KoiInventoryHolderView::Initialize(const KoiInventoryHolderModel& model) {
    _fishId = model.FishID;
    if (badgeView != nullptr) {
        badgeView->GetGameObject().SetActive(model.IsBadgeActive);
        if (model.IsBadgeActive) {
            ButtonBadgeViewData badge;
            badge.bgColor = BADGE_COLOR;
            badge.textColor = {1, 1, 1, 1};
            badge.badgeText = BADGE_TEXT;
            badge.showOnLeft = true;
            // Neither side nor position: the badge keeps its place and is not mirrored.
            badgeView->Initialize(badge, false, false);
            badgeView->AnimateButtonBadge();
        }
    }
    if (changeButton != nullptr) {
        // The button model is copied, so adding a listener leaves the caller's model as it was and
        // keeps any click action already in it. The listener holds its own copies of the callback
        // and the index, and so doesn't depend on the model afterwards.
        BaseTextButtonModel buttonModel = model.ChangeButtonModel;
        const auto onChange = model.OnChangeClicked;
        const int index = model.HolderIndex;
        buttonModel.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable(
            [onChange, index] { if (onChange) onChange(index); }, "KoiHolderChange");
        changeButton->SetMultiClickEnabled(true);
        // Held in a member so the controller lives on after this call; another Initialize replaces
        // it.
        _changeButtonController = std::make_shared<BaseRoundedButtonController>(changeButton);
        _changeButtonController->InitializeButton(buttonModel);
    }
    // The shadow is the koi's own skeleton, darkened by a material of its own.
    if (cardKoiShadowGraphic != nullptr) {
        // The material goes on the slot images, so they have to be built before the loop, or it
        // would have nothing to shade.
        if (cardKoiShadowGraphic->SlotImages().empty()) cardKoiShadowGraphic->Rebuild();
        auto shade = std::make_shared<Platform::Engine::Material>("KoiHolderShadow");
        shade->SetMainColor(HOLDER_SHADOW_TINT);
        for (Image* slot : cardKoiShadowGraphic->SlotImages()) slot->SetMaterial(shade);
    }
    ChangeCardKoiGraphic(model.FishSkeletonName);
}

// An empty skin name hides koi and shadow and leaves their skins untouched. A name the skeleton
// doesn't have falls back to FALLBACK_SKIN, tried on each skeleton by itself.
void KoiInventoryHolderView::ChangeCardKoiGraphic(const std::string& skin) {
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        if (graphic == nullptr) continue;
        graphic->GetGameObject().SetActive(!skin.empty());
        if (skin.empty()) continue;
        if (SkeletonAnimation* skeleton = HolderSkeleton(graphic); skeleton != nullptr && !skeleton->SetSkin(skin)) {
            skeleton->SetSkin(KoiView::FALLBACK_SKIN);
        }
    }
}

// The koi's colour is the source for both skeletons, white if there is no koi skeleton. The shadow
// therefore takes the koi's colour too; its darkness comes from the material set in Initialize.
void KoiInventoryHolderView::SetKoiAlpha(float alpha) {
    const SkeletonAnimation* koi = HolderSkeleton(cardKoiGraphic);
    Color color = koi != nullptr ? koi->color : Color{1, 1, 1, 1};
    color.a = alpha;
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        if (SkeletonAnimation* skeleton = HolderSkeleton(graphic)) skeleton->color = color;
    }
}

// The star is left out: AnimateHolderInOut gives it a start alpha of its own. The stroke,
// background, glow and button text have tweens without a start value, so what is set here is where
// their fade begins.
void KoiInventoryHolderView::SetInitialValues(float alpha) {
    SetKoiAlpha(alpha);
    if (changeButton != nullptr) {
        HolderAlpha(changeButton->buttonText, alpha);
        HolderAlpha(changeButton->backgroundImage, alpha);
        HolderAlpha(changeButton->backgroundColorImage, alpha);
    }
    for (Image* image : {strokeImage, bgImage, glowImage}) HolderAlpha(image, alpha);
}

Platform::Tween::Sequence KoiInventoryHolderView::AnimateHolderInOut(float duration, float targetAlpha, int index,
                                                                     std::function<void()> callback) {
    using Platform::Tween::Ease;
    // A target of exactly 0 fades out from 1; any other target fades in from 0. The koi takes the
    // start value at once, so a card waiting for its turn doesn't show its old alpha.
    const float from = targetAlpha == 0 ? 1.0f : 0.0f;
    SetKoiAlpha(from);
    _holderSequence.Kill();
    _holderSequence = Platform::Tween::NewSequence();
    // Cards start one after another: index 0 at once, index 3 after three times SLIDE_STAGGER.
    const float start = static_cast<float>(index) * SLIDE_STAGGER;
    if (selfRectTransform != nullptr) {
        // The present y is taken as the resting place, so the layout has to be settled before the
        // call. The card drops by SLIDE_DISTANCE immediately and slides back up to y, for a
        // fade-out as well.
        const float y = selfRectTransform->AnchoredPosition().y;
        selfRectTransform->SetAnchoredPosition({selfRectTransform->AnchoredPosition().x, y - SLIDE_DISTANCE});
        _holderSequence.Insert(start, PresentationTweens::AnchoredY(selfRectTransform, y, duration).SetEase(Ease::OutSine));
    }
    auto linear = [this, start](Platform::Tween::Tweener tween) { _holderSequence.Insert(start, tween.SetEase(Ease::Linear)); };
    if (changeButton != nullptr) {
        if (changeButton->backgroundImage != nullptr) linear(PresentationTweens::GraphicAlphaFromTo(changeButton->backgroundImage, from, targetAlpha, duration));
        if (changeButton->backgroundColorImage != nullptr) linear(PresentationTweens::GraphicAlpha(changeButton->backgroundColorImage, targetAlpha, duration));
        if (changeButton->buttonText != nullptr) linear(PresentationTweens::GraphicAlpha(changeButton->buttonText, targetAlpha, duration));
    }
    if (starImage != nullptr) linear(PresentationTweens::GraphicAlphaFromTo(starImage, from, targetAlpha, duration));
    // These three end at the alphas the template gave them, 1, 0.3 and 0.5, whatever targetAlpha
    // is.
    if (strokeImage != nullptr) linear(PresentationTweens::GraphicAlpha(strokeImage, 1, duration));
    if (bgImage != nullptr) linear(PresentationTweens::GraphicAlpha(bgImage, 0.3f, duration));
    if (glowImage != nullptr) linear(PresentationTweens::GraphicAlpha(glowImage, 0.5f, duration));
    // The koi's alpha sits in the skeleton colour and not in a graphic, so it is tweened as a
    // plain value. The weak reference lets a late step do nothing if the view is gone.
    const Platform::Engine::ObjectRef<KoiInventoryHolderView> self(this);
    linear(Platform::Tween::Value<float>(from, targetAlpha, duration, [self](const float& alpha) {
        if (self) self.Get()->SetKoiAlpha(alpha);
    }));
    _holderSequence.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    // The koi and its shadow swim in step, from a random point of their idle.
    const float at = Lanmere::Corvane::Tools::PCGRandom::Default().NextPercentage();
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        SkeletonAnimation* skeleton = HolderSkeleton(graphic);
        if (skeleton == nullptr) continue;
        // Setting the animation again restarts it, which puts both skeletons at the same point
        // before they advance by the same amount. The name is copied first, as SetAnimation may
        // change it.
        const std::string current = skeleton->CurrentAnimation().empty() ? std::string(CARD_IDLE) : skeleton->CurrentAnimation();
        skeleton->SetAnimation(current, true);
        // The offset is divided by the skeleton's speed: 0.6 at a TimeScale of 3 advances by 0.2.
        // A stopped skeleton gets 0, which avoids a division by zero.
        skeleton->Advance(skeleton->TimeScale != 0 ? at / skeleton->TimeScale : 0);
    }
    return _holderSequence;
}

void KoiInventoryHolderView::AnimateKoiUsed() {
    using Platform::Tween::Ease;
    using Platform::Tween::LoopType;
    // The koi's material is made on first use and kept, so later calls reuse it. All slots share
    // it, so one FILL_PHASE value changes the whole fish.
    if (_koiMaterial == nullptr && cardKoiGraphic != nullptr) {
        if (cardKoiGraphic->SlotImages().empty()) cardKoiGraphic->Rebuild();
        _koiMaterial = std::make_shared<Platform::Engine::Material>("KoiHolderKoi");
        _koiMaterial->SetFloat(FILL_PHASE, 0);
        for (Image* slot : cardKoiGraphic->SlotImages()) slot->SetMaterial(_koiMaterial);
    }
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        SkeletonAnimation* skeleton = HolderSkeleton(graphic);
        if (skeleton == nullptr) continue;
        // The mix is set before the animations are queued, so the change from the selected idle
        // back to the looping one is blended. The selected idle plays once.
        skeleton->SetMix(CARD_IDLE_SELECTED, CARD_IDLE, KOI_USED_MIX);
        skeleton->SetAnimation(CARD_IDLE_SELECTED, false);
        skeleton->QueueAnimation(CARD_IDLE, true, 0);
    }
    if (koiUsedParticles != nullptr) koiUsedParticles->Play();

    _koiUsedSequence.Kill();
    _koiUsedSequence = Platform::Tween::NewSequence();
    const Platform::Engine::ObjectRef<KoiInventoryHolderView> self(this);
    // Swimming speeds up from 1 to 3 in one second and the second, reversed loop brings it back to
    // 1, so the koi is at normal speed after two seconds.
    _koiUsedSequence.Insert(0, Platform::Tween::Value<float>(1, 3, 1, [self](const float& scale) {
                                   if (!self) return;
                                   for (SkeletonGraphic* graphic : {self.Get()->cardKoiGraphic, self.Get()->cardKoiShadowGraphic}) {
                                       if (SkeletonAnimation* skeleton = HolderSkeleton(graphic)) skeleton->TimeScale = scale;
                                   }
                               })
                                   .SetEase(Ease::Linear)
                                   .SetLoops(2, LoopType::Yoyo));
    if (_koiMaterial != nullptr) {
        const std::shared_ptr<Platform::Engine::Material> material = _koiMaterial;
        // The phase rises to 0.5 in 0.75 seconds and returns in the next 0.75. On a first run it
        // starts from the 0 set above. The closure shares ownership of the material, so the
        // pointer stays valid as long as the tween does.
        _koiUsedSequence.Insert(0, Platform::Tween::Value<float>(material->GetFloat(FILL_PHASE), 0.5f, 0.75f, [self, material](const float& phase) {
                                       if (self) material->SetFloat(FILL_PHASE, phase);
                                   })
                                       .SetLoops(2, LoopType::Yoyo));
    }
    if (glowImage != nullptr) {
        // The glow reaches 1 at 0.5 seconds, exactly when the second tween begins, and is back at
        // its usual 0.5 after 1.25 seconds.
        _koiUsedSequence.Insert(0, PresentationTweens::GraphicAlpha(glowImage, 1, 0.5f).SetEase(Ease::OutSine));
        _koiUsedSequence.Insert(0.5f, PresentationTweens::GraphicAlpha(glowImage, 0.5f, 0.75f).SetEase(Ease::InSine));
    }
}

// Stops the used-koi reaction alone; a slide in progress goes on.
void KoiInventoryHolderView::StopSequences() { _koiUsedSequence.Kill(); }

// Both sequences drive parts of this card, so they are stopped before the base class tears down.
void KoiInventoryHolderView::OnDestroy() {
    _koiUsedSequence.Kill();
    _holderSequence.Kill();
    BaseView::OnDestroy();
}

// Has to cover the same references as the copy constructor; one left out would keep pointing into
// the source card.
void KoiInventoryHolderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseView::RemapReferences(map);
    map.Remap(badgeView);
    map.Remap(changeButton);
    map.Remap(cardKoiGraphic);
    map.Remap(cardKoiShadowGraphic);
    map.Remap(strokeImage);
    map.Remap(bgImage);
    map.Remap(glowImage);
    map.Remap(starImage);
    map.Remap(selfRectTransform);
    map.Remap(koiUsedParticles);
}

}  // namespace Game
