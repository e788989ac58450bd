/*
 * Forwards the admin-mode query and its listeners to one shared binding, filled at the first
 * forwarded call.
 */
#include "framework/facades/SuperUser.h"

#include "framework/facades/SuperUserPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

detail::FacadeBinding<ISuperUserWrapper, SuperUserPlaceholder>& SuperUserBinding() {
    static detail::FacadeBinding<ISuperUserWrapper, SuperUserPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.SuperUserWrapper");
    return binding;
}

}  // namespace

bool SuperUser::IsActive() { return SuperUserBinding().Get().IsActive(); }
// With the placeholder bound the listener is discarded, so code that adds one before the bridge is
// registered is not told of a later activation.
void SuperUser::AddAdminActivatedListener(const Listener<void()>& listener) {
    SuperUserBinding().Get().AddAdminActivatedListener(listener);
}
void SuperUser::RemoveAdminActivatedListener(const Listener<void()>& listener) {
    SuperUserBinding().Get().RemoveAdminActivatedListener(listener);
}

bool SuperUser::IsBound() { return SuperUserBinding().IsBound(); }
// Throws std::bad_cast for a class of the wrong type, and again on each later use until Unbind.
void SuperUser::BindFrom(const Platform::TypeRegistry& registry) { SuperUserBinding().BindFrom(registry); }
void SuperUser::Unbind() { SuperUserBinding().Unbind(); }

}  // namespace Lanmere::Tandrel::Corvane
