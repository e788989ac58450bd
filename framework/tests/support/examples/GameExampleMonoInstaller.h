#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::Example {

// Registers a child context copied from its settings-context template under its own object.
class GameExampleMonoInstaller final : public Platform::Engine::Cloneable<GameExampleMonoInstaller, MonoInstaller> {
public:
    void Install(Context& context) override;

    const Context* _settingsContext = nullptr;  // a context template (not owned)
};

}  // namespace Lanmere::Tandrel::Example
