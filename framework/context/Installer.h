#pragma once

#include "framework/context/IInstaller.h"

namespace Lanmere::Tandrel {

// A plain installer class. A context names it by its full name and creates it by name (through
// Platform::TypeRegistry, registered with Installer as its base) with the parameterless constructor,
// calls Install once and drops it.
class Installer : public IInstaller {
public:
    void Install(Context& context) override = 0;
};

}  // namespace Lanmere::Tandrel
