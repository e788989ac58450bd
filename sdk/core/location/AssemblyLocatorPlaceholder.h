#pragma once

#include "sdk/core/location/BaseAssemblyLocator.h"

namespace Lanmere::Corvane::Core::Internal {

// The locator of a build without platform services: every base is served by its placeholder.
class AssemblyLocatorPlaceholder final : public BaseAssemblyLocator {};

}  // namespace Lanmere::Corvane::Core::Internal
