/*
 * Inject must run before Initialize and Dismiss, which both reach the session refresh service
 * through the pointer it fills.
 */
#include "game/shell/session/SessionBoundService.h"

#include "framework/injection/Injector.h"

namespace Game {

void SessionBoundService::Inject(Lanmere::Tandrel::Injector& in) { in(_sessionRefreshService); }

void SessionBoundService::Initialize() { _sessionRefreshService->Register(this); }

void SessionBoundService::Dismiss() { _sessionRefreshService->Unregister(this); }

}  // namespace Game
