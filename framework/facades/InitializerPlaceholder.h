#pragma once

#include "framework/facades/IInitializerWrapper.h"

// The loader hold without the SDK: the loader is never held.
class InitializerPlaceholder final : public IInitializerWrapper {
public:
    bool LoaderHoldRequired() override { return false; }
};
