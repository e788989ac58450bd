/*
 * Builds the whole line first, so each logged change reaches the console in a single Info call.
 */
#include "framework/inventory/ConsoleLogger.h"

#include <string>

#include "platform/engine/LogConsole.h"

namespace Lanmere::Tandrel::Inventory {

void ConsoleLogger::Log(std::string_view id, std::int32_t diff, std::int32_t finalAmount,
                        std::optional<std::string_view> reason) {
    // An empty reason is still a reason: its line ends after "because of ".
    if (!reason) return;
    std::string line(id);
    line += " is changed by ";
    line += std::to_string(diff);
    line += " to ";
    line += std::to_string(finalAmount);
    line += " because of ";
    line += *reason;
    Platform::Engine::LogConsole::Info(line);
}

}  // namespace Lanmere::Tandrel::Inventory
