/*
 * Runs a multiple-hint purchase in two steps joined by events. UseHint picks the means of payment
 * and sends it inside MultipleHintButtonPressedEvent, with nothing taken yet. HintUsedOnBoard
 * later gets such data back in MultipleHintUsedEvent, charges through HintPayment and sends out
 * the change. That change also reaches OnConsumableItemChanged, which refreshes the count on the
 * button. Inject has to come first, as the handlers use the injected pointers directly.
 */
#include "game/core/hints/MultipleHintController.h"

#include <stdexcept>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/hints/HintPayment.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/MultipleHintButtonPressedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/parameters/MultipleHintParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/MultipleHintButtonController.h"

namespace Game {

namespace {
constexpr const char* MULTIPLE_HINT_ITEM_NAME = "MultipleHint";
constexpr const char* MULTIPLE_HINT_COIN_ITEM_NAME = "MainCurrency";
}  // namespace

void MultipleHintController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_multipleHintButtonController);
    in(_playerInventory);
    in(_soundManager);
    in(_levelInfo);
    in(_dailyGameService);
}

void MultipleHintController::Initialize() {
    _isTutorialDone = TutorialInfo::GetTutorialDone(MultipleHintTutorialItem{});
    const auto parameters = RemoteConfigController::GetMultipleHintParameters();
    if (parameters != nullptr) _hintUsedCoinCount = parameters->price;
    FollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &MultipleHintController::HintUsedOnBoard));
    FollowEvent<ConsumableItemChangedEvent>(
        this, TANDREL_LISTENER(this, &MultipleHintController::OnConsumableItemChanged));
}

void MultipleHintController::Dismiss() {
    // Names the same events and methods as Initialize; a listener added there needs its line here
    // too.
    UnfollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &MultipleHintController::HintUsedOnBoard));
    UnfollowEvent<ConsumableItemChangedEvent>(
        this, TANDREL_LISTENER(this, &MultipleHintController::OnConsumableItemChanged));
}

void MultipleHintController::UseHint() {
    // Items go before coins: with one item left the press offers {-1, item} however many coins
    // there are. With no item and a price of 240, 240 coins give {-240, coin} and 239 open the
    // offer popup.
    if (_playerInventory->Get<MultipleHintItem>() >= HINT_USED_COUNT) {
        SendEvent({-HINT_USED_COUNT, &Platform::TypeOf<MultipleHintItem>()});
    } else if (_playerInventory->Get<CoinItem>() < _hintUsedCoinCount) {
        ::SendEvent(this, OfferPopupOpenEvent{{}, true});
    } else {
        SendEvent({-_hintUsedCoinCount, &Platform::TypeOf<CoinItem>()});
    }
}

// This method hides the free SendEvent inside the class, so calls meant for that one need the
// leading ::.
void MultipleHintController::SendEvent(const BaseHintUsageConsumableData& data) {
    const bool tutorial = !_isTutorialDone && !TutorialInfo::GetTutorialDone(MultipleHintTutorialItem{});
    // Set at the press and not at the board's answer, so a second press goes out as an ordinary
    // one even while the first is unanswered.
    if (tutorial) _isTutorialDone = true;
    ::SendEvent(
        this, MultipleHintButtonPressedEvent{
                  {},
                  _multipleHintButtonController->ViewRectTransform(),
                  tutorial ? MultipleHintUsageSource::BoosterTutorial : MultipleHintUsageSource::MultipleHintButton,
                  data,
                  tutorial});
}

void MultipleHintController::HintUsedOnBoard(const MultipleHintUsedEvent& event) {
    _soundManager->PlayMoonlightHintUse();
    switch (event.source) {
        case MultipleHintUsageSource::ExtraWordReward: return;
        case MultipleHintUsageSource::BoosterTutorial:
            ::SendEvent(
                this, HintPayment::PayTutorial(*_playerInventory, Platform::TypeOf<MultipleHintItem>(),
                                               MULTIPLE_HINT_ITEM_NAME, HINT_REASON_ID));
            return;
        case MultipleHintUsageSource::MultipleHintButton: {
            const BaseHintUsageConsumableData& data = event.baseHintUsageConsumableData;
            // Compares descriptor addresses, which fits UseHint filling Item from the same TypeOf
            // call. Anything but the multiple-hint item is reported under the coin name.
            const bool hintItem = data.Item == &Platform::TypeOf<MultipleHintItem>();
            auto change = HintPayment::PayBooster(
                *_playerInventory, data, hintItem ? MULTIPLE_HINT_ITEM_NAME : MULTIPLE_HINT_COIN_ITEM_NAME,
                HintPayment::ReasonId(*_levelInfo, *_dailyGameService, HINT_REASON_ID));
            ::SendEvent(this, change.changed);
            ::SendEvent(this, change.visual);
            return;
        }
    }
    // Reached only by a source value outside the three cases, as each of them returns.
    throw std::out_of_range("MultipleHintUsedEvent source " + std::to_string(static_cast<std::int32_t>(event.source)) +
                            " is not a multiple-hint source");
}

void MultipleHintController::OnConsumableItemChanged(const ConsumableItemChangedEvent& event) {
    if (event.Item == MULTIPLE_HINT_ITEM_NAME) {
        // PayTutorial and PayBooster change the inventory before their event is sent, so for those
        // payments the count read here is already the new one.
        _multipleHintButtonController->HintCountChanged(_playerInventory->Get<MultipleHintItem>(), false);
    }
}

}  // namespace Game
