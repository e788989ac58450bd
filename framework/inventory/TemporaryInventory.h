#pragma once

#include "framework/inventory/Inventory.h"

namespace Lanmere::Tandrel::Inventory {

// An inventory whose amounts live in memory only: items start at 0 and nothing is stored.
class TemporaryInventory : public Inventory {
protected:
    void PostAddToItem(Item&) override {}
    void PostCreateItem(Item&) override {}
};

}  // namespace Lanmere::Tandrel::Inventory
