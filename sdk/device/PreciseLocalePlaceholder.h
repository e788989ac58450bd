#pragma once

#include <string>
#include <utility>

#include "sdk/device/BasePreciseLocale.h"

namespace Lanmere::Corvane::Tools::Internal {

// The locale where the platform offers none: region "US". Tests may set the region it answers.
class PreciseLocalePlaceholder final : public BasePreciseLocale {
public:
    std::string GetRegion() override { return region_; }
    void SetRegion(std::string region) { region_ = std::move(region); }

    // The placeholder serving the PreciseLocale facade, or nullptr when a platform service serves it.
    static PreciseLocalePlaceholder* Current();

private:
    std::string region_ = "US";
};

}  // namespace Lanmere::Corvane::Tools::Internal
