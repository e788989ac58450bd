#pragma once

namespace Lanmere::Tandrel {

// Admin members met while admin mode is off are not recorded. The first such registration arms,
// once per process, a listener on the framework's admin-activated notification (through the
// SuperUser facade) that re-scans the active contexts' components when admin mode is switched on.
class TandrelAdminLateRegistry {
public:
    TandrelAdminLateRegistry() = delete;

    // Once per process: follows the admin activation; later calls do nothing.
    static void AddAdminListener();
    // What runs on activation (the contexts install their re-scan when the first one registers,
    // which keeps this folder below the context's).
    static void SetAdjustAction(void (*adjust)());
    static bool IsListening();
    // Forgets the listener (tests; the facade's list is the facade's own).
    static void Reset();
};

}  // namespace Lanmere::Tandrel
