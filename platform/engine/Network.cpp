/*
 * Answers whether a network is there, from a fixed value if one is set and otherwise by scanning
 * the system's interfaces. The scan cannot tell carrier data from a local network, so it reports
 * only the local network or nothing.
 */
#include "platform/engine/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace Platform::Engine {
namespace {

constexpr int kAskSystem = -1;
// Holds either the enum's number or -1, which no enumerator uses. Relaxed order is enough because
// no other data is published through it.
std::atomic<int> fixedAnswer{kAskSystem};

bool HasUsableInterface() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
        // The system may list an interface without an address, so this must come before the family
        // is read.
        if (entry->ifa_addr == nullptr) continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
        const int family = entry->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(interfaces);
    return found;
}

}  // namespace

NetworkReachability Network::InternetReachability() {
    const int fixed = fixedAnswer.load(std::memory_order_relaxed);
    if (fixed != kAskSystem) return static_cast<NetworkReachability>(fixed);
    return HasUsableInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Network::SetInternetReachability(std::optional<NetworkReachability> reachability) {
    fixedAnswer.store(reachability ? static_cast<int>(*reachability) : kAskSystem, std::memory_order_relaxed);
}

}  // namespace Platform::Engine
