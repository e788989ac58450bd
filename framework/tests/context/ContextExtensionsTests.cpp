#include <gtest/gtest.h>

#include "framework/context/Context.h"
#include "framework/context/ContextExtensions.h"
#include "framework/context/ContextProxy.h"
#include "framework/exceptions/ServiceNotExposedException.h"
#include "framework/exceptions/ServiceNotFoundException.h"
#include "framework/exceptions/ServiceResolutionException.h"

namespace Lanmere::Tandrel::ExtensionSample {

struct Clock {};
struct Hints {};

// Looks services up through its own context from its methods.
struct Asker final : IInitializable {
    void Initialize() override { clockAtStart = Resolve<Clock>(this); }
    Clock* Ask() const { return Resolve<Clock>(this); }
    Hints* AskHints(bool throwIfNotFound) const { return Resolve<Hints>(this, throwIfNotFound); }
    Hints* AskKeyed() const { return Resolve<Hints>(this, "keyed"); }
    Clock* clockAtStart = nullptr;
};

}  // namespace Lanmere::Tandrel::ExtensionSample

namespace Lanmere::Tandrel {
namespace {

using namespace ExtensionSample;

class ContextExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        project.Register(nullptr);
        project.Register<Clock>().FromNew();
        project.Store().ProcessInstalls();
        project.Initialize();
        scene.Register(&project);
        scene.Register<Asker>().FromNew();
        scene.Register<Hints>("keyed").FromNew();
        scene.Store().ProcessInstalls();
        scene.Initialize();
    }
    Context project{"ProjectContext"};
    Context scene{"Scene"};
};

TEST_F(ContextExtensionsTest, ResolveWalksUpFromTheCallersContext) {
    Asker* asker = scene.Resolve<Asker>();
    EXPECT_EQ(asker->clockAtStart, project.Resolve<Clock>());
    EXPECT_EQ(asker->Ask(), project.Resolve<Clock>());
    EXPECT_EQ(asker->AskKeyed(), scene.Resolve<Hints>(nullptr, "keyed"));
    EXPECT_EQ(asker->AskHints(false), nullptr);
    try {
        asker->AskHints(true);
        FAIL();
    } catch (const ServiceResolutionException& e) {
        EXPECT_EQ(*e.GetData<std::string>("ContextName"), "Scene");
        EXPECT_EQ(*e.GetData<const Platform::TypeInfo*>("ResolverType"), &Platform::TypeOf<Asker>());
    }
}

TEST_F(ContextExtensionsTest, AnObjectOfNoContextIsNotFound) {
    Asker stray;
    try {
        stray.Ask();
        FAIL();
    } catch (const ServiceNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Service '" + Platform::TypeOf<Asker>().FullName() +
                                             "' can not be found in any of the active contexts.");
    }
    // While its Initialize() runs under an injecting context it finds that context.
    scene.FulfillDependencies(&stray);
    EXPECT_EQ(stray.clockAtStart, project.Resolve<Clock>());
}

TEST_F(ContextExtensionsTest, ProxyHandsOutExposedKeysOnly) {
    ContextProxy proxy(scene, {ServiceType::Of<Asker>(), ServiceType::Of<Clock>()}, &Platform::TypeOf<Hints>());
    EXPECT_EQ(proxy.Resolve<Asker>(), scene.Resolve<Asker>());
    EXPECT_EQ(proxy.Resolve<Clock>(), project.Resolve<Clock>());  // walks up from the spawned context
    EXPECT_THROW(proxy.Resolve<Hints>("keyed"), ServiceNotExposedException);
    EXPECT_THROW(proxy.Resolve<Asker>("x"), ServiceNotExposedException);
}

}  // namespace
}  // namespace Lanmere::Tandrel
