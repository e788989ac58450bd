/*
 * Decides at a level start whether the shop opens by itself, and runs the short wait before it
 * does. OnNewGame leads to the checks in InitializeDailyOffers, which either stop, store a first
 * date, or start a delayed call that ends in Push. The pending_ flag, two event subscriptions and
 * the _delay handle describe one waiting push and must change together. OnUserPrompted is the
 * shared way to cancel it.
 */
#include "game/economy/OfferService.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "sdk/device/DateTimeAPI.h"

namespace Game {

using Lanmere::Corvane::Tools::DateTimeAPI;

void OfferService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_monoActionService, false);
}

void OfferService::Initialize() {
    FetchRc();
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &OfferService::OnNewGame));
}

void OfferService::Dismiss() {
    // Besides leaving the event, this cancels a waiting push, since the delayed call holds a plain
    // pointer to this service.
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &OfferService::OnNewGame));
    OnUserPrompted();
}

void OfferService::FetchRc() {
    // The listener is handed over on the first call alone; later calls just read the config again,
    // so it isn't registered twice.
    if (fetchRegistered_) {
        _config = RemoteConfigController::GetPushOfferConfig();
        return;
    }
    fetchRegistered_ = true;
    _config = RemoteConfigController::GetPushOfferConfig(TANDREL_LISTENER(this, &OfferService::OnFetchCompleted));
}

void OfferService::OnFetchCompleted() { _config = RemoteConfigController::GetPushOfferConfig(); }

void OfferService::OnNewGame(const NewGameEvent& /*event*/) { InitializeDailyOffers(); }

void OfferService::InitializeDailyOffers() {
    if (_config == nullptr || !_config->IsEnabled || _playerInventory == nullptr) return;
    if (_playerInventory->Get<LevelNumberItem>() < _config->MinLevel || _playerInventory->Get<HintItem>() > 0) return;
    const std::string stored =
        Platform::Engine::Application::Current().Preferences().GetString(DAILY_OFFER_LAST_SHOWN_DATE_KEY, "");
    const Platform::DateTime last = DateExtension::DeserializeDateTime(stored);
    // Between midnights the difference moves in steps of 24 hours: yesterday gives 24 and stops
    // here, the day before gives 48 and passes. A first start on the 10th stores the 9th, so the
    // 11th qualifies.
    if ((DateTimeAPI::Today() - last).TotalHours() < MIN_HOURS_BETWEEN_PUSHES) return;
    // Only this service writes the key; text that does not read is treated as never written.
    if (stored.empty() || last == DateExtension::UnixEpoch) {
        SetDailyOfferShownDate(-1);
        return;
    }
    // A level start during the wait drops the earlier push first, otherwise its listeners would be
    // added twice and its delayed call would still fire.
    if (pending_) OnUserPrompted();
    pending_ = true;
    FollowEvent<OfferPopupOpenEvent>(this, TANDREL_LISTENER(this, &OfferService::OnOfferOpened));
    FollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &OfferService::OnLetterTouch));
    _delay = Platform::Tween::DelayedCall(PUSH_DELAY, [this] { Push(); });
}

void OfferService::Push() {
    _delay = {};
    // Unfollowing must come before sending: this service listens to the same event, and would take
    // its own push for a shop the player opened.
    Unfollow();
    SendEvent(this, OfferPopupOpenEvent{{}, false});
}

void OfferService::SetDailyOfferShownDate(std::int32_t dayDelta) {
    auto& preferences = Platform::Engine::Application::Current().Preferences();
    preferences.SetString(DAILY_OFFER_LAST_SHOWN_DATE_KEY,
                          DateExtension::SerializeDateTime(DateTimeAPI::Today().AddDays(dayDelta)));
}

void OfferService::OnLetterTouch(const LetterTouchEvent& /*event*/) { OnUserPrompted(); }

void OfferService::OnOfferOpened(const OfferPopupOpenEvent& /*event*/) { OnUserPrompted(); }

// The stored date is left alone, so a cancelled push can be scheduled again at the next level
// start.
void OfferService::OnUserPrompted() {
    Unfollow();
    _delay.Kill();
    _delay = {};
}

void OfferService::Unfollow() {
    // Listeners exist only while pending_ is set, which makes a second call do nothing.
    if (!pending_) return;
    pending_ = false;
    UnfollowEvent<OfferPopupOpenEvent>(this, TANDREL_LISTENER(this, &OfferService::OnOfferOpened));
    UnfollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &OfferService::OnLetterTouch));
}

}  // namespace Game
