#pragma once

#include <functional>

namespace Lanmere::Corvane::Tools::Cloud {

// Cloud user-data sync. This build has no cloud service: Init (the start-up step that would set the
// local data version and start the sync) only notes its call, no cloud-data request ever runs, and
// LockUserData only notes that a late answer may no longer overwrite local data. Main thread.
class UserDataSynchronizer {
public:
    UserDataSynchronizer() = delete;

    static void Init();
    // Whether a cloud-data request is running: never.
    static bool IsRequesting();
    // Test fixtures: the answer of IsRequesting (none: the neutral answer).
    static void SetRequestingForTests(std::function<bool()> answer);
    // From now on a late cloud answer no longer overwrites local data.
    static void LockUserData();
    static bool IsUserDataLocked();

    // Test fixtures: unlocked, the neutral answer.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools::Cloud
