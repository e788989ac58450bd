#include "sdk/monetization/privacy/NativeConsentManager.h"

namespace Lanmere::Corvane::Privacy {
namespace {

std::vector<std::int32_t>& Recorded() {
    static std::vector<std::int32_t> values;
    return values;
}

}  // namespace

void NativeConsentManager::UpdateConversionValue(std::int32_t value) { Recorded().push_back(value); }

const std::vector<std::int32_t>& NativeConsentManager::ConversionValues() { return Recorded(); }

void NativeConsentManager::ResetForTests() { Recorded().clear(); }

}  // namespace Lanmere::Corvane::Privacy
