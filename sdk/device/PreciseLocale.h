#pragma once

#include <string>

#include "sdk/device/BasePreciseLocale.h"

namespace Lanmere::Corvane::Tools {

// The precise locale's static facade over one BasePreciseLocale, created on first use and kept for
// the process; nothing is cached. Main thread.
class PreciseLocale {
public:
    PreciseLocale() = delete;

    static Internal::BasePreciseLocale& Instance();

    static std::string GetRegion() { return Instance().GetRegion(); }

    // Test fixtures: drops the service object, so that the next use creates a fresh one.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::Tools
