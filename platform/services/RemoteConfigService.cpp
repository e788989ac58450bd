/*
 * Decides the result of each settings or fetch request during the call itself, under one lock, and
 * leaves only the completion to a thread that sleeps first. A successful fetch copies the server
 * entries over the active ones, which the readers answer from. The test setters change what later
 * requests will find. The delivery threads collect in the shared state until WaitForIdle joins
 * them, which the destructor and ResetForTests both rely on.
 */
#include "platform/services/RemoteConfigService.h"

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/engine/LogConsole.h"

namespace Platform::Services {

struct RemoteConfigService::State {
    mutable std::mutex mutex;
    RemoteConfigSettings settings;
    Entries server;
    Entries active;
    // Rebuilt together with the active list. The transparent comparison lets a string_view be
    // looked up without making a string.
    std::map<std::string, std::string, std::less<>> activeByKey;  // the active values, for look-ups
    LastFetchStatus outcome = LastFetchStatus::Failure;
    FetchFailureReason reason = FetchFailureReason::Error;
    RemoteConfigInfo info;
    std::chrono::milliseconds latency{0};
    bool settingsFail = false;
    // Tells a Failure that a test asked for from the default one; only the default is logged as a
    // missing service.
    bool outcomeSet = false;
    // While not empty, Info throws this text.
    std::string infoFailure;
    int fetchCount = 0;
    // Kept on the steady clock, so neither a change of the system time nor SetFetchTime affects
    // throttling.
    std::optional<std::chrono::steady_clock::time_point> lastSuccess;  // of the last successful fetch
    // Finished threads stay here as well, until WaitForIdle takes them out.
    std::vector<std::jthread> deliveries;
};

RemoteConfigService::RemoteConfigService() : state_(std::make_unique<State>()) {}

// Completions may still call this service, so they must all have run before the state is
// destroyed.
RemoteConfigService::~RemoteConfigService() { WaitForIdle(); }

RemoteConfigService& RemoteConfigService::DefaultInstance() {
    static RemoteConfigService instance;
    return instance;
}

void RemoteConfigService::Complete(Completion completed, bool result, std::chrono::milliseconds delay) {
    // Takes the lock itself, and the mutex is not recursive, so callers must have released it.
    std::lock_guard lock(state_->mutex);
    state_->deliveries.emplace_back([completed = std::move(completed), result, delay] {
        // The sleep and the completion run without the lock, so a completion may read values or
        // start another request.
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        if (completed) completed(result);
    });
}

void RemoteConfigService::SetConfigSettingsAsync(const RemoteConfigSettings& settings, Completion completed) {
    bool applied = false;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->settingsFail) {
            state_->settings = settings;
            applied = true;
        }
    }
    Complete(std::move(completed), applied, LatencyNow());
}

// The three cases are tried in order: throttled, timed out, then the configured outcome. The count
// rises in each of them, and activated stays false unless a successful fetch changes the active
// entries.
void RemoteConfigService::FetchAndActivateAsync(Completion completed) {
    bool activated = false;
    bool unreachable = false;
    std::chrono::milliseconds delay{0};
    {
        std::lock_guard lock(state_->mutex);
        ++state_->fetchCount;
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::milliseconds interval(state_->settings.MinimumFetchIntervalInMilliseconds);
        const std::chrono::milliseconds timeout(state_->settings.FetchTimeoutInMilliseconds);
        delay = state_->latency;
        // Before the first success nothing is throttled. With the default interval of 43200000 ms,
        // a fetch one minute after a success is throttled and completes without delay.
        if (state_->lastSuccess && now - *state_->lastSuccess < interval) {
            // Too soon after the last successful fetch: the service is not asked.
            state_->info.LastFetchStatus = LastFetchStatus::Failure;
            state_->info.LastFetchFailureReason = FetchFailureReason::Throttled;
            delay = std::chrono::milliseconds(0);
        } else if (state_->latency > timeout) {
            // The answer does not come in time: the request gives up at the time-out.
            state_->info.LastFetchStatus = LastFetchStatus::Failure;
            state_->info.LastFetchFailureReason = FetchFailureReason::Error;
            // With a latency of 500 ms and a time-out of 200 ms the failure arrives after 200 ms.
            // A latency equal to the time-out still counts as in time.
            delay = timeout;
        } else {
            state_->info.LastFetchStatus = state_->outcome;
            state_->info.LastFetchFailureReason = state_->reason;
            if (state_->outcome == LastFetchStatus::Success) {
                // Compared before the copy, order included. Fetching the same entries again is a
                // Success whose completion gets false, yet it still renews the fetch time and the
                // throttling interval.
                activated = state_->active != state_->server;
                state_->active = state_->server;
                state_->activeByKey.clear();
                // emplace keeps the first value of a repeated key, so GetValue answers that one
                // while Keys and AllValues list both entries.
                for (const auto& [key, value] : state_->active) state_->activeByKey.emplace(key, value);
                state_->info.FetchTime = DateTime::Now();
                state_->lastSuccess = now;
            }
            unreachable = !state_->outcomeSet;
        }
    }
    // Logged after the lock is released, so the log never runs under it.
    if (unreachable) Engine::LogConsole::Info("Remote configuration: no remote service on this machine; the fetch fails (Error).");
    Complete(std::move(completed), activated, delay);
}

std::chrono::milliseconds RemoteConfigService::LatencyNow() const {
    std::lock_guard lock(state_->mutex);
    return state_->latency;
}

RemoteConfigInfo RemoteConfigService::Info() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->infoFailure.empty()) throw std::runtime_error(state_->infoFailure);
    return state_->info;
}

RemoteConfigSettings RemoteConfigService::Settings() const {
    std::lock_guard lock(state_->mutex);
    return state_->settings;
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> keys;
    keys.reserve(state_->active.size());
    for (const auto& entry : state_->active) keys.push_back(entry.first);
    return keys;
}

std::string RemoteConfigService::GetValue(std::string_view key) const {
    std::lock_guard lock(state_->mutex);
    const auto found = state_->activeByKey.find(key);
    return found != state_->activeByKey.end() ? found->second : std::string();
}

RemoteConfigService::Entries RemoteConfigService::AllValues() const {
    std::lock_guard lock(state_->mutex);
    return state_->active;
}

// Readers see these entries only after the next successful fetch; the active ones stay as they are
// until then.
void RemoteConfigService::SetServerValues(Entries values) {
    std::lock_guard lock(state_->mutex);
    state_->server = std::move(values);
}

void RemoteConfigService::SetFetchOutcome(LastFetchStatus status, FetchFailureReason reason) {
    std::lock_guard lock(state_->mutex);
    state_->outcome = status;
    state_->reason = reason;
    state_->outcomeSet = true;
}

void RemoteConfigService::SetLatency(std::chrono::milliseconds latency) {
    std::lock_guard lock(state_->mutex);
    state_->latency = latency;
}

void RemoteConfigService::SetSettingsFail(bool fail) {
    std::lock_guard lock(state_->mutex);
    state_->settingsFail = fail;
}

void RemoteConfigService::SetInfoFailure(std::string message) {
    std::lock_guard lock(state_->mutex);
    state_->infoFailure = std::move(message);
}

// Changes only the time that Info reports; throttling goes by lastSuccess.
void RemoteConfigService::SetFetchTime(DateTime fetchTime) {
    std::lock_guard lock(state_->mutex);
    state_->info.FetchTime = fetchTime;
}

int RemoteConfigService::FetchCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->fetchCount;
}

// Swaps the threads out under the lock and joins them outside it, because a running completion may
// need the lock. It repeats until a pass finds none, which covers requests started by completions.
// It must not be called from a completion, as a thread cannot join itself.
void RemoteConfigService::WaitForIdle() {
    for (;;) {
        std::vector<std::jthread> pending;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->deliveries.empty()) return;
            pending.swap(state_->deliveries);
        }
        pending.clear();  // joins; a completion may start another request meanwhile
    }
}

void RemoteConfigService::ResetForTests() {
    RemoteConfigService& service = DefaultInstance();
    // Comes before the lock: WaitForIdle takes the same mutex, and a late completion could
    // otherwise change the state after the reset.
    service.WaitForIdle();
    State& state = *service.state_;
    std::lock_guard lock(state.mutex);
    state.settings = {};
    state.server.clear();
    state.active.clear();
    state.activeByKey.clear();
    state.outcome = LastFetchStatus::Failure;
    state.reason = FetchFailureReason::Error;
    state.info = {};
    state.latency = std::chrono::milliseconds(0);
    state.settingsFail = false;
    state.outcomeSet = false;
    state.infoFailure.clear();
    state.fetchCount = 0;
    state.lastSuccess.reset();
}

}  // namespace Platform::Services
