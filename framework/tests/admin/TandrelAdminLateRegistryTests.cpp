/*
 * Follows a switch of admin mode from off to on after a context has been initialised. Two services
 * declare an admin value in the same way; the one that is an engine component is registered late,
 * the plain one is not.
 */
#include <gtest/gtest.h>

#include "framework/admin/AdminValueRegistry.h"
#include "framework/admin/TandrelAdminLateRegistry.h"
#include "framework/context/Context.h"
#include "framework/tests/support/AdminModeFake.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::LateAdminSample {

// The Cloneable base is what sets this type apart from Counter, whose Inject has the same form.
struct Gauge final : Platform::Engine::Cloneable<Gauge> {
    void Inject(Injector& in) { in.AdminValue(level, "Gauge/Level"); }
    int level = 3;
};
struct Counter final {
    void Inject(Injector& in) { in.AdminValue(count, "Counter/Count"); }
    int count = 0;
};

}  // namespace Lanmere::Tandrel::LateAdminSample

namespace Lanmere::Tandrel {
namespace {

using namespace LateAdminSample;
using Platform::Engine::GameObject;

using TandrelAdminLateRegistryTest = Tests::FrameworkFixture;

TEST_F(TandrelAdminLateRegistryTest, SwitchingAdminOnRegistersComponentsOnly) {
    Tests::AdminModeFake admin(false);
    App().Start();
    Context& context = GameObject::Create("Debug").AddComponent<Context>();
    context.Register(nullptr);
    // Both services are NonLazy, so Initialize injects them while admin mode is still off.
    context.Register<Gauge>().FromNew().WithArguments(&context.GetGameObject()).NonLazy();
    context.Register<Counter>().FromNew().NonLazy();
    context.Store().ProcessInstalls();
    context.Initialize();
    EXPECT_TRUE(AdminValueRegistry::Entries().empty());
    EXPECT_EQ(admin.ActivationListeners(), 1u);

    admin.Activate();
    const AdminValueEntry* gauge = AdminValueRegistry::FindByPath("Gauge/Level");
    ASSERT_NE(gauge, nullptr);
    // The late entry still names the context that created the component, although it was made
    // after initialisation.
    EXPECT_EQ(gauge->OwnerContext, &context);
    EXPECT_EQ(AdminValueRegistry::FindByPath("Counter/Count"), nullptr);
}

}  // namespace
}  // namespace Lanmere::Tandrel
