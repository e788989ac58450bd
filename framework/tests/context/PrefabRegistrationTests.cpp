/*
 * Checks services that come from engine objects: components added to a GameObject, copies of
 * templates, and whole child contexts copied from a template. The fixture starts the application,
 * puts a context on a scene object and registers a clock for injection. A test then adds its own
 * registrations, closes them with Finish and looks the services up by id through Find. Failures in
 * creating a component or copying a template surface at the look-up, whereas an empty template
 * getter is refused during registration. The child context test builds its own parent context and
 * drives it directly instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/context/Context.h"
#include "framework/context/MonoInstaller.h"
#include "framework/exceptions/ServiceCreationFailureException.h"
#include "framework/exceptions/ServiceNotFoundInPrefabException.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::PrefabSample {

// Carries no data: the tests ask only whether it was injected, or look for it in a template that
// does not hold it.
struct Clock {};

// A component service: injected and initialised like any other service.
struct Spinner final : Platform::Engine::Cloneable<Spinner>, IInitializable {
    // The pointer is null until this runs, so a non-null clock proves that injection took place.
    void Inject(Injector& in) { in(clock); }
    void Initialize() override { initialized = true; }
    Clock* clock = nullptr;
    bool initialized = false;
};
// Has no dependencies. It sits beside Spinner on one template, and is the service a child context
// exposes to its parent.
struct Label final : Platform::Engine::Cloneable<Label> {};

}  // namespace Lanmere::Tandrel::PrefabSample

namespace Lanmere::Tandrel {
namespace {

using namespace PrefabSample;
using Platform::Engine::GameObject;

class PrefabRegistrationTest : public Tests::FrameworkFixture {
protected:
    PrefabRegistrationTest() {
        App().Start();
        context = &GameObject::Create("Scene").AddComponent<Context>();
        context->Register(nullptr);
        // Registered without an id because Spinner::Inject asks for its clock without naming one.
        context->Register<Clock>().FromNew();
    }
    // Ends the registration phase. Pending installs are processed before Initialize, and a context
    // refuses new registrations once initialised, so every Register call of a test must come
    // first.
    void Finish() {
        context->Store().ProcessInstalls();
        context->Initialize();
    }
    // The id has no default, so each test names the registration it means and can hold several
    // Spinners side by side.
    template <class T>
    T* Find(const char* id) {
        return context->Resolve<T>(nullptr, id, true);
    }
    Context* context = nullptr;
};

TEST_F(PrefabRegistrationTest, ComponentServiceIsAddedToItsSceneObject) {
    GameObject& holder = GameObject::Create("Holder");
    // For a component service the argument is not passed on as constructor data: it names the
    // object the component is added to.
    context->Register<Spinner>("added").FromNew().WithArguments(&holder);
    // No argument here and two in the next registration: both are accepted now and fail only when
    // looked up, because a component needs exactly one GameObject.
    context->Register<Spinner>("none").FromNew();
    context->Register<Spinner>("two").FromNew().WithArguments(&holder, 3);
    Finish();
    Spinner* spinner = Find<Spinner>("added");
    // The service is the attached component itself, not a separate object that stands for it.
    EXPECT_EQ(holder.GetComponent<Spinner>(), spinner);
    EXPECT_NE(spinner->clock, nullptr);
    EXPECT_TRUE(spinner->initialized);
    EXPECT_EQ(&Context::GetContextForObject(spinner), context);

    // FAIL returns from the test body, so if "none" wrongly resolves, "two" is not tried.
    for (const char* id : {"none", "two"}) {
        try {
            Find<Spinner>(id);
            FAIL() << id;
        } catch (const ServiceCreationFailureException& e) {
            EXPECT_NE(std::string(e.what()).find("(Component) requires a single GameObject argument"),
                      std::string::npos);
        }
    }
}

TEST_F(PrefabRegistrationTest, TemplateCopiesProvideTheService) {
    GameObject& prefab = GameObject::CreateTemplate("SpinnerPrefab");
    prefab.AddComponent<Label>();
    // This component lives on the template. FromPrefab takes it below as another way to name the
    // object to copy.
    const Spinner& spinnerTemplate = prefab.AddComponent<Spinner>();
    GameObject& parent = GameObject::Create("Parent");

    context->Register<Spinner>("object").FromPrefab(&prefab).WithParent(&parent);
    context->Register<Spinner>("component").FromPrefab(&spinnerTemplate);
    // With GameObject as the service type the look-up yields the copied object itself, not one of
    // its components. The template comes from a function here instead of a pointer.
    context->Register<GameObject>("copy").FromPrefab([&prefab] { return &prefab; });
    // The template holds a Label and a Spinner but no Clock, so this look-up must fail. The id
    // keeps it apart from the fixture's own Clock.
    context->Register<Clock>("missing").FromPrefab(&prefab);
    Finish();

    Spinner* fromObject = Find<Spinner>("object");
    EXPECT_FALSE(fromObject->GetGameObject().IsTemplate());
    EXPECT_EQ(fromObject->GetGameObject().Parent(), &parent);
    EXPECT_TRUE(fromObject->initialized);
    Spinner* fromComponent = Find<Spinner>("component");
    // Both registrations name the same template, yet each gets a copy of its own.
    EXPECT_NE(fromComponent, fromObject);
    EXPECT_EQ(fromComponent->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(Find<GameObject>("copy")->Name(), "SpinnerPrefab(Clone)");

    const std::size_t before = parent.ChildCount();
    try {
        Find<Clock>("missing");
        FAIL();
    } catch (const ServiceNotFoundInPrefabException& e) {
        // The exception reports the template's name, without the "(Clone)" suffix that copies
        // carry.
        EXPECT_EQ(*e.GetData<std::string>("PrefabName"), "SpinnerPrefab");
    }
    EXPECT_EQ(parent.ChildCount(), before);  // the copy stays, at the top of the scene
}

TEST_F(PrefabRegistrationTest, PositionAndRotationPlaceTheCopyInTheWorld) {
    GameObject& prefab = GameObject::CreateTemplate("SpinnerPrefab");
    prefab.AddComponent<Spinner>();
    // Differs from the position requested below, so a copy that ignored the request would show up.
    prefab.SetLocalPosition({1, 2, 0});
    GameObject& parent = GameObject::Create("Parent");
    parent.SetLocalPosition({100, 0, 0});
    const auto turn = Platform::Engine::Quaternion::Euler(0, 0, 90);
    context->Register<Spinner>("top").FromPrefab(&prefab).WithPositionAndRotation({5, 6, 0}, turn);
    // The requested position is in world space even with a parent. The parent stands at x = 100,
    // so world x = 5 becomes local x = 5 - 100 = -95.
    context->Register<Spinner>("under").FromPrefab(&prefab).WithParent(&parent).WithPositionAndRotation({5, 6, 0}, turn);
    // Without a requested position the copy keeps the template's local position, (1, 2, 0),
    // relative to its new parent.
    context->Register<Spinner>("kept").FromPrefab(&prefab).WithParent(&parent);
    Finish();

    GameObject& top = Find<Spinner>("top")->GetGameObject();
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(top.LocalPosition(), (Platform::Engine::Vector3{5, 6, 0}));
    EXPECT_NEAR(top.RotationZ(), 90, 1e-3f);
    GameObject& under = Find<Spinner>("under")->GetGameObject();
    EXPECT_EQ(under.Parent(), &parent);
    EXPECT_NEAR(under.Position().x, 5, 1e-3f);
    EXPECT_NEAR(under.LocalPosition().x, -95, 1e-3f);
    EXPECT_EQ(Find<Spinner>("kept")->GetGameObject().LocalPosition(), (Platform::Engine::Vector3{1, 2, 0}));
}

TEST_F(PrefabRegistrationTest, NullTemplateGetterFailsAtOnce) {
    // An empty function is rejected while registering, so neither Finish nor a look-up is needed
    // to see the error.
    EXPECT_THROW(context->Register<Spinner>().FromPrefab(std::function<GameObject*()>()),
                 ServiceCreationFailureException);
}

TEST_F(PrefabRegistrationTest, ChildContextFromATemplate) {
    GameObject& prefab = GameObject::CreateTemplate("Popups");
    Context& childTemplate = prefab.AddComponent<Context>();
    struct ChildInstaller final : Platform::Engine::Cloneable<ChildInstaller, MonoInstaller> {
        // GetGameObject is the installer's own object, so the Label is added to the object that
        // carries the installer.
        void Install(Context& c) override { c.Register<Label>().FromNew().WithArguments(&GetGameObject()); }
    };
    auto& installer = prefab.AddComponent<ChildInstaller>();
    childTemplate.MonoInstallers().push_back(&installer);

    Context& parent = GameObject::Create("Parent").AddComponent<Context>();
    struct ParentInstaller final : Platform::Engine::Cloneable<ParentInstaller, MonoInstaller> {
        const Context* child = nullptr;
        void Install(Context& c) override {
            c.RegisterContext().FromPrefab(*child).WithParent(&c.GetGameObject()).Expose<Label>();
        }
    };
    auto& parentInstaller = parent.GetGameObject().AddComponent<ParentInstaller>();
    // Must be set before the parent is registered and initialised, because Install dereferences
    // it.
    parentInstaller.child = &childTemplate;
    parent.MonoInstallers().push_back(&parentInstaller);
    parent.Register(nullptr);
    parent.Initialize();

    // The child exists right after Initialize, before anything has been looked up.
    ASSERT_EQ(parent.ChildContexts().size(), 1u);
    Context* child = parent.ChildContexts()[0];
    EXPECT_EQ(child->ObjectName(), "Popups(Clone)");
    EXPECT_TRUE(child->GetGameObject().IsChildOf(parent.GetGameObject()));
    Label* label = parent.Resolve<Label>();  // adopted from the child, created there
    ASSERT_NE(label, nullptr);
    // Exposing a service does not move it: the parent can resolve the label, but it still belongs
    // to the child.
    EXPECT_EQ(&Context::GetContextForObject(label), child);
    EXPECT_NO_THROW(parent.CheckPersistence());
}

}  // namespace
}  // namespace Lanmere::Tandrel
