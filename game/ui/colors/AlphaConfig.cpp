/*
 * Loads the alpha table from the packaged resources as JSON text and deserializes it. Absent text
 * and unreadable text are logged with different messages, but the caller gets the same empty
 * config for both.
 */
#include "game/ui/colors/AlphaConfig.h"

#include <exception>
#include <string>

#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {
constexpr const char* COLOR_TAG = "COLOR";
}

AlphaConfig AlphaConfig::Load(const Platform::Engine::Resources& resources) {
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(COLOR_TAG, std::string("No alpha configuration at ") + RESOURCE_PATH);
        return {};
    }
    try {
        // An exception derived from std::exception stops here, so bad JSON does not reach the
        // caller.
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<AlphaConfig>(*text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(COLOR_TAG, std::string("The alpha configuration cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace Game
