/*
 * Sends handled exceptions to a wrapper that is chosen at the first LogException and kept in one
 * function-local static, which the fixture methods also read and reset.
 */
#include "framework/facades/Analytics.h"

#include "framework/facades/AnalyticsPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Runtime::WrappedCorvane::GameData {
namespace {

using Lanmere::Tandrel::Corvane::AnalyticsPlaceholder;
using Lanmere::Tandrel::Corvane::IAnalyticsWrapper;
using Lanmere::Tandrel::Corvane::detail::FacadeBinding;

FacadeBinding<IAnalyticsWrapper, AnalyticsPlaceholder>& AnalyticsBinding() {
    static FacadeBinding<IAnalyticsWrapper, AnalyticsPlaceholder> binding("Lanmere.Tandrel.Corvane.AnalyticsWrapper");
    return binding;
}

}  // namespace

// When the registered class has the wrong type, Get throws std::bad_cast from here, so a caller
// inside a catch block can see a second exception.
void Analytics::LogException(const std::exception& exception) { AnalyticsBinding().Get().LogException(exception); }

bool Analytics::IsBound() { return AnalyticsBinding().IsBound(); }
void Analytics::BindFrom(const Platform::TypeRegistry& registry) { AnalyticsBinding().BindFrom(registry); }
void Analytics::Unbind() { AnalyticsBinding().Unbind(); }

}  // namespace Lanmere::Tandrel::Runtime::WrappedCorvane::GameData
