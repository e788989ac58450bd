#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

// An installer component of the view example that registers nothing.
class ExampleViewMonoInstaller final
    : public Platform::Engine::Cloneable<ExampleViewMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context&) override {}
};
