#include "framework/facades/SuperUser.h"

#include "framework/facades/SuperUserPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

detail::FacadeBinding<ISuperUserWrapper, SuperUserPlaceholder>& Wrapper() {
    static detail::FacadeBinding<ISuperUserWrapper, SuperUserPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.SuperUserWrapper");
    return binding;
}

}  // namespace

bool SuperUser::IsActive() { return Wrapper().Get().IsActive(); }
void SuperUser::AddAdminActivatedListener(const Listener<void()>& listener) {
    Wrapper().Get().AddAdminActivatedListener(listener);
}
void SuperUser::RemoveAdminActivatedListener(const Listener<void()>& listener) {
    Wrapper().Get().RemoveAdminActivatedListener(listener);
}

bool SuperUser::IsBound() { return Wrapper().IsBound(); }
void SuperUser::BindFrom(const Platform::TypeRegistry& registry) { Wrapper().BindFrom(registry); }
void SuperUser::Unbind() { Wrapper().Unbind(); }

}  // namespace Lanmere::Tandrel::Corvane
