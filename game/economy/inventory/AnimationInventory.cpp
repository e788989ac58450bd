/*
 * Keeps a count of coins that are already in the player's balance but still have to be shown
 * arriving, and announces them when a menu or game scene is ready. Its own CoinItem count is this
 * pending part, while PlayerInventory holds the whole balance. The pending count goes back to zero
 * after an announcement, or when another sender reports that the coins were visually updated.
 */
#include "game/economy/inventory/AnimationInventory.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"

namespace Game {
namespace {

// The analytics name of the coins (AnalyticsItemType::MainCurrency).
constexpr const char* MAIN_CURRENCY = "MainCurrency";

}  // namespace

void AnimationInventory::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

void AnimationInventory::Initialize() {
    FollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnimationInventory::OnMenuSceneInitialized));
    FollowEvent<ConsumableItemVisuallyUpdatedEvent>(
        this, TANDREL_LISTENER(this, &AnimationInventory::OnConsumableItemVisuallyUpdated));
    FollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnimationInventory::OnGameSceneInitialized));
}

void AnimationInventory::Dismiss() {
    UnfollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnimationInventory::OnMenuSceneInitialized));
    UnfollowEvent<ConsumableItemVisuallyUpdatedEvent>(
        this, TANDREL_LISTENER(this, &AnimationInventory::OnConsumableItemVisuallyUpdated));
    UnfollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnimationInventory::OnGameSceneInitialized));
}

void AnimationInventory::OnMenuSceneInitialized(const MenuSceneInitializedEvent&) {
    SendConsumableItemChangedEvent(ConsumableSource::Admin, "Menu");
}

void AnimationInventory::OnGameSceneInitialized(const GameSceneInitializedEvent&) {
    SendConsumableItemChangedEvent(ConsumableSource::DailyStageReward, "DailyGame");
}

// The display has caught up by another way, so the pending coins are dropped; otherwise the next
// scene would announce them again.
void AnimationInventory::OnConsumableItemVisuallyUpdated(const ConsumableItemVisuallyUpdatedEvent&) {
    Reset<CoinItem>("");
}

void AnimationInventory::SendConsumableItemChangedEvent(ConsumableSource source, std::string_view screen) {
    const std::int32_t pending = Get<CoinItem>();
    // With nothing pending no event goes out, so a scene that opens without new coins starts no
    // update.
    if (pending < 1) return;
    // The balance already includes the pending coins: with 140 here and 40 pending, the event
    // carries 100 and 140, the amounts before and after them.
    const std::int32_t coins = _playerInventory != nullptr ? _playerInventory->Get<CoinItem>() : 0;
    SendEvent(this, UpdateConsumableItemVisuallyEvent{{}, std::string(screen), MAIN_CURRENCY, source,
                                                      coins - pending, coins});
    // Cleared once announced, so that going from the menu into a game does not announce the same
    // coins twice.
    Reset<CoinItem>("");
}

}  // namespace Game
