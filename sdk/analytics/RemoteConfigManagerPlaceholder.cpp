/*
 * Serves the packaged default as a key's service value, or empty text when it has none, and turns
 * the shared cache into text for SerializeLastFetchedValues.
 */
#include "sdk/analytics/RemoteConfigManagerPlaceholder.h"

#include <utility>
#include <vector>

#include "sdk/analytics/RemoteConfigManager.h"

namespace Lanmere::Corvane::GameData::Internal {

std::string RemoteConfigManagerPlaceholder::GetValueInternal(std::string_view key) {
    return GetDefaultValue(key).value_or(std::string());
}

std::string RemoteConfigManagerPlaceholder::SerializeLastFetchedValues() {
    const Values& cache = LastFetched();
    return SerializeValues(std::vector<std::pair<std::string, std::string>>(cache.begin(), cache.end()));
}

// Asking creates the facade's service object when there is none yet.
RemoteConfigManagerPlaceholder* RemoteConfigManagerPlaceholder::Current() {
    return dynamic_cast<RemoteConfigManagerPlaceholder*>(&RemoteConfigManager::Instance());
}

}  // namespace Lanmere::Corvane::GameData::Internal
