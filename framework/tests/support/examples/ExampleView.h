#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Component.h"

// The view of the view example (its Initialize does nothing).
class ExampleView final : public Platform::Engine::Cloneable<ExampleView>, public Lanmere::Tandrel::IInitializable {
public:
    void Initialize() override {}
};
