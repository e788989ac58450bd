/*
 * Answers whether the loader must wait by asking a wrapper bound at the first poll.
 */
#include "framework/facades/Initializer.h"

#include "framework/facades/InitializerPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace {

Lanmere::Tandrel::Corvane::detail::FacadeBinding<IInitializerWrapper, InitializerPlaceholder>& InitializerBinding() {
    static Lanmere::Tandrel::Corvane::detail::FacadeBinding<IInitializerWrapper, InitializerPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.InitializerWrapper");
    return binding;
}

}  // namespace

// If the bridge is not registered by the first poll, the placeholder stays bound and each later
// poll returns false until Unbind.
bool Initializer::LoaderHoldRequired() { return InitializerBinding().Get().LoaderHoldRequired(); }

bool Initializer::IsBound() { return InitializerBinding().IsBound(); }
void Initializer::BindFrom(const Platform::TypeRegistry& registry) { InitializerBinding().BindFrom(registry); }
void Initializer::Unbind() { InitializerBinding().Unbind(); }
