#include "framework/admin/TandrelAdminLateRegistry.h"

#include "framework/facades/SuperUser.h"
#include "framework/listeners/Listener.h"

namespace Lanmere::Tandrel {
namespace {

struct State {
    bool listening = false;
    void (*adjust)() = nullptr;
};

State& Get() {
    static State state;
    return state;
}

void OnAdminActivated() {
    if (Get().adjust != nullptr) Get().adjust();
}

}  // namespace

void TandrelAdminLateRegistry::AddAdminListener() {
    if (Get().listening) return;
    Get().listening = true;
    Corvane::SuperUser::AddAdminActivatedListener(MakeListener(&OnAdminActivated, "AdjustAllAdminAttributes"));
}

void TandrelAdminLateRegistry::SetAdjustAction(void (*adjust)()) { Get().adjust = adjust; }

bool TandrelAdminLateRegistry::IsListening() { return Get().listening; }

void TandrelAdminLateRegistry::Reset() {
    if (Get().listening) {
        Corvane::SuperUser::RemoveAdminActivatedListener(MakeListener(&OnAdminActivated, "AdjustAllAdminAttributes"));
    }
    Get().listening = false;
}

}  // namespace Lanmere::Tandrel
