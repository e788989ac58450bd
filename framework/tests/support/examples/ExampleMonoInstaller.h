#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Platform::Engine { class GameObject; }

namespace Lanmere::Tandrel {
class Context;
}

class ExampleView;

namespace Lanmere::Tandrel::Example {

class ExampleMonoClass;
class ExampleMonoPoolableClass;

// The example installer component: the example component from its template, the three example
// events and a pool of pooled example components; a child context that exposes its example
// component and a float service; three alias registrations of ExampleInitializableClass and the
// event example; the stream example; the view example's controller and factory; the main camera.
// Its templates are set on the component (not owned; they outlive the installation).
class ExampleMonoInstaller final : public Platform::Engine::Cloneable<ExampleMonoInstaller, MonoInstaller> {
public:
    void Install(Context& context) override;

    const Platform::Engine::GameObject* _prefab = nullptr;             // holds an ExampleMonoClass
    const ExampleMonoPoolableClass* _poolableObjectPrefab = nullptr;
    const Context* _subcontext = nullptr;                              // runs ExampleInstaller
    const ExampleView* _viewPrefab = nullptr;
};

}  // namespace Lanmere::Tandrel::Example
