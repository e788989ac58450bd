#pragma once

#include "framework/inventory/Item.h"
#include "platform/runtime/DateTime.h"

namespace Lanmere::Tandrel::Inventory {

// A timed item: active while `expirationDate` (local time) lies after now. Its amount is never
// kept: in a durable persistent inventory every amount added becomes that many minutes more.
class DurableItem : public Item {
public:
    Platform::DateTime expirationDate;
};

}  // namespace Lanmere::Tandrel::Inventory
