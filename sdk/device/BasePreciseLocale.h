#pragma once

#include <string>

namespace Lanmere::Corvane::Tools::Internal {

// The device's locale facts, read from the platform's locale rather than the engine's language
// setting: the platform's implementation, or PreciseLocalePlaceholder. Main thread.
class BasePreciseLocale {
public:
    virtual ~BasePreciseLocale() = default;

    // The device's region code ("US").
    virtual std::string GetRegion() = 0;
};

}  // namespace Lanmere::Corvane::Tools::Internal
