#pragma once

#include <cstdint>

#include "framework/tools/PCGRandom.h"
#include "platform/tests/support/Pcg32States.h"

namespace Lanmere::Tandrel::Tests {

// A generator whose next output is `output` (0 or 2^32 − 1): made through the public seeding rule
// by solving it for the state that yields that output.
inline Tools::PCGRandom GeneratorAboutToYield(std::uint32_t output) {
    return Platform::Tests::GeneratorAboutToYield<Tools::PCGRandom>(output);
}

}  // namespace Lanmere::Tandrel::Tests
