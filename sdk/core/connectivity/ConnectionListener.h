#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/Listener.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// Polls the device's internet reachability on the remote interval ("CRV_network_connectivity",
// default 5 s) as a periodic listener that also runs while the app is paused, and tells its
// listeners when the answer changes (ordinary listeners first, then persistent ones). A change that
// is undone between two polls goes unnoticed. Ordinary listeners are dropped at every scene unload.
// Process-wide, main thread only.
class ConnectionListener {
public:
    // The remote record of "CRV_network_connectivity".
    struct ConnectionParams {
        std::int32_t interval = 5;  // seconds between polls

        template <class V>
        void Describe(V& v) {
            v(Corvane::Tools::JsonSerializable());
            v("interval", interval);
        }
    };

    using StatusListener = Platform::Listener<void(bool)>;

    static constexpr std::string_view RemoteKey = "CRV_network_connectivity";

    ConnectionListener() = delete;

    // Reads the interval, takes the current reachability, tells every listener, and starts polling.
    static void Init();

    // The last known reachability (false before Init).
    static bool Reachable();
    static const ConnectionParams& Params();

    static void AddListener(const StatusListener& listener);
    static void RemoveListener(const StatusListener& listener);
    static void AddPersistentListener(const StatusListener& listener);
    static void RemovePersistentListener(const StatusListener& listener);

    // The polling step: compares the platform's answer now with the last known one.
    static void PeriodicCheck(float elapsed);
    static void CompareStatus(bool currentStatus);

    // Test fixtures: stops polling, forgets the listeners and the state.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core
