#pragma once

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class LootChestInventory;

// Moves to the player the goods an interrupted run left in the loot chest (the app closed or died
// with a claim popup open), silently and without a popup, each time the loader scene starts: it
// loads the chest's five kinds of goods so that stored ones are in memory, then transfers the chest
// with "PlayerSkippedLoot". Loader scene, eager.
class SkippedLootManager final : public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

private:
    LootChestInventory* _lootChestInventory = nullptr;
};

}  // namespace Game
