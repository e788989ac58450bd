#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::GameData::Internal {

// A list the trackers keep as JSON text in the preference store: the stored list; empty when the key
// is absent or empty. A text that does not read as such a list (cut short, another kind of value) is
// logged and the key reset, to `resetText` when given or else removed, so that the tracker starts
// and registers its listeners as on a first run, and the next start does not meet it again.
template <class T>
std::vector<T> LoadStoredList(std::string_view key, std::optional<std::string_view> resetText = std::nullopt) {
    Platform::Engine::PreferenceStore& prefs = Platform::Engine::Application::Current().Preferences();
    const std::string text = prefs.GetString(key);
    if (text.empty()) return {};
    try {
        const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(text);
        if (tree.AsList() != nullptr) return Tools::CorvaneJson::ConvertTo<std::vector<T>>(tree);
    } catch (const std::exception&) {
        // Reset below.
    }
    Core::Log::Warning(Core::Internal::Tag::DATA, std::string(key) + " does not read as a list and is reset");
    if (resetText) {
        prefs.SetString(key, *resetText);
        return Tools::CorvaneJson::Deserialize<std::vector<T>>(*resetText);
    }
    prefs.DeleteKey(key);
    return {};
}

}  // namespace Lanmere::Corvane::GameData::Internal
