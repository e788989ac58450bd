/*
 * Handles a hint in two steps: UseHint picks the means of payment and announces the press with a
 * negative amount, and HintUsedOnBoard takes the payment once a HintUsedEvent arrives. The amount
 * travels inside the events, so the later payment does not depend on the price held here by then.
 * The number of coin hints used sets the price, which OnNewGame restores from the save and each
 * coin hint moves on.
 */
#include "game/core/hints/HintController.h"

#include <stdexcept>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/hints/HintPayment.h"
#include "game/core/save/ISaveData.h"
#include "game/core/save/ISaveDataController.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/HintButtonController.h"

namespace Game {

namespace {
// OnConsumableItemChanged compares this name with the event's item, so it has to match the name
// the senders use.
constexpr const char* HINT_ITEM_NAME = "Hint";
constexpr const char* COIN_ITEM_NAME = "MainCurrency";
}  // namespace

void HintController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_hintButtonController);
    in(_playerInventory);
    in(_soundManager);
    in(_levelInfo);
    in(_dailyGameService);
    in(_saveDataController);
}

void HintController::Initialize() {
    _isTutorialDone = TutorialInfo::GetTutorialDone(HintTutorialItem{});
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &HintController::OnNewGame));
    FollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &HintController::HintUsedOnBoard));
    FollowEvent<ConsumableItemChangedEvent>(this, TANDREL_LISTENER(this, &HintController::OnConsumableItemChanged));
}

void HintController::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &HintController::OnNewGame));
    UnfollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &HintController::HintUsedOnBoard));
    UnfollowEvent<ConsumableItemChangedEvent>(this, TANDREL_LISTENER(this, &HintController::OnConsumableItemChanged));
}

// The stored price and the one on the button change together, so the player is shown the amount
// UseHint will ask for.
void HintController::SetPrice(std::int32_t price) {
    _hintUsedCoinCount = price;
    _hintButtonController->UpdateCoinPrice(price);
}

void HintController::OnNewGame(const NewGameEvent& event) {
    // Without save data the count starts at 0, and the price is the one for no coin hints used.
    _coinHintUsageCount = event.saveData != nullptr ? event.saveData->GetCoinHintUsageCount() : 0;
    SetPrice(RemoteConfigController::GetAdaptiveHintPrice(_coinHintUsageCount));
}

// Hint items go before coins, and the offer popup opens only when neither is enough. At a price of
// 100, a balance of 100 passes the test and 99 opens the offer.
void HintController::UseHint() {
    if (_playerInventory->Get<HintItem>() > 0) {
        SendEvent({-HINT_USED_COUNT, &Platform::TypeOf<HintItem>()});
        return;
    }
    if (_playerInventory->Get<CoinItem>() < _hintUsedCoinCount) {
        ::SendEvent(this, OfferPopupOpenEvent{{}, true});
        return;
    }
    // Sent before SetPrice, so this hint carries the old price: with a count of 2 it costs the
    // price for 2, and the button then shows the price for 3.
    SendEvent({-_hintUsedCoinCount, &Platform::TypeOf<CoinItem>()});
    _coinHintUsageCount += 1;
    _saveDataController->IncrementCoinHintUsageCount();
    SetPrice(RemoteConfigController::GetAdaptiveHintPrice(_coinHintUsageCount));
}

void HintController::SendEvent(const BaseHintUsageConsumableData& data) {
    // Once the cached flag is true the tutorial state is not asked again. The flag is set on the
    // first tutorial press, so later presses go out as HintButton.
    const bool tutorial = !_isTutorialDone && !TutorialInfo::GetTutorialDone(HintTutorialItem{});
    if (tutorial) _isTutorialDone = true;
    ::SendEvent(
        this, HintButtonPressedEvent{{}, _hintButtonController->ViewRectTransform(),
                                     tutorial ? HintUsageSource::BoosterTutorial : HintUsageSource::HintButton, data});
}

void HintController::HintUsedOnBoard(const HintUsedEvent& event) {
    // Played before the switch, so hints that cost nothing are heard too.
    _soundManager->PlayHintUse();
    switch (event.source) {
        // These sources take no payment.
        case HintUsageSource::ExtraWordReward:
        case HintUsageSource::CellFound: return;
        case HintUsageSource::BoosterTutorial:
            ::SendEvent(this, HintPayment::PayTutorial(*_playerInventory, Platform::TypeOf<HintItem>(),
                                                       HINT_ITEM_NAME, HINT_REASON_ID));
            return;
        case HintUsageSource::HintButton: {
            const BaseHintUsageConsumableData& data = event.baseHintUsageConsumableData;
            // Types are compared by address, which works because sender and receiver both take it
            // from TypeOf; anything but the hint item is paid under the coin name.
            const bool hintItem = data.Item == &Platform::TypeOf<HintItem>();
            auto change = HintPayment::PayBooster(*_playerInventory, data, hintItem ? HINT_ITEM_NAME : COIN_ITEM_NAME,
                                                  HintPayment::ReasonId(*_levelInfo, *_dailyGameService, HINT_REASON_ID));
            ::SendEvent(this, change.changed);
            ::SendEvent(this, change.visual);
            return;
        }
    }
    // Each case above returns, so only a source value outside the four listed gets here.
    throw std::out_of_range("HintUsedEvent source " + std::to_string(static_cast<std::int32_t>(event.source)) +
                            " is not a hint source");
}

void HintController::OnConsumableItemChanged(const ConsumableItemChangedEvent& event) {
    // Changes of other items are ignored, and the count shown is read from the inventory rather
    // than from the event.
    if (event.Item == HINT_ITEM_NAME) _hintButtonController->HintCountChanged(_playerInventory->Get<HintItem>(), false);
}

}  // namespace Game
