/*
 * Serves the device's location from one kept answer, which starts as "US" and not confident, and
 * lets callers wait for a look-up that may replace it. Requests made while a look-up runs share
 * it, each with its own time-out, and whichever comes first calls the caller back. All of this
 * lives in one function-local static.
 */
#include "sdk/device/GeoLocation.h"

#include <memory>
#include <utility>
#include <vector>

#include "sdk/core/routines/CoroutineManager.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Core::Internal::CoroutineManager;

struct Answer {
    LocationData location{"US", "", false};
    bool confident = false;
    bool fresh = false;
};

// One caller waiting for the running look-up; `done` once it was called back (by the look-up or its
// own time-out, whichever came first).
struct Waiter {
    Listener<void(LocationData)> callback;
    bool done = false;
};

struct GeoLocationState {
    Answer current;
    std::optional<LocationData> lookupAnswer;
    float lookupSeconds = 0.5f;
    bool requesting = false;
    std::size_t lookups = 0;
    std::vector<std::shared_ptr<Waiter>> waiters;
    CoroutineManager::Handle lookup;
    std::vector<CoroutineManager::Handle> timeouts;
};

GeoLocationState& TheGeoLocationState() {
    static GeoLocationState state;
    return state;
}

void CallBack(const std::shared_ptr<Waiter>& waiter) {
    // The time-out and the look-up can both arrive here for one waiter, so the flag is set before
    // the callback runs and the second arrival does nothing. A caller that timed out gets the
    // answer held at that moment.
    if (waiter->done) return;
    waiter->done = true;
    Internal::SafeInvoke(waiter->callback, TheGeoLocationState().current.location);
}

void FinishLookup(const std::optional<LocationData>& found) {
    GeoLocationState& state = TheGeoLocationState();
    if (found) state.current = Answer{LocationData{found->CountryCode, found->Region, true}, true, true};
    state.requesting = false;
    // The lists are emptied and requesting is dropped before any callback runs, because a callback
    // may itself make a request and change them.
    auto waiters = std::move(state.waiters);
    state.waiters.clear();
    for (const auto& timeout : state.timeouts) CoroutineManager::Stop(timeout);
    state.timeouts.clear();
    for (const auto& waiter : waiters) CallBack(waiter);
}

}  // namespace

bool GeoLocation::IsConfident() { return TheGeoLocationState().current.confident; }

bool GeoLocation::IsFresh() { return TheGeoLocationState().current.fresh; }

LocationData GeoLocation::GetLocationData() { return TheGeoLocationState().current.location; }

bool GeoLocation::IsRequesting() { return TheGeoLocationState().requesting; }

void GeoLocation::RequestCountryCodeAsync(Listener<void(LocationData)> callback, int timeoutSeconds) {
    GeoLocationState& state = TheGeoLocationState();
    auto waiter = std::make_shared<Waiter>(Waiter{std::move(callback)});
    if (state.current.fresh) {
        CallBack(waiter);
        return;
    }
    if (!state.requesting) {
        ++state.lookups;
        if (!state.lookupAnswer) {  // the stand-in finds nothing
            CallBack(waiter);
            return;
        }
        state.requesting = true;
        // The answer is copied into the callback, so a later SetLookupAnswer affects only look-ups
        // started after it.
        state.lookup = CoroutineManager::InvokeAfterSecondsRealtime(
            [found = state.lookupAnswer] { FinishLookup(found); }, state.lookupSeconds);
    }
    state.waiters.push_back(waiter);
    // With a look-up of 3 seconds and a time-out of 2, the caller is called at 2 and skipped at 3,
    // as its waiter stays listed but done.
    state.timeouts.push_back(CoroutineManager::InvokeAfterSecondsRealtime(
        [waiter] { CallBack(waiter); }, static_cast<float>(timeoutSeconds)));
}

void GeoLocation::SetLookupAnswer(std::optional<LocationData> location, float seconds) {
    TheGeoLocationState().lookupAnswer = std::move(location);
    TheGeoLocationState().lookupSeconds = seconds;
}

std::size_t GeoLocation::LookupCount() { return TheGeoLocationState().lookups; }

void GeoLocation::SetAnswer(const LocationData& location, bool confident, bool fresh) {
    TheGeoLocationState().current = Answer{location, confident, fresh};
}

void GeoLocation::Reset() {
    GeoLocationState& state = TheGeoLocationState();
    // Timers are stopped before the state is replaced, or an old look-up could still overwrite the
    // new answer. Waiting callers are dropped uncalled.
    if (state.requesting) CoroutineManager::Stop(state.lookup);
    for (const auto& timeout : state.timeouts) CoroutineManager::Stop(timeout);
    state = GeoLocationState{};
}

}  // namespace Lanmere::Corvane::Tools
