#include "game/daily/DailyCardSOLoader.h"

#include <exception>
#include <optional>
#include <utility>

#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

// The record of a downloaded JSON text; none, with a warning naming the bundle, when it does not read.
template <class TStored>
std::optional<TStored> ReadStored(const std::string& name, const std::string& text) {
    try {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<TStored>(text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Warning(DailyCardSOLoader::LOG_TAG, "[DailyCardSOLoader] The text of bundle '" + name +
                                                                             "' cannot be read: " + error.what());
        return std::nullopt;
    }
}

}  // namespace

template <>
std::shared_ptr<DailyCardLocalizationScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text) {
    const auto sheet = ReadStored<DailyCardTextsSheet>(name, text);
    if (!sheet) return nullptr;
    auto asset = std::make_shared<DailyCardLocalizationScriptableObject>();
    asset->ParseData(*sheet);
    return asset;
}

template <>
std::shared_ptr<DailyCardRouteMapScriptableObject> DailyCardSOLoader::ReadText(const std::string& name, const std::string& text) {
    auto route = ReadStored<DailyCardRouteMapScriptableObject>(name, text);
    return route ? std::make_shared<DailyCardRouteMapScriptableObject>(std::move(*route)) : nullptr;
}

}  // namespace Game
