/*
 * Fills a claim popup from its model, creates the reward cards, plays the opening and lets one tap
 * close the popup. InitializeView has to run before AnimatePopupOpening, because it stores the
 * coin flag and the pulse sorting values that the opening copies into its ClaimAnimationModel. The
 * closing side completes that same sequence, and OnDestroy kills it together with the delayed
 * button activation. MakeTemplateOf builds the object tree these methods work on, and
 * RemapReferences moves a copy's part pointers to its own objects. The bodies are compiled only
 * here, so a further view type needs its own instantiation lines at the end.
 */
#include "game/economy/BaseClaimPopupView.h"

#include <memory>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/ClaimAnimation.h"
#include "game/animations/ClaimAnimationModel.h"
#include "game/animations/PopupAnimationType.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/GiftBoxClaimPopupView.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/language/LanguageService.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/CustomGridLayout.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/rewards/BaseRewardModel.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::Inject(Lanmere::Tandrel::Injector& in) {
    BasePopupView::Inject(in);
    in(_soundManager, false);
    in(_backgroundAnimationService, false);
    in(_languageService, false);
    in(_rewardPrefabConfig, false);
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::InitializeView(const TModel& model) {
    // Stored because AnimatePopupOpening gets no model. The flag also decides below whether the
    // title and the tap line are recoloured.
    _overridePulseSortingOrder = model.OverridePulseSortingOrder;
    _pulseSortingOrder = model.PulseSortingOrder;
    if (closeButtonPanel != nullptr) {
        closeButtonPanel->SetInteractable(false);
        // The callbacks capture a reference they can test instead of the raw pointer, since a tap
        // or the delayed call may come when the button no longer exists. The listener list is
        // copied for the same reason: the model is only borrowed for this call.
        const Platform::Engine::ObjectRef<Lanmere::Tandrel::View::Button> panel(closeButtonPanel);
        const Lanmere::Tandrel::ListenerList<void()> onClick = model.CloseButtonOnClick;
        // One tap closes: the panel stops taking taps before the close runs.
        closeButtonPanel->ButtonClickEvent += Lanmere::Tandrel::Listener<void()>::FromCallable(
            [panel, onClick] {
                if (panel) panel->SetInteractable(false);
                Lanmere::Tandrel::Tools::SafeInvoke(onClick);
            },
            "CloseButtonOnClick");
        // Until this call fires the panel ignores taps, so the popup cannot be closed by a tap
        // during the delay. The handle is kept so that OnDestroy can cancel the wait.
        _activation = Platform::Tween::DelayedCall(
            model.CloseButtonActivationDelay,
            [panel] {
                if (panel) panel->SetInteractable(true);
            },
            true);
    }
    // Reset first, then set by a coin anywhere in the list: a koi token followed by a coin gives
    // true, an empty list gives false and with it the plain opening sound.
    _hasCoin = false;
    for (const auto& item : model.ItemList) _hasCoin |= std::get<0>(item) == ItemType::Coin;
    SetHeaderText(model.Title);
    if (tapToClaimText != nullptr) tapToClaimText->SetText(Lanmere::Corvane::Tools::Localization::GetText(TAP_TO_CLAIM_KEY));
    // The test has to be made at compile time: a model without a Description member would not
    // compile with these lines in an ordinary if.
    if constexpr (HAS_DESCRIPTION) {
        if (descriptionText != nullptr) {
            descriptionText->SetText(model.Description);
            descriptionText->SetColor(model.DescriptionColor);
        }
    }
    // The cards must exist before the recolouring loop at the end of this method, which walks
    // _rewardViews.
    SetRewards(model.ItemList);
    if (this->colorProvider != nullptr) {
        if (bottomShadowImage != nullptr) {
            bottomShadowImage->SetColor(this->colorProvider->GetColor(ColorType::TutorialFadePanel, Alpha::Alpha70));
        }
        // With an overridden pulse sorting order the title and the tap line keep the colours they
        // already have.
        if (!_overridePulseSortingOrder) {
            // Light texts: they stand on the dark tutorial fade over the level.
            if (headerText != nullptr) {
                headerText->SetColor(this->colorProvider->GetColor(ColorType::DarkOnPrimary, Alpha::Alpha100));
            }
            if (tapToClaimText != nullptr) {
                tapToClaimText->SetColor(this->colorProvider->GetColor(ColorType::DarkOnPrimaryContainer, Alpha::Alpha100));
            }
        }
    }
    // The amounts under the icons take the title's light ink, on the plain dark fade and on a tinted
    // one alike; their alpha, which hides the amount of a kind that shows none, is kept.
    if (headerText != nullptr) {
        // This runs after the title has its final colour, since it copies it. With a title of
        // (0.9, 0.9, 1, 1), an amount whose alpha is 0 becomes (0.9, 0.9, 1, 0) and stays hidden.
        for (BaseRewardView* reward : _rewardViews) {
            Platform::Engine::Text* amountText = reward != nullptr ? reward->RewardAmountText() : nullptr;
            if (amountText == nullptr) continue;
            Platform::Engine::Color light = headerText->GetColor();
            light.a = amountText->GetColor().a;
            amountText->SetColor(light);
        }
    }
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::SetHeaderText(const std::string& text) {
    if (headerText != nullptr) headerText->SetText(text);
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    TInterface::AnimatePopupOpening(existingPanelFadeOutDuration);
    ClaimAnimationModel model;
    model.claimTitleText = headerText;
    model.tapToClaimText = tapToClaimText;
    model.descriptionText = descriptionText;
    model.overlayGlowImage = overlayGlowImage;
    // The sound callback captures copies and not the view, so it reads no member when the
    // animation calls it later. Without a sound manager the popup opens silently.
    SoundManager* sound = _soundManager;
    const bool coin = _hasCoin;
    model.popupOpenSound = [sound, coin] {
        if (sound == nullptr) return;
        if (coin) {
            sound->PlayCoinClaimPageOpening();
        } else {
            sound->PlayClaimPageOpening();
        }
    };
    model.backgroundAnimationService = _backgroundAnimationService;
    model.claimPopupRt = this->animatedBgRect;
    model.parentRectTransform = this->panel;
    // Without an animation configuration the preset keeps the model's default, and the two effects
    // below do the same without a VFX configuration.
    if (this->animationConfig != nullptr) model.overlayGlowScaleInPreset = this->animationConfig->emphasizedAppearAnimation;
    model.overridePulseSortingOrder = _overridePulseSortingOrder;
    model.pulseSortingOrder = _pulseSortingOrder;
    model.fadePanel = this->fadeView;
    model.sortData = this->GetVFXSortData();
    if (const VFXConfig* vfx = this->vfxConfig) {
        model.waveVFX = vfx->CalmerWaveVFX();
        model.tapPulseVFX = vfx->TapPulseVFX();
    }
    // No background glow template: the rewards' own glow and the overlay glow light the cards, and
    // the amounts and the title stay readable over them.
    _claimSequence.Kill();
    // The old sequence is killed before this assignment, which drops the view's hold on the
    // previous ClaimAnimation; a sequence still running could otherwise outlive the object it
    // works with.
    _claimAnimation = std::make_shared<ClaimAnimation>();
    _claimSequence = _claimAnimation->AnimateClaim(model);
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::OnStartedClosing() {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    // Completed, not killed: the texts and the glow jump to their final state, so the closing
    // animation starts from a fully shown popup even when the tap comes halfway through the
    // opening.
    _claimSequence.Complete();
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::AnimatePopupClosing(Lanmere::Tandrel::ListenerList<void()> onComplete) {
    // The listener list is moved into the base call and must not be used after it.
    TInterface::AnimatePopupClosing(std::move(onComplete));
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::RemapReferences(const Platform::Engine::CloneMap& map) {
    TInterface::RemapReferences(map);
    // A copied view starts with pointers to the parts of the view it was copied from. A part
    // pointer added to the class needs a line here too, or the copy would change the source's
    // object.
    map.Remap(headerText);
    map.Remap(tapToClaimText);
    map.Remap(descriptionText);
    map.Remap(bottomShadowImage);
    map.Remap(overlayGlowImage);
    map.Remap(closeButtonPanel);
    map.Remap(rewardContainer);
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::OnDestroy() {
    // Both are stopped before the base tears the view down, so that neither runs on against parts
    // that are going away.
    _activation.Kill();
    _claimSequence.Kill();
    TInterface::OnDestroy();
}

template <class TInterface, class TModel>
std::string BaseClaimPopupView<TInterface, TModel>::AmountText(ItemType type, std::int32_t amount) {
    // HAS_DESCRIPTION serves as the test for the claim popup: 5 temple stones give "x5" there and
    // "5" in a gift box.
    if (HAS_DESCRIPTION && type == ItemType::TempleStone) return "x" + std::to_string(amount);
    return std::to_string(amount);
}

template <class TInterface, class TModel>
const BaseRewardView* BaseClaimPopupView<TInterface, TModel>::RewardTemplate(ItemType type) const {
    if (_rewardPrefabConfig == nullptr) return nullptr;
    if constexpr (HAS_DESCRIPTION) {
        // Here a missing type is left to GetRewardPrefab, while the other branch asks first and
        // logs its own warning. SetRewards skips a null template in both cases.
        return _rewardPrefabConfig->GetRewardPrefab(type);
    } else {
        if (!_rewardPrefabConfig->HasRewardPrefab(type)) {
            // The number is the fallback: it is replaced only if the enum has a member of that
            // value, so an unnamed value such as 57 is logged as "57".
            std::string name = std::to_string(static_cast<int>(type));
            for (const auto& [value, text] : EnumMembers(type)) {
                if (value == type) name = std::string(text);
            }
            Platform::Engine::LogConsole::Warning("No reward prefab found for ItemType: " + name + " in RewardPrefabConfig.");
            return nullptr;
        }
        return _rewardPrefabConfig->GetRewardPrefab(type);
    }
}

template <class TInterface, class TModel>
void BaseClaimPopupView<TInterface, TModel>::SetRewards(const std::vector<ClaimRewardItem>& items) {
    // The scale follows the number of rewards asked for, not of cards made: with three items of
    // which one has no template, the two cards shown are still scaled by 0.85.
    const float countScale = RewardCountScale(items.size());
    Platform::Engine::GameObject* parent = rewardContainer != nullptr ? &rewardContainer->GetGameObject() : nullptr;
    // True only for a known language other than English; without a language service the cards are
    // set up as for English.
    const bool universal = _languageService != nullptr && _languageService->Language() != SoviLanguage::English;
    for (const auto& [type, icon, amount] : items) {
        const BaseRewardView* prefab = RewardTemplate(type);
        if (prefab == nullptr) continue;
        BaseRewardView& card = Platform::Engine::GameObject::Instantiate(*prefab, parent);
        // The grid places its children by their upper left corner, from the middle of the container.
        if (Platform::Engine::RectTransform* rect = card.SelfRectTransform()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetPivot({0, 1});
        }
        // The two scales multiply: a multiple-hint card alone shows at 1.1764, but among three
        // rewards at 0.85 x 1.1764, which is almost exactly 1.
        card.UpdateRewardScale(countScale * RewardTypeScale(type));
        BaseRewardModel model;
        model.RewardAmountText = AmountText(type, amount);
        model.ColorProvider = this->colorProvider;
        // A reward handed over without a picture shows its item's own icon, not a plain square.
        model.RewardSprite = icon != nullptr ? icon : TemplateIcons::ItemIcon(type);
        model.RewardItemType = type;
        model.IsUniversal = universal;
        // The content goes in before the animation starts, because some cards add their "x" to the
        // amount while they animate.
        card.SetReward(model);
        card.AnimateReward();
        // Skipped types leave no gap here, so an index in this list may differ from the index in
        // items.
        _rewardViews.push_back(&card);
    }
    // Arranged once, after the loop, so that the grid lays out the complete set of cards.
    if (rewardContainer != nullptr) rewardContainer->Arrange();
}

namespace ClaimPopupTemplate {

// Both anchors sit in the parent's middle, so the position is an offset from there, with y
// upwards, and the size delta is the real size. A caller that wants a stretched part sets the
// anchors again afterwards.
inline Platform::Engine::RectTransform& Child(Platform::Engine::GameObject& parent, const char* name,
                                              Platform::Engine::Vector2 position, Platform::Engine::Vector2 size) {
    Platform::Engine::GameObject& child = Platform::Engine::GameObject::CreateTemplate(name);
    child.SetParent(&parent);
    auto& rect = child.AddComponent<Platform::Engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A soft white disc of `diameter` pixels: opaque in the middle, fading to nothing at its rim along
// (1 - d²)², d the distance from the middle with the rim at 1, sampled bilinearly. The overlay glow
// is a light behind the rewards, not a panel.
inline std::shared_ptr<Platform::Engine::Sprite> SoftGlow(int diameter) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(diameter, diameter));
}

inline Platform::Engine::Text& Label(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 position,
                                     Platform::Engine::Vector2 size, int fontSize) {
    auto& rect = Child(parent, name, position, size);
    auto& text = rect.GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetColor({1, 1, 1, 1});
    // Texts do not take taps, so a tap on the title or the tap line still reaches the button panel
    // behind them. The shadow and the glow are set the same way.
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace ClaimPopupTemplate

template <class TInterface, class TModel>
template <class TView>
TView& BaseClaimPopupView<TInterface, TModel>::MakeTemplateOf(const char* name) {
    using namespace Platform::Engine;
    using Game::PopupAnimationType;
    using ClaimPopupTemplate::Child;
    using ClaimPopupTemplate::Label;
    GameObject& root = GameObject::CreateTemplate(name);
    auto& rootRect = root.AddComponent<RectTransform>();
    // Anchors in opposite corners with a zero size delta make the rect fill its parent; the panel
    // and the tap area below use the same pair.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});

    GameObject& panelObject = GameObject::CreateTemplate("Panel");
    panelObject.SetParent(&root);
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});

    GameObject& tapObject = GameObject::CreateTemplate("CloseButtonPanel");
    tapObject.SetParent(&panelObject);
    auto& tapRect = tapObject.AddComponent<RectTransform>();
    tapRect.SetAnchors({0, 0}, {1, 1});
    tapRect.SetSizeDelta({0, 0});
    auto& tapImage = tapObject.AddComponent<Image>();
    // The alpha of 0 keeps the image invisible, while the raycast target gives the button an area
    // that receives taps.
    tapImage.SetColor({0, 0, 0, 0});
    tapImage.SetRaycastTarget(true);
    auto& tap = tapObject.AddComponent<Lanmere::Tandrel::View::Button>();

    auto& shadowRect = Child(panelObject, "BottomShadow", {0, 0}, {0, 160});
    // Replaces the centred anchors from Child: across the full width a size delta of 0 means
    // exactly as wide as the panel, and the pivot on the lower edge lets the 160 of height grow
    // upwards from the bottom.
    shadowRect.SetAnchors({0, 0}, {1, 0});
    shadowRect.SetPivot({0.5f, 0});
    shadowRect.SetAnchoredPosition({0, 0});
    auto& shadow = shadowRect.GetGameObject().template AddComponent<Image>();
    shadow.SetRaycastTarget(false);

    auto& glowRect = Child(panelObject, "OverlayGlow", {0, 0}, {300, 300});
    auto& glow = glowRect.GetGameObject().template AddComponent<Image>();
    glow.SetSprite(ClaimPopupTemplate::SoftGlow(128));
    // A deep blue halo: at the opening's 0.85 it sets the cards off the screen behind them and
    // keeps the light amounts and texts over it readable.
    glow.SetColor({0.04f, 0.05f, 0.12f, 0.08f});
    glow.SetRaycastTarget(false);

    Text& header = Label(panelObject, "Header", {0, 170}, {360, 56}, 24);
    Text* description = nullptr;
    // Stays null in a gift box, and the view's descriptionText with it, so code using that pointer
    // has to test it.
    if constexpr (HAS_DESCRIPTION) description = &Label(panelObject, "Description", {0, 120}, {340, 40}, 18);
    auto& rewardsRect = Child(panelObject, "Rewards", {0, 0}, {340, 180});
    auto& grid = rewardsRect.GetGameObject().template AddComponent<CustomGridLayout>();
    grid._holderRect = &rewardsRect;
    // Three cards leave two gaps of 24, so the 340 wide container has room for cards up to about
    // 97 wide.
    grid.maxItemsPerRow = 3;
    grid.horizontalSpacing = 24;
    grid.verticalSpacing = 24;
    Text& tapText = Label(panelObject, "TapToClaim", {0, -300}, {340, 40}, 18);

    auto& view = root.AddComponent<TView>();
    // These two pointers name one rect, so the claim animation receives the same object as its
    // popup and as its parent.
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.headerText = &header;
    view.descriptionText = description;
    view.tapToClaimText = &tapText;
    view.bottomShadowImage = &shadow;
    view.overlayGlowImage = &glow;
    view.closeButtonPanel = &tap;
    view.rewardContainer = &grid;
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

// The two claim views and their templates.
template class BaseClaimPopupView<IClaimPopupView, ClaimPopupModel>;
template class BaseClaimPopupView<IGiftBoxClaimPopupView, GiftClaimPopupViewModel>;
// Instantiating the class does not instantiate its member templates, so MakeTemplateOf needs a
// line of its own for each concrete view.
template ClaimPopupView& BaseClaimPopupView<IClaimPopupView, ClaimPopupModel>::MakeTemplateOf<ClaimPopupView>(const char*);
template GiftBoxClaimPopupView& BaseClaimPopupView<IGiftBoxClaimPopupView, GiftClaimPopupViewModel>::MakeTemplateOf<
    GiftBoxClaimPopupView>(const char*);

}  // namespace Game
