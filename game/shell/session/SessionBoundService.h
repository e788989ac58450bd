#pragma once

#include "framework/context/Hooks.h"
#include "game/shell/session/SessionRefreshService.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

// A service whose state belongs to one game session: it registers itself with the session refresh
// service in Initialize and unregisters in Dismiss, and counts the refreshes it was given. The base of
// the session-bound stand-ins of features that are not built yet; the session refresh service
// outlives it (both are app-wide, and it is injected first).
class SessionBoundService : public ISessionRefreshable,
                            public Lanmere::Tandrel::IInitializable,
                            public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;
    void RefreshSession() override { ++refreshes; }

    int refreshes = 0;

private:
    SessionRefreshService* _sessionRefreshService = nullptr;
};

}  // namespace Game
