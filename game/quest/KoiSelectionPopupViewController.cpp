/*
 * Answers the open event by showing the popup, feeds it the collected koi, and turns its card taps
 * and "show" button into feedback, quest updates and view changes. OnBuild fills the view; later
 * taps arrive through the callbacks placed in its model. _isOpen records whether the quest service
 * holds this popup's blocker, so that OnClose and OnDismiss release it once between them. Work
 * that must wait for a frame runs as routines on the action service.
 */
#include "game/quest/KoiSelectionPopupViewController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/FishConfig.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/quest/IKoiSelectionPopupView.h"
#include "game/quest/KoiSelectionViewModel.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/OpenKoiSelectionPopupEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

// A string that does not parse gives opaque white, so callers need no failure path.
Platform::Engine::Color SelectionHexColor(const char* hex) {
    return ColorHelper::TryParseHtmlString(hex).value_or(Platform::Engine::Color{1, 1, 1, 1});
}

}  // namespace

// The methods below test these pointers before use, so a scene lacking one of the services loses
// that step and the rest still runs.
void KoiSelectionPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService, false);
    in(_fishConfig, false);
    in(_fishSkeletonConfig, false);
    in(_dailyQuestPopupViewController, false);
    in(_monoActionService, false);
    in(_analyticsEventDispatcher, false);
    Base::Inject(in);
}

void KoiSelectionPopupViewController::FollowEvents() {
    FollowEvent<OpenKoiSelectionPopupEvent>(this, TANDREL_LISTENER(this, &KoiSelectionPopupViewController::OnOpenKoiSelectionPopup));
}

// Must mirror FollowEvents, with the same event and the same method, or the subscription made
// there would stay behind.
void KoiSelectionPopupViewController::UnfollowEvents() {
    UnfollowEvent<OpenKoiSelectionPopupEvent>(this, TANDREL_LISTENER(this, &KoiSelectionPopupViewController::OnOpenKoiSelectionPopup));
}

void KoiSelectionPopupViewController::OnOpenKoiSelectionPopup(const OpenKoiSelectionPopupEvent& event) {
    ++openings;
    // Stored before OpenView, so the opener can be answered even if the opening fails straight
    // away.
    _onCloseAction = event.OnCloseCallback;
    OpenView(true, 0);
    if (view() == nullptr) {
        // Nothing to show: the quest popup is not left faded.
        if (auto close = std::exchange(_onCloseAction, nullptr)) close(-1);
        return;
    }
    // Set only once a view exists, so a failed opening never takes the blocker and later has none
    // to give back.
    _isOpen = true;
    if (_dailyQuestService != nullptr) _dailyQuestService->OnSubPopupOpened(&_subPopupBlocker);
}

void KoiSelectionPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    IKoiSelectionPopupView* shown = view();
    if (shown == nullptr) return;
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    KoiSelectionViewModel model;
    if (collection != nullptr && collection->CollectedFishRuntimeData.has_value()) {
        // Copied back to front because the service lists the oldest koi first: ids 3, 7, 9 become
        // 9, 7, 3, and front() is the newest.
        model.Fishes.assign(collection->CollectedFishRuntimeData->rbegin(), collection->CollectedFishRuntimeData->rend());
    }
    // With no selection stored, the set stays empty and no koi counts as being in the pond.
    if (collection != nullptr && collection->SelectedFishIds.has_value()) {
        model.FishIdsInPond.insert(collection->SelectedFishIds->begin(), collection->SelectedFishIds->end());
    }
    model.OnCardSelected = [this](std::int32_t fishId) { OnCardSelected(fishId); };
    model.OnShowKoiFishButtonPressed = [this](std::int32_t fishId) { OnShowKoiFishButtonPressed(fishId); };
    model.FishSkeletonConfig = _fishSkeletonConfig;
    shown->Initialize(model);
    // The newest koi heads the popup; no card is chosen yet.
    if (!model.Fishes.empty() && model.Fishes.front() != nullptr) ShowKoiTexts(model.Fishes.front()->fishId, false);
}

// The header koi changes at once in both cases; animated decides only whether the texts fade in,
// as after a tap, or simply appear, as on opening.
void KoiSelectionPopupViewController::ShowKoiTexts(std::int32_t fishId, bool animated) {
    IKoiSelectionPopupView* shown = view();
    if (shown == nullptr) return;
    shown->ChangeHeaderKoiGraphic(_fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(fishId)) : std::string());
    const std::string title = SoviLocalization::GetText(FishConfig::GetKoiNameKey(fishId));
    const std::string description = SoviLocalization::GetText(FishConfig::GetKoiDescriptionKey(fishId));
    if (animated) {
        shown->UpdateTexts(title, description);
    } else {
        shown->SetTexts(title, description);
    }
}

void KoiSelectionPopupViewController::OnCardSelected(std::int32_t fishId) {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
    IKoiSelectionPopupView* shown = view();
    if (shown == nullptr) return;
    // Clearing comes before SelectCard; the other way round, the newly chosen card would be
    // lowered again. The view has already dropped repeated taps on the same koi.
    shown->DeselectCards();
    if (_dailyQuestService != nullptr) _dailyQuestService->UpdatePondPointsOnSelection(fishId);
    shown->SelectCard(fishId, true, false);
    ShowKoiTexts(fishId, true);
}

void KoiSelectionPopupViewController::OnShowKoiFishButtonPressed(std::int32_t fishId) {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnKoiUsed(fishId, true);
    // The routine runs on the action service because it has to carry on after this popup closes.
    // Without the service the popup just closes and no koi swims in.
    if (_monoActionService != nullptr) {
        _monoActionService->AddCoroutine(ShowKoiRoutine(fishId), true);
    } else {
        this->Close();
    }
}

Platform::Engine::Routine KoiSelectionPopupViewController::ShowKoiRoutine(std::int32_t fishId) {
    this->Close();
    // Waiting a frame lets the closing go through before the quest popup starts its pond
    // animation. The id is a by-value parameter and so lives in the routine, but the members read
    // afterwards need this controller to be still alive.
    co_await Platform::Engine::NextFrame{};
    if (_dailyQuestPopupViewController == nullptr) co_return;
    const std::string skin = _fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(fishId)) : std::string();
    _dailyQuestPopupViewController->AddKoiToPondWithAnimation(fishId, skin);
}

void KoiSelectionPopupViewController::OnClose() {
    Base::OnClose();
    // The blocker's address is the token, so it must be the same object that was passed on
    // opening. Clearing _isOpen afterwards keeps a later OnDismiss from releasing it twice.
    if (_isOpen && _dailyQuestService != nullptr) _dailyQuestService->OnSubPopupClosed(&_subPopupBlocker);
    _isOpen = false;
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnKoiSelectionPopupClosed();
    // The member is emptied before the call, so the opener is answered once, and an action stored
    // by a reopening from inside the callback is not wiped.
    if (auto close = std::exchange(_onCloseAction, nullptr)) close(-1);
}

void KoiSelectionPopupViewController::OnDismiss() {
    // A scene ending with the popup open still releases the quest's sub-popup token.
    if (_isOpen && _dailyQuestService != nullptr) _dailyQuestService->OnSubPopupClosed(&_subPopupBlocker);
    _isOpen = false;
    // Dropped without being called, unlike in OnClose: the scene is ending, so the opener gets no
    // answer.
    _onCloseAction = nullptr;
}

void KoiSelectionPopupViewController::HighlightCloseButton() {
    if (_monoActionService != nullptr) _monoActionService->AddCoroutine(HighlightCloseButtonRoutine(), true);
}

Platform::Engine::Routine KoiSelectionPopupViewController::HighlightCloseButtonRoutine() {
    // By the end of the frame the layout has settled, so the button's rect read below has its
    // final width.
    co_await Platform::Engine::EndOfFrame{};
    IKoiSelectionPopupView* shown = view();
    Platform::Engine::RectTransform* close = shown != nullptr ? shown->GetCloseButtonTransform() : nullptr;
    // The popup may have closed during the wait. A non-null button also proves that shown is
    // non-null, which the canvas call below relies on.
    if (close == nullptr) co_return;
    RequestHighlightEvent highlight;
    highlight.TransformsToHighlight = {&close->GetGameObject()};
    highlight.Requester = this;
    highlight.HasCustomColor = true;
    highlight.CustomFadeColor = SelectionHexColor(HIGHLIGHT_COLOR);
    ::SendEvent(this, highlight);
    ShowPopoverPopupEvent popover;
    popover.message = SoviLocalization::GetText(POPOVER_TEXT2_KEY);
    popover.targetRect = close;
    // Measured from the button's own width: a button 50 wide gives 50 + 98 = 148.
    popover.xOffset = close->GetRect().width + SECOND_POPOVER_X_OFFSET;
    popover.customCanvas = shown->Canvas();
    popover.textColor = SelectionHexColor(POPOVER_TEXT_COLOR_HEX);
    popover.panelColor = SelectionHexColor(POPOVER_COLOR_HEX);
    // A fully transparent prompt colour goes with hasTapToSkip being false, so the permanent
    // popover shows no hint to tap it away.
    popover.tapToSkipColor = {0, 0, 0, 0};
    popover.isPermanent = true;
    popover.hasTapToSkip = false;
    ::SendEvent(this, std::move(popover));
}

}  // namespace Game
