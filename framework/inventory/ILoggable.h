#pragma once

#include <string>

namespace Lanmere::Tandrel::Inventory {

// Implemented by items whose changes reach the inventory's item logger, under this id.
class ILoggable {
public:
    virtual ~ILoggable() = default;
    virtual std::string itemId() const = 0;
};

}  // namespace Lanmere::Tandrel::Inventory
