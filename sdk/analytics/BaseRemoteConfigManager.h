#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Lanmere::Corvane::GameData::Internal {

// The service object behind the RemoteConfigManager facade: the bridge to the remote-configuration
// service when the build has one, else RemoteConfigManagerPlaceholder. Main thread.
class BaseRemoteConfigManager {
public:
    virtual ~BaseRemoteConfigManager() = default;

    // The winning value text of a key; none when the key has no value anywhere (an empty text
    // counts as none).
    std::optional<std::string> GetValue(std::string_view key);

protected:
    // The service's current value text of the key; "" when it has none.
    virtual std::string GetValueInternal(std::string_view key) = 0;
};

}  // namespace Lanmere::Corvane::GameData::Internal
