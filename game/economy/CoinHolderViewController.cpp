/*
 * Joins the player's balance, the event bus and the coin counter's view. InitializeView stores the
 * model, settles the click action and hands the view a view model whose callbacks lead back here.
 * From then on balance events drive the count, and the end of a count may raise the one-time
 * popover. Events go out through Send, which picks the route by whether a context initialized this
 * controller. Calls that need the view do nothing while it is null.
 */
#include "game/economy/CoinHolderViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/context/RootContextCreator.h"
#include "game/animations/CoinHolderAnimation.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinHolderPopoverTutorialItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

constexpr const char* MAIN_CURRENCY = "MainCurrency";
constexpr const char* POPOVER_TEXT_KEY = "CoinPopover0";
constexpr const char* POPOVER_REASON = "DailyPlayButtonPopoverTutorialDone";

// A scene's holder sends on its context's chain; a popup's own holder, known to no context, on the
// app-wide buses (its events are all registered there).
template <class T>
void Send(const CoinHolderViewController* controller, bool isSceneService, const T& event) {
    // Where no project context is found, a popup's holder sends nothing.
    if (isSceneService) {
        ::SendEvent(controller, event);
    } else if (Lanmere::Tandrel::Context* project = Lanmere::Tandrel::RootContextCreator::FindProjectContext()) {
        project->SendEvent(event, &Platform::TypeOf<CoinHolderViewController>());
    }
}

// A source without a case of its own gets 0, so its count starts at once.
float CountDelay(ConsumableSource source) {
    switch (source) {
        case ConsumableSource::ChapterReward: return CoinHolderViewController::CHAPTER_REWARD_DELAY;
        case ConsumableSource::DailyStageReward: return CoinHolderViewController::DAILY_STAGE_REWARD_DELAY;
        default: return 0.0f;
    }
}

}  // namespace

void CoinHolderViewController::Initialize() {
    // Send reads this flag, so it is set before a followed event can make the controller send
    // anything.
    _isSceneService = true;
    FollowEvent<UpdateConsumableItemVisuallyEvent>(this, TANDREL_LISTENER(this, &CoinHolderViewController::OnConsumableChanged));
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &CoinHolderViewController::OnLastWordFound));
}

// Mirrors Initialize event for event. A listener followed there but not dropped here would leave
// the bus calling a dismissed controller.
void CoinHolderViewController::Dismiss() {
    UnfollowEvent<UpdateConsumableItemVisuallyEvent>(this, TANDREL_LISTENER(this, &CoinHolderViewController::OnConsumableChanged));
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &CoinHolderViewController::OnLastWordFound));
}

void CoinHolderViewController::InitializeView(const CoinHolderControllerModel& model) {
    _model = model;
    if (model.onClick) {
        // The listener captures its own copy of the action, so it stays valid if _model is
        // replaced by a later InitializeView.
        auto action = model.onClick;
        _clickAction = Lanmere::Tandrel::Listener<void()>::FromCallable([action] { action(); }, "OnButtonClickAction");
    } else {
        _clickAction = TANDREL_LISTENER(this, &CoinHolderViewController::OpenShop);
    }
    // Comes last because the view model is built from _model and _clickAction, which the lines
    // above set.
    if (_view != nullptr) _view->Initialize(GetCoinHolderViewModel());
}

CoinHolderViewModel CoinHolderViewController::GetCoinHolderViewModel() {
    CoinHolderViewModel model;
    std::int32_t coins = _model.playerInventory != nullptr ? _model.playerInventory->Get<CoinItem>() : 0;
    // Coins still flying in are already in the balance, so they are taken off: 120 owned with 20
    // pending shows 100, and the fly-in then counts up to 120.
    if (_model.animationInventory != nullptr) coins -= _model.animationInventory->Get<CoinItem>();
    model.CoinText = CoinHolderAnimation::CoinText(coins);
    model.IconColor = _model.color;
    model.TextColor = _model.color;
    model.ButtonClick = _clickAction;
    model.ButtonPress = TANDREL_LISTENER(this, &CoinHolderViewController::OnButtonPress);
    model.ButtonRelease = TANDREL_LISTENER(this, &CoinHolderViewController::OnButtonRelease);
    // Captures the bare controller pointer, so the controller must still exist whenever the view
    // finishes a count.
    model.OnAnimationFinished = [this] { ShowPopover(); };
    model.UpperFontSizeConfig = _model.upperFontSizeConfig;
    return model;
}

void CoinHolderViewController::OverrideAmount(std::int32_t amount) {
    if (_view != nullptr) _view->SetCoinText(amount);
}

void CoinHolderViewController::OnCoinChanged(std::int32_t initialCoin, std::int32_t finalCoin) {
    // The last argument is the delay in seconds; 0 starts the count immediately, whereas
    // OnConsumableChanged passes one that depends on the source.
    if (_view != nullptr) _view->UpdateCoinText(initialCoin, finalCoin, 0);
}

void CoinHolderViewController::EnableButton() {
    if (_view != nullptr) _view->EnableButton();
}

void CoinHolderViewController::DisableButton() {
    if (_view != nullptr) _view->DisableButton();
}

Platform::Engine::RectTransform* CoinHolderViewController::CoinRt() const {
    return _view != nullptr ? _view->IconImageRectTransform() : nullptr;
}

void CoinHolderViewController::OnConsumableChanged(const UpdateConsumableItemVisuallyEvent& event) {
    // The event serves other consumables too; without this test their balances would be counted up
    // as coins.
    if (event.Item != MAIN_CURRENCY) return;
    // Stands outside the view check, so the notice goes out even for a holder that has no view.
    if (_notifyVisualUpdate) Send(this, _isSceneService, ConsumableItemVisuallyUpdatedEvent{});
    if (_view != nullptr) _view->UpdateCoinText(event.InitialValue, event.Final, CountDelay(event.Reason));
}

void CoinHolderViewController::OnLastWordFound(const LastWordFoundEvent& event) {
    // Nothing in this class sets the flag back to true, so the silence lasts as long as this
    // controller does.
    if (event.GameMode == GameMode::DailyMeta) _notifyVisualUpdate = false;
}

void CoinHolderViewController::OnButtonPress() {
    if (_model.soundManager != nullptr) _model.soundManager->PlayButtonPressed();
    if (_model.hapticProvider != nullptr) _model.hapticProvider->PlayHaptic(VibrationType::Light);
}

void CoinHolderViewController::OnButtonRelease() {
    if (_model.soundManager != nullptr) _model.soundManager->PlayButtonReleased();
}

void CoinHolderViewController::OpenShop() { Send(this, _isSceneService, OfferPopupOpenEvent{{}, true}); }

void CoinHolderViewController::ShowPopover() {
    PlayerInventory* inventory = _model.playerInventory;
    // The tutorial item in the inventory is the mark that the popover has been shown. Anything
    // above 0 ends here, before input is blocked.
    if (inventory == nullptr || inventory->Get<CoinHolderPopoverTutorialItem>() > 0) return;
    if (_model.inputBlockerService != nullptr) _model.inputBlockerService->BlockRequest(this, POPOVER_INPUT_BLOCK_SECONDS);
    // Stored before the popover event goes out, so another count that finishes meanwhile finds the
    // mark and returns.
    inventory->Add<CoinHolderPopoverTutorialItem>(1, POPOVER_REASON);
    ShowPopoverPopupEvent popover;
    popover.message = Lanmere::Corvane::Tools::Localization::GetText(POPOVER_TEXT_KEY);
    popover.targetRect = _view != nullptr ? _view->SelfRectTransform() : nullptr;
    popover.xOffset = POPOVER_X_OFFSET;
    popover.yOffset = POPOVER_Y_OFFSET;
    Send(this, _isSceneService, popover);
}

}  // namespace Game
