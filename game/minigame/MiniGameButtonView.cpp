/*
 * Shows the menu's mini-game button with its badge, a stone count and a checkmark group, and
 * starts its reward and bell animations. InitializeButton sets up actions, badge and count from
 * one model; UpdateStoneCount then changes the number alone. The animation methods mostly gather
 * this view's parts into a model and hand it to a shared animation. The one tween owned here is
 * the checkmark group's fade, kept in _checkmarkTween so that a new fade or the destructor can
 * stop it.
 */
#include "game/minigame/MiniGameButtonView.h"

#include <string>
#include <utility>

#include "game/animations/AvatarTokenEarnAnimation.h"
#include "game/animations/NotificationBellAnimation.h"
#include "game/minigame/MiniGameButtonModel.h"
#include "game/minigame/MinigameHolderCard.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/NotificationBellView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

// _checkmarkTween is not taken over: with a shared handle, destroying the copy would stop the
// original's fade.
MiniGameButtonView::MiniGameButtonView(const MiniGameButtonView& other)
    : Cloneable(other),
      IBadgeButton(other),
      IMiniGameButtonView(other),
      badgeView(other.badgeView),
      checkImageCanvasGroup(other.checkImageCanvasGroup),
      checkmarkCircleImage(other.checkmarkCircleImage),
      checkmarkIconImage(other.checkmarkIconImage),
      stageText(other.stageText),
      avatarTokenParent(other.avatarTokenParent),
      overlapAnimation(other.overlapAnimation),
      soviAppearPreset(other.soviAppearPreset),
      visualFlyCurve(other.visualFlyCurve) {}

MiniGameButtonView::~MiniGameButtonView() { _checkmarkTween.Kill(); }

void MiniGameButtonView::InitializeButton(const BaseButtonModel& model) {
    // The actions are set before the model's type is checked, so a button given another kind of
    // model still responds but keeps its badge and count as they were.
    SetButtonActions(WithTouchScale(model));
    const auto* miniGame = dynamic_cast<const MiniGameButtonModel*>(&model);
    if (miniGame == nullptr) return;
    InitializeBadge(*miniGame);
    InitializeCheckmark(miniGame->CurrentStones);
}

// Puts the group into its counting state: fully opaque, the check icon off and the stage text
// showing the number of stones. Nothing changes unless both the group and the text exist.
void MiniGameButtonView::InitializeCheckmark(std::int32_t stones) {
    if (checkImageCanvasGroup == nullptr || stageText == nullptr) return;
    checkImageCanvasGroup->SetAlpha(1);
    if (checkmarkIconImage != nullptr) checkmarkIconImage->GetGameObject().SetActive(false);
    if (checkmarkCircleImage != nullptr) {
        if (auto* rect = checkmarkCircleImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>())
            rect->SetSizeDelta({CHECKMARK_CIRCLE_WIDTH, rect->SizeDelta().y});
    }
    stageText->GetGameObject().SetActive(true);
    // Without a colour provider the text keeps the colour it has, and the count is still written.
    if (const ColorProvider* colors = ColorProvider::Instance())
        stageText->SetColor(colors->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100));
    UpdateStoneCount(stones);
}

void MiniGameButtonView::UpdateStoneCount(int count) {
    if (stageText != nullptr) stageText->SetText(std::to_string(count));
}

void MiniGameButtonView::SetColors(const DoubleIconButtonColorData& colors) {
    // The base colours apply to any colour data. The checkmark colours exist only in the
    // daily-level kind, so for other data the checkmark is left as it is.
    BaseDoubleIconButtonView::SetColors(colors);
    const auto* daily = dynamic_cast<const DailyLevelButtonColorData*>(&colors);
    if (daily == nullptr || checkmarkCircleImage == nullptr || checkmarkIconImage == nullptr) return;
    checkmarkCircleImage->SetColor(daily->CheckmarkCircleColor);
    checkmarkIconImage->SetColor(daily->CheckmarkIconColor);
}

void MiniGameButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                            BackgroundAnimationService* backgroundAnimationService,
                                            const Action& onStartCallback, const Action& popoverCallback,
                                            const Action& buttonIntroSound) {
    PlayIntro(vfxConfig, animationConfig, backgroundAnimationService, onStartCallback, popoverCallback, buttonIntroSound,
              false);
    // A badge that is switched off is not animated; only its own active flag is tested, not those
    // of its parents.
    if (badgeView != nullptr && badgeView->GetGameObject().ActiveSelf()) badgeView->AnimateButtonBadge();
}

// Collects the badge and bell parts for both bell animations. Without a badge view the model
// carries only the appear preset, and without a bell view its bell fields keep their defaults, so
// the animations have to cope with a partly filled model.
NotificationBellAnimationModel MiniGameButtonView::BellModel() const {
    NotificationBellAnimationModel model;
    model.badgeAppearPreset = overlapAnimation;
    if (badgeView == nullptr) return model;
    model.badgeRt = badgeView->BadgeRectTransform();
    model.badgeImage = badgeView->BgImage();
    model.badgeBorder = badgeView->StrokeImage();
    model.badgeText = badgeView->Text();
    if (const NotificationBellView* bell = badgeView->GetNotificationBellView()) {
        model.bellView.bellRt = bell->BellRt();
        model.bellView.bellImage = bell->BellImage();
        model.bellView.bellAnimationCurve = bell->BellAnimationCurve();
    }
    return model;
}

void MiniGameButtonView::BellAppearAnimation() { NotificationBellAnimation::AnimateBellBadgeAppear(BellModel()); }

void MiniGameButtonView::BellIdleAnimation() { NotificationBellAnimation::AnimateBellBadgeIdle(BellModel()); }

// Makes a new reward card under this button for each call and passes it to the earn animation with
// the front icon as the target. Without a card template the animation is still started, only with
// no card in its model.
void MiniGameButtonView::AnimateAvatarToken(int reward, std::function<void()> onComplete) {
    AvatarTokenEarnAnimationModel model;
    if (avatarTokenParent != nullptr) {
        auto& card = Platform::Engine::GameObject::Instantiate(*avatarTokenParent, &GetGameObject());
        // A reward of 5 reads "+5"; the sign is put in front whatever the number is.
        if (card.cardText != nullptr) card.cardText->SetText("+" + std::to_string(reward));
        model.minigameHolderCard = &card;
    }
    model.targetTransform = frontImageRT;
    model.visualFlyCurve = visualFlyCurve;
    model.soviAppearPreset = soviAppearPreset;
    model.haloVfxController = vfxConfig != nullptr ? vfxConfig->holderHighlightHaloVFX : nullptr;
    model.iconImage = frontIconImage;
    model.borderImage = backIconImage;
    // An empty std::function is not wrapped, because calling one throws; the model's action then
    // stays at its default.
    if (onComplete)
        model.onCompleteAction = Action(Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(onComplete), "AvatarTokenEarned"));
    AvatarTokenEarnAnimation::AnimateAvatarTokenEarn(model);
}

// Fades the group in only when it goes from hidden to shown. A repeated call with true leaves a
// visible group alone, also partway through its fade, and hiding is immediate.
void MiniGameButtonView::SetCheckmarkVisible(bool visible) {
    if (checkImageCanvasGroup == nullptr) return;
    Platform::Engine::GameObject& group = checkImageCanvasGroup->GetGameObject();
    // This has to be read before SetActive below, which would make an inactive group look as if it
    // had been visible. An active group at zero alpha counts as hidden too.
    const bool wasHidden = !group.ActiveSelf() || checkImageCanvasGroup->Alpha() == 0;
    group.SetActive(visible);
    if (!visible || !wasHidden) return;
    // A fade from an earlier showing may still be running and would write its own alpha over the
    // new one.
    _checkmarkTween.Kill();
    checkImageCanvasGroup->SetAlpha(0);
    const Platform::Engine::ObjectRef<Platform::Engine::CanvasGroup> ref(checkImageCanvasGroup);
    _checkmarkTween = Platform::Tween::NewSequence();
    // The setter holds a checked reference rather than the raw pointer, as the canvas group may be
    // destroyed while the fade runs.
    _checkmarkTween.Append(Platform::Tween::Value<float>(0, 1, CHECKMARK_FADE_SECONDS, [ref](const float& alpha) {
        if (ref) ref.Get()->SetAlpha(alpha);
    }));
}

void MiniGameButtonView::SetTutorial() { GetGameObject().SetActive(true); }

// Redirects the parts that lie in the button's own hierarchy. avatarTokenParent is left as copied,
// since it is the template that AnimateAvatarToken instantiates.
void MiniGameButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(badgeView);
    map.Remap(checkImageCanvasGroup);
    map.Remap(checkmarkCircleImage);
    map.Remap(checkmarkIconImage);
    map.Remap(stageText);
}

}  // namespace Game
