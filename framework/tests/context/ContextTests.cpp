/*
 * Tests the life of a Context: running installers, creating and initialising services, lookups
 * through parents, adoption between contexts, refresh and teardown. The sample services and
 * installers append a line to the shared Calls() log, and many tests compare that log with an
 * exact sequence, so the order of calls is part of what is checked. A test that registers services
 * by hand after Register must call ProcessInstalls before Initialize; services added by installers
 * during Register need no such call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/context/AssetInstaller.h"
#include "framework/context/Context.h"
#include "framework/context/Installer.h"
#include "framework/exceptions/ContextAlreadyInitializedException.h"
#include "framework/exceptions/IncompleteContextDefinitionException.h"
#include "framework/exceptions/ServiceAlreadyAdoptedException.h"
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"
#include "framework/exceptions/ServiceResolutionException.h"
#include "framework/tests/support/FacadeCapture.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::ContextSample {

// One list for the whole process, so the fixture clears it before each test, and teardown tests
// clear it again to keep only the dismissals.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

struct C final : IInitializable {
    // The constructor logs as well, so a second instance would show up as a second "new C".
    C() { Calls().push_back("new C"); }
    void Initialize() override { Calls().push_back("init C"); }
};
struct A final : IInitializable {
    void Inject(Injector& in) { in(c); }
    // The text depends on the injected pointer, which proves that injection came before
    // Initialize.
    void Initialize() override { Calls().push_back(c != nullptr ? "init A with C" : "init A"); }
    C* c = nullptr;
};
struct B final : IInitializable {
    void Initialize() override { Calls().push_back("init B"); }
};

struct CycleB;
struct CycleA final : IInitializable {
    void Inject(Injector& in) { in(b); }
    void Initialize() override { Calls().push_back("init CycleA"); }
    CycleB* b = nullptr;
};
struct CycleB final : IInitializable {
    void Inject(Injector& in) { in(a); }
    void Initialize() override { Calls().push_back("init CycleB"); }
    CycleA* a = nullptr;
};

struct Tracked final : IRefreshable, IDismissible {
    explicit Tracked(std::string n) : name(std::move(n)) {}
    void Refresh() override {
        Calls().push_back("refresh " + name);
        // Thrown after the log entry, so the failing call is still visible in the sequence.
        if (name == "bad") throw std::runtime_error("refresh failed");
    }
    void Dismiss() override { Calls().push_back("dismiss " + name); }
    std::string name;
};

// Tries to register a service from inside Initialize. The test sets the context pointer by hand,
// since this type has no Inject.
struct Late final : IInitializable {
    void Initialize() override { context->Register<B>("late").FromNew(); }
    Context* context = nullptr;
};

struct Shared {};
struct Consumer {
    void Inject(Injector& in) { in(shared); }
    Shared* shared = nullptr;
};

// Known to the context by type name only, so it has to be in the type registry; the other two
// installers are handed over as pointers.
struct PlainInstaller final : Installer {
    void Install(Context& context) override {
        Calls().push_back("plain " + context.ObjectName());
        context.Register<B>().FromNew();
    }
};
struct ComponentInstaller final : IInstaller {
    void Install(Context&) override { Calls().push_back("component"); }
};
struct DataInstaller final : AssetInstaller {
    void Install(Context&) override { Calls().push_back("asset"); }
};

}  // namespace Lanmere::Tandrel::ContextSample

namespace Lanmere::Tandrel {
namespace {

using namespace ContextSample;

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
};

TEST_F(ContextTest, EagerServicesInRegistrationOrderWithDependenciesFirst) {
    Context context("Project");
    context.Register(nullptr);
    context.Register<A>().FromNew().NonLazy();
    context.Register<B>().FromNew().NonLazy();
    context.Register<C>().FromNew().NonLazy();
    context.Store().ProcessInstalls();
    context.Initialize();
    // A comes first but needs C, so C is created and initialised before A is. B follows, and C's
    // own turn adds nothing because its instance exists.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"new C", "init C", "init A with C", "init B"}));
}

TEST_F(ContextTest, DependencyCycleHandsOutTheUnfinishedInstance) {
    Context context("Project");
    context.Register(nullptr);
    context.Register<CycleA>().FromNew().NonLazy();
    context.Register<CycleB>().FromNew().NonLazy();
    context.Store().ProcessInstalls();
    context.Initialize();
    // Injecting CycleA creates CycleB, which receives the unfinished CycleA and is initialised
    // first. A service in a cycle may therefore hold a partner whose Initialize has not run yet.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init CycleB", "init CycleA"}));
    auto* a = context.Resolve<CycleA>();
    auto* b = context.Resolve<CycleB>();
    EXPECT_EQ(a->b, b);
    EXPECT_EQ(b->a, a);
}

TEST_F(ContextTest, InstallersRunInOrderThenTargetsAreSet) {
    Platform::TypeRegistry::Global().Add<PlainInstaller, Installer>("Tandrel.Tests");
    ComponentInstaller component;
    DataInstaller asset;
    Context context("Scene");
    // Listed by full name: the context looks the type up in the registry and creates the installer
    // itself.
    context.Installers().push_back(Platform::TypeOf<PlainInstaller>().FullName());
    context.MonoInstallers().push_back(&component);
    context.AssetInstallers().push_back(&asset);
    context.Register(nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"plain Scene", "component", "asset"}));
    // Register has already processed what the installers added, so B can be resolved lazily
    // without a further call.
    EXPECT_TRUE(context.Store().IsLazyServiceAvailable(ServiceType::Of<B>()));

    Context wrong("Wrong");
    wrong.Installers().push_back(Platform::TypeOf<C>().FullName());  // not an installer
    EXPECT_THROW(wrong.Register(nullptr), std::invalid_argument);
}

TEST_F(ContextTest, ContextsAndInstallersAreKnownByName) {
    const auto& registry = Platform::TypeRegistry::Global();
    // The registered name is written with dots between the namespaces, not with colons.
    auto made = registry.Create<Platform::Engine::Component>("Lanmere.Tandrel.Context");
    EXPECT_NE(dynamic_cast<Context*>(made.get()), nullptr);
    EXPECT_NE(registry.Find("Lanmere.Tandrel.Installer"), nullptr);
    EXPECT_FALSE(registry.CanCreate(Platform::TypeOf<Installer>()));  // abstract
}

TEST_F(ContextTest, LookUpWalksUpAndNamesTheStartingContext) {
    Context root("Bootstrap");
    root.Register(nullptr);
    root.Register<C>().FromNew();
    root.Store().ProcessInstalls();
    root.Initialize();
    Context scene("Menu");
    scene.Register(&root);
    scene.Initialize();

    EXPECT_EQ(scene.Resolve<C>(), root.Resolve<C>());
    // With the last argument false, a miss on both levels gives nullptr instead of an exception.
    EXPECT_EQ(scene.Resolve<B>(nullptr, ServiceType::DEFAULT_ID, false), nullptr);
    try {
        scene.Resolve<B>(&Platform::TypeOf<A>());
        FAIL();
    } catch (const ServiceResolutionException& e) {
        // The search ends in "Bootstrap", but the error reports "Menu", where it started.
        EXPECT_EQ(*e.GetData<std::string>("ContextName"), "Menu");
        EXPECT_EQ(*e.GetData<const Platform::TypeInfo*>("ResolverType"), &Platform::TypeOf<A>());
    }
}

// The test registers only the parent; the child is registered through the parent's installer.
// Shared reaches the consumer by exposure alone.
TEST_F(ContextTest, ParentAdoptsExposedServicesOfItsChild) {
    Context child("Child");
    struct ChildInstaller final : IInstaller {
        void Install(Context& context) override { context.Register<Shared>().FromNew(); }
    } childInstaller;
    child.MonoInstallers().push_back(&childInstaller);

    Context parent("Parent");
    struct ParentInstaller final : IInstaller {
        explicit ParentInstaller(Context& c) : child(c) {}
        void Install(Context& context) override {
            context.Register<Consumer>().FromNew().NonLazy();
            context.RegisterContext().FromInstance(child).Expose<Shared>();
        }
        Context& child;
    } parentInstaller(child);
    // The list holds plain pointers, so an installer must live at least until Register has run it.
    parent.MonoInstallers().push_back(&parentInstaller);
    parent.Register(nullptr);
    parent.Initialize();

    auto* consumer = parent.Resolve<Consumer>();
    ASSERT_NE(consumer->shared, nullptr);
    EXPECT_EQ(consumer->shared, child.Resolve<Shared>());
    // Adoption does not change ownership: the shared object still belongs to the child that
    // created it.
    EXPECT_EQ(&Context::GetContextForObject(consumer->shared), &child);
    EXPECT_EQ(&Context::GetContextForObject(consumer), &parent);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(ContextTest, AdoptionErrors) {
    Context first("First"), second("Second");
    first.Register(nullptr);
    second.Register(nullptr);
    Context parent("Parent");
    parent.Register(nullptr);
    parent.Register<Shared>().FromNew();
    parent.Store().ProcessInstalls();
    // Refused because the parent registers Shared itself: a key cannot be both its own and
    // adopted.
    EXPECT_THROW(parent.Store().AdoptServices(first.Store(), {ServiceType::Of<Shared>()}),
                 ServiceAlreadyRegisteredException);
    parent.Store().AdoptServices(first.Store(), {ServiceType::Of<C>()});
    // The first child already supplies this key, so a second source for it is rejected.
    EXPECT_THROW(parent.Store().AdoptServices(second.Store(), {ServiceType::Of<C>()}), ServiceAlreadyAdoptedException);
}

TEST_F(ContextTest, ChildrenAreCreatedInTheOrderOfTheirCompletion) {
    Context a("A"), b("B");
    Context fresh("Fresh");
    struct Installer2 final : IInstaller {
        Installer2(Context& x, Context& y) : a(x), b(y) {}
        void Install(Context& context) override {
            // A definition is begun here and completed only after another one has started. The
            // order of completion counts, so the children are b, then a. The reference must stay
            // valid across the second RegisterContext call.
            auto& one = context.RegisterContext();
            context.RegisterContext().FromInstance(b);
            one.FromInstance(a);
        }
        Context& a;
        Context& b;
    } installer(a, b);
    fresh.MonoInstallers().push_back(&installer);
    fresh.Register(nullptr);
    ASSERT_EQ(fresh.ChildContexts().size(), 2u);
    EXPECT_EQ(fresh.ChildContexts()[0], &b);
    EXPECT_EQ(fresh.ChildContexts()[1], &a);

    Context incomplete("Incomplete");
    struct Installer3 final : IInstaller {
        void Install(Context& context) override { context.RegisterContext(); }
    } broken;
    incomplete.MonoInstallers().push_back(&broken);
    // A child definition with no source is found at the end of installation, in Register, and not
    // later in Initialize.
    EXPECT_THROW(incomplete.Register(nullptr), IncompleteContextDefinitionException);
}

TEST_F(ContextTest, RegisteringFromInitializeFails) {
    Context context("Scene");
    context.Register(nullptr);
    // The raw pointer is kept only to set the context; the unique_ptr built from it two lines
    // below passes ownership to the registration.
    auto* late = new Late;
    late->context = &context;
    context.Register<Late>().FromInstance(std::unique_ptr<Late>(late)).NonLazy();
    context.Store().ProcessInstalls();
    EXPECT_THROW(context.Initialize(), ContextAlreadyInitializedException);
}

TEST_F(ContextTest, RefreshRunsEveryServiceEvenWhenOneFails) {
    Tests::FacadeCapture capture;
    // Safe invocation rethrows in debug builds, which would end the refresh at "bad". Reporting a
    // release build lets the loop reach "three".
    Tools::SafeListenerExtensions::SetDebugBuildSource([] { return false; });
    Context context("Scene");
    context.Register(nullptr);
    for (const char* name : {"one", "bad", "three"}) {
        context.Register<Tracked>(name).FromNew().WithArguments(std::string(name)).NonLazy();
    }
    context.Store().ProcessInstalls();
    context.Initialize();
    context.Refresh();
    // The source is set through a static call, so it is put back before later tests run.
    Tools::SafeListenerExtensions::SetDebugBuildSource({});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"refresh one", "refresh bad", "refresh three"}));
    // One failure yields one log line with a general message and one report with the text of the
    // exception itself.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].message, "Refresh method is broken.");
    EXPECT_EQ(capture.Reports(), std::vector<std::string>{"refresh failed"});
}

TEST_F(ContextTest, DestructionDismissesInCreationOrderAndForgets) {
    auto context = std::make_unique<Context>("Scene");
    context->Register(nullptr);
    // Registered first but not NonLazy, so it is created only by the Resolve further down and is
    // dismissed last.
    context->Register<Tracked>("lazy").FromNew().WithArguments(std::string("lazy"));
    context->Register<Tracked>("second").FromNew().WithArguments(std::string("second")).NonLazy();
    // The same instance is reachable as IDismissible and as Tracked, which tests that dismissal
    // goes by instance and not by key.
    context->Register<Tracked>("first").FromNew().WithArguments(std::string("first"))
        .To<IDismissible>("first").ToSelf("first").NonLazy();
    context->Store().ProcessInstalls();
    context->Initialize();
    auto* first = context->Resolve<Tracked>(nullptr, "first");
    context->Resolve<Tracked>(nullptr, "lazy");
    EXPECT_TRUE(Context::ActiveContexts().contains(context.get()));
    Calls().clear();

    context->Destroy();
    // Dismissed once each even when found under two keys.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"dismiss second", "dismiss first", "dismiss lazy"}));
    EXPECT_FALSE(Context::ActiveContexts().contains(context.get()));
    // Destroy leaves the Context object itself usable: lookups on it find nothing instead of
    // failing.
    EXPECT_EQ(context->Resolve<Tracked>(nullptr, "first", false), nullptr);
    EXPECT_FALSE(context->Store().ContainsServiceInstance(first));
    context.reset();
    EXPECT_EQ(Calls().size(), 3u);  // the destructor does not dismiss again
}

TEST_F(ContextTest, AParentGoingFirstDismissesTheContextsBelowItBeforeItsOwnServices) {
    auto project = std::make_unique<Context>("Project");
    project->Register(nullptr);
    project->Register<Tracked>().FromNew().WithArguments(std::string("project")).NonLazy();
    project->Store().ProcessInstalls();
    project->Initialize();
    // A scene context below it, registered without being one of its child contexts.
    auto scene = std::make_unique<Context>("Scene");
    // Only the parent link is set here, so the project has to find this scene by that link and not
    // among its child contexts.
    scene->Register(project.get());
    scene->Register<Tracked>().FromNew().WithArguments(std::string("scene")).NonLazy();
    scene->Store().ProcessInstalls();
    scene->Initialize();
    Calls().clear();

    project.reset();   // as when everything is torn down at once, the parent first
    EXPECT_EQ(Calls(), (std::vector<std::string>{"dismiss scene", "dismiss project"}));
    EXPECT_FALSE(Context::ActiveContexts().contains(scene.get()));
    scene.reset();
    // The scene was already torn down with its parent, so destroying it adds no third dismissal.
    EXPECT_EQ(Calls().size(), 2u);
}

}  // namespace
}  // namespace Lanmere::Tandrel
