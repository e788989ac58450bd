/*
 * Checks factories that spawn by copying a template, either a component or a whole game object.
 * The template comes from a getter, whose result is kept until that template is destroyed, or from
 * a fixed pointer. A spawned component is placed under the given parent, injected and then
 * initialised.
 */
#include "framework/factories/ObjectFactory.h"

#include <gtest/gtest.h>

#include "framework/factories/FactoryRegistration.h"
#include "framework/tests/support/ContextFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Factory {
namespace {

using Platform::Engine::GameObject;

struct Theme {};

// Counting the Initialize() calls reveals a repeated call as well as a missing one.
struct Card final : Platform::Engine::Cloneable<Card>, IInitializable {
    void Inject(Injector& in) { in(theme); }
    void Initialize() override { ++initialized; }
    Theme* theme = nullptr;
    int initialized = 0;
};

struct CardFactory final : ObjectFactory<Card> {};
// Without a type argument the factory copies and returns a GameObject.
struct PanelFactory final : ObjectFactory<> {};

class ObjectFactoryTest : public Tests::ContextFixture {};

TEST_F(ObjectFactoryTest, EachSpawnIsANewInjectedCopyAndTheGetterRunsOncePerTemplate) {
    GameObject* templateObject = &GameObject::CreateTemplate("Card");
    templateObject->AddComponent<Card>();
    GameObject* parent = &GameObject::Create("Hand");
    int calls = 0;
    Context& context = MakeContext([&](Context& c) {
        c.Register<Theme>().FromNew();
        // The getter captures templateObject by reference, so it delivers the replacement once the
        // variable is reassigned below.
        c.RegisterFactory<Card, CardFactory>([&]() -> const Card* {
            ++calls;
            return templateObject->GetComponent<Card>();
        });
    });
    auto* factory = context.Resolve<CardFactory>();
    Card* first = factory->Spawn(parent);
    Card* second = factory->Spawn(parent);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetGameObject().Parent(), parent);
    EXPECT_EQ(first->theme, context.Resolve<Theme>());
    EXPECT_EQ(second->initialized, 1);
    // Two spawns, one getter call: the second spawn reused the template.
    EXPECT_EQ(calls, 1);

    GameObject::DestroyImmediate(*templateObject);  // a destroyed template is fetched again
    templateObject = &GameObject::CreateTemplate("Card");
    templateObject->AddComponent<Card>();
    factory->Spawn(parent);
    // The third spawn found its kept template destroyed and asked the getter again, so the count
    // goes from 1 to 2.
    EXPECT_EQ(calls, 2);
}

TEST_F(ObjectFactoryTest, SceneObjectTemplatesAreCopiedAsTheyAre) {
    GameObject& panel = GameObject::CreateTemplate("Panel");
    // Made inactive so that the copy shows whether this state is carried over.
    panel.SetActive(false);
    const GameObject* prefab = &panel;
    Context& context = MakeContext([prefab](Context& c) { c.RegisterFactory<PanelFactory>(prefab); });
    GameObject* copy = context.Resolve<PanelFactory>()->Spawn(nullptr);
    EXPECT_EQ(copy->Name(), "Panel(Clone)");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(copy->IsTemplate());

    // Registering a null template goes through; the error comes later, from the expression that
    // resolves the factory and spawns.
    Context& none = MakeContext([](Context& c) { c.RegisterFactory<PanelFactory>(static_cast<const GameObject*>(nullptr)); },
                                nullptr, "Other");
    EXPECT_THROW(none.Resolve<PanelFactory>()->Spawn(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Lanmere::Tandrel::Factory
