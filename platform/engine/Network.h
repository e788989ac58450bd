#pragma once

#include <optional>

namespace Platform::Engine {

// How the device can reach the internet, as the engine reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The device's network, as far as the engine tells the system about it. On this machine the
// internet counts as reachable through the local network while any interface other than loopback
// is up and has an address; it says nothing of whether a server answers. Tests (and the game's
// options) may fix the answer. Process-wide; safe from any thread.
class Network {
public:
    Network() = delete;

    // Asked of the operating system on every call unless an answer is fixed.
    static NetworkReachability InternetReachability();

    // Fixes the answer; none goes back to asking the operating system.
    static void SetInternetReachability(std::optional<NetworkReachability> reachability);
};

}  // namespace Platform::Engine
