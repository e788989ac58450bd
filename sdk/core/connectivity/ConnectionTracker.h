#pragma once

#include <string_view>

namespace Lanmere::Corvane::Core {

// Adds up how long the player has been online and offline, across sessions, in the preference store
// ("CRV.TotalOnlineTime", "CRV.TotalOfflineTime", float seconds of real time). The running segment
// is credited to the state it ran in when the connection changes and when the user leaves the app;
// time spent away from the app is not counted. Each credit is written to the engine's log console.
// The crash reporter's key "network_connection" follows the state. Process-wide, main thread only.
class ConnectionTracker {
public:
    static constexpr std::string_view TOTAL_ONLINE_TIME_KEY = "CRV.TotalOnlineTime";
    static constexpr std::string_view TOTAL_OFFLINE_TIME_KEY = "CRV.TotalOfflineTime";

    ConnectionTracker() = delete;

    // Loads the totals and starts following pauses and connection changes; call it after
    // ConnectionListener::Init, so that the starting state is not heard as a change.
    static void Init();

    // The stored totals.
    static float GetTotalOnlineTime();
    static float GetTotalOfflineTime();
    static void SetTotalOnlineTime(float time);
    static void SetTotalOfflineTime(float time);

    // The totals including the running segment.
    static float GetOnlineTime();
    static float GetOfflineTime();
    // Offline / (online + offline); not a number while both are 0.
    static float GetOfflineRatio();

    // Credits the time since the segment began to the online or the offline total.
    static void UpdateTimes(bool online);

    // Test fixtures: stops following and forgets the state (the stored totals stay).
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core
