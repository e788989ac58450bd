#pragma once

#include <cstdint>
#include <vector>

namespace Lanmere::Corvane::Privacy {

// The platform's consent and attribution service. This build has none: the conversion values
// handed over are recorded, in order, for tests. Main thread.
class NativeConsentManager {
public:
    NativeConsentManager() = delete;

    static void UpdateConversionValue(std::int32_t value);

    static const std::vector<std::int32_t>& ConversionValues();
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Privacy
