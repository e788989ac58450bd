/*
 * Keeps the one locale service in a function-local static and asks ReflectionHelper for it on
 * first use. Current goes through Instance as well, so merely asking for the placeholder creates
 * the service.
 */
#include "sdk/device/PreciseLocale.h"

#include <memory>

#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/device/PreciseLocalePlaceholder.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::unique_ptr<Internal::BasePreciseLocale>& HeldPreciseLocale() {
    static std::unique_ptr<Internal::BasePreciseLocale> instance;
    return instance;
}

}  // namespace

Internal::BasePreciseLocale& PreciseLocale::Instance() {
    auto& instance = HeldPreciseLocale();
    if (instance == nullptr) instance = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BasePreciseLocale>();
    return *instance;
}

// References obtained from Instance dangle after this; callers must fetch a new one.
void PreciseLocale::ResetInstance() { HeldPreciseLocale().reset(); }

Internal::PreciseLocalePlaceholder* Internal::PreciseLocalePlaceholder::Current() {
    return dynamic_cast<PreciseLocalePlaceholder*>(&PreciseLocale::Instance());
}

}  // namespace Lanmere::Corvane::Tools
