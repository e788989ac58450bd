#pragma once

#include <vector>

namespace Game {

// A service whose state belongs to one game session: reloaded when a fresh session starts inside
// the same process.
class ISessionRefreshable {
public:
    virtual ~ISessionRefreshable() = default;
    virtual void RefreshSession() = 0;
};

// The session-bound services, refreshed last registered first. The same object may be registered
// more than once; each registration is refreshed. App-wide and eager. Main thread only.
class SessionRefreshService final {
public:
    void Register(ISessionRefreshable* refreshable);
    // Removes the first registration of the object, if any.
    void Unregister(ISessionRefreshable* refreshable);
    void RefreshAll();

private:
    std::vector<ISessionRefreshable*> _refreshables;
};

}  // namespace Game
