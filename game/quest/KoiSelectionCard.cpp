/*
 * Builds and drives one koi card: a template tree assembled in code, filled either with a koi or
 * as an empty placeholder, which then animates on select, deselect and fade. ConfigureAsKoi and
 * ConfigureAsPlaceholder both begin with ResetCardState, so the same card can switch between the
 * two. Selection moves the koi and its shadow and scales their shared holder in one sequence,
 * while panel fades run in a second one; starting either kills its own predecessor first. The
 * selected animation is held back until SetInitialValues has found the koi's skeleton, which is
 * why configuring ends with that call. Taps come back through the two stored callbacks with the
 * card's FishId.
 */
#include "game/quest/KoiSelectionCard.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiView.h"
#include "game/presentation/PresentationTweens.h"
#include "game/quest/KoiInventoryHolderView.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/ui/buttons/BaseRoundedButtonController.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/SmallRoundedButton.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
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
using Platform::Tween::Ease;

constexpr float SELECT_SECONDS = 0.5f;
constexpr float SCALE_SECONDS = 0.6f;
constexpr float TIME_SCALE_SECONDS = 1;
// Idle speed right after selection; AnimateSelected then tweens it back to 1.
constexpr float SELECTED_TIME_SCALE = 2;
// Distance and stagger equal the constants of the same names in KoiInventoryHolderView but are
// separate copies, so a change here does not reach the inventory holders.
constexpr float SLIDE_DISTANCE = 10;
constexpr float SLIDE_STAGGER = 0.05f;
// The alpha of 0.45 is the shadow's full strength: SetKoiAlpha multiplies it by the card's alpha
// instead of replacing it.
constexpr Color CARD_SHADOW_TINT{0.02f, 0.09f, 0.12f, 0.45f};
// Same colour as the template gives the button text; this one is passed in the model when the
// button is initialized.
constexpr Color SHOW_BUTTON_TEXT{0, 0.36f, 0.43f, 1};

// Null when either the graphic or its skeleton is missing, so callers need a single check.
SkeletonAnimation* CardSkeleton(SkeletonGraphic* graphic) { return graphic != nullptr ? graphic->skeleton : nullptr; }

// Switches the whole game object, not just the component, so children such as the badge's text go
// with it. A part that was never wired is skipped.
void Show(Platform::Engine::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject().SetActive(shown);
}

// Builds the object tree and stores a pointer to each part the card later changes. The
// placeholder, badge and show button start inactive; the configure and select methods turn them on
// when needed.
KoiSelectionCard& MakeCardTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("KoiSelectionCard");
    RectTransform& rootRect = root.AddComponent<RectTransform>();
    rootRect.SetSizeDelta({98, 146});
    auto& card = root.AddComponent<KoiSelectionCard>();
    card.selfRectTransform = &rootRect;
    card.selfCanvasGroup = &root.AddComponent<Platform::Engine::CanvasGroup>();
    // Makes a rounded sprite at about half the size it is shown at: the stroke's 50 by 74 texture
    // covers the full 98 by 146 card.
    auto rounded = [](int width, int height, int radius) {
        return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(width, height, radius));
    };
    // The card itself takes the taps.
    auto& hit = root.AddComponent<Image>();
    // An alpha of one step in 255 leaves this image practically invisible while still giving the
    // button an area to be tapped.
    hit.SetColor({1, 1, 1, 1.0f / 255.0f});
    card.selfButton = &root.AddComponent<Lanmere::Tandrel::View::Button>();

    // The two corner pairs are fractions of the card, so values below 0 or above 1 reach past its
    // edge: from -0.06 to 1.06 is about 110 units across a 98-unit card.
    card.cardBGGlow = &AddImage(root, "Glow", {-0.06f, -0.04f}, {1.06f, 1.04f}, {0.6f, 0.95f, 1, 0.35f});
    card.cardBGGlow->SetSprite(rounded(54, 78, 14));
    card.selectionImageBg = &AddImage(root, "SelectionBackground", {-0.03f, -0.02f}, {1.03f, 1.02f}, {1, 1, 1, 0.5f});
    card.selectionImageBg->SetSprite(rounded(52, 76, 13));
    card.strokeImage = &AddImage(root, "Stroke", {0, 0}, {1, 1}, {1, 1, 1, 1});
    card.strokeImage->SetSprite(rounded(50, 74, 12));
    card.thinStrokeImage = &AddImage(root, "ThinStroke", {0.01f, 0.01f}, {0.99f, 0.99f}, {0.74f, 0.91f, 1, 0.7f});
    card.thinStrokeImage->SetSprite(rounded(50, 74, 12));
    // Inset by 3% of the width, about 2.9 units on each side, which leaves a rim of the stroke
    // uncovered.
    card.cardBG = &AddImage(root, "Background", {0.03f, 0.02f}, {0.97f, 0.98f}, {0, 0.23f, 0.3f, 0.85f});
    card.cardBG->SetSprite(rounded(48, 72, 11));
    card.cardSelectedBG = &AddImage(root, "SelectedBackground", {0.03f, 0.02f}, {0.97f, 0.98f}, {0.1f, 0.45f, 0.5f, 0.55f});
    card.cardSelectedBG->SetSprite(rounded(48, 72, 11));
    card.cardSelectedBGIcon = &AddImage(root, "SelectedIcon", {0.7f, 0.82f}, {0.9f, 0.95f}, {0xD5 / 255.0f, 1, 0x9A / 255.0f, 1});
    card.cardSelectedBGIcon->SetSprite(TemplateIcons::Icon("check"));

    // The koi and its shadow share this holder so that one scale tween resizes both, while their
    // vertical positions are still moved one by one.
    RectTransform& holder = Centred(root, "KoiHolder", {0, 8}, {80, 110});
    card.koiFishHolderRt = &holder;
    card.cardKoiShadowGraphic = &KoiInventoryHolderView::MakeCardKoi(holder.GetGameObject(), "KoiShadow", {4, KoiSelectionCard::KOI_SHADOW_VERTICAL_OFFSET});
    card.cardKoiGraphic = &KoiInventoryHolderView::MakeCardKoi(holder.GetGameObject(), "Koi", {0, 0});

    GameObject& placeholder = Centred(root, "Placeholder", {0, 0}, {40, 40}).GetGameObject();
    auto& placeholderImage = placeholder.AddComponent<Image>();
    placeholderImage.SetSprite(TemplateIcons::Icon("koi"));
    placeholderImage.SetColor({0.74f, 0.91f, 1, 0.18f});
    // The decoration takes no raycasts, so a tap on it is left to the card's own hit image.
    placeholderImage.SetRaycastTarget(false);
    placeholder.SetActive(false);
    card.fishPlaceholder = &placeholder;

    // The width of 40 is only a start: SetBadgeVisibility refits it to the text and keeps the
    // height of 20.
    RectTransform& badge = Centred(root, "Badge", {-28, 64}, {40, 20});
    GameObject& badgeObject = badge.GetGameObject();
    auto& badgeImage = badgeObject.AddComponent<Image>();
    badgeImage.SetSprite(rounded(20, 10, 5));
    badgeImage.SetColor({0.776f, 0.0784f, 0.38f, 1});
    badgeImage.SetRaycastTarget(false);
    card.badgeText = &AddText(badgeObject, "Text", {0, 0}, {1, 1}, "", 12);
    card.badgeHolder = &badge;
    badgeObject.SetActive(false);

    RoundedButtonView& button =
        MakeSmallRoundedButton(root, "ShowButton", {0, -54}, {86, 26}, {{0xD5 / 255.0f, 1, 0x9A / 255.0f, 1}, 43, 13, 6, 12});
    GameObject& buttonObject = button.GetGameObject();
    button.buttonText->SetColor({0, 0.36f, 0.43f, 1});
    // The button keeps the card's width whatever its text.
    button.isAutoSizingEnabled = false;
    buttonObject.SetActive(false);
    card.showKoiFishButton = &button;
    return card;
}

}  // namespace

KoiSelectionCard& KoiSelectionCard::MakeTemplate() { return MakeCardTemplate(); }

const KoiSelectionCard& KoiSelectionCard::Template() { return Platform::Engine::MemoTemplate<&MakeCardTemplate>(); }

// Copies only the part pointers, which still point into the source's tree until RemapReferences
// runs. Callbacks, sequences, the button controller and the selection state are not carried over,
// so a clone must be configured before use. A new part pointer has to be added both here and in
// RemapReferences.
KoiSelectionCard::KoiSelectionCard(const KoiSelectionCard& other)
    : Cloneable(other),
      koiFishHolderRt(other.koiFishHolderRt),
      strokeImage(other.strokeImage),
      thinStrokeImage(other.thinStrokeImage),
      selectionImageBg(other.selectionImageBg),
      cardBG(other.cardBG),
      cardBGGlow(other.cardBGGlow),
      cardSelectedBG(other.cardSelectedBG),
      cardSelectedBGIcon(other.cardSelectedBGIcon),
      selfButton(other.selfButton),
      cardKoiGraphic(other.cardKoiGraphic),
      cardKoiShadowGraphic(other.cardKoiShadowGraphic),
      selfCanvasGroup(other.selfCanvasGroup),
      selfRectTransform(other.selfRectTransform),
      badgeHolder(other.badgeHolder),
      badgeText(other.badgeText),
      fishPlaceholder(other.fishPlaceholder),
      showKoiFishButton(other.showKoiFishButton) {}

// Turns the card into a koi card, whatever it showed before. shouldShiftUpOnSelect decides two
// things together: whether selection reveals the show button and which height the koi moves to, so
// the koi makes room exactly when the button appears.
void KoiSelectionCard::ConfigureAsKoi(std::int32_t fishId, const std::string& skinName, bool isSelected, bool /*isFishInPond*/,
                                      bool shouldShiftUpOnSelect, bool showNewBadge, std::function<void(std::int32_t)> onCardSelected,
                                      std::function<void(std::int32_t)> onShowKoiFishButtonPressed) {
    // Comes first because it clears the selection flags and stops a running selection sequence,
    // which would otherwise keep moving the koi while the new one is set up.
    ResetCardState();
    FishId = fishId;
    _onCardSelected = std::move(onCardSelected);
    _onShowKoiFishButtonPressed = std::move(onShowKoiFishButtonPressed);
    _shouldShowKoiFishButtonOnSelect = shouldShiftUpOnSelect;
    _selectedKoiVerticalPosition = shouldShiftUpOnSelect ? KOI_VERTICAL_POSITION_USED : KOI_VERTICAL_POSITION_DEFAULT;
    if (selfButton != nullptr) {
        selfButton->GetGameObject().SetActive(true);
        selfButton->SetInteractable(true);
        // Assigned rather than added, so configuring the card again replaces the handler instead
        // of stacking a second one.
        selfButton->ButtonClickEvent = TANDREL_LISTENER(this, &KoiSelectionCard::OnSelfButtonClicked);
    }
    // Remembered so that both deselect methods can undo the SELECTED_COLOR that SelectCard puts on
    // the stroke; it must be read before SelectCard runs below.
    if (strokeImage != nullptr) defaultStrokeColor = strokeImage->GetColor();
    // These calls bring back what SetAsPlaceholder hides, which matters when a former placeholder
    // becomes a koi.
    Show(cardKoiGraphic, true);
    Show(cardKoiShadowGraphic, true);
    ChangeCardKoiFishGraphic(skinName);
    Show(cardSelectedBG, true);
    Show(cardBGGlow, true);
    Show(cardBG, true);
    if (fishPlaceholder != nullptr) fishPlaceholder->SetActive(false);
    SetBadgeVisibility(showNewBadge);
    // Done once per card. The click handler reads the callback and FishId at the moment of the
    // tap, so later configurations take effect without a new controller or another listener.
    if (!_isShowKoiFishButtonInitialized && showKoiFishButton != nullptr) {
        _isShowKoiFishButtonInitialized = true;
        BaseTextButtonModel model;
        model.Text = SoviLocalization::GetText("AddToPondText");
        model.ColorData.BackgroundColor = SELECTED_COLOR;
        model.ColorData.TextColor = SHOW_BUTTON_TEXT;
        model.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable(
            [this] {
                if (_onShowKoiFishButtonPressed) _onShowKoiFishButtonPressed(FishId);
            },
            "KoiCardShow");
        _showButtonController = std::make_shared<BaseRoundedButtonController>(showKoiFishButton);
        _showButtonController->InitializeButton(model);
    }
    // If no earlier call has set _hasIdleEntry, SelectCard changes only the frame, colours and
    // flags here, and its animation starts from SetInitialValues below.
    if (isSelected) {
        SelectCard(true, false);
    } else {
        DeselectCardImmediate();
    }
    // Must stay after the selection step: it sets _hasIdleEntry and, for a selected card, plays
    // the selected animation.
    SetInitialValues(1);
}

void KoiSelectionCard::ConfigureAsPlaceholder() {
    ResetCardState();
    FishId = -1;
    SetAsPlaceholder();
}

// Undoes the koi look on top of a reset: ResetCardState has just shown the thin stroke, so it is
// hidden again here. cardBG is left out of the list and stays visible behind the placeholder icon.
void KoiSelectionCard::SetAsPlaceholder() {
    if (selfButton != nullptr) selfButton->SetInteractable(false);
    Show(cardKoiGraphic, false);
    Show(cardKoiShadowGraphic, false);
    Show(showKoiFishButton, false);
    Show(badgeHolder, false);
    for (Image* image : {strokeImage, thinStrokeImage, selectionImageBg, cardSelectedBG, cardBGGlow}) Show(image, false);
    if (fishPlaceholder != nullptr) fishPlaceholder->SetActive(true);
}

// Returns the card to its unselected look at once, without tweens. It leaves FishId, the callbacks
// and the skin alone; the callers set those.
void KoiSelectionCard::ResetCardState() {
    _selectionAnimSequence.Kill();
    SetKoiY(KOI_VERTICAL_POSITION_DEFAULT);
    if (koiFishHolderRt != nullptr) koiFishHolderRt->SetLocalScale({1, 1, 1});
    if (selfCanvasGroup != nullptr) selfCanvasGroup->SetAlpha(1);
    SetKoiAlpha(1);
    Show(selectionImageBg, false);
    Show(cardSelectedBGIcon, false);
    Show(showKoiFishButton, false);
    // The two strokes take turns: an unselected koi card shows the thin one, a selected one the
    // thick one.
    Show(strokeImage, false);
    Show(thinStrokeImage, true);
    _isSelected = false;
    IsSelectedForInventory = false;
    _isSelectedForInventoryOnBegin = false;
}

void KoiSelectionCard::OnSelfButtonClicked() {
    // ConfigureAsPlaceholder does not clear the callbacks of an earlier koi, so this test has to
    // come before the call.
    if (IsPlaceholder()) return;
    if (_onCardSelected) _onCardSelected(FishId);
}

// Switches frame, colours and flags immediately and leaves the movement to AnimateSelected, which
// may decline to run yet. _isSelected is set first so that SetInitialValues can catch up on the
// animation later.
void KoiSelectionCard::SelectCard(bool isSelectedForInventory, bool /*isFishInSelectedInventory*/) {
    _isSelected = true;
    IsSelectedForInventory = isSelectedForInventory;
    Show(selectionImageBg, true);
    if (selectionImageBg != nullptr) selectionImageBg->SetColor(SELECTED_COLOR);
    if (strokeImage != nullptr) strokeImage->SetColor(SELECTED_COLOR);
    Show(strokeImage, true);
    Show(thinStrokeImage, false);
    Show(cardSelectedBGIcon, true);
    AnimateSelected();
}

// Plays the selected idle on koi and shadow and builds one sequence whose parts overlap: both move
// vertically for 0.5 s, the holder grows for 0.6 s, and the idle speeds settle until second 2.
// Does nothing before SetInitialValues has found a koi skeleton.
void KoiSelectionCard::AnimateSelected() {
    if (!_hasIdleEntry) return;
    PlayIdle(CARD_IDLE_SELECTED, SELECTED_TIME_SCALE);
    Show(showKoiFishButton, _shouldShowKoiFishButtonOnSelect);
    // A deselect sequence may still be pulling the same transforms back, so it is stopped before
    // new tweens are added.
    _selectionAnimSequence.Kill();
    _selectionAnimSequence = Platform::Tween::NewSequence();
    const float target = _selectedKoiVerticalPosition;
    RectTransform* koi = cardKoiGraphic != nullptr ? cardKoiGraphic->GetGameObject().GetRectTransform() : nullptr;
    RectTransform* shadow = cardKoiShadowGraphic != nullptr ? cardKoiShadowGraphic->GetGameObject().GetRectTransform() : nullptr;
    if (koi != nullptr) _selectionAnimSequence.Insert(0, PresentationTweens::AnchoredY(koi, target, SELECT_SECONDS).SetEase(Ease::InOutSine));
    if (shadow != nullptr) {
        // Adding the same offset as in SetKoiY keeps the shadow at a constant distance below or
        // above the koi throughout the move.
        _selectionAnimSequence.Insert(0, PresentationTweens::AnchoredY(shadow, target + KOI_SHADOW_VERTICAL_OFFSET, SELECT_SECONDS).SetEase(Ease::InOutSine));
    }
    if (koiFishHolderRt != nullptr) {
        // OutBack overshoots the target scale slightly before settling on it, which gives the pop
        // on selection.
        _selectionAnimSequence.Insert(0, PresentationTweens::UniformScale(koiFishHolderRt, SELECTED_HOLDER_SCALE, SCALE_SECONDS).SetEase(Ease::OutBack));
    }
    // The quick selected idle settles back to its own pace: the koi after a second, its shadow at once.
    const Platform::Engine::ObjectRef<KoiSelectionCard> self(this);
    // Each tween starts from the TimeScale that PlayIdle has just set, so PlayIdle must run
    // earlier: the shadow goes from 2 to 1 during second 0 to 1, the koi during second 1 to 2. The
    // setter looks the skeleton up again through the object reference and does nothing once the
    // card is gone.
    for (const bool isKoi : {true, false}) {
        SkeletonAnimation* skeleton = CardSkeleton(isKoi ? cardKoiGraphic : cardKoiShadowGraphic);
        if (skeleton == nullptr) continue;
        _selectionAnimSequence.Insert(isKoi ? TIME_SCALE_SECONDS : 0,
                                      Platform::Tween::Value<float>(skeleton->TimeScale, 1, TIME_SCALE_SECONDS, [self, isKoi](const float& value) {
                                          if (!self) return;
                                          KoiSelectionCard& card = *self.Get();
                                          if (SkeletonAnimation* s = CardSkeleton(isKoi ? card.cardKoiGraphic : card.cardKoiShadowGraphic)) s->TimeScale = value;
                                      }));
    }
}

// With true the call is ignored and the card stays selected. Otherwise flags and frame change at
// once while koi, shadow and holder glide back in 0.5 s, ending where DeselectCardImmediate puts
// them directly. The idle animation is not switched here; SetCardToStatic does that.
void KoiSelectionCard::DeselectCard(bool isSelectedFromInventory) {
    if (isSelectedFromInventory) return;
    _isSelectedForInventoryOnBegin = false;
    _isSelected = false;
    _selectionAnimSequence.Kill();
    Show(selectionImageBg, false);
    Show(cardSelectedBGIcon, false);
    _selectionAnimSequence = Platform::Tween::NewSequence();
    RectTransform* koi = cardKoiGraphic != nullptr ? cardKoiGraphic->GetGameObject().GetRectTransform() : nullptr;
    RectTransform* shadow = cardKoiShadowGraphic != nullptr ? cardKoiShadowGraphic->GetGameObject().GetRectTransform() : nullptr;
    if (koi != nullptr) _selectionAnimSequence.Insert(0, PresentationTweens::AnchoredY(koi, KOI_VERTICAL_POSITION_DEFAULT, SELECT_SECONDS).SetEase(Ease::OutSine));
    if (shadow != nullptr) {
        _selectionAnimSequence.Insert(0, PresentationTweens::AnchoredY(shadow, KOI_SHADOW_VERTICAL_OFFSET, SELECT_SECONDS).SetEase(Ease::OutSine));
    }
    if (koiFishHolderRt != nullptr) _selectionAnimSequence.Insert(0, PresentationTweens::UniformScale(koiFishHolderRt, 1, SELECT_SECONDS));
    Show(showKoiFishButton, false);
    Show(strokeImage, false);
    if (strokeImage != nullptr) strokeImage->SetColor(defaultStrokeColor);
    Show(thinStrokeImage, true);
}

// The variant without tweens, used while configuring, when the card should appear in its resting
// state from the first frame.
void KoiSelectionCard::DeselectCardImmediate() {
    _isSelectedForInventoryOnBegin = false;
    _isSelected = false;
    _selectionAnimSequence.Kill();
    Show(selectionImageBg, false);
    Show(cardSelectedBGIcon, false);
    SetKoiY(KOI_VERTICAL_POSITION_DEFAULT);
    if (koiFishHolderRt != nullptr) koiFishHolderRt->SetLocalScale({1, 1, 1});
    Show(showKoiFishButton, false);
    Show(strokeImage, false);
    if (strokeImage != nullptr) strokeImage->SetColor(defaultStrokeColor);
    Show(thinStrokeImage, true);
}

// Returns koi and shadow to the plain idle at normal speed. If the koi already plays it, nothing
// is touched, so the loop does not start over.
void KoiSelectionCard::SetCardToStatic() {
    const SkeletonAnimation* koi = CardSkeleton(cardKoiGraphic);
    if (koi != nullptr && koi->CurrentAnimation() == CARD_IDLE) return;
    PlayIdle(CARD_IDLE, 1);
}

// Sets the starting alpha and gives the idle a random offset. The offset is drawn once, before the
// loop, so koi and shadow advance by the same amount and stay in step with each other.
void KoiSelectionCard::SetInitialValues(float beginAlpha) {
    SetKoiAlpha(beginAlpha);
    if (selfCanvasGroup != nullptr) selfCanvasGroup->SetAlpha(beginAlpha);
    // The cards idle out of step with one another.
    const float start = static_cast<float>(Lanmere::Corvane::Tools::PCGRandom::Default().NextPercentage());
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        SkeletonAnimation* skeleton = CardSkeleton(graphic);
        if (skeleton == nullptr) continue;
        // Only a skeleton with no animation gets the idle; one that is already playing is just
        // advanced from where it stands.
        if (skeleton->CurrentAnimation().empty()) skeleton->SetAnimation(CARD_IDLE, true);
        skeleton->Advance(start);
    }
    _hasIdleEntry = CardSkeleton(cardKoiGraphic) != nullptr;
    // Catches up on the animation for a card that was selected before its skeleton was known. If
    // SelectCard did already start it, the earlier sequence is killed and rebuilt.
    if (_isSelected) AnimateSelected();
}

// The text is set and measured even for a hidden badge, so the localized word always decides the
// width.
void KoiSelectionCard::SetBadgeVisibility(bool isVisible) {
    Show(badgeHolder, isVisible);
    if (badgeText == nullptr) return;
    // Has to precede the next step, since PreferredWidth is measured from the text just set.
    badgeText->SetText(SoviLocalization::GetText(NEW_TEXT_KEY));
    if (badgeHolder != nullptr) badgeHolder->SetSizeDelta({badgeText->PreferredWidth() + BADGE_PADDING, badgeHolder->SizeDelta().y});
}

void KoiSelectionCard::ChangeCardKoiFishGraphic(const std::string& skinName) {
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        // SetSkin reports failure by returning false; the fallback skin then takes over,
        // separately for koi and shadow.
        if (SkeletonAnimation* skeleton = CardSkeleton(graphic); skeleton != nullptr && !skeleton->SetSkin(skinName)) {
            skeleton->SetSkin(KoiView::FALLBACK_SKIN);
        }
    }
    // Puts the shadow back to its full 0.45 alpha, discarding any fade in progress; ConfigureAsKoi
    // applies the card's alpha again afterwards through SetInitialValues.
    if (SkeletonAnimation* shadow = CardSkeleton(cardKoiShadowGraphic)) shadow->color = CARD_SHADOW_TINT;
}

// Fades the card to targetAlpha while it rises 10 units into its place, delayed by its index: card
// 3 starts at 0.15 s and, with a duration of 0.3 s, ends at 0.45 s. The returned sequence is also
// kept, so a later call or OnDestroy can kill it.
Platform::Tween::Sequence KoiSelectionCard::AnimateHolderInOut(float duration, float targetAlpha, int index, std::function<void()> callback) {
    // The start is the opposite end of the fade: a target of exactly 0 starts from 1, and every
    // other target starts from 0.
    const float from = targetAlpha == 0 ? 1.0f : 0.0f;
    SetKoiAlpha(from);
    _holderSequence.Kill();
    _holderSequence = Platform::Tween::NewSequence();
    const float start = static_cast<float>(index) * SLIDE_STAGGER;
    if (selfRectTransform != nullptr) {
        // The current position is the destination; the card is dropped below it first and then
        // tweened back, in fades to 0 as well.
        const float y = selfRectTransform->AnchoredPosition().y;
        selfRectTransform->SetAnchoredPosition({selfRectTransform->AnchoredPosition().x, y - SLIDE_DISTANCE});
        _holderSequence.Insert(start, PresentationTweens::AnchoredY(selfRectTransform, y, duration).SetEase(Ease::OutSine));
    }
    if (selfCanvasGroup != nullptr) {
        selfCanvasGroup->SetAlpha(from);
        _holderSequence.Insert(start, PresentationTweens::GroupAlpha(selfCanvasGroup, targetAlpha, duration).SetEase(Ease::Linear));
    }
    const Platform::Engine::ObjectRef<KoiSelectionCard> self(this);
    // The skeletons carry their own colour, so their alpha is tweened beside the canvas group's,
    // with the same start, length and linear ease to keep the two level.
    _holderSequence.Insert(start, Platform::Tween::Value<float>(from, targetAlpha, duration, [self](const float& alpha) {
                                      if (self) self.Get()->SetKoiAlpha(alpha);
                                  }).SetEase(Ease::Linear));
    // Appended after the inserted tweens, so it runs when the last of them has ended; an empty
    // callback is allowed.
    _holderSequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    return _holderSequence;
}

bool KoiSelectionCard::IsShowButtonShown() const {
    return showKoiFishButton != nullptr && showKoiFishButton->GetGameObject().ActiveSelf();
}

// Changes only the alpha and keeps the tint. The shadow is scaled from its own maximum: at 0.5 the
// koi gets 0.5 and the shadow 0.225.
void KoiSelectionCard::SetKoiAlpha(float alpha) {
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        SkeletonAnimation* skeleton = CardSkeleton(graphic);
        if (skeleton == nullptr) continue;
        Color color = skeleton->color;
        color.a = graphic == cardKoiShadowGraphic ? CARD_SHADOW_TINT.a * alpha : alpha;
        skeleton->color = color;
    }
}

// Moves koi and shadow together, each keeping its own x, with the shadow offset by
// KOI_SHADOW_VERTICAL_OFFSET as in the tweens.
void KoiSelectionCard::SetKoiY(float y) {
    if (cardKoiGraphic != nullptr) {
        if (RectTransform* koi = cardKoiGraphic->GetGameObject().GetRectTransform()) koi->SetAnchoredPosition({koi->AnchoredPosition().x, y});
    }
    if (cardKoiShadowGraphic != nullptr) {
        if (RectTransform* shadow = cardKoiShadowGraphic->GetGameObject().GetRectTransform()) {
            shadow->SetAnchoredPosition({shadow->AnchoredPosition().x, y + KOI_SHADOW_VERTICAL_OFFSET});
        }
    }
}

// Loops the same animation at the same speed on koi and shadow, so that the shadow follows the
// koi's motion.
void KoiSelectionCard::PlayIdle(const char* name, float timeScale) {
    for (SkeletonGraphic* graphic : {cardKoiGraphic, cardKoiShadowGraphic}) {
        SkeletonAnimation* skeleton = CardSkeleton(graphic);
        if (skeleton == nullptr) continue;
        skeleton->SetAnimation(name, true);
        skeleton->TimeScale = timeScale;
    }
}

// Both sequences work on parts of this card, so they are stopped before the component is torn
// down.
void KoiSelectionCard::OnDestroy() {
    _selectionAnimSequence.Kill();
    _holderSequence.Kill();
    Component::OnDestroy();
}

// Exchanges each pointer copied from the source for its counterpart in the clone. A pointer left
// out would keep the clone changing the source's part instead of its own.
void KoiSelectionCard::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(koiFishHolderRt);
    map.Remap(strokeImage);
    map.Remap(thinStrokeImage);
    map.Remap(selectionImageBg);
    map.Remap(cardBG);
    map.Remap(cardBGGlow);
    map.Remap(cardSelectedBG);
    map.Remap(cardSelectedBGIcon);
    map.Remap(selfButton);
    map.Remap(cardKoiGraphic);
    map.Remap(cardKoiShadowGraphic);
    map.Remap(selfCanvasGroup);
    map.Remap(selfRectTransform);
    map.Remap(badgeHolder);
    map.Remap(badgeText);
    map.Remap(fishPlaceholder);
    map.Remap(showKoiFishButton);
}

}  // namespace Game
