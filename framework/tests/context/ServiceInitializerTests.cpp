/*
 * Checks the registration chain of a context without starting the application: how a service is
 * made or supplied, the keys it is found under, and the errors for bad or repeated registrations.
 * Each test registers services, closes registration with Finish and looks them up with Find.
 * Creation normally waits for the first look-up, so the tests use static counters to tell when
 * objects are made and destroyed. Key conflicts are reported while registering, creation failures
 * when the service is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/context/Context.h"
#include "framework/exceptions/ContextAlreadyInitializedException.h"
#include "framework/exceptions/IncompleteServiceDefinitionException.h"
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"
#include "framework/exceptions/ServiceCreationFailureException.h"
#include "framework/exceptions/ServiceNotAssignableException.h"
#include "framework/exceptions/ServiceTypeException.h"

namespace Lanmere::Tandrel {
namespace {

struct IShape {
    virtual ~IShape() = default;
};
struct IColored {
    virtual ~IColored() = default;
};
// Has two polymorphic bases, so converting it to the second one can change the address. Its
// counter shows how many objects the registrations really made.
struct Square final : IShape, IColored {
    static inline int created = 0;
    Square() { ++created; }
};
struct Unrelated {};
// Has no default constructor, so it can be created only when both arguments are supplied.
struct Sized {
    Sized(int w, std::string n) : width(w), name(std::move(n)) {}
    int width;
    std::string name;
};
struct Failing {
    Failing() { throw std::runtime_error("no luck"); }
};
// Exists to be refused: a type derived from Context cannot be registered as an ordinary service.
class SubContext final : public Context {};
// Constructions and destructions balance in alive. Copying is deleted, so no object can appear
// without being counted.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) = delete;
    ~Counted() { --alive; }
};
struct SelfSharing : std::enable_shared_from_this<SelfSharing> {};

class ServiceInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Square::created = 0;
        context.Register(nullptr);
    }
    // With false as the last argument an unknown key gives null instead of an exception. A known
    // service that cannot be created still throws.
    template <class T>
    T* Find(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        return context.Resolve<T>(nullptr, id, false);
    }
    void Finish() {
        context.Store().ProcessInstalls();
        context.Initialize();
    }
    // A member of the fixture, which is built anew for each test, so no registration leaks from
    // one test to another.
    Context context{"Scene"};
};

TEST_F(ServiceInitializerTest, PlainRegistrationIsLazyAndFoundUnderItsOwnKeyOnly) {
    context.Register<Square>().FromNew();
    Finish();
    // Finishing registration and initialising the context have not created the lazy service.
    EXPECT_EQ(Square::created, 0);
    Square* square = Find<Square>();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(Square::created, 1);
    EXPECT_EQ(Find<Square>(), square);
    // Implementing an interface is not enough to be found under it, and neither is the same type
    // with another id.
    EXPECT_EQ(Find<IShape>(), nullptr);
    EXPECT_EQ(Find<Square>("x"), nullptr);
}

TEST_F(ServiceInitializerTest, ToMakesTheInterfaceTheOnlyKeyUnlessToSelf) {
    context.Register<Square>("to").FromNew().To<IShape>("to");
    // One registration with three keys: both interfaces and, because of ToSelf, the concrete type.
    context.Register<Square>("both").FromNew().To<IShape>("both").To<IColored>("both").ToSelf("both");
    Finish();
    EXPECT_NE(Find<IShape>("to"), nullptr);
    // Naming a target replaced the service's own key.
    EXPECT_EQ(Find<Square>("to"), nullptr);

    Square* square = Find<Square>("both");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(Find<IShape>("both"), static_cast<IShape*>(square));
    EXPECT_EQ(Find<IColored>("both"), static_cast<IColored*>(square));  // adjusted pointer, same object
    // Two registrations give two objects: the three keys of "both" share a single one.
    EXPECT_EQ(Square::created, 2);
}

TEST_F(ServiceInitializerTest, ToOwnTypeAndIdActsAsToSelf) {
    // Naming the service's own type and id gives the same single target as ToSelf would, so asking
    // for ToSelf afterwards counts as a repeat.
    auto& initializer = context.Register<Square>("a").FromNew().To<Square>("a");
    ASSERT_EQ(initializer.Targets().size(), 1u);
    EXPECT_EQ(initializer.Targets()[0].key, ServiceType::Of<Square>("a"));
    EXPECT_THROW(initializer.ToSelf("a"), ServiceAlreadyRegisteredException);
}

TEST_F(ServiceInitializerTest, ToChecksAssignabilityAndRepeats) {
    auto& initializer = context.Register<Square>().FromNew();
    EXPECT_THROW(initializer.To<Unrelated>(), ServiceNotAssignableException);
    initializer.To<IShape>();
    EXPECT_THROW(initializer.To<IShape>(), ServiceAlreadyRegisteredException);
    initializer.To<IShape>("a").To<IShape>("b");
    // Three targets: IShape with the default id, "a" and "b". The two refused calls above left
    // nothing in the list.
    EXPECT_EQ(initializer.Targets().size(), 3u);

    // Another registration of the context taking the same target: the table's duplicate-key failure.
    auto& other = context.Register<Square>("other").FromNew();
    // The clash is with a different registration, so the exception type differs from the one for a
    // repeat within the same chain.
    EXPECT_THROW(other.To<IShape>("a"), std::invalid_argument);
    // The refused key is not one of its targets: it keeps its own key once the installers end.
    EXPECT_TRUE(other.Targets().empty());
    Finish();
    EXPECT_NE(Find<Square>("other"), nullptr);
}

TEST_F(ServiceInitializerTest, ModifiersBeforeTheCompletionVerbCarryOver) {
    // NonLazy and To come before FromNew, and both must still apply once the registration is
    // completed.
    context.Register<Square>().NonLazy().To<IShape>().FromNew();
    Finish();
    EXPECT_EQ(Square::created, 1);  // eager
    EXPECT_NE(Find<IShape>(), nullptr);
    EXPECT_EQ(Find<Square>(), nullptr);
}

TEST_F(ServiceInitializerTest, IncompleteRegistrationFailsWhenNeeded) {
    context.Register<Square>();
    // Must not throw, although the registration never said how to make the object.
    Finish();  // lazy: nothing needed yet
    try {
        Find<Square>();
        FAIL();
    } catch (const IncompleteServiceDefinitionException& e) {
        EXPECT_EQ(*e.GetData<ServiceType>("Type"), ServiceType::Of<Square>());
    }
    // The record stays pending: a later look-up tries again.
    EXPECT_THROW(Find<Square>(), IncompleteServiceDefinitionException);
}

TEST_F(ServiceInitializerTest, ConstructorArgumentsAndFailures) {
    context.Register<Sized>().FromNew().WithArguments(3, std::string("three"));
    context.Register<Failing>().FromNew();
    // Accepted here and refused at the look-up, since Sized cannot be built without arguments.
    context.Register<Sized>("none").FromNew();  // no parameterless constructor
    Finish();
    Sized* sized = Find<Sized>();
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->width, 3);
    EXPECT_EQ(sized->name, "three");

    try {
        Find<Failing>();
        FAIL();
    } catch (const ServiceCreationFailureException& e) {
        // The message lists the arguments that were given, and "(none)" stands for an empty list.
        EXPECT_NE(std::string(e.what()).find("can't be created with the given ctor arguments: (none)"),
                  std::string::npos);
        // The constructor's own exception is kept as the inner one, so the original cause can
        // still be inspected.
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), std::runtime_error);
    }
    EXPECT_THROW(Find<Sized>("none"), ServiceCreationFailureException);
}

TEST_F(ServiceInitializerTest, CreatedObjectsAreOwnedAsTheirTypeUntilTheContextGoes) {
    Counted::alive = 0;
    {
        // The inner scope destroys this context before the final count is read.
        Context owner("Owner");
        owner.Register(nullptr);
        owner.Register<Counted>().FromNew().NonLazy();
        // An empty argument list is valid and uses the default constructor.
        owner.Register<Counted>("built").FromNew().WithArguments();
        owner.Register<SelfSharing>().FromNew();
        owner.Store().ProcessInstalls();
        owner.Initialize();
        ASSERT_NE(owner.Resolve<Counted>(nullptr, "built"), nullptr);
        // Two objects: the eager one made by Initialize and "built", made by the look-up above.
        EXPECT_EQ(Counted::alive, 2);
        // The store's share is the object's own: it can hand out more.
        SelfSharing* sharing = owner.Resolve<SelfSharing>();
        ASSERT_NE(sharing, nullptr);
        // The weak reference can be locked only if a shared_ptr to the object's real type took
        // ownership of it.
        EXPECT_EQ(sharing->weak_from_this().lock().get(), sharing);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(ServiceInitializerTest, InstancesAndGetters) {
    Square outside;
    // A raw pointer hands over no ownership: the object lives on the test's stack and must not be
    // deleted by the context.
    context.Register<Square>("given").FromInstance(&outside);
    // A unique_ptr passes the object to the context.
    context.Register<Square>("owned").FromInstance(std::make_unique<Square>());
    // A plain value works too: the context holds the 7 and a look-up returns a pointer to it.
    context.Register<int>("count").FromInstance(7);
    int calls = 0;
    context.Register<Square>("getter").FromInstance([&] {
        ++calls;
        return std::make_unique<Square>();
    });
    // The name given after the getter is reported in the exception data when the getter throws.
    context.Register<Square>("broken").FromInstance([]() -> Square* { throw std::runtime_error("gone"); },
                                                    "GetBrokenSquare");
    // An empty function is refused during registration, unlike a getter that throws, which fails
    // only when called.
    EXPECT_THROW(context.Register<Square>("null").FromInstance(std::function<Square*()>()),
                 ServiceCreationFailureException);
    Finish();

    EXPECT_EQ(Find<Square>("given"), &outside);
    EXPECT_NE(Find<Square>("owned"), nullptr);
    EXPECT_EQ(*Find<int>("count"), 7);
    EXPECT_EQ(calls, 0);
    // Both look-ups return the same object, so the getter's result is kept and the getter runs
    // once.
    EXPECT_EQ(Find<Square>("getter"), Find<Square>("getter"));
    EXPECT_EQ(calls, 1);
    try {
        Find<Square>("broken");
        FAIL();
    } catch (const ServiceCreationFailureException& e) {
        EXPECT_EQ(*e.GetData<std::string>("FunctionName"), "GetBrokenSquare");
    }
}

TEST_F(ServiceInitializerTest, RegistrationChecks) {
    context.Register<Square>().FromNew();
    // A key whose registration is still pending gives a different exception from a key whose
    // service already exists, which is tested further down.
    EXPECT_THROW(context.Register<Square>(), std::invalid_argument);  // second pending registration
    EXPECT_THROW(context.Register<SubContext>(), ServiceTypeException);
    Finish();
    ASSERT_NE(Find<Square>(), nullptr);

    // A second context that is never initialised, so a service can be created while new
    // registrations are still accepted.
    Context open("Open");
    open.Register(nullptr);
    open.Register<Square>().FromInstance(std::make_unique<Square>());
    open.Store().ProcessInstalls();
    ASSERT_NE(open.Resolve<Square>(), nullptr);  // created while registration is still open
    EXPECT_THROW(open.Register<Square>(), ServiceAlreadyRegisteredException);

    // After initialisation nothing can be registered, even under a key never used.
    EXPECT_THROW(context.Register<Unrelated>("fresh"), ContextAlreadyInitializedException);
}

}  // namespace
}  // namespace Lanmere::Tandrel
