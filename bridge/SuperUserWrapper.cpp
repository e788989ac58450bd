/*
 * Passes the admin mode query and the activation listeners on to the SDK's SuperUser, which alone
 * holds the state; nothing is remembered between calls here.
 */
#include "bridge/SuperUserWrapper.h"

#include "sdk/admin/SuperUser.h"

namespace Lanmere::Tandrel::Corvane {

using SdkSuperUser = Lanmere::Corvane::Admin::SuperUser;

bool SuperUserWrapper::IsActive() { return SdkSuperUser::IsActive(); }
void SuperUserWrapper::AddAdminActivatedListener(const Listener<void()>& listener) {
    SdkSuperUser::AddAdminActivatedListener(listener);
}
void SuperUserWrapper::RemoveAdminActivatedListener(const Listener<void()>& listener) {
    SdkSuperUser::RemoveAdminActivatedListener(listener);
}

}  // namespace Lanmere::Tandrel::Corvane
