#pragma once

#include "framework/context/IInstaller.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel {

// An installer component: it sits on an object of the scene (or of a context template, then the
// context's copy refers to the copied installer), or is a template that the context copies under
// its own object before calling Install. Its configured fields (templates, assets) feed Install.
// Concrete installers derive through Platform::Engine::Cloneable<MyInstaller, MonoInstaller>.
class MonoInstaller : public Platform::Engine::Component, public IInstaller {
public:
    void Install(Context& context) override = 0;
};

}  // namespace Lanmere::Tandrel
