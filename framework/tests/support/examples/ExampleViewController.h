#pragma once

#include "framework/context/Hooks.h"
#include "framework/tests/support/examples/ExampleView.h"
#include "framework/injection/Injector.h"
#include "framework/views/ViewController.h"
#include "platform/engine/Routine.h"

namespace Lanmere::Tandrel::Example { class ExampleMonoInitializableClass; }

// The view example's controller: ten seconds of game time after it initialises it opens its view
// through the view queue (priority 0), inside a safe area that leaves room for the banner.
class ExampleViewController final : public Lanmere::Tandrel::View::ViewController<ExampleView>,
                                    public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return false; }
    bool affectedByBanner() const override { return true; }
    void Build() override {}

private:
    Platform::Engine::Routine OpenLater();

    Lanmere::Tandrel::Example::ExampleMonoInitializableClass* _exampleMonoInitializableClass = nullptr;
};
