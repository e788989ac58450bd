#pragma once

#include "framework/inventory/ItemLogger.h"

namespace Lanmere::Tandrel::Inventory {

// Writes each change with a reason to the engine's log console as one information line:
// "<id> is changed by <diff> to <final amount> because of <reason>". Without a reason it writes
// nothing.
class ConsoleLogger final : public ItemLogger {
public:
    void Log(std::string_view id, std::int32_t diff, std::int32_t finalAmount,
             std::optional<std::string_view> reason) override;
};

}  // namespace Lanmere::Tandrel::Inventory
