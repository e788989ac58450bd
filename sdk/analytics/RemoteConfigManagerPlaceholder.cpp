#include "sdk/analytics/RemoteConfigManagerPlaceholder.h"

#include "sdk/analytics/RemoteConfigManager.h"

namespace Lanmere::Corvane::GameData::Internal {

std::string RemoteConfigManagerPlaceholder::GetValueInternal(std::string_view key) {
    asked_.emplace_back(key);
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string();
}

RemoteConfigManagerPlaceholder* RemoteConfigManagerPlaceholder::Current() {
    return dynamic_cast<RemoteConfigManagerPlaceholder*>(&RemoteConfigManager::Instance());
}

}  // namespace Lanmere::Corvane::GameData::Internal
