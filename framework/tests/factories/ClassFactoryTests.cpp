/*
 * Checks the factories that make plain objects and those that make components on a game object. A
 * factory is registered while the context is built, resolved from it, and its Spawn both creates
 * the product and injects it from that context. Comparing a product's clock with the one the
 * context resolves shows which context did the injecting.
 */
#include "framework/factories/ClassFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/factories/ComponentFactory.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/tests/support/ContextFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Factory {
namespace {

using Platform::Engine::GameObject;

struct Clock {};

// The constructor sets item and injection sets clock, so the two halves of Spawn can be checked
// apart.
struct Order final {
    explicit Order(std::string what = {}) : item(std::move(what)) {}
    void Inject(Injector& in) { in(clock); }
    std::string item;
    Clock* clock = nullptr;
};

struct OrderFactory final : ClassFactory<Order> {
    std::unique_ptr<Order> CreateInstance() override { return std::make_unique<Order>("tea"); }
};
// The types after the product are Spawn's arguments, which are passed on to CreateInstance: "cake"
// ends up in item.
struct NamedOrderFactory final : ClassFactory<Order, std::string> {
    std::unique_ptr<Order> CreateInstance(std::string what) override { return std::make_unique<Order>(what); }
};

struct Badge final : Platform::Engine::Cloneable<Badge> {
    void Inject(Injector& in) { in(clock); }
    Clock* clock = nullptr;
};
struct BadgeFactory final : ComponentFactory<Badge> {};

class ClassFactoryTest : public Tests::ContextFixture {};

TEST_F(ClassFactoryTest, PlainObjectsAreMadeForTheCallerAndInjected) {
    Context& context = MakeContext([](Context& c) {
        c.Register<Clock>().FromNew();
        // To makes this factory resolvable by its interface; the next one is resolved by its own
        // class.
        c.RegisterFactory<Order, OrderFactory>().To<IClassFactory<Order>>();
        c.RegisterFactory<Order, std::string, NamedOrderFactory>();
    });
    // The caller owns the product through the unique_ptr.
    std::unique_ptr<Order> tea = context.Resolve<IClassFactory<Order>>()->Spawn();
    EXPECT_EQ(tea->item, "tea");
    EXPECT_EQ(tea->clock, context.Resolve<Clock>());
    EXPECT_EQ(context.Resolve<NamedOrderFactory>()->Spawn("cake")->item, "cake");
}

TEST_F(ClassFactoryTest, AComponentWithoutAnOwnerGetsAnObjectNamedTComponent) {
    Context& context = MakeContext([](Context& c) {
        c.Register<Clock>().FromNew();
        c.RegisterFactory<Badge, GameObject*, BadgeFactory>();
    });
    auto* factory = context.Resolve<BadgeFactory>();
    // A null owner is valid: the factory then makes a game object to carry the component.
    Badge* loose = factory->Spawn(nullptr);
    EXPECT_EQ(loose->GetGameObject().Name(), "TComponent");
    EXPECT_EQ(loose->clock, context.Resolve<Clock>());

    GameObject& owner = GameObject::Create("Owner");
    // With an owner the component goes onto that very object, hence the comparison of addresses.
    EXPECT_EQ(&factory->Spawn(&owner)->GetGameObject(), &owner);
}

}  // namespace
}  // namespace Lanmere::Tandrel::Factory
