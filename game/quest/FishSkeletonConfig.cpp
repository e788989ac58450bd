/*
 * Finds a koi's skin through its kind's name, which is the key in the packaged map. When the asset
 * is missing or its reading throws, loading logs an error and gives a config without entries, so
 * each lookup takes the fallback.
 */
#include "game/quest/FishSkeletonConfig.h"

#include <exception>

#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {
constexpr const char* FISH_SKIN_TAG = "DAILY_QUEST";
// Has to match the number of FishType values, or a kind added there gets a bare number as its
// name.
constexpr std::int32_t FISH_TYPE_COUNT = 27;
}  // namespace

std::string FishTypeName(FishType type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value >= FISH_TYPE_COUNT) return std::to_string(value);
    // Names count from 1, values from 0: 0 gives "Fish1" and 26 gives "Fish27".
    return "Fish" + std::to_string(value + 1);
}

std::string FishSkeletonConfig::GetSkeletonName(FishType type) const {
    const auto found = fishSkeletonDictionary.find(FishTypeName(type));
    if (found != fishSkeletonDictionary.end()) return found->second;
    Lanmere::Corvane::Core::Log::Error(FISH_SKIN_TAG, "No icon found with type: " + FishTypeName(type) + " in the dictionary.");
    return fallbackFishSkeleton;
}

FishSkeletonConfig FishSkeletonConfig::Load(const Platform::Engine::Resources& resources) {
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(FISH_SKIN_TAG, std::string("No koi skins at ") + RESOURCE_PATH);
        return {};
    }
    try {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<FishSkeletonConfig>(*text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(FISH_SKIN_TAG, std::string("The koi skins cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace Game
