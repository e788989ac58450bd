/*
 * Formats a player item change as text and sends it to the engine's info log.
 */
#include "game/economy/inventory/ItemLoggers.h"

#include <string>

#include "platform/engine/LogConsole.h"

namespace Game {

void PlayerItemLogger::Log(std::string_view id, std::int32_t diff, std::int32_t finalAmount,
                           std::optional<std::string_view> reason) {
    std::string line = "PlayerItemLogger: ";
    line += id;
    line += ' ';
    line += std::to_string(diff);
    line += ' ';
    line += std::to_string(finalAmount);
    line += ' ';
    // Without a reason the line ends in a space, as in "Hint -1 4 ".
    line += reason.value_or("");
    Platform::Engine::LogConsole::Info(line);
}

}  // namespace Game
