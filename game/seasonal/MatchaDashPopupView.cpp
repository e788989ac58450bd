/*
 * Builds the dash popup's widgets in code and fills them from a view model. InitializeView binds
 * the callbacks, passes texts, sounds and icon to the progress card, and ends in UpdateProgress,
 * which chooses between a still bar, a partial run, a completion run and the finished card. The
 * order inside InitializeView matters, because UpdateProgress reads the claimed flag and may
 * replace the approve button's text. Title, description and timer come separately through
 * SetTexts.
 */
#include "game/seasonal/MatchaDashPopupView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/seasonal/KintsugiProgressView.h"
#include "game/seasonal/MatchaDashPopupViewModel.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// The offsets below count from the panel's centre, so its edges lie at 170 to either side and 235
// above and below. A new size means placing the children again.
constexpr Vector2 PANEL_SIZE{340, 470};
constexpr Color PANEL_COLOR{0.93f, 0.95f, 0.86f, 1};       // pale matcha
constexpr Color HEADER_COLOR{0.36f, 0.5f, 0.24f, 1};       // whisked matcha
constexpr Color INK_COLOR{0.2f, 0.24f, 0.16f, 1};
constexpr Color BUTTON_COLOR{0.36f, 0.5f, 0.24f, 1};

MatchaDashPopupView& MakeMatchaDashTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("MatchaDashPopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<MatchaDashPopupView>();

    // Behind the panel, over the whole screen: a tap outside the panel closes.
    Image& backdrop = AddImage(root, "BackgroundCloseButton", {0, 0}, {1, 1}, {0, 0, 0, 0});
    // The image has alpha 0 and cannot be seen; being a raycast target is what lets it catch taps.
    backdrop.SetRaycastTarget(true);
    view.backgroundCloseButton = &backdrop.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    RectTransform& panel = Centred(root, "Panel", {0, 0}, PANEL_SIZE);
    view.panel = &panel;
    // Both fields name the same rectangle, so whatever moves either one moves the panel with all
    // its children.
    view.animatedBgRect = &panel;
    GameObject& panelObject = panel.GetGameObject();
    Image& panelImage = panelObject.AddComponent<Image>();
    panelImage.SetColor(PANEL_COLOR);
    panelImage.SetRaycastTarget(true);   // taps on the panel stay on the panel
    view.panelImage = &panelImage;
    // Anchors from 0.8 to 1 of a height of 470 give a band 94 high, from 141 to 235 above the
    // centre. The title at 196 and the timer at 152 are centred within it.
    AddImage(panelObject, "Header", {0, 0.8f}, {1, 1}, HEADER_COLOR);

    view.titleText = &CentredText(panelObject, "Title", {0, 196}, {300, 44}, 30);
    view.timerText = &CentredText(panelObject, "Timer", {0, 152}, {300, 30}, 18);
    view.descriptionText = &CentredText(panelObject, "Description", {0, 92}, {300, 64}, 18);
    view.descriptionText->SetColor(INK_COLOR);

    KintsugiProgressView& card = KintsugiProgressView::MakeTemplate();
    // The card is built as an object of its own, so it is hung under the panel before its anchors
    // and position are set relative to that parent. It has the room between the description's
    // lower edge at 60 and the button's upper edge at -152.
    card.GetGameObject().SetParent(&panelObject);
    if (auto* rect = card.GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, -20});
    }
    view.progressView = &card;

    RectTransform& buttonRect = Centred(panelObject, "ApproveButton", {0, -180}, {260, 56});
    GameObject& buttonObject = buttonRect.GetGameObject();
    Image& buttonFill = buttonObject.AddComponent<Image>();
    buttonFill.SetColor(BUTTON_COLOR);
    auto& frameworkButton = buttonObject.AddComponent<Lanmere::Tandrel::View::Button>();
    // The label covers the whole button and starts empty; InitializeView supplies the text through
    // the button model.
    Platform::Engine::Text& label = AddText(buttonObject, "Label", {0, 0}, {1, 1}, "", 22);
    auto& button = buttonObject.AddComponent<RoundedButtonView>();
    // One object serves as the button's own rectangle and as its background, so resizing it
    // changes both.
    button.selfRectTransform = &buttonRect;
    button.backGroundRectTransform = &buttonRect;
    button.backgroundColorImage = &buttonFill;
    button.button = &frameworkButton;
    button.buttonText = &label;
    view.approveButton = &button;
    return view;
}

}  // namespace

MatchaDashPopupView& MatchaDashPopupView::MakeTemplate() { return MakeMatchaDashTemplate(); }

// Returned as const because the template is shared through MemoTemplate; MakeTemplate instead
// builds a new tree on each call, which the caller may change.
const MatchaDashPopupView& MatchaDashPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeMatchaDashTemplate>(); }

Platform::Engine::Color MatchaDashPopupView::CloseButtonIconColor() const { return {1, 1, 1, 1}; }

// Meant to run once per view, since the backdrop's close handler is added to the event rather than
// replacing an earlier one.
void MatchaDashPopupView::InitializeView(const MatchaDashPopupViewModel& model) {
    _avatarRenderTextureService = model.AvatarRenderTextureService;
    _onClose = model.OnCloseCallback;
    if (approveButton != nullptr) {
        BaseTextButtonModel button;
        // The listeners hold copies of the callbacks, not the model, which is only a reference and
        // may be gone by the time of a tap. An empty callback is skipped when its event fires.
        const auto close = model.OnCloseCallback;
        button.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([close] { if (close) close(); }, "MatchaDashApprove");
        const auto press = model.OnPress;
        button.OnPress += Lanmere::Tandrel::Listener<void()>::FromCallable([press] { if (press) press(); }, "MatchaDashPress");
        const auto release = model.OnRelease;
        button.OnRelease += Lanmere::Tandrel::Listener<void()>::FromCallable([release] { if (release) release(); }, "MatchaDashRelease");
        button.Text = model.ApproveButtonText;
        button.ButtonVFXData = model.ButtonVFXData;
        if (model.ApproveButtonColorData.has_value()) button.ColorData = *model.ApproveButtonColorData;
        approveButton->InitializeButton(button);
        if (model.ApproveButtonColorData.has_value()) approveButton->SetColors(*model.ApproveButtonColorData);
    }
    if (progressView != nullptr) {
        // The card receives its haptics and sounds before UpdateProgress can start an animation
        // that may need them.
        progressView->Initialize(model.HapticProvider, model.ProgressSoundAction, model.RewardSoundAction);
        progressView->SetTexts(model.ProgressDescription, model.ProgressText, model.RewardText);
        // Without a sprite the card keeps the icon it already has.
        if (model.RewardIconSprite != nullptr) progressView->SetRewardIcon(model.RewardIconSprite, model.RewardType);
    }
    // Must be set before UpdateProgress, which uses it to tell a finished card from one whose
    // completion is still to be played.
    _isRewardClaimed = model.IsRewardClaimed;
    UpdateProgress(model.PreviousProgress, model.CurrentProgress, model.TargetProgress, model.OnProgressAnimationComplete);
    if (_avatarRenderTextureService != nullptr) _avatarRenderTextureService->InstantiateandPlayMatchaDashBgRenderTextureAnimation();
    if (backgroundCloseButton != nullptr) {
        const auto close = model.OnCloseCallback;
        backgroundCloseButton->ButtonClickEvent +=
            Lanmere::Tandrel::Listener<void()>::FromCallable([close] { if (close) close(); }, "MatchaDashBackgroundClose");
    }
}

void MatchaDashPopupView::UpdateProgress(std::int32_t previous, std::int32_t current, std::int32_t target, std::function<void()> onComplete) {
    if (progressView == nullptr) return;
    if (current < target) {
        // Nothing new to show, for example 5 then 5 of 10: the bar is simply set to 5, and
        // onComplete is not called.
        if (previous >= current) {
            progressView->SetProgressBar(current, target, current);
        } else {
            // The bar is put at the old value first so that the run starts there: from 3 to 7 of
            // 10 it stands at 3, then moves to 7.
            progressView->SetProgressBar(previous, target, previous);
            progressView->AnimateProgress(previous, current, target, std::move(onComplete));
        }
        return;
    }
    if (approveButton != nullptr && approveButton->buttonText != nullptr) {
        // Once the target is reached, this replaces the text that InitializeButton set, so it has
        // to come after that call.
        approveButton->buttonText->SetText(Lanmere::Corvane::Tools::Localization::GetText(CLOSE_TEXT_KEY));
    }
    if (previous >= target && _isRewardClaimed) {
        // The target was reached before and the reward is claimed, so the full card appears
        // without a run; the callback still fires so that the caller can carry on.
        progressView->ShowCompletedState(target);
        if (onComplete) onComplete();   // pays nothing a second time
        return;
    }
    // When the target was already reached but the reward is unclaimed, the run starts one step
    // short so that there is something to animate: 10 of 10 starts at 9. A first arrival from 7
    // starts at 7.
    const std::int32_t from = previous >= target ? target - 1 : previous;
    progressView->SetProgressBar(from, target, from);
    progressView->AnimateProgressCompletion(from, target, std::move(onComplete));
}

void MatchaDashPopupView::SetTexts(const std::string& title, const std::string& description, const std::string& timeRemaining) {
    if (titleText != nullptr) titleText->SetText(title);
    if (descriptionText != nullptr) descriptionText->SetText(description);
    // With no time left to show, the text is cleared whole, so the clock icon does not stand
    // alone.
    if (timerText != nullptr) timerText->SetText(timeRemaining.empty() ? std::string() : TIMER_ICON_TEXT + timeRemaining);
}

void MatchaDashPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // In a clone these pointers still name the template's widgets until the map turns them to the
    // clone's own. A new widget field of this class needs a line here, or the clone would go on
    // changing the template.
    IMatchaDashPopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(timerText);
    map.Remap(descriptionText);
    map.Remap(progressView);
    map.Remap(approveButton);
    map.Remap(backgroundCloseButton);
    map.Remap(panelImage);
}

}  // namespace Game
