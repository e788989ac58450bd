#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Lanmere::Corvane::GameData::Internal {

std::optional<std::string> BaseRemoteConfigManager::GetValue(std::string_view key) {
    std::string value = GetValueInternal(key);
    if (value.empty()) return std::nullopt;
    return value;
}

}  // namespace Lanmere::Corvane::GameData::Internal
