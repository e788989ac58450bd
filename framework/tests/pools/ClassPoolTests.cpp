/*
 * Checks pools of plain C++ objects, with and without a model argument, inside a context that
 * installs a counter and the pool under test. An object counts its own spawns, despawns and
 * resets, while the counter adds up initialisations over the whole context, so a test can tell a
 * reused object from a new one.
 */
#include "framework/pools/ClassPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/pools/PoolRegistration.h"
#include "framework/tests/support/ContextFixture.h"

namespace Lanmere::Tandrel::Pool {
namespace {

struct Counter {
    int initialized = 0;
};

struct Item final : IInitializable, ISpawnable, IDespawnable {
    void Inject(Injector& in) { in(counter); }
    void Initialize() override { ++counter->initialized; }
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
    // Set by injection, so Inject() has to run before Initialize(). An Item made by hand, like the
    // foreign one below, keeps null here.
    Counter* counter = nullptr;
    int spawns = 0;
    int despawns = 0;
    int resets = 0;
    int model = 0;
};

struct ItemPool final : ClassPool<Item> {
    std::unique_ptr<Item> CreateInstance() override { return std::make_unique<Item>(); }
    void ResetInstance(Item* item) override { ++item->resets; }
};

struct ModelPool final : ClassPool<Item, int> {
    std::unique_ptr<Item> CreateInstance(int model) override {
        auto item = std::make_unique<Item>();
        item->model = model;
        return item;
    }
    void ResetInstance(Item* item, int model) override { item->model = model; }
};

class ClassPoolTest : public Tests::ContextFixture {
protected:
    template <class F>
    Context& Make(F registerPool) {
        // The fixture stores the installer beyond this call, so registerPool is captured by copy.
        return MakeContext([=](Context& context) {
            context.Register<Counter>().FromNew();
            registerPool(context);
        });
    }
};

TEST_F(ClassPoolTest, MinimumCountPrespawnsInjectedObjectsWithoutOnSpawn) {
    Context& context = Make([](Context& c) { c.RegisterPool<Item, ItemPool>().WithMinimumCount(100).NonLazy(); });
    auto* pool = context.Resolve<ItemPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->InactiveItems().size(), 100u);
    EXPECT_EQ(pool->AllObjects().size(), 100u);
    EXPECT_EQ(context.Resolve<Counter>()->initialized, 100);
    // No shrink period was given, so 60 is the default.
    EXPECT_EQ(pool->AutoShrinkPeriod(), 60);
    for (Item* item : pool->InactiveItems()) EXPECT_EQ(item->spawns, 0);
}

TEST_F(ClassPoolTest, ReuseIsFirstInFirstOutAndNotInjectedAgain) {
    Context& context = Make([](Context& c) { c.RegisterPool<Item, ItemPool>().WithShrinkPeriod(5); });
    auto* pool = context.Resolve<ItemPool>();
    EXPECT_EQ(pool->AutoShrinkPeriod(), 5);
    Item* a = pool->Spawn();
    Item* b = pool->Spawn();
    Item* c = pool->Spawn();
    EXPECT_EQ(a->spawns, 1);
    // Returned as b, a, c after being spawned as a, b, c, so the next spawns show that the order
    // of return counts.
    pool->Despawn(b);
    pool->Despawn(a);
    pool->Despawn(c);
    EXPECT_EQ(b->despawns, 1);
    EXPECT_EQ(pool->Spawn(), b);
    EXPECT_EQ(pool->Spawn(), a);
    EXPECT_EQ(pool->Spawn(), c);
    EXPECT_EQ(context.Resolve<Counter>()->initialized, 3);  // injected once each
    EXPECT_EQ(a->spawns, 2);
    // Handed out twice but reset once: a fresh object is not reset.
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(pool->AllObjects().size(), 3u);
}

TEST_F(ClassPoolTest, DespawningAWaitingObjectAgainQueuesItOnce) {
    Context& context = Make([](Context& c) { c.RegisterPool<Item, ItemPool>(); });
    auto* pool = context.Resolve<ItemPool>();
    Item* a = pool->Spawn();
    pool->Despawn(a);
    pool->Despawn(a);
    EXPECT_EQ(pool->InactiveItems().size(), 1u);
    EXPECT_EQ(a->despawns, 1);
    Item* first = pool->Spawn();
    // The queue held a once, so it is empty now and another object has to be made.
    Item* second = pool->Spawn();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);  // not handed out twice
}

TEST_F(ClassPoolTest, ForeignObjectsAndNullAreLeftAlone) {
    Context& context = Make([](Context& c) { c.RegisterPool<Item, ItemPool>(); });
    auto* pool = context.Resolve<ItemPool>();
    // Lives on the stack, so the pool must neither queue it nor take ownership of it.
    Item foreign;
    pool->Despawn(&foreign);
    pool->Despawn(nullptr);
    EXPECT_TRUE(pool->InactiveItems().empty());
    EXPECT_EQ(foreign.despawns, 0);
}

TEST_F(ClassPoolTest, ModelPoolsPrespawnWithTheDefaultModelAndResetForTheNext) {
    Context& context =
        Make([](Context& c) { c.RegisterPool<Item, int, ModelPool>(5, "numbers").WithMinimumCount(2).NonLazy(); });
    auto* pool = context.Resolve<ModelPool>(nullptr, "numbers");
    ASSERT_NE(pool, nullptr);
    for (Item* item : pool->InactiveItems()) EXPECT_EQ(item->model, 5);
    EXPECT_EQ(pool->Spawn(9)->model, 9);  // reused, reset for 9
    pool->Spawn(1);
    EXPECT_EQ(pool->Spawn(7)->model, 7);  // new, made for 7
    // Spawn(9) and Spawn(1) used up the two prespawned objects and Spawn(7) made one more: 2 + 1 =
    // 3.
    EXPECT_EQ(pool->AllObjects().size(), 3u);
}

}  // namespace
}  // namespace Lanmere::Tandrel::Pool
