#pragma once

// Stand-in for the cloud platform's remote-configuration client: one default instance that applies
// fetch settings, fetches and activates a set of key/value texts, and answers the last fetch's status,
// failure reason and time, its keys and their values. There is no remote service on this machine: by
// default a fetch fails with the reason Error, and the engine log says so once per fetch; nothing is
// ever sent over the network. Tests set what the "server" holds (SetServerValues), the outcome of the
// next fetches (SetFetchOutcome, Pending included), the latency of a completion, a failure of the
// settings or of the fetch information, and the last fetch time. As with the real client, completions
// arrive on a thread of the client's own (one per request, after the latency), never on the caller's;
// WaitForIdle waits until every completion given so far has run. Values, keys and information may be
// read from any thread; a lock guards them.
//
// The settings act as the real client's do: a fetch asked for sooner than the minimum fetch interval
// after the last successful one is throttled (it fails with the reason Throttled and activates
// nothing), and a fetch whose answer would take longer than the fetch time-out fails with the reason
// Error once the time-out has passed, activating nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace Platform::Services {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct RemoteConfigSettings {
    std::uint64_t FetchTimeoutInMilliseconds = 60000;          // how long a fetch may take
    std::uint64_t MinimumFetchIntervalInMilliseconds = 43200000;  // fetches closer together are throttled
};

struct RemoteConfigInfo {
    Services::LastFetchStatus LastFetchStatus = Services::LastFetchStatus::Failure;
    Services::FetchFailureReason LastFetchFailureReason = Services::FetchFailureReason::Error;
    DateTime FetchTime;  // local time of the last completed fetch; the minimum date before any
};

class RemoteConfigService {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Called once per request with whether it changed anything (settings applied, values activated).
    using Completion = std::function<void(bool)>;

    static RemoteConfigService& DefaultInstance();

    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;
    ~RemoteConfigService();

    void SetConfigSettingsAsync(const RemoteConfigSettings& settings, Completion completed);
    // On the configured outcome Success the server values become the active ones (in their order).
    void FetchAndActivateAsync(Completion completed);

    // Throws std::runtime_error when a test has made the information fail.
    RemoteConfigInfo Info() const;
    RemoteConfigSettings Settings() const;
    std::vector<std::string> Keys() const;
    // The active value of the key; "" for a key it does not hold.
    std::string GetValue(std::string_view key) const;
    Entries AllValues() const;

    // Tests.
    void SetServerValues(Entries values);
    void SetFetchOutcome(LastFetchStatus status, FetchFailureReason reason = FetchFailureReason::Error);
    void SetLatency(std::chrono::milliseconds latency);
    void SetSettingsFail(bool fail);
    void SetInfoFailure(std::string message);  // "" makes the information work again
    void SetFetchTime(DateTime fetchTime);
    int FetchCount() const;
    void WaitForIdle();
    // Forgets every value, outcome and setting (after waiting for pending completions).
    static void ResetForTests();

private:
    RemoteConfigService();
    struct State;
    void Complete(Completion completed, bool result, std::chrono::milliseconds delay);
    std::chrono::milliseconds LatencyNow() const;

    std::unique_ptr<State> state_;
};

}  // namespace Platform::Services
