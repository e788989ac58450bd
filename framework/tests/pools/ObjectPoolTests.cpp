/*
 * Checks pools that copy game objects from a template, both those that hand out a component and
 * those that hand out the game object itself. The fixture builds a template carrying a Cell and a
 * board to spawn under; a test registers a pool in a new context, resolves it and drives it with
 * Spawn, Despawn and Clear. Parent, active flag and destroyed state show where a copy is in its
 * life, and the counters show whether it was injected or its hooks ran.
 */
#include "framework/pools/ObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/pools/PoolRegistration.h"
#include "framework/tests/support/ContextFixture.h"
#include "framework/tests/support/FacadeCapture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Pool {
namespace {

using Platform::Engine::GameObject;

struct PooledCounter {
    int initialized = 0;
};

struct Cell final : Platform::Engine::Cloneable<Cell>, IInitializable, ISpawnable, IDespawnable {
    void Inject(Injector& in) { in(counter); }
    void Initialize() override { ++counter->initialized; }
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
    PooledCounter* counter = nullptr;
    int spawns = 0;
    int despawns = 0;
};

struct CellPool final : ObjectPool<Cell> {};
// Without a type argument the pool hands out GameObject pointers instead of a component.
struct PanelPool final : ObjectPool<> {};

class ObjectPoolTest : public Tests::ContextFixture {
protected:
    // The ContextFixture constructor runs first, so the application is already started when these
    // objects are created.
    ObjectPoolTest() {
        templateObject_ = &GameObject::CreateTemplate("Cell");
        cell_ = &templateObject_->AddComponent<Cell>();
        board_ = &GameObject::Create("Board");
    }
    template <class F>
    Context& Make(F registerPool) {
        return MakeContext([=](Context& c) {
            c.Register<PooledCounter>().FromNew();
            registerPool(c);
        });
    }

    GameObject* templateObject_ = nullptr;
    Cell* cell_ = nullptr;
    GameObject* board_ = nullptr;
};

TEST_F(ObjectPoolTest, PrespawnedCopiesWaitInactiveUnderTheContextAndSpawnUnderTheParent) {
    // A local copy of the member, so the registration lambda captures a plain pointer and not the
    // fixture.
    const Cell* prefab = cell_;
    Context& context = Make([prefab](Context& c) { c.RegisterPool<Cell, CellPool>(prefab).WithMinimumCount(3).NonLazy(); });
    auto* pool = context.Resolve<CellPool>();
    ASSERT_EQ(pool->InactiveItems().size(), 3u);
    EXPECT_EQ(context.Resolve<PooledCounter>()->initialized, 3);
    for (Cell* waiting : pool->InactiveItems()) {
        EXPECT_FALSE(waiting->GetGameObject().ActiveSelf());
        // No parent was given for waiting copies, so they stay under the object that carries the
        // context.
        EXPECT_EQ(waiting->GetGameObject().Parent(), &context.GetGameObject());
        EXPECT_EQ(waiting->spawns, 0);
    }

    Cell* spawned = pool->Spawn(board_);
    EXPECT_EQ(spawned->GetGameObject().Parent(), board_);
    EXPECT_TRUE(spawned->GetGameObject().ActiveSelf());
    EXPECT_EQ(spawned->spawns, 1);
    EXPECT_EQ(context.Resolve<PooledCounter>()->initialized, 3);  // reused, not injected again

    pool->Despawn(spawned);
    EXPECT_FALSE(spawned->GetGameObject().ActiveSelf());
    EXPECT_EQ(spawned->GetGameObject().Parent(), &context.GetGameObject());
    EXPECT_EQ(spawned->despawns, 1);
}

TEST_F(ObjectPoolTest, AReusedCopyTakesTheTemplatesActiveFlagAndTheGetterRunsOnce) {
    // Captured by reference through both lambdas, so a getter run inside the pool is counted here.
    int calls = 0;
    GameObject* prefab = templateObject_;
    GameObject* shelf = &GameObject::Create("Shelf");
    Context& context = Make([&calls, prefab, shelf](Context& c) {
        c.RegisterPool<PanelPool>([&calls, prefab]() -> const GameObject* {
            ++calls;
            return prefab;
        }).WithParent(shelf);
    });
    auto* pool = context.Resolve<PanelPool>();
    GameObject* first = pool->Spawn(board_);
    EXPECT_EQ(first->Name(), "Cell(Clone)");
    pool->Despawn(first);
    // WithParent replaces the context's object as the place where copies wait.
    EXPECT_EQ(first->Parent(), shelf);

    // Changed after the first copy was made, so the next Spawn shows that reuse applies the
    // template's present flag and not the one it had at copying.
    templateObject_->SetActive(false);
    GameObject* again = pool->Spawn(board_);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_EQ(again->Parent(), board_);
    // The first copy is still out on the board, so this call has to make a new one, and it does so
    // without asking the getter again.
    GameObject* second = pool->Spawn(nullptr);
    EXPECT_FALSE(second->ActiveSelf());  // a new copy keeps the template's flag too
    EXPECT_EQ(calls, 1);
}

TEST_F(ObjectPoolTest, DespawningAForeignObjectDestroysIt) {
    const Cell* prefab = cell_;
    Context& context = Make([prefab](Context& c) { c.RegisterPool<Cell, CellPool>(prefab); });
    auto* pool = context.Resolve<CellPool>();
    Cell& foreign = GameObject::Create("foreign").AddComponent<Cell>();
    // A class pool leaves an object it did not make alone; this pool destroys it and does not
    // queue it.
    pool->Despawn(&foreign);
    EXPECT_TRUE(foreign.IsDestroyed());
    EXPECT_TRUE(pool->InactiveItems().empty());
}

TEST_F(ObjectPoolTest, ClearKeepingTheMinimumDestroysTheLongestWaiting) {
    const Cell* prefab = cell_;
    Context& context = Make([prefab](Context& c) { c.RegisterPool<Cell, CellPool>(prefab).WithMinimumCount(5); });
    auto* pool = context.Resolve<CellPool>();
    std::vector<Cell*> cells;
    // The five prespawned copies are used up first and two more are made, which gives the 7 known
    // to the pool.
    for (int i = 0; i < 7; ++i) cells.push_back(pool->Spawn(board_));
    for (Cell* cell : cells) pool->Despawn(cell);
    // Trims the queue to the minimum: 7 waiting - 5 = 2 destroyed, taken from the front, so cells
    // 0 and 1 go and cells 2 to 6 stay.
    pool->Clear(false);
    EXPECT_TRUE(cells[0]->IsDestroyed());
    EXPECT_TRUE(cells[1]->IsDestroyed());
    EXPECT_FALSE(cells[2]->IsDestroyed());
    EXPECT_EQ(pool->InactiveItems().size(), 5u);
    EXPECT_EQ(pool->AllObjects().size(), 7u);  // disposed copies are not forgotten

    pool->SetMinimumCount(9);
    pool->Clear(false);  // fewer waiting than the minimum: nothing
    EXPECT_EQ(pool->InactiveItems().size(), 5u);
    // Without the argument the minimum does not protect anything: the five waiting copies go
    // although the minimum is 9.
    pool->Clear();
    EXPECT_TRUE(pool->InactiveItems().empty());
    EXPECT_TRUE(cells[6]->IsDestroyed());
}

TEST_F(ObjectPoolTest, ACopyDestroyedWhileWaitingIsNotHandedOut) {
    const Cell* prefab = cell_;
    Context& context = Make([prefab](Context& c) { c.RegisterPool<Cell, CellPool>(prefab).WithMinimumCount(1); });
    auto* pool = context.Resolve<CellPool>();
    Cell* waiting = pool->InactiveItems().front();
    // Destroyed directly and not through the pool, so Spawn has to notice by itself that the
    // waiting copy is gone.
    GameObject::Destroy(waiting->GetGameObject());
    Cell* spawned = pool->Spawn(board_);
    EXPECT_NE(spawned, waiting);
    EXPECT_FALSE(spawned->IsDestroyed());
}

TEST_F(ObjectPoolTest, AFailingTemplateGetterIsReportedAndNothingIsCopied) {
    Tests::FacadeCapture capture;
    App().Settings().IsDevelopmentBuild = false;  // failures are reported, not rethrown
    Context& context = Make([](Context& c) {
        c.RegisterPool<PanelPool>([]() -> const GameObject* { throw std::runtime_error("no template"); });
    });
    auto* pool = context.Resolve<PanelPool>();
    // The getter's runtime_error does not reach the caller. It is logged, and Spawn then throws
    // invalid_argument because it has no template to copy.
    EXPECT_THROW(pool->Spawn(board_), std::invalid_argument);
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().back().message, "PrefabGetter method is broken.");
}

}  // namespace
}  // namespace Lanmere::Tandrel::Pool
