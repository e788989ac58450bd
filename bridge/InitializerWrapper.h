#pragma once

#include "framework/facades/IInitializerWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The framework's Initializer facade bound to the SDK initializer's hold on the loading screen
// (Lanmere::Corvane::Core::Internal::Initializer::LoaderHoldRequired).
// Stateless; every call goes to the SDK unchanged and its result or failure comes back unchanged.
// Main thread, like the facade.
class InitializerWrapper final : public IInitializerWrapper {
public:
    bool LoaderHoldRequired() override;
};

}  // namespace Lanmere::Tandrel::Corvane
