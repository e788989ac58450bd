#include "game/shell/session/SessionRefreshService.h"

#include <algorithm>

namespace Game {

void SessionRefreshService::Register(ISessionRefreshable* refreshable) { _refreshables.push_back(refreshable); }

void SessionRefreshService::Unregister(ISessionRefreshable* refreshable) {
    const auto found = std::find(_refreshables.begin(), _refreshables.end(), refreshable);
    if (found != _refreshables.end()) _refreshables.erase(found);
}

void SessionRefreshService::RefreshAll() {
    // A copy: a refreshed service may register or unregister while the list is walked.
    const std::vector<ISessionRefreshable*> refreshables = _refreshables;
    for (auto it = refreshables.rbegin(); it != refreshables.rend(); ++it) (*it)->RefreshSession();
}

}  // namespace Game
