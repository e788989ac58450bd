#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Lanmere::Corvane::GameData::Internal {

// Remote configuration in a build without the remote-configuration service: nothing is ever fetched.
// Init sets the fetch status to false, so reads answer from the cache of an earlier fetch and the
// packaged defaults; the "service's" value of a key is its packaged default, and its values are the
// cache as loaded. Fetch and the periodic refetch do nothing. Main thread.
class RemoteConfigManagerPlaceholder final : public BaseRemoteConfigManager {
public:
    void Init() override { SetFetchStatus(false); }
    void Fetch() override {}
    std::string GetValueInternal(std::string_view key) override;
    std::string SerializeLastFetchedValues() override;
    void PeriodicFetch(bool pauseStatus) override { (void)pauseStatus; }

    // The placeholder serving the RemoteConfigManager facade, or nullptr when a bridge serves it.
    static RemoteConfigManagerPlaceholder* Current();
};

}  // namespace Lanmere::Corvane::GameData::Internal
