#pragma once

#include <cstdint>

namespace Lanmere::Tandrel::View {

// The reference screen of a viewer's canvas scaler: 375 × 667 (Standard916) or 375 × 813
// (Narrow9195).
enum class ReferenceScreen : std::int32_t {
    Standard916 = 0,
    Narrow9195 = 1,
};

}  // namespace Lanmere::Tandrel::View
