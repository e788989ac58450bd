/*
 * Builds the streak popup's object tree in code, fills a spawned copy from its models and hands
 * its parts to StreakAnimation. InitializeView stores the menu and revive flags, the count, the
 * target colour and the focused indicator; AnimationModel reads them back later, so filling has to
 * come before an opening, a revive or a loss is animated. The full-screen button's state is
 * shared: SetStreakText turns it off, and the end of InitializeView or of the save section turns
 * it on again. Parts are plain pointers into the popup's own tree, and they are remapped when the
 * template is cloned.
 */
#include "game/daily/StreakPopupView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/PopupAnimationType.h"
#include "game/animations/StreakAnimation.h"
#include "game/daily/DailyStreakProgressView.h"
#include "game/daily/DailyViewParts.h"
#include "game/daily/StreakPopupModel.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// Feeds both the panel's rect and its rounded sprite, so the two keep the same size.
constexpr Vector2 STREAK_PANEL_SIZE{340, 600};
constexpr Color STREAK_PANEL_COLOR{0.96f, 0.94f, 0.97f, 1};

// Puts the fill, the click target and the RoundedButtonView on one object, which is why the pill's
// own rect and its background rect are the same. The references are set by hand here because the
// tree comes from code.
RoundedButtonView& StreakPill(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    RectTransform& rect = DailyViewParts::Child(parent, name, position, size);
    GameObject& object = rect.GetGameObject();
    auto& fill = object.AddComponent<Image>();
    // Half the height as the corner radius gives fully round ends: a 240 x 52 pill gets a radius
    // of 26.
    fill.SetSprite(DailyViewParts::Rounded(size, size.y / 2));
    auto& frameworkButton = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Platform::Engine::Text& label = TemplateLayout::CentredText(object, "Label", {0, 0}, size, 18);
    auto& pill = object.AddComponent<RoundedButtonView>();
    pill.selfRectTransform = &rect;
    pill.backGroundRectTransform = &rect;
    pill.backgroundColorImage = &fill;
    pill.button = &frameworkButton;
    pill.buttonText = &label;
    pill.isAutoSizingEnabled = false;
    return pill;
}

// Wires every part the view uses as it is created. The backdrop is added to the root before the
// panel, which places it behind; the coin counter and the close button hang from the root too,
// outside the panel's CanvasGroup, so fading that group leaves them alone.
StreakPopupView& MakeStreakPopup() {
    GameObject& root = GameObject::CreateTemplate("StreakPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<StreakPopupView>();

    // Behind the panel, over the whole screen: after a level a tap anywhere closes.
    Image& backdrop = TemplateLayout::AddImage(root, "FullScreenClose", {0, 0}, {1, 1}, {0, 0, 0, 0});
    // The image is fully transparent and exists to catch taps, so it has to stay a raycast target.
    backdrop.SetRaycastTarget(true);
    view.fullScreenCloseButton = &backdrop.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    RectTransform& panel = DailyViewParts::Child(root, "Panel", {0, 0}, STREAK_PANEL_SIZE);
    GameObject& panelObject = panel.GetGameObject();
    auto& group = panelObject.AddComponent<Platform::Engine::CanvasGroup>();
    auto& fill = panelObject.AddComponent<Image>();
    fill.SetSprite(DailyViewParts::Rounded(STREAK_PANEL_SIZE, 28));
    fill.SetColor(STREAK_PANEL_COLOR);
    fill.SetRaycastTarget(false);   // a tap on the panel closes after a level as well
    // The one panel rect serves as the popup's panel and as the background the opening animates,
    // together with the group on the same object.
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.animatedCanvasGroup = &group;

    RectTransform& flame = DailyViewParts::Child(panelObject, "Flame", {0, 225}, {72, 108});
    view.flameImage = &flame.GetGameObject().AddComponent<Image>();
    // The plain icon is the fallback: if the sheet below doesn't load, the animator gets no states
    // and this sprite stays.
    view.flameImage->SetSprite(TemplateIcons::Icon("streak"));
    view.flameImage->SetRaycastTarget(false);
    // The flame's sheet: 16 cells of 64 x 96, four states (made by tools/make_streak_flame.py).
    auto& animator = flame.GetGameObject().AddComponent<Platform::Engine::Animator>();
    animator.target = view.flameImage;
    animator.unscaledTime = true;
    if (auto sheet = Platform::Engine::Texture2D::Load("Streak/Flame")) {
        const auto cells = [&sheet](int first, int count) { return Platform::Engine::Animator::SliceSheet(sheet, 64, 96, first, count); };
        // The four ranges cover the sheet without overlap: cells 0 to 5, 6 to 9, 10 to 14 and 15,
        // which makes 16. The last argument names the state that follows, so the opening runs into
        // FlameIdle and the shutting into ShutIdle. InitializeView looks FlameIdle up by name, so
        // a renamed state has to change there as well.
        animator.AddState({"FlameOpening", cells(0, 6), 12, false, "FlameIdle"});
        animator.AddState({"FlameIdle", cells(6, 4), 8, true, ""});
        animator.AddState({"FlameShut", cells(10, 5), 10, false, "ShutIdle"});
        animator.AddState({"ShutIdle", cells(15, 1), 1, true, ""});
        // Cell 9, the last of the idle range, replaces the plain icon as the image's starting
        // picture.
        view.flameImage->SetSprite(cells(9, 1).front());
    }
    view.flameAnimator = &animator;
    // The count and the count that rolls away or in share a holder: they roll about its middle.
    RectTransform& count = DailyViewParts::Child(panelObject, "Count", {0, 206}, {120, 60});
    view.streakText = &TemplateLayout::CentredText(count.GetGameObject(), "StreakCount", {0, 0}, {120, 60}, 44);
    // Same place and size as the count above, so that one number can roll over the other.
    view.previousStreakText = &TemplateLayout::CentredText(count.GetGameObject(), "PreviousStreakCount", {0, 0}, {120, 60}, 44);
    view.headerText = &TemplateLayout::CentredText(panelObject, "Header", {0, 138}, {300, 40}, 28);
    view.descriptionText = &TemplateLayout::CentredText(panelObject, "Description", {0, 84}, {300, 64}, 16);

    RectTransform& row = DailyViewParts::Child(panelObject, "Indicators", {0, -2}, {300, 84});
    auto& progress = row.GetGameObject().AddComponent<DailyStreakProgressView>();
    progress.backgroundImage = &row.GetGameObject().AddComponent<Image>();
    progress.backgroundImage->SetSprite(DailyViewParts::Rounded({300, 84}, 20));
    progress.backgroundImage->SetRaycastTarget(false);
    // A group of its own lets the animation fade the whole indicator row apart from the rest of
    // the panel.
    view.progressCanvasGroup = &row.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    // The row's indicators sit in a masked strip so that a long streak scrolls out on the left.
    RectTransform& strip = DailyViewParts::Child(row.GetGameObject(), "IndicatorParent", {0, 0}, {0, 72});
    progress.indicatorsParent = &strip;
    progress.indicatorTemplate = &DailyStreakIndicator::Template();
    view.progressView = &progress;

    RectTransform& best = DailyViewParts::Child(panelObject, "HighScore", {0, -66}, {300, 24});
    auto& highScore = best.GetGameObject().AddComponent<DailyStreakHighScoreView>();
    highScore.highScoreText = &TemplateLayout::CentredText(best.GetGameObject(), "Longest", {-40, 0}, {200, 24}, 15);
    highScore.dayCountText = &TemplateLayout::CentredText(best.GetGameObject(), "Days", {90, 0}, {100, 24}, 15);
    view.highScoreView = &highScore;

    RectTransform& revive = DailyViewParts::Child(panelObject, "ReviveSection", {0, -170}, {300, 160});
    view.reviveSection = &revive.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    view.reviveWithAdsButton = &StreakPill(revive.GetGameObject(), "ReviveWithAds", {0, 40}, {240, 52});
    // Both save buttons take the same place, so only one of them may be active at a time;
    // ReviveWithCoinsActivated makes that choice.
    view.reviveWithCoinsButton = &StreakPill(revive.GetGameObject(), "ReviveWithCoins", {0, 40}, {240, 52});
    view.startOverButton = &StreakPill(revive.GetGameObject(), "StartOver", {0, -30}, {240, 52});

    view.tapToContinueText = &TemplateLayout::CentredText(panelObject, "TapToContinue", {0, -260}, {300, 30}, 16);

    // Anchored at the middle of the top edge and 44 units below it, whereas the close button is
    // anchored at the bottom edge.
    RectTransform& coins = DailyViewParts::Child(root, "CoinHolder", {60, -44}, {120, 36}, {0.5f, 1});
    view.coinHolder = &coins.GetGameObject();
    RectTransform& coinIcon = DailyViewParts::Child(coins.GetGameObject(), "Coin", {-40, 0}, {26, 26});
    view.coinIcon = &coinIcon.GetGameObject().AddComponent<Image>();
    view.coinIcon->SetSprite(TemplateIcons::Icon("coin"));
    view.coinIcon->SetRaycastTarget(false);
    view.coinText = &TemplateLayout::CentredText(coins.GetGameObject(), "Amount", {12, 0}, {80, 30}, 20);

    IconButtonView& close = DailyViewParts::CloseButton(root, "CloseButtonPanel", {0, 60}, {0.5f, 0});
    view.closeButtonPanel = &close.GetGameObject();
    view.closeButton = &close;
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

// Puts value in place of each '@' in a localized text: "@ days, @" with "12" becomes "12 days,
// 12". A text without '@' comes back unchanged.
std::string ReplaceAt(std::string text, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contained '@' couldn't
    // make the loop run forever.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) text.replace(at, 1, value);
    return text;
}

}  // namespace

// Builds a fresh tree on each call, while Template goes through MemoTemplate to share one.
StreakPopupView& StreakPopupView::MakeTemplate() { return MakeStreakPopup(); }

const StreakPopupView& StreakPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeStreakPopup>(); }

// Call it once on a spawned view, before any animation: each call subscribes to the full-screen
// button again. Parts that are null are skipped, so a reduced template can be filled too.
void StreakPopupView::InitializeView(const StreakPopupModel& model, const StreakCoinCounterModel& coins) {
    _isMenu = model.IsMenu;
    _isRevive = model.IsRevive;
    _count = model.CurrentStreak;
    _isCountThree = model.CurrentStreak == 3;
    _targetColor = model.ColorData.DayIndicatorCompletedTargetColor;
    // This also turns the full-screen button off, so it has to stay ahead of the block below that
    // sets the button's final state.
    SetStreakText(std::to_string(model.CurrentStreak));
    if (headerText != nullptr) {
        headerText->SetText(model.HeaderText);
        headerText->SetColor(model.ColorData.DailyStreakTextColor);
    }
    if (descriptionText != nullptr) {
        descriptionText->SetColor(model.ColorData.DescriptionTextColor);
        if (model.IsRevive) {
            // In the revive case the description comes from a randomly picked localized text and
            // the model's DescriptionText is ignored. Variant 0 is shown as it stands; the others
            // get the streak count for their '@', so a streak of 7 puts "7" there.
            const int variant = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, 3);
            const std::string key = "SaveStreakDesc" + std::to_string(variant);
            std::string text = Lanmere::Corvane::Tools::Localization::GetText(key);
            if (variant > 0) text = ReplaceAt(std::move(text), std::to_string(model.CurrentStreak));
            descriptionText->SetText(text);
        } else {
            descriptionText->SetText(model.DescriptionText);
        }
    }
    if (streakText != nullptr) streakText->SetColor(model.ColorData.StreakCountTextColor);
    // The flame's sheet carries its own colours; the plain icon takes the popup's flame colour.
    if (flameImage != nullptr) {
        const bool sheet = flameAnimator != nullptr && flameAnimator->HasState("FlameIdle");
        // White leaves a tinted sprite's own colours unchanged.
        flameImage->SetColor(sheet ? Platform::Engine::Color{1, 1, 1, 1} : model.ColorData.FlameColor);
    }
    if (progressView != nullptr) progressView->Initialize(model.DailyStreakProgressViewModel);
    if (model.IsRevive) {
        // The model's index may be -1, its default, which means no indicator; AnimationModel
        // checks the range before using it.
        _focusedIndicator = model.ReviveTodayIndicatorIndex;
    } else if (model.CurrentStreak >= 5) {
        // The row's focus stops at its fifth place. Streaks of 1 to 4 focus on index 0 to 3, so 3
        // gives 2; 5 and 12 both give 4, and a streak of 0 falls back to index 0.
        _focusedIndicator = 4;
    } else {
        _focusedIndicator = model.CurrentStreak > 0 ? model.CurrentStreak - 1 : 0;
    }
    if (tapToContinueText != nullptr) {
        const bool shown = !model.IsMenu && !model.IsRevive;
        tapToContinueText->GetGameObject().SetActive(shown);
        if (shown) {
            tapToContinueText->SetText(Lanmere::Corvane::Tools::Localization::GetText("TapToContinueText"));
            tapToContinueText->SetColor(model.ColorData.TapToContinueTextColor);
        }
    }
    if (highScoreView != nullptr) highScoreView->InitializeView(model.DailyStreakHighScoreViewModel);
    if (fullScreenCloseButton != nullptr) {
        // A copy, because the listener outlives this call and the model is only a reference. An
        // empty CloseAction makes the tap do nothing.
        const auto close = model.CloseAction;
        fullScreenCloseButton->ButtonClickEvent +=
            Lanmere::Tandrel::Listener<void()>::FromCallable([close] { if (close) close(); }, "StreakPopupFullScreenClose");
        // In the menu the close button closes; after a level the whole screen does.
        fullScreenCloseButton->GetGameObject().SetActive(!model.IsMenu && !model.IsRevive);
        // Takes back the switch-off made by SetStreakText, except in the revive case, where the
        // button stays off until the save section has gone.
        fullScreenCloseButton->SetInteractable(!model.IsRevive);
    }
    if (coinText != nullptr) {
        coinText->SetText(coins.CoinText);
        coinText->SetColor(coins.TextColor);
    }
    if (coinIcon != nullptr) coinIcon->SetColor(coins.IconColor);
    // The coins matter only while the streak can be bought back, so the counter starts hidden in
    // the other cases.
    SetCoinHolderVisible(model.IsRevive);
}

void StreakPopupView::SetCoinHolderVisible(bool visible) {
    if (coinHolder != nullptr) coinHolder->SetActive(visible);
}

void StreakPopupView::SetCloseButtonPanelVisible(bool visible) {
    // After a level the panel stays hidden even when true is passed. The flag comes from
    // InitializeView, so a call before it hides the panel as well.
    if (closeButtonPanel != nullptr) closeButtonPanel->SetActive(visible && _isMenu);
}

void StreakPopupView::SetStreakText(const std::string& text) {
    if (streakText != nullptr) streakText->SetText(text);
    // Each change of the count blocks closing by a tap on the screen; onRevivePanelOutComplete in
    // AnimationModel lifts that after a revive or a loss.
    if (fullScreenCloseButton != nullptr) fullScreenCloseButton->SetInteractable(false);
}

void StreakPopupView::SetDescriptionText(const std::string& text) {
    if (descriptionText != nullptr) descriptionText->SetText(text);
}

// Hides the close button through the alpha of its images and leaves its objects active. Showing
// the panel again with SetActive therefore doesn't bring the pictures back; their alpha would have
// to be raised too.
void StreakPopupView::HidePanelButton() {
    if (closeButtonPanel == nullptr) return;
    for (Image* image : closeButtonPanel->GetComponentsInChildren<Image>(true)) {
        Color color = image->GetColor();
        color.a = 0;
        image->SetColor(color);
    }
}

// Choose the button before an animation starts, since AnimationModel looks at which of the two is
// active at that moment.
void StreakPopupView::ReviveWithCoinsActivated(bool activated) {
    if (reviveWithCoinsButton != nullptr) reviveWithCoinsButton->GetGameObject().SetActive(activated);
    if (reviveWithAdsButton != nullptr) reviveWithAdsButton->GetGameObject().SetActive(!activated);
}

// Needs the whole parent chain active as well as the button enabled, so an enabled button on a
// hidden object gives false.
bool StreakPopupView::FullScreenCloseInteractable() const {
    return fullScreenCloseButton != nullptr && fullScreenCloseButton->GetGameObject().ActiveInHierarchy() &&
           fullScreenCloseButton->Interactable();
}

namespace {

// Translates an indicator into the plain set of pointers the animation works on. A null indicator
// gives the default set; nothing is copied or owned.
StreakIndicatorParts PartsOf(const DailyStreakIndicator* indicator) {
    StreakIndicatorParts parts;
    if (indicator == nullptr) return parts;
    parts.positionRt = indicator->ParentRectTransform;
    parts.circleGroupRt = indicator->CircleParentRt;
    parts.outerCircleRt = indicator->OuterCircleRectTransform;
    parts.dayText = indicator->DayText;
    parts.completedIcon = indicator->CheckImage;
    parts.outerCircle = indicator->OuterCircle;
    parts.innerCircle = indicator->InnerCircle;
    parts.crossIcon = indicator->CrossImage;
    parts.group = indicator->CanvasGroup;
    return parts;
}

// Null gives the default set here too, so callers can pass a button without checking it.
StreakTextButton ButtonOf(const RoundedButtonView* button) {
    StreakTextButton parts;
    if (button == nullptr) return parts;
    parts.rect = button->selfRectTransform;
    parts.backgroundImage = button->backgroundColorImage;
    parts.text = button->buttonText;
    return parts;
}

}  // namespace

// Gathers a new snapshot on each call, so it reflects the flags, the focus and the active save
// button of that moment. Later changes to the view's fields don't reach a model already handed
// out.
std::shared_ptr<StreakAnimationModel> StreakPopupView::AnimationModel() {
    auto model = std::make_shared<StreakAnimationModel>();
    model->isMenu = _isMenu;
    model->isRevive = _isRevive;
    model->currentStreak = _count;
    model->isStreakJustThree = _isCountThree;
    model->targetColor = _targetColor;
    model->streakText = streakText;
    model->previousStreakText = previousStreakText;
    model->streakImage = flameImage;
    model->headerText = headerText;
    model->descriptionText = descriptionText;
    // Null in the menu and in the revive case, where InitializeView has switched the line off.
    model->tapToContinueText = !_isMenu && !_isRevive ? tapToContinueText : nullptr;
    if (highScoreView != nullptr) {
        model->longestStreakText = highScoreView->highScoreText;
        model->longestStreakValueText = highScoreView->dayCountText;
    }
    if (progressView != nullptr) {
        for (const DailyStreakIndicator* indicator : progressView->DailyStreakIndicators()) {
            model->dailyStreakIndicatorList.push_back(PartsOf(indicator));
        }
        model->indicatorParentRt = progressView->IndicatorParentRectTransform();
        model->dailyStreakProgressRt = progressView->GetGameObject().GetComponent<RectTransform>();
        const auto& row = progressView->DailyStreakIndicators();
        // The sign is tested before the cast, as -1 would turn into a huge index. Out of range,
        // for instance with a row shorter than the focus, the model keeps its default indicator.
        if (_focusedIndicator >= 0 && static_cast<std::size_t>(_focusedIndicator) < row.size()) {
            model->dailyStreakIndicator = PartsOf(row[static_cast<std::size_t>(_focusedIndicator)]);
        }
    }
    model->dailyStreakProgressCg = progressCanvasGroup;
    model->revivePanelCg = reviveSection;
    // ActiveSelf asks for the button's own flag, so the choice holds even while the save section
    // around it is inactive. Without an active coin button the ad button is taken.
    model->reviveButton = ButtonOf(reviveWithCoinsButton != nullptr && reviveWithCoinsButton->GetGameObject().ActiveSelf()
                                       ? reviveWithCoinsButton
                                       : reviveWithAdsButton);
    model->closeReviveButton = ButtonOf(startOverButton);
    model->streakFlameAnimator = flameAnimator;
    // The object that offers closing: the close button's panel in the menu, the tap line
    // otherwise. Unlike tapToContinueText above, it's also set in the revive case after a level,
    // because the line is needed once the save section has gone.
    model->closePanelObject = _isMenu ? closeButtonPanel : (tapToContinueText != nullptr ? &tapToContinueText->GetGameObject() : nullptr);
    model->animationPreset = AnimationPreset(Platform::Tween::Ease::OutBack, 1);
    model->buttonInPreset = AnimationPreset(Platform::Tween::Ease::OutCubic, 1);
    if (_isMenu && closeButton != nullptr) {
        model->panelCloseButtonRt = closeButton->GetGameObject().GetComponent<RectTransform>();
        model->panelCloseButtonScaleInPreset = AnimationPreset(Platform::Tween::Ease::OutBack, 0.5f);
    }
    // The callback holds an ObjectRef and tests it first, so it does nothing if the popup is gone
    // by the time the section has faded.
    const Platform::Engine::ObjectRef<StreakPopupView> self(this);
    // Once the save section has gone, the popup closes again: after a level from anywhere on the
    // screen, in the menu from its close button.
    model->onRevivePanelOutComplete = [self] {
        if (!self || self->fullScreenCloseButton == nullptr) return;
        // Counterpart of InitializeView, which left this button inactive and disabled for a
        // revive. In the menu it stays inactive and the close panel is activated instead.
        self->fullScreenCloseButton->GetGameObject().SetActive(!self->_isMenu);
        self->fullScreenCloseButton->SetInteractable(true);
        if (self->closeButtonPanel != nullptr && self->_isMenu) self->closeButtonPanel->SetActive(true);
    };
    return model;
}

void StreakPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IStreakPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // Held by shared_ptr in _animations so that it lives as long as the view. The reference points
    // at the animation itself, not at the vector's slot, so it stays valid when the vector grows.
    StreakAnimation& animation = *_animations.emplace_back(std::make_shared<StreakAnimation>());
    if (_isMenu) {
        animation.AnimateStreakPopupMenuOpening(AnimationModel());
    } else {
        animation.AnimateStreakPopupEndgameOpening(AnimationModel());
    }
}

// Starts a further animation object and keeps the earlier ones, whose sequences may still call
// back.
void StreakPopupView::StreakReviveAnimation() {
    _animations.emplace_back(std::make_shared<StreakAnimation>())->AnimateStageRevive(AnimationModel());
}

void StreakPopupView::StreakLostAnimation() {
    _animations.emplace_back(std::make_shared<StreakAnimation>())->AnimateStageLost(AnimationModel());
}

// The defaulted copy constructor leaves a clone's pointers on the template's parts; this moves
// them to the clone's own. A pointer field added to this class needs a line here, or the clone
// would change the template. Inherited fields such as panel and closeButton are left to the base
// call.
void StreakPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IStreakPopupView::RemapReferences(map);
    map.Remap(streakText);
    map.Remap(previousStreakText);
    map.Remap(flameAnimator);
    map.Remap(progressCanvasGroup);
    map.Remap(headerText);
    map.Remap(descriptionText);
    map.Remap(tapToContinueText);
    map.Remap(flameImage);
    map.Remap(progressView);
    map.Remap(highScoreView);
    map.Remap(reviveSection);
    map.Remap(reviveWithAdsButton);
    map.Remap(reviveWithCoinsButton);
    map.Remap(startOverButton);
    map.Remap(coinHolder);
    map.Remap(coinText);
    map.Remap(coinIcon);
    map.Remap(fullScreenCloseButton);
    map.Remap(closeButtonPanel);
}

}  // namespace Game
