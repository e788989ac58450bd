/*
 * Builds the template of a quest row and animates its clones through progress, completion, the
 * next quest and an exhausted state that offers a refresh. Initialize must come first: it stores
 * the counts and callbacks that the animations read, and draws the row at its previous progress. A
 * completion sequence ends in OnQuestComplete, which hands control outward through callbacks; the
 * row then goes on when CompleteNext or SetFinalState is called. SetRowExhausted and
 * ClearRowExhausted swap the bar for the done badge and refresh button and share one tween, so
 * starting either stops the other. Deferred callbacks hold ObjectRefs and test them before use.
 */
#include "game/quest/DailyQuestProgressView.h"

#include <memory>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/progress/RectProgressBarData.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::Color;
using Platform::Engine::ObjectRef;

// The two card values work together: CardFadeOut shrinks the card to 0.86 of its size, and the
// overshoot of 1.01 sets how far the InBack and OutBack eases swing past their ends.
constexpr float FADE_OUT_SCALE = 0.86f;
constexpr float CARD_OVERSHOOT = 1.01f;
constexpr float CHECK_START_SCALE = 1.5f;
constexpr float ROW_WIDTH = 330;
constexpr float ROW_HEIGHT = 84;
constexpr float BAR_WIDTH = 190;
constexpr float BADGE_GAP = 2;

using RowAction = DailyQuestProgressView::Action;

// Wraps a lambda in the listener type that the view's callbacks share, so locally built steps and
// callbacks from outside can be passed and invoked alike.
RowAction Call(std::function<void()> callable) { return Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(callable)); }

// Changes the alpha and keeps the colour's other channels. A null graphic is skipped, so callers
// can pass optional parts without checking them first.
void SetRowAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(ColorHelper::SetAlpha01(graphic->GetColor(), alpha));
}

// A missing graphic counts as fully transparent.
float AlphaOf(const Platform::Engine::Graphic* graphic) { return graphic != nullptr ? graphic->GetColor().a : 0.0f; }

// Looks the rectangle up on the part's game object, so it works for images, texts and other
// components. The result is null for a null part, and callers test it before use.
Platform::Engine::RectTransform* RowRectOf(const Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

// Scales x and y alike and leaves z at 1.
void SetRowScale(const Platform::Engine::Component* part, float scale) {
    if (auto* rect = RowRectOf(part)) rect->SetLocalScale({scale, scale, 1});
}

void SetRowActive(const Platform::Engine::Component* part, bool active) {
    if (part != nullptr) part->GetGameObject().SetActive(active);
}

void SetObjectActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The graphic set to `from` when the sequence reaches it, then tweened to `to` (Linear).
Tween::Sequence AlphaFromTo(Platform::Engine::Graphic* graphic, float from, float to, float seconds) {
    Tween::Sequence sequence = Tween::NewSequence();
    // The callback runs later, when the sequence gets here, so it holds a reference it can test
    // instead of a bare pointer to a graphic that may be gone by then.
    const ObjectRef<Platform::Engine::Graphic> ref(graphic);
    sequence.AppendCallback([ref, from] {
        if (ref) SetRowAlpha(ref.Get(), from);
    });
    sequence.Append(PresentationTweens::GraphicAlpha(graphic, to, seconds).SetEase(Tween::Ease::Linear));
    return sequence;
}

// Unlike AlphaFromTo this starts from whatever alpha the graphic has when the tween begins, which
// suits fading out parts that an interrupted animation left half visible.
Tween::Tweener LinearAlpha(Platform::Engine::Graphic* graphic, float to, float seconds) {
    return PresentationTweens::GraphicAlpha(graphic, to, seconds).SetEase(Tween::Ease::Linear);
}

// Places a centre-anchored part at x with the given width (a width below 0 keeps the part's).
void PlaceCentred(const Platform::Engine::Component* part, float x, float width) {
    auto* rect = RowRectOf(part);
    if (rect == nullptr) return;
    // The anchors are set before the position because an anchored position is measured from them.
    // With both anchors at the parent's centre, x = 0 means centred, which is the coordinate
    // system the TextFit values use.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (width >= 0) rect->SetSizeDelta({width, rect->SizeDelta().y});
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

float LabelWidth(Platform::Engine::Text* label) {
    if (label == nullptr) return 0;
    // The mesh is brought up to date first so that the width belongs to the text just set and not
    // to an earlier one.
    label->ForceMeshUpdate();
    return label->PreferredWidth();
}

float IconWidth(const Platform::Engine::Image* icon) {
    const auto* rect = RowRectOf(icon);
    return rect != nullptr ? rect->SizeDelta().x : 0.0f;
}

// Row graphics ignore raycasts by default so that they do not take clicks meant for the refresh
// button; MakeTemplate turns raycasts back on for that button's background.
Platform::Engine::Image& RowImage(Platform::Engine::RectTransform& rect, std::shared_ptr<Platform::Engine::Texture2D> texture, Color color) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Engine::Image>();
    image.SetSprite(Platform::Engine::Sprite::Create(std::move(texture)));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Platform::Engine::Text& RowText(Platform::Engine::RectTransform& rect, int size, Platform::Engine::TextAnchor alignment, Color color) {
    auto& text = rect.GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetColor(color);
    // Overflow keeps a label on one line when it is wider than its rectangle, for instance a long
    // translation before the badge or button has been fitted to it.
    text.SetHorizontalOverflow(Platform::Engine::HorizontalWrapMode::Overflow);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// Lays out label, gap and icon from left to right, centred as one block. With a label of 60 and an
// icon of 16 the content is 60 + 2 + 16 = 78; the label's centre is 30 - 39 = -9 and the icon's is
// 8 + 60 - 39 + 2 = 31. The label then spans -39 to 21 and the icon 23 to 39, and the background
// adds the padding on both sides.
DailyQuestProgressView::TextFit DailyQuestProgressView::DoneBadgeFit(float labelWidth, float iconWidth) {
    const float content = labelWidth + BADGE_GAP + iconWidth;
    return {content + 2 * DONE_BADGE_PADDING, labelWidth / 2 - content / 2, iconWidth / 2 + labelWidth - content / 2 + BADGE_GAP};
}

// Mirrors DoneBadgeFit with the icon on the left. For a label of 70, an icon of 18 and a spacing s
// the content is 88 + s; the icon's centre lands at -35 - s/2 and the label's at 9 + s/2, which
// leaves exactly s between them. The label's x still comes before the icon's in the result.
DailyQuestProgressView::TextFit DailyQuestProgressView::RefreshButtonFit(float labelWidth, float iconWidth) {
    const float content = labelWidth + iconWidth + REFRESH_BUTTON_SPACING;
    return {content + 2 * REFRESH_BUTTON_PADDING, labelWidth / 2 + iconWidth - content / 2 + REFRESH_BUTTON_SPACING,
            iconWidth / 2 - content / 2};
}

// The result is rich-text markup around a plain count such as 3/5, so the label that shows it must
// have rich text enabled. Neither number is clamped, so a progress above the maximum is printed as
// it is.
std::string DailyQuestProgressView::ProgressText(const std::string& colorHex, std::int32_t progress, std::int32_t max) {
    return "<cspace=-0.05em><b><color=" + colorHex + ">" + std::to_string(progress) + "/" + std::to_string(max) +
           "</color></b></cspace>";
}

// Creates the hierarchy in code and stores pointers to its parts in the view. Those pointers refer
// to the template's own objects; a clone gets its own through RemapReferences. Parts that belong
// to a later state are created here too but switched off.
DailyQuestProgressView& DailyQuestProgressView::MakeTemplate() {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate("DailyQuestProgressView");
    auto& rootRect = root.AddComponent<RectTransform>();
    rootRect.SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
    auto& view = root.AddComponent<DailyQuestProgressView>();
    view.selfRectTransform = &rootRect;
    view.selfCanvasGroup = &root.AddComponent<CanvasGroup>();
    const Color ink{0.0f, 0.41f, 0.46f, 1};

    view.backgroundImage = &RowImage(TemplateLayout::Centred(root, "Background", {0, 0}, {ROW_WIDTH, ROW_HEIGHT}),
                                     Texture2D::RoundedRectangle(128, 64, 20), {0.93f, 0.98f, 0.97f, 1});
    view.allCompletedBackground = &RowImage(TemplateLayout::Centred(root, "AllCompletedBackground", {0, 0}, {ROW_WIDTH, ROW_HEIGHT}),
                                            Texture2D::RoundedRectangle(128, 64, 20), {1, 1, 1, 1});
    // Stays off until SetAllCompletedBackground turns it on together with the gradient.
    view.allCompletedBackground->GetGameObject().SetActive(false);
    view.allCompletedGradient = &RowImage(TemplateLayout::Centred(root, "AllCompletedGradient", {0, 0}, {ROW_WIDTH - 8, ROW_HEIGHT - 8}),
                                          Texture2D::RoundedRectangle(128, 64, 18), {0.75f, 0.93f, 0.9f, 1});
    view.allCompletedGradient->GetGameObject().SetActive(false);
    view.descriptionText = &RowText(TemplateLayout::Centred(root, "Description", {-45, 18}, {220, 28}), 15, TextAnchor::MiddleLeft, ink);

    // The bar: its background and, anchored at its left edge, the fill the bar resizes.
    RectTransform& barRect = TemplateLayout::Centred(root, "ProgressBar", {-60, -16}, {BAR_WIDTH, 16});
    // One image serves as both the drawn track and the object the bar component is attached to, so
    // hiding the bar's game object hides track and fill together.
    auto& barBackground = RowImage(barRect, Texture2D::RoundedRectangle(64, 16, 8), {1, 1, 1, 1});
    view.progressBarView =
        &RectProgressBarView::AddTo(barBackground, BAR_WIDTH, Sprite::Create(Texture2D::RoundedRectangle(64, 16, 8)));
    view.progressText = &RowText(TemplateLayout::Centred(root, "Progress", {-60, -16}, {120, 20}), 13, TextAnchor::MiddleCenter,
                                 {1, 1, 1, 1});
    // Needed because ProgressText returns markup; without it the tags would appear as text.
    view.progressText->SetSupportRichText(true);

    // The rewards stacked at the right, the check icon over them.
    for (int i = 0; i < 3; ++i) {
        // The y positions for i = 0, 1 and 2 are 24, 0 and -24, a column centred on the row with 2
        // units between holders that are 22 high.
        RectTransform& holderRect =
            TemplateLayout::Centred(root, "RewardHolder" + std::to_string(i), {125, 24 - 24.0f * static_cast<float>(i)}, {48, 22});
        auto& holder = holderRect.GetGameObject().AddComponent<KoiRewardHolderView>();
        RectTransform& icon = TemplateLayout::Centred(holderRect.GetGameObject(), "Icon", {-14, 0}, {20, 20});
        holder.rewardImage = &RowImage(icon, Texture2D::Circle(40), {1, 0.82f, 0.25f, 1});
        holder.rewardText = &RowText(TemplateLayout::Centred(holderRect.GetGameObject(), "Value", {10, 0}, {28, 20}), 12,
                                     TextAnchor::MiddleLeft, ink);
        holder._rectTransform = &holderRect;
        KoiRewardHolderView::AddFlightLooks(holder);
        // The order of this list matters: InitializeRewardHolders gives reward i to holder i, so
        // the first reward appears at the top.
        view.rewardHolders.push_back(&holder);
    }
    // Shares x = 125 with the reward holders and takes their place, which is why ShowCheckIcon
    // hides them.
    view.checkIcon = &RowImage(TemplateLayout::Centred(root, "Check", {125, 0}, {34, 34}), Texture2D::Circle(68), {0.2f, 0.66f, 0.45f, 1});
    view.checkIcon->GetGameObject().SetActive(false);

    // The done badge and the refresh button, fitted to their labels when shown.
    RectTransform& badgeRect = TemplateLayout::Centred(root, "DoneBadge", {-90, -16}, {90, 26});
    // The outer object is what gets switched on and off, while the background inside it is what
    // gets resized and faded. The label and icon are children of the background and so are placed
    // relative to its centre.
    view.doneBadge = &badgeRect.GetGameObject();
    view.doneBadgeBackground = &RowImage(TemplateLayout::Centred(*view.doneBadge, "Background", {0, 0}, {90, 26}),
                                         Texture2D::RoundedRectangle(64, 26, 13), {0.0f, 0.42f, 0.4f, 1});
    view.doneBadgeText = &RowText(TemplateLayout::Centred(view.doneBadgeBackground->GetGameObject(), "Label", {0, 0}, {60, 20}), 13,
                                  TextAnchor::MiddleCenter, {1, 1, 1, 1});
    view.doneBadgeCheckIcon = &RowImage(TemplateLayout::Centred(view.doneBadgeBackground->GetGameObject(), "Check", {30, 0}, {16, 16}),
                                        Texture2D::Circle(32), {1, 1, 1, 1});
    view.doneBadge->SetActive(false);

    RectTransform& refreshRect = TemplateLayout::Centred(root, "RefreshButton", {30, -16}, {110, 30});
    view.refreshButtonHolder = &refreshRect.GetGameObject();
    RectTransform& refreshBackground = TemplateLayout::Centred(*view.refreshButtonHolder, "Background", {0, 0}, {110, 30});
    view.refreshButtonBackground = &RowImage(refreshBackground, Texture2D::RoundedRectangle(64, 30, 15), {1, 0.76f, 0.24f, 1});
    // RowImage switched raycasts off; the button on this same object needs them to receive clicks.
    view.refreshButtonBackground->SetRaycastTarget(true);
    refreshBackground.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    view.refreshButtonIcon = &RowImage(TemplateLayout::Centred(refreshBackground.GetGameObject(), "Icon", {-30, 0}, {18, 18}),
                                       Texture2D::Circle(36), {1, 1, 1, 1});
    view.refreshButtonText = &RowText(TemplateLayout::Centred(refreshBackground.GetGameObject(), "Label", {10, 0}, {70, 20}), 13,
                                      TextAnchor::MiddleCenter, {1, 1, 1, 1});
    view.refreshButtonHolder->SetActive(false);

    view.cardRevealVFX = &TemplateLayout::TemplateChild(root, "CardReveal");
    view.cardRevealVFX->AddComponent<RectTransform>();
    view.cardRevealVFX->SetActive(false);
    return view;
}

// Copies the links to the row's parts and the check animation preset, and leaves running state
// such as tweens, callbacks and counts at its defaults, so a clone must be initialized itself. The
// copied pointers still refer to the source's parts until RemapReferences replaces them. A new
// part field has to be added both here and there.
DailyQuestProgressView::DailyQuestProgressView(const DailyQuestProgressView& other)
    : Cloneable(other),
      progressBarView(other.progressBarView),
      descriptionText(other.descriptionText),
      progressText(other.progressText),
      selfRectTransform(other.selfRectTransform),
      selfCanvasGroup(other.selfCanvasGroup),
      cardRevealVFX(other.cardRevealVFX),
      rewardHolders(other.rewardHolders),
      checkIcon(other.checkIcon),
      refreshButtonHolder(other.refreshButtonHolder),
      backgroundImage(other.backgroundImage),
      allCompletedBackground(other.allCompletedBackground),
      allCompletedGradient(other.allCompletedGradient),
      doneBadge(other.doneBadge),
      doneBadgeBackground(other.doneBadgeBackground),
      doneBadgeCheckIcon(other.doneBadgeCheckIcon),
      doneBadgeText(other.doneBadgeText),
      checkAnimationPreset(other.checkAnimationPreset),
      refreshButtonBackground(other.refreshButtonBackground),
      refreshButtonIcon(other.refreshButtonIcon),
      refreshButtonText(other.refreshButtonText) {}

// ---- Set-up ----

void DailyQuestProgressView::Initialize(const MenuDailyQuestProgressViewData& data) {
    // Set before SetProgressBar runs at the end, since the count's markup is built from this
    // colour.
    _currentProgressColorHex = PROGRESS_COLOR_HEX;
    // The label's alpha at this moment becomes its resting value: BarFade fades the count from it
    // and back to it, so a label designed to be slightly transparent does not end up opaque.
    _progressTextInitialAlpha = AlphaOf(progressText);
    const DailyQuestProgressData& progress = data.ProgressData;
    _progressTextCurrentInteger = progress.Progress;
    _maxProgress = progress.MaxProgress;
    _progressTextPreviousInteger = progress.PreviousProgress;
    _currentTokens = progress.Tokens;
    _placementIndex = data.PlacementIndex;
    _nextQuestRequest = data.NextQuestRequest;
    _animationCompleteAction = data.animationCompleteAction;
    _updateMainProgressAction = data.updateMainProgressAction;
    _progressSound = data.playProgressSound;
    _rewardSound = data.playRewardSound;
    _tickSound = data.playTickSound;
    _hapticProvider = data.hapticProvider;
    if (descriptionText != nullptr) descriptionText->SetText(progress.DescriptionText);
    // Has to run before the check icon is decided below. This call activates the holders that have
    // a reward, and ShowCheckIcon hides them again; in the other order the rewards would show
    // under the check.
    InitializeRewardHolders(data.RewardDataList);
    if (doneBadgeText != nullptr) doneBadgeText->SetText(Lanmere::Corvane::Tools::Localization::GetText(DONE_TEXT_KEY));
    if (refreshButtonText != nullptr) refreshButtonText->SetText(Lanmere::Corvane::Tools::Localization::GetText(REFRESH_TEXT_KEY));
    if (refreshButtonBackground != nullptr) {
        if (auto* button = refreshButtonBackground->GetGameObject().GetComponent<Lanmere::Tandrel::View::Button>()) {
            const auto listener = TANDREL_LISTENER(this, &DailyQuestProgressView::OnRefreshButtonClicked);
            // Removing the listener before adding it keeps a single subscription when the row is
            // initialized more than once, so one click does not run the handler several times.
            button->ButtonClickEvent = button->ButtonClickEvent.Remove(listener).Add(listener);
        }
    }
    // Compares the previous progress and not the current one. With a maximum of 5, going from 3 to
    // 5 still shows the rewards at first, so the completion can be animated; a row that was
    // already at 5 shows its check at once.
    if (progress.MaxProgress == progress.PreviousProgress) {
        ShowCheckIcon();
    } else {
        HideCheckIcon();
    }
    // The bar and the count start at the previous value; StartInitialAnimations or
    // StartCompleteAnimations later moves them to the current one.
    SetProgressBar(_progressTextPreviousInteger, _maxProgress, _progressTextPreviousInteger);
}

void DailyQuestProgressView::InitializeRewardHolders(const std::vector<RewardHolderData>& rewards) {
    if (rewardHolders.empty()) return;
    // Cleared first so that a quest without coins or tokens does not keep a holder of the quest
    // before it, which a later fade-in would then pick up.
    _tokenRewardHolder = nullptr;
    _coinRewardHolder = nullptr;
    for (std::size_t i = 0; i < rewardHolders.size(); ++i) {
        KoiRewardHolderView* holder = rewardHolders[i];
        if (holder == nullptr) continue;
        // Holders beyond the rewards are switched off, and rewards beyond the holders are ignored.
        // With three holders and two rewards the third holder is hidden.
        if (i >= rewards.size()) {
            holder->GetGameObject().SetActive(false);
            continue;
        }
        const RewardHolderData& reward = rewards[i];
        holder->GetGameObject().SetActive(true);
        holder->Initialize(reward.Sprite, reward.Value, reward.IsCoin, reward.ImageColor, reward.ItemType);
        // If several rewards carry the same flag, the last one wins.
        if (reward.IsToken) _tokenRewardHolder = holder;
        if (reward.IsCoin) _coinRewardHolder = holder;
    }
}

// Progress 3 of 5 gives 0.6. A maximum of zero or less gives an empty bar instead of a division by
// zero. The result is not clamped, so progress above the maximum gives more than 1.
float DailyQuestProgressView::BarFraction(std::int32_t progress) const {
    return _maxProgress > 0 ? static_cast<float>(progress) / static_cast<float>(_maxProgress) : 0.0f;
}

// The count shows progress while the bar stands at startingProgress, so the two can differ. The
// maximum comes from the argument and not from the member, which makes the call independent of
// when _maxProgress is updated.
void DailyQuestProgressView::SetProgressBar(std::int32_t progress, std::int32_t maxProgress, std::int32_t startingProgress) {
    if (progressText != nullptr) progressText->SetText(ProgressText(_currentProgressColorHex, progress, maxProgress));
    if (progressBarView == nullptr) return;
    const float fraction = maxProgress > 0 ? static_cast<float>(startingProgress) / static_cast<float>(maxProgress) : 0.0f;
    RectProgressBarData data;
    // A colour string that cannot be parsed falls back to white for the track, and to black for
    // the fill below.
    data.ProgressBarColorData.BackgroundColor = ColorHelper::TryParseHtmlString(BAR_BACKGROUND_HEX).value_or(Color{1, 1, 1, 1});
    data.ProgressBarColorData.FillColor = ColorHelper::TryParseHtmlString(BAR_FILL_HEX).value_or(Color{0, 0, 0, 1});
    data.InitialProgress = fraction;
    // The bar takes its full width from the fill the first time only: later the fill has moved.
    if (!_isProgressBarInitialized) {
        _isProgressBarInitialized = true;
        // The starting fraction travels inside the data here; on later calls it is applied with
        // OverrideProgress instead.
        progressBarView->Initialize(data);
    } else {
        // The colours keep the alphas the bar's fades left, so a faded-out bar does not flash back.
        Platform::Engine::Image* fill = progressBarView->ProgressBarImage();
        Platform::Engine::Image* background = progressBarView->ProgressBarBGImage();
        // Both alphas are read before SetColors replaces the colours and are written back after
        // it. ResetAfterRefresh relies on this: ClearRowExhausted has just made the bar
        // transparent and its fade-in comes later.
        const float fillAlpha = AlphaOf(fill);
        const float backgroundAlpha = AlphaOf(background);
        progressBarView->SetColors(data.ProgressBarColorData);
        SetRowAlpha(fill, fillAlpha);
        SetRowAlpha(background, backgroundAlpha);
        progressBarView->OverrideProgress(fraction);
    }
}

void DailyQuestProgressView::ShowCheckIcon() {
    if (checkIcon != nullptr) {
        checkIcon->GetGameObject().SetActive(true);
        // Alpha and scale are restored as well because HideCheckIcon leaves the alpha at 0 and an
        // interrupted AnimateRewardCheckIcon can leave the icon enlarged.
        SetRowAlpha(checkIcon, 1);
        SetRowScale(checkIcon, 1);
    }
    HideRewardHolders();
}

// Does not bring the reward holders back; showing them again is the job of
// InitializeRewardHolders.
void DailyQuestProgressView::HideCheckIcon() {
    if (checkIcon == nullptr) return;
    checkIcon->GetGameObject().SetActive(false);
    SetRowAlpha(checkIcon, 0);
}

void DailyQuestProgressView::HideRewardHolders() {
    for (KoiRewardHolderView* holder : rewardHolders) SetRowActive(holder, false);
}

// Swaps in another quest at a moment when the card is faded out, and draws it empty at 0 so that
// the count can run up from there. The sequence that calls this was built with its own start, end
// and maximum, so overwriting the members here does not disturb its counter or bar.
void DailyQuestProgressView::ResetViewInstant(const DailyQuestProgressData& data, const std::vector<RewardHolderData>& rewardList) {
    if (descriptionText != nullptr) descriptionText->SetText(data.DescriptionText);
    _progressTextPreviousInteger = data.PreviousProgress;
    _progressTextCurrentInteger = data.Progress;
    _maxProgress = data.MaxProgress;
    _currentTokens = data.Tokens;
    InitializeRewardHolders(rewardList);
    HideCheckIcon();
    SetProgressBar(0, data.MaxProgress, 0);
}

void DailyQuestProgressView::FastForwardToLatestState(const DailyQuestProgressData& data, const std::vector<RewardHolderData>& rewardList) {
    // The quest sequences are stopped before anything is drawn; a pending callback could otherwise
    // reset the row or report a completion after the latest state is in place.
    _completionTween.Kill();
    _nextTween.Kill();
    _finalStateTween.Kill();
    // Previous and current are made equal, so a later StartInitialAnimations finds nothing to
    // animate and reports completion at once.
    _progressTextPreviousInteger = data.Progress;
    _progressTextCurrentInteger = data.Progress;
    _maxProgress = data.MaxProgress;
    if (descriptionText != nullptr) descriptionText->SetText(data.DescriptionText);
    SetProgressBar(data.Progress, data.MaxProgress, data.Progress);
    InitializeRewardHolders(rewardList);
    // Tests the current progress, unlike Initialize, because no animation is left to lead up to
    // the check.
    if (data.IsComplete()) {
        ShowCheckIcon();
    } else {
        HideCheckIcon();
    }
    // Undoes what a stopped card fade may have left behind, up to a scale of 0.86 and an alpha of
    // 0.
    if (selfRectTransform != nullptr) selfRectTransform->SetLocalScale({1, 1, 1});
    if (selfCanvasGroup != nullptr) selfCanvasGroup->SetAlpha(1);
    SetObjectActive(cardRevealVFX, false);
}

void DailyQuestProgressView::ResetAfterRefresh(const DailyQuestProgressData& data, const std::vector<RewardHolderData>& rewardList) {
    // Starts the badge and button fading out and leaves the bar transparent. The content set below
    // is picked up by the fade-in that ClearRowExhausted builds once that disappearance ends.
    ClearRowExhausted();
    HideCheckIcon();
    if (descriptionText != nullptr) descriptionText->SetText(data.DescriptionText);
    _progressTextPreviousInteger = data.PreviousProgress;
    _progressTextCurrentInteger = data.Progress;
    _maxProgress = data.MaxProgress;
    _currentTokens = data.Tokens;
    // The new quest starts a new run, so its first completion is reported with index 0.
    _questIndex = 0;
    InitializeRewardHolders(rewardList);
    // InitializeRewardHolders has just activated the holders, so their image and text are made
    // transparent until RewardHolderFadeIn raises them; otherwise the new rewards would show while
    // the old state is still fading.
    for (KoiRewardHolderView* holder : {_coinRewardHolder, _tokenRewardHolder}) {
        if (holder == nullptr) continue;
        SetRowAlpha(holder->rewardImage, 0);
        SetRowAlpha(holder->rewardText, 0);
    }
    SetProgressBar(0, data.MaxProgress, 0);
    if (selfRectTransform != nullptr) selfRectTransform->SetLocalScale({1, 1, 1});
    if (selfCanvasGroup != nullptr) selfCanvasGroup->SetAlpha(1);
}

// ---- Counting and the bar ----

Tween::Sequence DailyQuestProgressView::Counter(std::int32_t from, std::int32_t to) {
    // Label, maximum and colour are captured when the sequence is built, not when it plays.
    // Callers therefore set _maxProgress before asking for a counter, and later changes to it do
    // not affect one already running.
    const ObjectRef<Platform::Engine::Text> label(progressText);
    const std::int32_t max = _maxProgress;
    const std::string hex = _currentProgressColorHex;
    Tween::Sequence sequence = Tween::NewSequence();
    // The tween runs on floats, and ShownProgress turns each step into the whole number that is
    // shown.
    sequence.Append(Tween::Value<float>(static_cast<float>(from), static_cast<float>(to), PROGRESS_BAR_ANIMATION_DURATION,
                                        [label, max, hex](const float& value) {
                                            if (label) label.Get()->SetText(ProgressText(hex, ShownProgress(value), max));
                                        })
                        .SetEase(Tween::Ease::InOutSine));
    return sequence;
}

Tween::Sequence DailyQuestProgressView::BarMove(float fraction) {
    Tween::Sequence sequence = Tween::NewSequence();
    // The sound is a callback inside the sequence, so it plays when the bar starts to move and not
    // when the sequence is built. It plays even if the row has no bar.
    const Action sound = _progressSound;
    sequence.AppendCallback([sound] { Lanmere::Tandrel::Tools::SafeInvoke(sound); });
    if (progressBarView != nullptr) sequence.Append(progressBarView->SetProgress(fraction, PROGRESS_BAR_ANIMATION_DURATION));
    sequence.SetEase(Tween::Ease::OutSine);
    return sequence;
}

// ---- Animations ----

void DailyQuestProgressView::StartInitialAnimations(float delay) {
    // With nothing to animate the completion is reported at once, without waiting for the delay.
    // The caller gets its callback during this call and must be ready for that.
    if (_progressTextPreviousInteger == _progressTextCurrentInteger) {
        Lanmere::Tandrel::Tools::SafeInvoke(_animationCompleteAction, _placementIndex);
        return;
    }
    const ObjectRef<DailyQuestProgressView> self(this);
    const float from = BarFraction(_progressTextPreviousInteger);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(delay);
    // Puts the bar back at the previous fraction once the delay is over, so the move starts there
    // even if the bar was redrawn in the meantime.
    sequence.AppendCallback([self, from] {
        if (self && self.Get()->progressBarView != nullptr) self.Get()->progressBarView->OverrideProgress(from);
    });
    sequence.Append(BarMove(BarFraction(_progressTextCurrentInteger)));
    // Join starts the counter together with the bar, and both last the same time, so number and
    // fill arrive together.
    sequence.Join(Counter(_progressTextPreviousInteger, _progressTextCurrentInteger));
    sequence.AppendCallback([self] {
        if (self) Lanmere::Tandrel::Tools::SafeInvoke(self.Get()->_animationCompleteAction, self.Get()->_placementIndex);
    });
}

void DailyQuestProgressView::StartCompleteAnimations(int placement, float delay) {
    _placementIndex = placement;
    const ObjectRef<DailyQuestProgressView> self(this);
    // A second call restarts the animation; without the Kill both sequences would reach
    // OnQuestComplete and the quest would be reported twice.
    _completionTween.Kill();
    _completionTween = Tween::NewSequence();
    _completionTween.AppendInterval(delay);
    _completionTween.Append(Counter(_progressTextPreviousInteger, _progressTextCurrentInteger));
    // The target is a full bar whatever the current progress is, as this path is for a quest that
    // ends complete.
    _completionTween.Join(BarMove(1));
    if (progressBarView != nullptr) {
        // Alongside, the bar is also taken from the previous progress to the current one.
        Tween::Sequence alongside = Tween::NewSequence();
        alongside.AppendInterval(delay);
        alongside.Append(progressBarView->SetProgressFrom(BarFraction(_progressTextPreviousInteger),
                                                          BarFraction(_progressTextCurrentInteger), PROGRESS_BAR_ANIMATION_DURATION));
        // Inserted at 0 with the same delay in front, so this move starts when the counter does.
        // For 3 of 5 going to 5 of 5 it runs from 0.6 to 1.
        _completionTween.Insert(0, alongside);
    }
    _completionTween.AppendCallback([self] {
        if (self) self.Get()->OnQuestComplete();
    });
}

// Builds a chain of continuations: OnQuestCompleted gets the view and the rest of the chain, then
// the main progress update gets the tokens and the last step, which requests the next quest. A
// link that is not set is skipped. A handler that is set must invoke the action it receives, or
// the row stops here.
void DailyQuestProgressView::OnQuestComplete() {
    _isInitialAnimation = false;
    const int placement = _placementIndex;
    // The index is read before it is raised, so the request carries the number of the quest just
    // completed: at index 2 it passes 2 and the member becomes 3.
    const int questIndex = _questIndex;
    ++_questIndex;
    // The chain captures copies of the callbacks and values instead of the view, so it can still
    // run to its end if the row changes or goes away while a handler is busy.
    const auto request = _nextQuestRequest;
    const Action proceed = Call([request, placement, questIndex] { Lanmere::Tandrel::Tools::SafeInvoke(request, placement, questIndex); });
    const auto updateMain = _updateMainProgressAction;
    const int tokens = _currentTokens;
    const Action after = Call([updateMain, tokens, proceed] {
        if (updateMain) {
            Lanmere::Tandrel::Tools::SafeInvoke(updateMain, tokens, proceed);
        } else {
            Lanmere::Tandrel::Tools::SafeInvoke(proceed);
        }
    });
    if (OnQuestCompleted) {
        Lanmere::Tandrel::Tools::SafeInvoke(OnQuestCompleted, this, after);
    } else {
        Lanmere::Tandrel::Tools::SafeInvoke(after);
    }
}

// Plays a quest that is completed in passing: the card fades out, is refilled while invisible,
// fades in and counts from 0 to the maximum. OnQuestComplete at the end may request yet another
// quest, so a run of completed quests is a loop through these two methods.
void DailyQuestProgressView::CompleteNext(const DailyQuestProgressData& nextQuest, const std::vector<RewardHolderData>& rewardList) {
    // Set before the sequence is built because Counter reads the maximum at that time.
    _progressTextCurrentInteger = nextQuest.MaxProgress;
    _maxProgress = nextQuest.MaxProgress;
    _progressTextPreviousInteger = 0;
    const ObjectRef<DailyQuestProgressView> self(this);
    _nextTween.Kill();
    _nextTween = Tween::NewSequence();
    // The quest and its rewards are captured by value since the lambda runs after this call has
    // returned, when the caller's objects may no longer exist.
    _nextTween.Append(CardFadeOut(Call([self, nextQuest, rewardList] {
        if (self) self.Get()->ResetViewInstant(nextQuest, rewardList);
    })));
    _nextTween.Append(CardFadeIn({}, {}));
    _nextTween.Append(Counter(0, nextQuest.MaxProgress));
    _nextTween.Join(BarMove(1));
    _nextTween.AppendCallback([self] {
        if (self) self.Get()->OnQuestComplete();
    });
}

// Ends the run on a quest that stays on the row. It counts up to the quest's actual progress and
// then runs the completion action instead of OnQuestComplete, so no further quest is requested.
void DailyQuestProgressView::SetFinalState(const DailyQuestProgressData& nextQuest, const std::vector<RewardHolderData>& rewardList) {
    _progressTextCurrentInteger = nextQuest.Progress;
    _maxProgress = nextQuest.MaxProgress;
    _progressTextPreviousInteger = 0;
    const ObjectRef<DailyQuestProgressView> self(this);
    const Action reset = Call([self, nextQuest, rewardList] {
        if (self) self.Get()->ResetViewInstant(nextQuest, rewardList);
    });
    const Action complete = Call([self] {
        if (self) Lanmere::Tandrel::Tools::SafeInvoke(self.Get()->_animationCompleteAction, self.Get()->_placementIndex);
    });
    _finalStateTween.Kill();
    _finalStateTween = Tween::NewSequence();
    _finalStateTween.Append(CardFadeOut(reset));
    // Without progress there is nothing to count, so completion is tied to the end of the fade-in.
    // Otherwise it follows the counter; either way it is placed in the sequence once.
    if (nextQuest.Progress < 1) {
        _finalStateTween.Append(CardFadeIn({}, complete));
        return;
    }
    _finalStateTween.Append(CardFadeIn({}, {}));
    _finalStateTween.Append(Counter(0, nextQuest.Progress));
    // BarFraction uses the maximum assigned above; a progress of 2 out of 5 moves the bar to 0.4.
    _finalStateTween.Join(BarMove(BarFraction(nextQuest.Progress)));
    _finalStateTween.AppendCallback([complete] { Lanmere::Tandrel::Tools::SafeInvoke(complete); });
}

// Scale and alpha end together after 0.05 + 0.3 = 0.35 seconds. The callback comes after both,
// when the group alpha is 0, so it can change the content without the change being seen.
Tween::Sequence DailyQuestProgressView::CardFadeOut(Action onComplete) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(0.05f);
    sequence.Append(PresentationTweens::UniformScale(selfRectTransform, FADE_OUT_SCALE, 0.3f).SetEase(Tween::Ease::InBack, CARD_OVERSHOOT));
    sequence.Join(PresentationTweens::GroupAlpha(selfCanvasGroup, 0, 0.3f).SetEase(Tween::Ease::Linear));
    sequence.AppendCallback([onComplete = std::move(onComplete)] { Lanmere::Tandrel::Tools::SafeInvoke(onComplete); });
    return sequence;
}

Tween::Sequence DailyQuestProgressView::CardFadeIn(Action onComplete, Action onStart) {
    const ObjectRef<DailyQuestProgressView> self(this);
    const ObjectRef<Platform::Engine::GameObject> reveal(cardRevealVFX);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([self, reveal, onStart = std::move(onStart)] {
        // Visibility is checked when the fade-in starts and not when it is built, so a
        // SetEffectsVisibility call in between still counts. The start callback runs even when the
        // effect is suppressed.
        if (self && self.Get()->_isVisible && reveal) reveal.Get()->SetActive(true);
        Lanmere::Tandrel::Tools::SafeInvoke(onStart);
    });
    sequence.Append(PresentationTweens::UniformScale(selfRectTransform, 1, 0.5f).SetEase(Tween::Ease::OutBack, CARD_OVERSHOOT));
    sequence.Join(PresentationTweens::GroupAlpha(selfCanvasGroup, 1, 0.4f).SetEase(Tween::Ease::Linear));
    // The scale tween of 0.5 seconds outlasts the alpha tween of 0.4, so the effect is switched
    // off and completion reported 0.55 seconds after the start.
    sequence.AppendInterval(0.05f);
    sequence.AppendCallback([reveal, onComplete = std::move(onComplete)] {
        if (reveal) reveal.Get()->SetActive(false);
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
    });
    return sequence;
}

// The haptic comes after the delay, the tick sound 0.1 seconds later together with the icon's
// appearance, and the icon settles 0.4 seconds after that. With a delay of 0.2 these fall at 0.2,
// 0.3 and 0.7. Without a check icon the haptic and sound still play.
Tween::Sequence DailyQuestProgressView::AnimateRewardCheckIcon(float delay) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(delay);
    // Held as a plain pointer, so the provider has to outlive this sequence.
    BasePlatformHapticProvider* haptics = _hapticProvider;
    sequence.AppendCallback([haptics] {
        if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Light);
    });
    sequence.AppendInterval(0.1f);
    const ObjectRef<Platform::Engine::Image> check(checkIcon);
    const Action tick = _tickSound;
    sequence.AppendCallback([check, tick] {
        if (check) {
            // Transparency and the scale of 1.5 are applied before the icon is activated, so it
            // does not appear for a moment at its old look.
            SetRowAlpha(check.Get(), 0);
            SetRowScale(check.Get(), CHECK_START_SCALE);
            check.Get()->GetGameObject().SetActive(true);
        }
        Lanmere::Tandrel::Tools::SafeInvoke(tick);
    });
    if (checkIcon != nullptr) {
        sequence.Append(PresentationTweens::UniformScale(RowRectOf(checkIcon), 1, 0.4f).SetEase(Tween::Ease::OutSine));
        sequence.Join(PresentationTweens::GraphicAlpha(checkIcon, 1, 0.4f).SetEase(Tween::Ease::OutSine));
    }
    return sequence;
}

// An empty sequence takes no time, so a caller can chain it like the other animations.
Tween::Sequence DailyQuestProgressView::AnimateRewardFadeOut() { return Tween::NewSequence(); }

// ---- All-completed background ----

void DailyQuestProgressView::SetAllCompletedBackground(bool animated) {
    // The flag makes repeated calls harmless: a second one does not restart the fade.
    if (_isAllCompleted || allCompletedBackground == nullptr) return;
    _isAllCompleted = true;
    // A running fade from SetDefaultBackground ends by deactivating both images, so it must be
    // stopped before they are shown again.
    _backgroundTween.Kill();
    if (animated) _backgroundTween = Tween::NewSequence();
    for (Platform::Engine::Image* image : {allCompletedBackground, allCompletedGradient}) {
        if (image == nullptr) continue;
        image->GetGameObject().SetActive(true);
        if (animated) {
            // Made transparent in the same call that activates the image, so the fade starts from
            // nothing. Both images fade in together over 0.25 seconds.
            image->SetColor({1, 1, 1, 0});
            _backgroundTween.Join(PresentationTweens::GraphicAlpha(image, 1, 0.25f).SetEase(Tween::Ease::OutSine));
        } else {
            image->SetColor({1, 1, 1, 1});
        }
    }
}

// Does nothing unless the all-completed look is on, so it can be called on a row that never had
// it.
void DailyQuestProgressView::SetDefaultBackground(bool animated) {
    if (!_isAllCompleted || allCompletedBackground == nullptr) return;
    _isAllCompleted = false;
    _backgroundTween.Kill();
    if (!animated) {
        SetRowActive(allCompletedBackground, false);
        SetRowActive(allCompletedGradient, false);
        return;
    }
    _backgroundTween = Tween::NewSequence();
    for (Platform::Engine::Image* image : {allCompletedBackground, allCompletedGradient}) {
        if (image != nullptr) _backgroundTween.Join(PresentationTweens::GraphicAlpha(image, 0, 0.25f).SetEase(Tween::Ease::InSine));
    }
    const ObjectRef<Platform::Engine::Image> background(allCompletedBackground);
    const ObjectRef<Platform::Engine::Image> gradient(allCompletedGradient);
    // The images are deactivated after the fade, since switching them off earlier would cut it
    // short.
    _backgroundTween.AppendCallback([background, gradient] {
        if (background) background.Get()->GetGameObject().SetActive(false);
        if (gradient) gradient.Get()->GetGameObject().SetActive(false);
    });
}

// ---- Exhausted row ----

void DailyQuestProgressView::FitDoneBadge() {
    // Measures the label as it is now, so the text has to be set before this runs; Initialize does
    // that. The icon's width is read from its rectangle.
    const TextFit fit = DoneBadgeFit(LabelWidth(doneBadgeText), IconWidth(doneBadgeCheckIcon));
    // Adapts the width and keeps the height. The label gets its measured width, and the -1 for the
    // icon keeps its size.
    if (auto* rect = RowRectOf(doneBadgeBackground)) rect->SetSizeDelta({fit.backgroundWidth, rect->SizeDelta().y});
    PlaceCentred(doneBadgeText, fit.labelX, LabelWidth(doneBadgeText));
    PlaceCentred(doneBadgeCheckIcon, fit.iconX, -1);
}

void DailyQuestProgressView::FitRefreshButton() {
    const float labelWidth = LabelWidth(refreshButtonText);
    const TextFit fit = RefreshButtonFit(labelWidth, IconWidth(refreshButtonIcon));
    if (auto* rect = RowRectOf(refreshButtonBackground)) rect->SetSizeDelta({fit.backgroundWidth, rect->SizeDelta().y});
    PlaceCentred(refreshButtonIcon, fit.iconX, -1);
    PlaceCentred(refreshButtonText, fit.labelX, labelWidth);
}

// The count is a sibling of the bar and not its child, so it has to be switched separately.
void DailyQuestProgressView::SetBarVisible(bool visible) {
    if (progressBarView != nullptr) progressBarView->GetGameObject().SetActive(visible);
    SetRowActive(progressText, visible);
}

// Replaces bar, check and rewards with the done badge and refresh button. The action is kept for
// OnRefreshButtonClicked until ClearRowExhausted drops it. Without animation the end state is
// written directly; with it the parts are put in their start state and a sequence takes over.
void DailyQuestProgressView::SetRowExhausted(Action onRefreshClicked, bool animated) {
    _isRowExhausted = true;
    _onRefreshClicked = std::move(onRefreshClicked);
    HideCheckIcon();
    HideRewardHolders();
    // A ClearRowExhausted sequence still under way would later deactivate the badge and button
    // that are about to be shown.
    _rowStateTween.Kill();
    Platform::Engine::Image* barImage = progressBarView != nullptr ? progressBarView->ProgressBarImage() : nullptr;
    Platform::Engine::Image* barBackground = progressBarView != nullptr ? progressBarView->ProgressBarBGImage() : nullptr;
    SetObjectActive(doneBadge, true);
    SetObjectActive(refreshButtonHolder, true);
    FitDoneBadge();
    FitRefreshButton();

    if (!animated) {
        SetAllCompletedBackground(false);
        SetBarVisible(false);
        SetRowAlpha(barImage, 0);
        SetRowAlpha(barBackground, 0);
        // The bar and count are hidden and also made transparent. ClearRowExhausted reactivates
        // the count without touching its alpha, so a visible alpha here would make it pop up
        // before BarFade brings it in.
        SetRowAlpha(progressText, 0);
        for (Platform::Engine::Graphic* part : {static_cast<Platform::Engine::Graphic*>(doneBadgeBackground),
                                                static_cast<Platform::Engine::Graphic*>(doneBadgeText),
                                                static_cast<Platform::Engine::Graphic*>(doneBadgeCheckIcon),
                                                static_cast<Platform::Engine::Graphic*>(refreshButtonBackground),
                                                static_cast<Platform::Engine::Graphic*>(refreshButtonIcon),
                                                static_cast<Platform::Engine::Graphic*>(refreshButtonText)}) {
            SetRowAlpha(part, 1);
        }
        // Scale and rotation are reset too, since a stopped animation may have left the check
        // tilted or the button and its icon at an in-between size.
        SetRowScale(doneBadgeCheckIcon, 1);
        if (auto* rect = RowRectOf(doneBadgeCheckIcon)) rect->SetLocalRotationZ(0);
        SetRowScale(refreshButtonBackground, 1);
        SetRowScale(refreshButtonIcon, 1);
        return;
    }

    // The refresh state the exhausted animation starts from.
    for (Platform::Engine::Graphic* part : {static_cast<Platform::Engine::Graphic*>(doneBadgeBackground),
                                            static_cast<Platform::Engine::Graphic*>(doneBadgeText),
                                            static_cast<Platform::Engine::Graphic*>(checkIcon),
                                            static_cast<Platform::Engine::Graphic*>(doneBadgeCheckIcon),
                                            static_cast<Platform::Engine::Graphic*>(refreshButtonBackground),
                                            static_cast<Platform::Engine::Graphic*>(refreshButtonText),
                                            static_cast<Platform::Engine::Graphic*>(refreshButtonIcon)}) {
        SetRowAlpha(part, 0);
    }
    // The button grows from 0.9 to 1 in RefreshButtonAppear; the assignment also clears the 1.1
    // that RefreshButtonDisappear leaves behind.
    SetRowScale(refreshButtonBackground, 0.9f);
    SetRowScale(doneBadgeBackground, 0.85f);
    // ExhaustedAnimation turns the check from these 30 degrees back to upright.
    if (auto* rect = RowRectOf(doneBadgeCheckIcon)) rect->SetLocalRotationZ(30);

    const ObjectRef<DailyQuestProgressView> self(this);
    _rowStateTween = Tween::NewSequence();
    _rowStateTween.Append(BarFade(0));
    // The bar is deactivated after its fade has played; doing it earlier would hide the fade. The
    // background changes at the same point, just before the badge and button come in.
    _rowStateTween.AppendCallback([self] {
        if (!self) return;
        self.Get()->SetAllCompletedBackground(true);
        self.Get()->SetBarVisible(false);
    });
    _rowStateTween.Append(ExhaustedAnimation());
}

// Meant for an alpha of 0 or 1, because the start value is 1 - alpha. With 1 the bar's images go
// from 0 to 1, with 0 from 1 to 0. The count uses its resting alpha in place of 1, so one that
// rests at 0.8 goes between 0 and 0.8.
Tween::Sequence DailyQuestProgressView::BarFade(float alpha) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (progressBarView != nullptr) {
        sequence.Join(AlphaFromTo(progressBarView->ProgressBarImage(), 1 - alpha, alpha, 0.25f));
        sequence.Join(AlphaFromTo(progressBarView->ProgressBarBGImage(), 1 - alpha, alpha, 0.25f));
    }
    if (alpha > 0) {
        sequence.Join(AlphaFromTo(progressText, 0, _progressTextInitialAlpha, 0.25f));
    } else {
        sequence.Join(AlphaFromTo(progressText, _progressTextInitialAlpha, 0, 0.25f));
    }
    return sequence;
}

Tween::Sequence DailyQuestProgressView::ExhaustedAnimation() {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(AlphaFromTo(doneBadgeBackground, 0, 1, 0.35f));
    sequence.Join(AlphaFromTo(doneBadgeText, 0, 1, 0.35f));
    sequence.Join(AlphaFromTo(doneBadgeCheckIcon, 0, 1, 0.25f));
    if (auto* rect = RowRectOf(doneBadgeCheckIcon)) {
        Tween::Tweener grow = PresentationTweens::UniformScale(rect, 1.25f, 0.5f);
        // Insert takes a time measured from the start of the sequence. The check grows from 0.1 to
        // 0.6, turns upright from 0.1 to 0.35 and settles back to full size from 0.35 to 0.7, so
        // the settling overlaps the end of the growth.
        sequence.Insert(0.1f, checkAnimationPreset.ApplyEase(grow));
        sequence.Insert(0.1f, PresentationTweens::LocalRotationZ(rect, 0, 0.25f).SetEase(Tween::Ease::InOutSine));
        Tween::Tweener settle = PresentationTweens::UniformScale(rect, 1, 0.35f);
        sequence.Insert(0.35f, checkAnimationPreset.ApplyEase(settle));
    }
    // Inserted at 0 with its own delay of 0.15, so the button follows shortly after the badge
    // instead of waiting for it to finish.
    sequence.Insert(0, RefreshButtonAppear(0.15f));
    return sequence;
}

Tween::Sequence DailyQuestProgressView::RefreshButtonAppear(float delay) {
    Tween::Sequence sequence = Tween::NewSequence();
    auto* background = RowRectOf(refreshButtonBackground);
    const ObjectRef<Platform::Engine::RectTransform> backgroundRef(background);
    // The pivot is moved to the centre before any scaling, so the button grows evenly around its
    // middle; the helper keeps it in place while the pivot changes.
    sequence.AppendCallback([backgroundRef] {
        if (backgroundRef) BaseAnimation::SetPivotPreservePosition(backgroundRef.Get(), {0.5f, 0.5f});
    });
    sequence.Insert(delay, LinearAlpha(refreshButtonBackground, 1, 0.35f));
    sequence.Insert(delay, LinearAlpha(refreshButtonText, 1, 0.35f));
    sequence.Insert(delay, LinearAlpha(refreshButtonIcon, 1, 0.25f));
    if (background != nullptr) {
        Tween::Tweener scale = PresentationTweens::UniformScale(background, 1, 0.75f);
        sequence.Insert(delay, checkAnimationPreset.ApplyEase(scale));
    }
    if (auto* icon = RowRectOf(refreshButtonIcon)) {
        Tween::Tweener grow = PresentationTweens::UniformScale(icon, 1.1f, 0.5f);
        sequence.Insert(delay + 0.1f, checkAnimationPreset.ApplyEase(grow));
        Tween::Tweener settle = PresentationTweens::UniformScale(icon, 1, 0.35f);
        // Appended, not inserted, so the icon settles when the longest part so far is over. With a
        // delay of 0.15 the background's scaling ends at 0.9, and the icon then takes until 1.25.
        sequence.Append(checkAnimationPreset.ApplyEase(settle));
    }
    return sequence;
}

Tween::Sequence DailyQuestProgressView::RefreshButtonDisappear(float delay) {
    Tween::Sequence sequence = Tween::NewSequence();
    auto* background = RowRectOf(refreshButtonBackground);
    const ObjectRef<Platform::Engine::RectTransform> backgroundRef(background);
    sequence.AppendCallback([backgroundRef] {
        if (backgroundRef) BaseAnimation::SetPivotPreservePosition(backgroundRef.Get(), {0.5f, 0.5f});
    });
    if (background != nullptr) {
        Tween::Tweener scale = PresentationTweens::UniformScale(background, 1.1f, 0.25f);
        sequence.Insert(delay, checkAnimationPreset.ApplyEase(scale));
    }
    if (auto* icon = RowRectOf(refreshButtonIcon)) {
        Tween::Tweener shrink = PresentationTweens::UniformScale(icon, 0.85f, 0.35f);
        sequence.Insert(delay, checkAnimationPreset.ApplyEase(shrink));
        Tween::Tweener grow = PresentationTweens::UniformScale(icon, 1.1f, 0.5f);
        sequence.Insert(delay + 0.25f, checkAnimationPreset.ApplyEase(grow));
    }
    // These fades start from the current alphas, so a button that had not fully appeared does not
    // jump to opaque first.
    sequence.Insert(delay, LinearAlpha(refreshButtonIcon, 0, 0.25f));
    sequence.Insert(delay, LinearAlpha(refreshButtonBackground, 0, 0.35f));
    sequence.Insert(delay, LinearAlpha(refreshButtonText, 0, 0.35f));
    return sequence;
}

Tween::Sequence DailyQuestProgressView::RewardHolderFadeIn(KoiRewardHolderView* holder) {
    Tween::Sequence sequence = Tween::NewSequence();
    // A quest without coins or tokens has no such holder; the empty sequence lets
    // ClearRowExhausted join the result without a check.
    if (holder == nullptr) return sequence;
    sequence.Join(AlphaFromTo(holder->rewardImage, 0, 1, 0.35f));
    sequence.Join(AlphaFromTo(holder->rewardText, 0, 1, 0.35f));
    return sequence;
}

void DailyQuestProgressView::ClearRowExhausted() {
    _isRowExhausted = false;
    // Dropped at once, so further clicks while the button fades out find no action to run.
    _onRefreshClicked = {};
    // An exhausted sequence still pending would switch the all-completed background on and the bar
    // off again, so it is stopped before both are restored.
    _rowStateTween.Kill();
    SetDefaultBackground(true);
    SetBarVisible(true);
    if (progressBarView != nullptr) {
        // The bar is active again from here on but stays transparent until BarFade(1) runs, so it
        // does not show through the fading badge and button.
        SetRowAlpha(progressBarView->ProgressBarImage(), 0);
        SetRowAlpha(progressBarView->ProgressBarBGImage(), 0);
    }
    SetObjectActive(cardRevealVFX, true);

    const ObjectRef<DailyQuestProgressView> self(this);
    _rowStateTween = Tween::NewSequence();
    _rowStateTween.Append(RefreshButtonDisappear(0));
    // The joined fades start with the button's disappearance and are shorter than it, so both
    // objects are fully transparent when the callback below deactivates them.
    _rowStateTween.Join(LinearAlpha(doneBadgeBackground, 0, 0.35f));
    _rowStateTween.Join(LinearAlpha(doneBadgeText, 0, 0.35f));
    _rowStateTween.Join(LinearAlpha(doneBadgeCheckIcon, 0, 0.25f));
    _rowStateTween.Join(LinearAlpha(descriptionText, 0, 0.35f));
    _rowStateTween.AppendCallback([self] {
        if (!self) return;
        SetObjectActive(self.Get()->doneBadge, false);
        SetObjectActive(self.Get()->refreshButtonHolder, false);
    });
    // Built when the disappearance ends, so the fade-ins take the holders chosen by then.
    _rowStateTween.AppendCallback([self] {
        if (!self) return;
        DailyQuestProgressView& view = *self.Get();
        Tween::Sequence fadeIn = Tween::NewSequence();
        fadeIn.Append(view.BarFade(1));
        fadeIn.Join(view.RewardHolderFadeIn(view._coinRewardHolder));
        fadeIn.Join(view.RewardHolderFadeIn(view._tokenRewardHolder));
        fadeIn.Join(AlphaFromTo(view.descriptionText, 0, 1, 0.35f));
        const ObjectRef<Platform::Engine::GameObject> reveal(view.cardRevealVFX);
        fadeIn.AppendCallback([reveal] {
            if (reveal) reveal.Get()->SetActive(false);
        });
        // Replaces the sequence whose last callback this is. With the fade-in in the shared
        // member, a new SetRowExhausted can stop it like the first part.
        view._rowStateTween = fadeIn;
    });
}

// Hiding takes effect at once. Showing just sets the flag, which CardFadeIn reads the next time it
// starts; an effect that was cut off is not resumed.
void DailyQuestProgressView::SetEffectsVisibility(bool visible) {
    _isVisible = visible;
    if (!visible) SetObjectActive(cardRevealVFX, false);
}

void DailyQuestProgressView::OnRefreshButtonClicked() { Lanmere::Tandrel::Tools::SafeInvoke(_onRefreshClicked); }

KoiRewardHolderView* DailyQuestProgressView::RewardHolders(int index) const {
    // An index outside the list gives null instead of reading past its end.
    if (index < 0 || index >= RewardHolderCount()) return nullptr;
    return rewardHolders[static_cast<std::size_t>(index)];
}

// Stops the sequences that step from quest to quest, so a disabled row does not request another
// quest through them. Their remaining steps are dropped, and FastForwardToLatestState can bring
// the row to a settled state afterwards.
void DailyQuestProgressView::OnDisable() {
    _completionTween.Kill();
    _nextTween.Kill();
    _finalStateTween.Kill();
}

// Runs over the pointers the copy constructor took from the source and swaps them for the clone's
// own parts. A pointer left out here would make the clone draw on the source row.
void DailyQuestProgressView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(progressBarView);
    map.Remap(descriptionText);
    map.Remap(progressText);
    map.Remap(selfRectTransform);
    map.Remap(selfCanvasGroup);
    map.Remap(cardRevealVFX);
    // The loop variable is a reference to the stored pointer, so the list itself is updated and
    // not a copy of its entries. The coin and token holders need no entry because
    // InitializeRewardHolders picks them from this list.
    for (KoiRewardHolderView*& holder : rewardHolders) map.Remap(holder);
    map.Remap(checkIcon);
    map.Remap(refreshButtonHolder);
    map.Remap(backgroundImage);
    map.Remap(allCompletedBackground);
    map.Remap(allCompletedGradient);
    map.Remap(doneBadge);
    map.Remap(doneBadgeBackground);
    map.Remap(doneBadgeCheckIcon);
    map.Remap(doneBadgeText);
    map.Remap(refreshButtonBackground);
    map.Remap(refreshButtonIcon);
    map.Remap(refreshButtonText);
}

}  // namespace Game
