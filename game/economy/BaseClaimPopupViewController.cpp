/*
 * Turns claim events into popups shown one at a time and gives out the rewards when each closes.
 * OnOpenEvent wraps the event in a shared Request; Show makes it _current and opens the view, or
 * queues it in _pending while a view operator exists. OnBuild fills the view from _current.
 * OnClose runs HandOver, which moves the loot chest's content to the player's inventory, reports
 * the new amounts and calls the event's own callback, and then arranges for the next queued
 * request to open.
 */
#include "game/economy/BaseClaimPopupViewController.h"

// The claim popups' headers declare the two instantiations below extern; a batch that compiles
// them after this file must have seen those declarations before the definitions.
#include "framework/views/ViewOperator.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/GiftBoxClaimPopupViewController.h"
#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/streams/Stream.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/IClaimPopupView.h"
#include "game/economy/IGiftBoxClaimPopupView.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GiftBoxClaimPopupOpenEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "platform/engine/Routine.h"

namespace Game {

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::Inject(Lanmere::Tandrel::Injector& in) {
    in(_lootChestInventory, false);
    in(_gameIconConfig, false);
    in(_backgroundAnimationService, false);
    in(_playerInventory, false);
    in(_monoActionService, false);
    Base::Inject(in);
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::OnOpenEvent(const TEvent& event) {
    // The request holds a copy of the event and is shared with the stream step, which may run long
    // after the event reference has ended.
    auto request = std::make_shared<Request>();
    request->payload = event;
    // A fade colour that is not clear marks the request. OnTintedRequest runs before Show, so
    // whatever it sets on the request is in place when the view is built and its opening duration
    // is asked for.
    if (!IsClear(event.FadeColor)) {
        request->isMoonHintClaim = true;
        OnTintedRequest(*request);
    }
    // A request on top, or one without a streamer, skips the stream and carries a null step. The
    // others pause the background only when their turn comes.
    if (event.OnTop || this->streamer == nullptr) {
        PauseBackground();
        Show(request, nullptr);
        return;
    }
    this->streamer->AddToStream(IBaseStreamer::Step([this, request](Lanmere::Tandrel::Stream& step) {
                                    PauseBackground();
                                    Show(request, &step);
                                }),
                                0);
}

template <class TView, class TEvent>
std::string BaseClaimPopupViewController<TView, TEvent>::GetScreenName() {
    return SceneController::IsMenuScene() ? "Menu" : "Game";
}

template <class TView, class TEvent>
float BaseClaimPopupViewController<TView, TEvent>::GetOpeningDuration() const {
    // An override on the current request wins over the level. Without an inventory the level
    // counts as 0, and a level equal to EARLY_LEVEL_LIMIT already gets TAP_DELAY.
    if (_current != nullptr && _current->overrideDuration) return 0.0f;
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->template Get<LevelNumberItem>() : 0;
    return level < EARLY_LEVEL_LIMIT ? EARLY_TAP_DELAY : TAP_DELAY;
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::FollowEvents() {
    ::FollowEvent<TEvent>(this, TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnOpenEvent));
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::UnfollowEvents() {
    ::UnfollowEvent<TEvent>(this, TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnOpenEvent));
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::OnBuild() {
    this->SendPopupOpenEvent();
    // Show set _current before it opened the view, so the view is filled from the request that
    // opened it.
    if (TView* shown = this->view(); shown != nullptr && _current != nullptr) InitializeView(*shown, *_current);
    auto& op = *this->viewOperator();
    op.OnStartedClosing += TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnViewStartedClosing);
    op.OnStartedOpening += TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnViewStartedOpening);
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::OnClose() {
    // The local copy keeps the request alive through HandOver, even if a callback run there leads
    // to _current being replaced.
    const std::shared_ptr<Request> request = _current;
    if (request != nullptr) HandOver(*request);
    Base::OnClose();
    // The next request opens once this view is gone: after the operator's reset.
    if (!_pending.empty() && this->viewOperator() != nullptr) {
        // Calling OpenNext right here would achieve nothing: Show queues while an operator exists,
        // so the first request would only move to the end of the queue.
        this->viewOperator()->ResetViewAction += Lanmere::Tandrel::Listener<void()>::FromCallable(
            [this] { OpenNext(); }, "OpenNext");
    }
}

template <class TView, class TEvent>
std::string BaseClaimPopupViewController<TView, TEvent>::ItemName(ItemType type) {
    const auto& map = GameConstants::AnalyticsItemTypeMap();
    const auto found = map.find(type);
    // A type without an analytics entry is reported by its own number; a mapped value without a
    // name, by the mapped number.
    if (found == map.end()) return std::to_string(static_cast<int>(type));
    for (const auto& [value, name] : EnumMembers(found->second)) {
        if (value == found->second) return std::string(name);
    }
    return std::to_string(static_cast<int>(found->second));
}

template <class TView, class TEvent>
std::int32_t BaseClaimPopupViewController<TView, TEvent>::FinalAmount(ItemType type, PlayerInventory& inventory,
                                                                      ReportRules rules) {
    // Reported as owned or not, so the final amount is 1 whatever the inventory holds.
    if (type == ItemType::NoAd || type == ItemType::NoAdV2) return 1;
    if (type == ItemType::KoiToken && rules.koiTokenFinalIsZero) return 0;
    return inventory.GetByItemType(type);
}

template <class TView, class TEvent>
template <class Sender>
void BaseClaimPopupViewController<TView, TEvent>::TransferAndReport(const Sender* sender, LootChestInventory& chest,
                                                                    PlayerInventory& inventory, const TEvent& payload,
                                                                    const std::string& screen, ReportRules rules) {
    // The transfer comes first because FinalAmount reads the inventory afterwards and the earlier
    // amount is worked out backwards. With 40 coins owned and 25 claimed, the inventory then holds
    // 65 and the events carry 65 - 25 = 40 and 65.
    chest.TransferToPlayerInventory();
    for (const auto& [type, amount] : payload.ItemList) {
        // Only the report is left out; the transfer above has already moved the tokens.
        if (rules.skipDailyQuestKoiToken && type == ItemType::KoiToken &&
            payload.ConsumableSource == ConsumableSource::DailyQuest) {
            continue;
        }
        const std::int32_t final = FinalAmount(type, inventory, rules);
        const std::string item = ItemName(type);
        ::SendEvent(sender, ConsumableItemChangedEvent{{}, screen, item, payload.ConsumableSource, final - amount, final,
                                                       payload.ClaimReasonId, false});
        ::SendEvent(sender, UpdateConsumableItemVisuallyEvent{{}, screen, item, payload.ConsumableSource,
                                                              final - amount, final});
    }
}

template <class TView, class TEvent>
Platform::Engine::Routine BaseClaimPopupViewController<TView, TEvent>::UpdateMenu(MonoActionService* hub, TEvent payload,
                                                                                  std::string screen, ReportRules rules) {
    // The routine goes on one frame later, when the controller and its request may be gone. It
    // therefore takes the payload, screen and rules by value, uses no controller field and
    // resolves both inventories from the hub after the wait.
    co_await Platform::Engine::NextFrame{};
    auto* chest = ::Resolve<LootChestInventory>(hub);
    auto* inventory = ::Resolve<PlayerInventory>(hub);
    if (chest == nullptr || inventory == nullptr) co_return;
    TransferAndReport(hub, *chest, *inventory, payload, screen, rules);
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::PauseBackground() {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::Show(std::shared_ptr<Request> request, Lanmere::Tandrel::Stream* step) {
    if (this->viewOperator() != nullptr) {
        // The stream step is kept with its request, so the popup still opens as part of that step
        // later; the step has to stay valid while it waits.
        _pending.push_back({std::move(request), step});
        return;
    }
    _current = std::move(request);
    if (step != nullptr) {
        this->OpenWithStream(*step);
    } else {
        this->OpenView(true, 0);
    }
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::OpenNext() {
    if (_pending.empty()) return;
    // Moved out and popped before Show runs, since Show may itself add to the queue.
    Pending next = std::move(_pending.front());
    _pending.pop_front();
    Show(std::move(next.request), next.step);
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::OnViewStartedOpening() {
    if (_current != nullptr && _current->onOpen) _current->onOpen();
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::OnViewStartedClosing() {
    // Passes the operator's signal on to the view, which then completes its opening sequence.
    if (TView* shown = this->view()) shown->OnStartedClosing();
}

template <class TView, class TEvent>
void BaseClaimPopupViewController<TView, TEvent>::HandOver(const Request& request) {
    // Runs before the transfer, so an override still finds the claimed items in the chest.
    BeforeHandOver(request);
    const TEvent& payload = request.payload;
    const std::string screen = payload.Screen.empty() ? GetScreenName() : payload.Screen;
    // On the chapter change screen the hub's routine makes the transfer a frame later, so the rest
    // of this method, including the event's OnClose, runs before the items arrive. On other
    // screens they are already in the inventory by then.
    if (screen != CHAPTER_CHANGE_SCREEN) {
        if (_lootChestInventory != nullptr && _playerInventory != nullptr) {
            TransferAndReport(this, *_lootChestInventory, *_playerInventory, payload, screen, Rules());
        }
    } else if (MonoActionService* hub = MonoActionService::Instance()) {
        hub->AddCoroutine(UpdateMenu(hub, payload, screen, Rules()), false);
    }
    // Ends the pause that PauseBackground began when the request was taken up.
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
    if (payload.FadeGame) {
        ::SendEvent(this, FadeUIIn(FADE_BACK_DURATION, [] {}));
    }
    if (payload.OnClose) {
        Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
            Lanmere::Tandrel::Listener<void()>::FromCallable(payload.OnClose, "OnClose")));
    }
}

// The two claim popups.
template class BaseClaimPopupViewController<IClaimPopupView, ClaimPopupOpenEvent>;
template class BaseClaimPopupViewController<IGiftBoxClaimPopupView, GiftBoxClaimPopupOpenEvent>;

}  // namespace Game
