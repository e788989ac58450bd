/*
 * Links admin activation to a replaceable action through one process-wide state object.
 * AddAdminListener() subscribes a fixed callback once, and that callback looks up the installed
 * action at the moment of activation, so the action may be set before or after subscribing.
 */
#include "framework/admin/TandrelAdminLateRegistry.h"

#include "framework/facades/SuperUser.h"
#include "framework/listeners/Listener.h"

namespace Lanmere::Tandrel {
namespace {

struct TandrelAdminLateRegistryState {
    bool listening = false;
    void (*adjust)() = nullptr;
};

TandrelAdminLateRegistryState& TheTandrelAdminLateRegistryState() {
    static TandrelAdminLateRegistryState state;
    return state;
}

void OnAdminActivated() {
    // An activation that comes before an action is installed does nothing.
    if (TheTandrelAdminLateRegistryState().adjust != nullptr) TheTandrelAdminLateRegistryState().adjust();
}

}  // namespace

void TandrelAdminLateRegistry::AddAdminListener() {
    if (TheTandrelAdminLateRegistryState().listening) return;
    TheTandrelAdminLateRegistryState().listening = true;
    Corvane::SuperUser::AddAdminActivatedListener(MakeListener(&OnAdminActivated, "AdjustAllAdminAttributes"));
}

void TandrelAdminLateRegistry::SetAdjustAction(void (*adjust)()) { TheTandrelAdminLateRegistryState().adjust = adjust; }

bool TandrelAdminLateRegistry::IsListening() { return TheTandrelAdminLateRegistryState().listening; }

void TandrelAdminLateRegistry::Reset() {
    if (TheTandrelAdminLateRegistryState().listening) {
        // Built from the same function and label as in AddAdminListener().
        Corvane::SuperUser::RemoveAdminActivatedListener(MakeListener(&OnAdminActivated, "AdjustAllAdminAttributes"));
    }
    // The installed action stays in place across a reset.
    TheTandrelAdminLateRegistryState().listening = false;
}

}  // namespace Lanmere::Tandrel
