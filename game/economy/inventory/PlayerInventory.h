#pragma once

#include <string>

#include "framework/inventory/PersistentInventory.h"

namespace Game {

// The player's persistent inventory: every item under "SoviPlayer." + its key in the engine's
// preference store, as ten-digit text. An item never stored reads as its own default (so the set
// number starts at 1) until its first change stores it. App-wide, created by the composition root.
class PlayerInventory final : public Lanmere::Tandrel::Inventory::PersistentInventory {
public:
    static constexpr const char* PREFIX = "SoviPlayer";

    std::string KeyPrefix() const override { return PREFIX; }

protected:
    void PostCreateItem(Lanmere::Tandrel::Inventory::Item& item) override;
};

}  // namespace Game
