#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Lanmere::Tandrel::Inventory {

// Receives the changes of loggable items (ILoggable): the item's id, the requested change, the
// amount after it, and the reason (none for transfers into a transfer inventory).
class ItemLogger {
public:
    virtual ~ItemLogger() = default;
    virtual void Log(std::string_view id, std::int32_t diff, std::int32_t finalAmount,
                     std::optional<std::string_view> reason) = 0;
};

}  // namespace Lanmere::Tandrel::Inventory
