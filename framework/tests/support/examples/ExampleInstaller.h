#pragma once

#include "framework/context/Installer.h"

namespace Lanmere::Tandrel::Example {

// The child context's plain installer: a pool of plain example objects (default model 5, minimum
// count 10) and the example component found on the context's object or below it, both eager.
class ExampleInstaller final : public Installer {
public:
    void Install(Context& context) override;
};

}  // namespace Lanmere::Tandrel::Example
