#include "framework/facades/Analytics.h"

#include "framework/facades/AnalyticsPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Runtime::WrappedCorvane::GameData {
namespace {

using Lanmere::Tandrel::Corvane::AnalyticsPlaceholder;
using Lanmere::Tandrel::Corvane::IAnalyticsWrapper;
using Lanmere::Tandrel::Corvane::detail::FacadeBinding;

FacadeBinding<IAnalyticsWrapper, AnalyticsPlaceholder>& Wrapper() {
    static FacadeBinding<IAnalyticsWrapper, AnalyticsPlaceholder> binding("Lanmere.Tandrel.Corvane.AnalyticsWrapper");
    return binding;
}

}  // namespace

void Analytics::LogException(const std::exception& exception) { Wrapper().Get().LogException(exception); }

bool Analytics::IsBound() { return Wrapper().IsBound(); }
void Analytics::BindFrom(const Platform::TypeRegistry& registry) { Wrapper().BindFrom(registry); }
void Analytics::Unbind() { Wrapper().Unbind(); }

}  // namespace Lanmere::Tandrel::Runtime::WrappedCorvane::GameData
