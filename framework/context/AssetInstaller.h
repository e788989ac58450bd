#pragma once

#include "framework/context/IInstaller.h"

namespace Lanmere::Tandrel {

// An installer kept as a packaged asset: an object that exists before the context and is only
// referenced by it (the context does not own it). Its configured fields (templates, settings) feed
// its Install.
class AssetInstaller : public IInstaller {
public:
    void Install(Context& context) override = 0;
};

}  // namespace Lanmere::Tandrel
