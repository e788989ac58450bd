#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Lanmere::Corvane::GameData::Internal {

// Remote configuration in a build without the remote-configuration service: no value is ever
// fetched, so every read gives the caller's default, unless a test (or the headless game) has given
// the key a value, which then answers as a packaged default would. Every key asked for is kept in
// the order asked. Main thread.
class RemoteConfigManagerPlaceholder final : public BaseRemoteConfigManager {
public:
    void SetValue(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    void ClearValues() { values_.clear(); }
    const std::vector<std::string>& AskedKeys() const { return asked_; }

    // The placeholder serving the RemoteConfigManager facade, or nullptr when a bridge serves it.
    static RemoteConfigManagerPlaceholder* Current();

protected:
    std::string GetValueInternal(std::string_view key) override;

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> asked_;
};

}  // namespace Lanmere::Corvane::GameData::Internal
