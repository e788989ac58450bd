/*
 * Checks that the console logger writes an inventory change as one sentence when it has a reason,
 * and nothing without one.
 */
#include "framework/inventory/ConsoleLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/LogConsole.h"

namespace Lanmere::Tandrel::Inventory {
namespace {

TEST(ConsoleLogger, WritesOneLineForAChangeWithAReason) {
    std::vector<std::string> lines;
    const int sink = Platform::Engine::LogConsole::AddSink(
        [&](const Platform::Engine::LogEntry& entry) { lines.push_back(entry.Message); });
    ConsoleLogger logger;
    logger.Log("coin", -5, 20, "shop");
    logger.Log("coin", 5, 25, std::nullopt);
    // The sink holds a reference to lines, so it must be removed before lines goes out of scope.
    Platform::Engine::LogConsole::RemoveSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"coin is changed by -5 to 20 because of shop"}));
}

}  // namespace
}  // namespace Lanmere::Tandrel::Inventory
