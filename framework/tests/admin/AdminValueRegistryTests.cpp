/*
 * Checks what injecting a service does to the admin registries with admin mode on and with it off.
 * Wallet declares one value and two method buttons, and ContextChanges collects the names of the
 * contexts that report a change. The registries are reached through static calls and outlive a
 * test's objects, so the first test destroys its context and expects them to be empty again.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/admin/AdminMethodRegistry.h"
#include "framework/admin/AdminValueRegistry.h"
#include "framework/admin/TandrelAdminLateRegistry.h"
#include "framework/context/Context.h"
#include "framework/tests/support/AdminModeFake.h"

namespace Lanmere::Tandrel::AdminSample {

struct Wallet final {
    void Inject(Injector& in) {
        // The member itself is bound, not a copy: setting the entry changes the wallet, and
        // reading it sees what Grant added.
        in.AdminValue(coins, "Economy/Coins", {std::any(0), std::any(100)});
        in.AdminMethod(this, &Wallet::Grant, "Economy/Grant 10", 10);
        in.AdminMethod(this, &Wallet::Grant, "Economy/Grant 500", 500);
    }
    void Grant(int amount) { coins += amount; }
    int coins = 0;
};

}  // namespace Lanmere::Tandrel::AdminSample

namespace Lanmere::Tandrel {
namespace {

using AdminSample::Wallet;

// Ties the subscription to a scope. The listener member is built before the constructor body adds
// it, and the destructor removes it before the captured this goes away.
struct ContextChanges {
    ContextChanges() { Context::AddContextChangeListener(listener); }
    ~ContextChanges() { Context::RemoveContextChangeListener(listener); }
    std::vector<std::string> names;
    Listener<void(Context&)> listener =
        Listener<void(Context&)>::FromCallable([this](Context& c) { names.push_back(c.ObjectName()); });
};

TEST(AdminValueRegistry, AdminModeOnRecordsValuesAndMethods) {
    Tests::AdminModeFake admin(true);
    ContextChanges changes;
    std::vector<std::string> unpinned;
    AdminValueRegistry::SetUnpinHandler([&](const std::string& path) { unpinned.push_back(path); });
    auto context = std::make_unique<Context>("Debug");
    context->Register(nullptr);
    Wallet wallet;
    context->FulfillDependencies(&wallet);
    EXPECT_EQ(changes.names, std::vector<std::string>{"Debug"});

    const AdminValueEntry* coins = AdminValueRegistry::FindByPath("Economy/Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->OwnerContext, context.get());
    EXPECT_EQ(coins->Choices.size(), 2u);
    // 42 is not one of the two choices, 0 and 100: Choices does not limit what Set accepts.
    coins->Set(std::any(42));
    EXPECT_EQ(wallet.coins, 42);

    // One method declared twice is two buttons.
    ASSERT_EQ(AdminMethodRegistry::Entries().size(), 2u);
    AdminMethodRegistry::Find("Economy/Grant 500")->Call();
    // The button carries its bound argument, so 42 + 500 gives 542.
    EXPECT_EQ(std::any_cast<int>(coins->Get()), 542);

    // The same member of a second object replaces the entry.
    Wallet second;
    context->FulfillAdminDependencies(&second);
    ASSERT_EQ(AdminValueRegistry::Entries().size(), 1u);
    EXPECT_EQ(AdminValueRegistry::Entries()[0].second.Owner, &second);

    // Reset while both wallets are still alive, so the entries go before the members they point
    // to.
    context.reset();
    EXPECT_TRUE(AdminValueRegistry::Entries().empty());
    EXPECT_TRUE(AdminMethodRegistry::Entries().empty());
    EXPECT_EQ(unpinned, std::vector<std::string>{"Economy/Coins"});
    // The handler captures the local vector by reference and must be cleared before the test
    // returns.
    AdminValueRegistry::SetUnpinHandler({});
}

TEST(AdminValueRegistry, AdminModeOffRecordsNothingAndArmsTheLateRegistryOnce) {
    Tests::AdminModeFake admin(false);
    ContextChanges changes;
    Context context("Debug");
    context.Register(nullptr);
    Wallet a, b;
    context.FulfillDependencies(&a);
    context.FulfillDependencies(&b);
    EXPECT_TRUE(AdminValueRegistry::Entries().empty());
    EXPECT_TRUE(AdminMethodRegistry::Entries().empty());
    EXPECT_EQ(changes.names.size(), 2u);  // the panels still hear of it
    EXPECT_TRUE(TandrelAdminLateRegistry::IsListening());
    // Two injections, yet one activation listener: the late registry subscribes only once.
    EXPECT_EQ(admin.ActivationListeners(), 1u);
    EXPECT_NO_THROW(admin.Activate());
    // Plain services injected while admin mode was off stay unregistered.
    EXPECT_TRUE(AdminValueRegistry::Entries().empty());
}

}  // namespace
}  // namespace Lanmere::Tandrel
