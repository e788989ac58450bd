#include "framework/facades/Initializer.h"

#include "framework/facades/InitializerPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace {

Lanmere::Tandrel::Corvane::detail::FacadeBinding<IInitializerWrapper, InitializerPlaceholder>& Wrapper() {
    static Lanmere::Tandrel::Corvane::detail::FacadeBinding<IInitializerWrapper, InitializerPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.InitializerWrapper");
    return binding;
}

}  // namespace

bool Initializer::LoaderHoldRequired() { return Wrapper().Get().LoaderHoldRequired(); }

bool Initializer::IsBound() { return Wrapper().IsBound(); }
void Initializer::BindFrom(const Platform::TypeRegistry& registry) { Wrapper().BindFrom(registry); }
void Initializer::Unbind() { Wrapper().Unbind(); }
