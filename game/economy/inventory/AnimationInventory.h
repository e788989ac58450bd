#pragma once

#include <string>
#include <string_view>

#include "framework/context/Hooks.h"
#include "framework/inventory/PersistentInventory.h"
#include "game/economy/inventory/ItemLoggers.h"
#include "game/shell/events/ConsumableSource.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;
struct ConsumableItemVisuallyUpdatedEvent;
struct GameSceneInitializedEvent;
struct MenuSceneInitializedEvent;

// Coins already added to the player's inventory whose fly-in the coin counter has not shown yet
// (under "SoviAnimation." + the item's key); the counter shows the player's coins minus these.
// When a menu or game scene starts with pending coins it asks the counters to count them up
// (UpdateConsumableItemVisuallyEvent) and clears them; a count-up that starts elsewhere clears
// them too. App-wide, eager; the player inventory outlives it.
class AnimationInventory final : public Lanmere::Tandrel::Inventory::PersistentInventory,
                                 public Lanmere::Tandrel::IInitializable,
                                 public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* PREFIX = "SoviAnimation";

    using PersistentInventory::PersistentInventory;

    void Inject(Lanmere::Tandrel::Injector& in);
    void SetPlayerInventory(PlayerInventory* playerInventory) { _playerInventory = playerInventory; }

    std::string KeyPrefix() const override { return PREFIX; }

    void Initialize() override;
    void Dismiss() override;

    // With at least one pending coin: raises UpdateConsumableItemVisuallyEvent {screen,
    // "MainCurrency", source, coins - pending, coins} and clears the pending coins.
    void SendConsumableItemChangedEvent(ConsumableSource source, std::string_view screen);

protected:
    Lanmere::Tandrel::Inventory::ItemLogger* logger() const override { return &logger_; }

private:
    void OnMenuSceneInitialized(const MenuSceneInitializedEvent& event);
    void OnGameSceneInitialized(const GameSceneInitializedEvent& event);
    void OnConsumableItemVisuallyUpdated(const ConsumableItemVisuallyUpdatedEvent& event);

    PlayerInventory* _playerInventory = nullptr;
    mutable AnimationItemLogger logger_;
};

}  // namespace Game
