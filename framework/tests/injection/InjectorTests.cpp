/*
 * Checks how a context fills an object's fields through its Inject hook: field order, lookup by id
 * and interface, optional and missing services, lazy references, and finding the context during
 * Initialize(). The sample types supply the hooks, and the fixture supplies a Context. A test
 * registers services, calls Finish(), then either resolves an object or passes its own to
 * FulfillDependencies(). The Dep constructors write to one shared list, which lets the tests read
 * back what was created and in which order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/exceptions/ServiceNotFoundException.h"
#include "framework/exceptions/ServiceResolutionException.h"
#include "framework/injection/InjectHook.h"
#include "framework/injection/Injector.h"

namespace Lanmere::Tandrel::InjectionSample {

// The list lives as long as the process, so SetUp() has to empty it before each test.
std::vector<std::string>& Created() {
    static std::vector<std::string> created;
    return created;
}

// Each letter gives a distinct service type, and the same letter is what its constructor logs:
// creating Dep<'a'> appends "a".
template <char N>
struct Dep {
    Dep() { Created().push_back(std::string(1, N)); }
};

struct Base {
    void Inject(Injector& in) { in(c); }
    Dep<'c'>* c = nullptr;
};
struct Derived final : Base {
    void Inject(Injector& in) {
        in(a);
        in(b);
        // Inject is not virtual and this one hides the base's, so without this call c would stay
        // null. Its place after a and b decides that the base field is filled last.
        Base::Inject(in);
    }
    Dep<'a'>* a = nullptr;
    Dep<'b'>* b = nullptr;
};

struct ISound {
    virtual ~ISound() = default;
};
struct Sound final : ISound {};

struct Keyed final {
    void Inject(Injector& in) {
        in(left, "left");
        // The false makes the field optional: with no such service it is set to null and injection
        // goes on.
        in(plain, false);
        in(sound);
        // A value service is copied into the field, where the others hand over a pointer.
        in(volume, "volume");
    }
    Sound* left = nullptr;
    // The non-null start tells a written null from an untouched field. The pointer is only
    // compared, never dereferenced.
    Dep<'x'>* plain = reinterpret_cast<Dep<'x'>*>(0x1);  // overwritten with null
    ISound* sound = nullptr;
    int volume = 0;
};

// The missing service sits between two available ones, so the fields show exactly where injection
// stopped.
struct Strict final : IInitializable {
    void Inject(Injector& in) {
        in(first);
        in(missing);
        in(after);
    }
    void Initialize() override { initialized = true; }
    Dep<'a'>* first = nullptr;
    Sound* missing = nullptr;
    Dep<'b'>* after = nullptr;
    bool initialized = false;
};

struct WithLazy final {
    void Inject(Injector& in) {
        in.Lazy(later);
        // No test registers this id, so the reference can be set up here but not resolved later.
        in.Lazy(absent, "nowhere");
    }
    Lazy<Dep<'l'>> later;
    Lazy<Sound> absent;
};

struct Throwing final : IInitializable {
    void Initialize() override { throw std::runtime_error("cannot start"); }
};
struct Spawned final : IInitializable {
    void Initialize() override { during = &Context::GetContextForObject(this); }
    Context* during = nullptr;
};

// Near misses of the hook: each would silently get nothing injected, so Register and injection
// refuse them at compile time.
struct ByValue {
    void Inject(Injector in);
};
struct ConstRef {
    void Inject(const Injector& in);
};
struct WrongCase {
    void inject(Injector& in);
};
struct ReturnsInt {
    int Inject(Injector& in);
};
static_assert(HasInjectHook<Derived> && !detail::InjectNearMiss<Derived>);
// Having no hook at all is legitimate and must not count as a near miss.
static_assert(!HasInjectHook<Sound> && !detail::InjectNearMiss<Sound>);
static_assert(detail::InjectNearMiss<ByValue>);
static_assert(detail::InjectNearMiss<ConstRef>);
static_assert(detail::InjectNearMiss<WrongCase>);
static_assert(detail::InjectNearMiss<ReturnsInt>);

}  // namespace Lanmere::Tandrel::InjectionSample

namespace Lanmere::Tandrel {
namespace {

using namespace InjectionSample;

class InjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Created().clear();
        context.Register(nullptr);
    }
    // Call it after the registrations and before the first resolve: the installs are processed
    // first, then the context is initialised.
    void Finish() {
        context.Store().ProcessInstalls();
        context.Initialize();
    }
    Context context{"Scene"};
};

TEST_F(InjectorTest, MostDerivedFieldsFirstThenTheBase) {
    // Registered in the order c, b, a, so the expected a, b, c can only come from the order in the
    // hooks.
    context.Register<Dep<'c'>>().FromNew();
    context.Register<Dep<'b'>>().FromNew();
    context.Register<Dep<'a'>>().FromNew();
    context.Register<Derived>().FromNew();
    Finish();
    auto* derived = context.Resolve<Derived>();  // lazy: dependencies are created as injection meets them
    EXPECT_EQ(Created(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NE(derived->a, nullptr);
    EXPECT_NE(derived->c, nullptr);
}

TEST_F(InjectorTest, IdsInterfacesAndOptionalFields) {
    Sound left, unnamed;
    context.Register<Sound>("left").FromInstance(&left);
    // To<ISound> is given for the unnamed sound alone, so the interface field receives this one
    // and not "left".
    context.Register<Sound>().FromInstance(&unnamed).To<ISound>();
    context.Register<int>("volume").FromInstance(80);
    context.Register<Keyed>().FromNew();
    Finish();
    auto* keyed = context.Resolve<Keyed>();
    EXPECT_EQ(keyed->left, &left);
    EXPECT_EQ(keyed->plain, nullptr);
    EXPECT_EQ(keyed->sound, &unnamed);
    EXPECT_EQ(keyed->volume, 80);
}

TEST_F(InjectorTest, MissingRequiredFieldStopsInjection) {
    Strict strict;
    context.Register<Dep<'a'>>().FromNew();
    context.Register<Dep<'b'>>().FromNew();
    context.Register<Sound>().FromNew().To<ISound>();  // not under Sound itself
    Finish();
    // A try block instead of EXPECT_THROW, because the data carried by the exception is checked
    // too: the service type that was missing and the class being injected.
    try {
        context.FulfillDependencies(&strict);
        FAIL();
    } catch (const ServiceResolutionException& e) {
        EXPECT_EQ(*e.GetData<ServiceType>("ServiceType"), ServiceType::Of<Sound>());
        EXPECT_EQ(*e.GetData<const Platform::TypeInfo*>("ResolverType"), &Platform::TypeOf<Strict>());
    }
    // Injection is not rolled back: the field before the failure keeps its value, the one after it
    // is never reached, and Initialize() does not run.
    EXPECT_NE(strict.first, nullptr);
    EXPECT_EQ(strict.after, nullptr);
    EXPECT_FALSE(strict.initialized);
}

TEST_F(InjectorTest, LazyFieldsResolveAtFirstUse) {
    context.Register<Dep<'l'>>().FromNew();
    Finish();
    WithLazy object;
    context.FulfillDependencies(&object);
    // Injecting a lazy field creates nothing; the service is made by the first Value() below.
    EXPECT_TRUE(Created().empty());
    Dep<'l'>* first = object.later.Value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Created(), std::vector<std::string>{"l"});
    EXPECT_EQ(object.later.Value(), first);
    // The second Value() returned the kept pointer, so the list still has one entry.
    EXPECT_EQ(Created().size(), 1u);

    // A failed Value() leaves the reference unresolved; GetValue(false) keeps null for good.
    EXPECT_THROW(object.absent.Value(), ServiceResolutionException);
    EXPECT_FALSE(object.absent.IsResolved());
    EXPECT_EQ(object.absent.GetValue(false), nullptr);
    EXPECT_EQ(object.absent.Value(), nullptr);
}

TEST_F(InjectorTest, SpawnedObjectFindsItsContextOnlyDuringInitialize) {
    Finish();
    Spawned spawned;
    // Spawned has no Inject hook, yet FulfillDependencies() still runs its Initialize(), which
    // records the context.
    context.FulfillDependencies(&spawned);
    EXPECT_EQ(spawned.during, &context);
    EXPECT_THROW(Context::GetContextForObject(&spawned), ServiceNotFoundException);

    // A failing Initialize() does not leave the object in the table of running initialisations.
    Throwing throwing;
    EXPECT_THROW(context.FulfillDependencies(&throwing), std::runtime_error);
    EXPECT_THROW(Context::GetContextForObject(&throwing), ServiceNotFoundException);
    EXPECT_NO_THROW(context.FulfillDependencies(&spawned));  // and the same object can run again
}

}  // namespace
}  // namespace Lanmere::Tandrel
