/*
 * Turns the packaged JSON text into an ExploreConfig. Load checks that the text exists, hands it
 * to FromJson, and on either failure logs an error and returns an empty configuration.
 */
#include "game/seasonal/ExploreConfig.h"

#include <exception>

#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {

ExploreConfig ExploreConfig::FromJson(const std::string& text) {
    // An exception from the deserialiser passes straight to a direct caller; Load is what catches
    // std::exception.
    return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<ExploreConfig>(text);
}

ExploreConfig ExploreConfig::Load(const Platform::Engine::Resources& resources) {
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("No explore configuration at ") + RESOURCE_PATH);
        return {};
    }
    try {
        return FromJson(*text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("The explore configuration cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace Game
