#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/shell/session/SessionRefreshService.h"

namespace Game {

// A service whose state belongs to one game session: it registers itself with the session refresh
// service in Initialize and unregisters in Dismiss, and counts the refreshes it was given. The base of
// the session-bound stand-ins of features that are not built yet; the session refresh service
// outlives it (both are app-wide, and it is injected first).
class SessionBoundService : public ISessionRefreshable,
                            public Lanmere::Tandrel::IInitializable,
                            public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in) { in(_sessionRefreshService); }

    void Initialize() override { _sessionRefreshService->Register(this); }
    void Dismiss() override { _sessionRefreshService->Unregister(this); }
    void RefreshSession() override { ++refreshes; }

    int refreshes = 0;

private:
    SessionRefreshService* _sessionRefreshService = nullptr;
};

}  // namespace Game
