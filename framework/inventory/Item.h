#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace Lanmere::Tandrel::Inventory {

// One named integer counter of an inventory: a currency, a booster, a progress counter, a flag. An
// item class names its key and may narrow its bounds and its default; an inventory makes one
// object of each item class it is asked about (parameterless construction) and keeps it.
// `amount` is the current amount; `finalKey` the preference key a persistent inventory stores it
// under (empty elsewhere).
class Item {
public:
    virtual ~Item() = default;

    std::int32_t amount = 0;
    std::string finalKey;

    // The item's key within its inventory ("SoviCoin").
    virtual std::string key() const = 0;
    virtual std::int32_t maxAmount() const { return std::numeric_limits<std::int32_t>::max(); }
    virtual std::int32_t minAmount() const { return 0; }
    virtual std::int32_t defaultAmount() const { return 0; }
};

}  // namespace Lanmere::Tandrel::Inventory
