/*
 * Turns the koi sheet into catalogue entries and reads the packaged catalogue back at run time.
 * The import reports a bad row by throwing, while loading turns a missing or unreadable asset into
 * an error log and an empty catalogue.
 */
#include "game/quest/FishConfig.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {
constexpr const char* FISH_CONFIG_TAG = "DAILY_QUEST";
}  // namespace

void FishConfig::ParseData(const std::vector<std::vector<std::string>>& rows) {
    // A second import replaces the koi; a throw midway leaves the rows read before the bad one.
    fishes.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::int32_t required = 0;
        const std::string cell = row.size() > 2 ? row[2] : std::string();
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), required);
        // from_chars stops at the first character that does not fit a number, so the end check
        // refuses "12a", which would otherwise read as 12.
        if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) {
            throw std::invalid_argument("Koi row " + std::to_string(i) + " has no integer in its third cell: " + cell);
        }
        fishes.emplace_back(required, static_cast<std::int32_t>(i));
    }
}

FishConfig FishConfig::Load(const Platform::Engine::Resources& resources) {
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(FISH_CONFIG_TAG, std::string("No koi catalogue at ") + RESOURCE_PATH);
        return {};
    }
    try {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<FishConfig>(*text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(FISH_CONFIG_TAG, std::string("The koi catalogue cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace Game
