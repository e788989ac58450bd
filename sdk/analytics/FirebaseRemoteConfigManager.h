#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Lanmere::Corvane::Data {

// The remote-configuration manager over the cloud platform's remote-configuration client (its
// default instance). Init applies the settings (fetch time-out 60 s, no minimum interval) and, when
// that completes whatever its outcome, fetches and activates; it starts WaitForFetch, raises the
// fetch callbacks once more 60 s of real time later, and listens to application pauses.
//
// A completed fetch sets FetchStatus from the client's last fetch status: Success gives true when
// some key has a non-empty value (else false), and stores the application version as the last
// successful fetch version; Failure, Pending and any other status give false. The outcome goes to the
// crash report's custom keys "last_rc_fetch" ("success" or the failure reason's name),
// "last_rc_fetch_version" and, on success, "rc_fetch_empty".
//
// Going to the background fetches again when the hours component of the time since the last fetch
// (0 to 23: whole days are dropped) is above "CRV_rc_fetch_interval" (hours, 0 by default), or when
// the last fetch time cannot be read; the periodic listeners are raised 60 s later if the status is
// then true. Every completion of the client is continued on the main thread (the SDK's main-thread
// queue), so the manager itself runs on the main thread only.
class FirebaseRemoteConfigManager final : public GameData::Internal::BaseRemoteConfigManager {
public:
    void Init() override;
    void Fetch() override { FetchTask(); }
    std::string GetValueInternal(std::string_view key) override;
    std::string SerializeLastFetchedValues() override;
    void PeriodicFetch(bool pauseStatus) override;

    // Starts a fetch and activate; its completion sets FetchStatus.
    void FetchTask();
    // True when no key of the client has a non-empty value (also when it holds no key).
    bool IsConfigsEmpty() const;

private:
    void OnFetchCompleted();
};

}  // namespace Lanmere::Corvane::Data
