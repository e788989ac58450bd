/*
 * Checks a factory that spawns a child context from a template and returns a proxy limited to the
 * exposed services. The fixture builds the template with its installer, and the test registers the
 * factory in an owner context. Spawn returns the new context and fills the proxy through its
 * second argument; the caller then initialises the context before resolving from it.
 */
#include "framework/factories/ContextFactory.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/exceptions/ServiceNotExposedException.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/tests/support/ContextFixture.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Factory {
namespace {

using Platform::Engine::GameObject;

struct Score {};
struct Secret {};

// Installs two services so that one can be exposed and the other withheld.
struct ScoreInstaller final : IInstaller {
    void Install(Context& context) override {
        context.Register<Score>().FromNew();
        context.Register<Secret>().FromNew();
    }
};

struct RoundFactory final : ContextFactory {};

class ContextFactoryTest : public Tests::ContextFixture {
protected:
    ContextFactoryTest() {
        GameObject& object = GameObject::CreateTemplate("Round");
        template_ = &object.AddComponent<Context>();
        // The template stores the address of a fixture member, so the installer must outlive the
        // contexts that use it.
        template_->MonoInstallers().push_back(&installer_);
    }
    ScoreInstaller installer_;
    Context* template_ = nullptr;
};

TEST_F(ContextFactoryTest, ASpawnedContextIsALateChildAndItsProxySeesOnlyTheExposedKeys) {
    const Context* prefab = template_;
    Context& owner = MakeContext([prefab](Context& c) { c.RegisterFactory<RoundFactory>(prefab).Expose<Score>(); });
    auto* factory = owner.Resolve<RoundFactory>();
    GameObject& parent = GameObject::Create("Rounds");

    std::optional<ContextProxy> proxy;
    Context* round = factory->Spawn(&parent, proxy);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetGameObject().Parent(), &parent);
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(owner.ChildContexts().size(), 1u);
    EXPECT_EQ(owner.ChildContexts()[0], round);
    EXPECT_EQ(round->Parent(), &owner);
    EXPECT_TRUE(round->IsRegistered());

    round->Initialize();  // nothing initialises the new context but its user
    ASSERT_TRUE(proxy.has_value());
    // The same pointer from both shows that the proxy reaches the round's own instance and does
    // not create a second one.
    EXPECT_EQ(proxy->Resolve<Score>(), round->Resolve<Score>());
    EXPECT_THROW(proxy->Resolve<Secret>(), ServiceNotExposedException);
    EXPECT_EQ(owner.Resolve<Score>(nullptr, ServiceType::DEFAULT_ID, false), nullptr);  // not adopted
}

}  // namespace
}  // namespace Lanmere::Tandrel::Factory
