#pragma once

#include "framework/inventory/Item.h"

namespace Lanmere::Tandrel::Inventory {

// An item whose amount is spent and gained (coins, hints).
class ConsumableItem : public Item {};

}  // namespace Lanmere::Tandrel::Inventory
