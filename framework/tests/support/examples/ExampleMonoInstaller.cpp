/*
 * Registers the services of the example scene in one context: components, events, pools, a child
 * context, a stream and a view with its factory. Install mostly describes how things are to be
 * made, but a few objects are obtained while it runs. The template fields have to be set before it
 * is called.
 */
#include "framework/tests/support/examples/ExampleMonoInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/tests/support/examples/ExampleClass.h"
#include "framework/tests/support/examples/ExampleFirstEventClass.h"
#include "framework/tests/support/examples/ExampleInitializableClass.h"
#include "framework/tests/support/examples/ExampleMonoClass.h"
#include "framework/tests/support/examples/ExampleMonoInitializableClass.h"
#include "framework/tests/support/examples/ExampleMonoPoolableClassPool.h"
#include "framework/tests/support/examples/ExampleSecondEventClass.h"
#include "framework/tests/support/examples/ExampleStream.h"
#include "framework/tests/support/examples/ExampleStreamerClass.h"
#include "framework/tests/support/examples/ExampleThirdEventClass.h"
#include "framework/tests/support/examples/ExampleView.h"
#include "framework/tests/support/examples/ExampleViewController.h"
#include "framework/tests/support/examples/ExampleViewFactory.h"
#include "framework/tests/support/examples/IExampleInterface.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "framework/views/IViewSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Example {

void ExampleMonoInstaller::Install(Context& context) {
    Platform::Engine::GameObject& own = GetGameObject();

    context.Register<ExampleMonoClass>().FromPrefab(_prefab).WithParent(&own);
    context.RegisterEvent<ExampleFirstEventClass>();
    context.RegisterEvent<ExampleSecondEventClass>();
    context.RegisterEvent<ExampleThirdEventClass>();
    context.RegisterPool<ExampleMonoPoolableClass, ExampleMonoPoolableClassPool>(_poolableObjectPrefab)
        .WithMinimumCount(20)
        .NonLazy();

    // The template is dereferenced here, so _subcontext must not be null.
    context.RegisterContext().FromPrefab(*_subcontext).Expose<ExampleMonoInitializableClass>();
    // ExampleInitializableClass reads this number when it initialises and prints it in Log.
    context.Register<float>().FromInstance(1.2323f);

    context.Register<std::vector<std::string>>().FromNew().WithArguments();
    context.Register<ExampleInitializableClass>()
        .To<IExampleInterface>()
        .ToSelf()
        .NonLazy()
        .FromNew()
        .WithArguments(std::string("example"), 12000);
    // The ids are crossed with those of the next registration: IExampleInterface under "bar" leads
    // to the instance built with 12122, and under "foo" to the one built with 12211.
    context.Register<ExampleInitializableClass>("foo")
        .To<IExampleInterface>("bar")
        .ToSelf("bar")
        .NonLazy()
        .FromNew()
        .WithArguments(std::string("example"), 12122);
    context.Register<ExampleInitializableClass>("bar")
        .To<IExampleInterface>("foo")
        .ToSelf("foo")
        .NonLazy()
        .FromNew()
        .WithArguments(std::string("example"), 12211);
    // The object is built right here, so its constructor logs during Install; it follows the
    // events only once Initialize runs.
    context.Register<ExampleClass>().FromInstance(std::make_shared<ExampleClass>()).NonLazy();

    context.Register<ExampleStreamerClass>().FromNew().WithArguments(&own).NonLazy();
    context.RegisterStream<ExampleStream>();

    context.Register<ExampleViewController>().FromNew().NonLazy();
    // The controller above gets its views through IViewSource, which this factory is also
    // registered as.
    context.RegisterFactory<ExampleView, ExampleViewFactory>(_viewPrefab).NonLazy().To<View::IViewSource<ExampleView>>();

    // The main camera is looked up once, during Install, so a camera that becomes the main one
    // later is not picked up by this line.
    context.Register<Platform::Engine::Camera>().FromInstance(Platform::Engine::Camera::Main());
}

}  // namespace Lanmere::Tandrel::Example
