/*
 * Pins down when component hooks run: on adding, activating, enabling, stepping and destroying.
 * Recorders write "name.Hook" entries into one shared journal, and Take returns the entries so far
 * and empties it, so each check sees only what happened since the last one. Activation hooks run
 * inside the call that causes them, Start and the updates wait for Step, and Destroy is carried
 * out at the end of a frame.
 */
#include "platform/engine/Component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/detail/World.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/HookRecorder.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using Tests::HookRecorder;
using Tests::Journal;

class ComponentTest : public Tests::EngineFixture {
protected:
    // The application is started first, so the tests see hooks from their own actions and not from
    // startup.
    ComponentTest() { App().Start(); }
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

TEST_F(ComponentTest, HooksRunInCreationOrderAcrossObjects) {
    auto& first = GameObject::Create("first");
    auto& second = GameObject::Create("second");
    // The second object gets its component first, which shows that the order follows the adding of
    // components, not the creation of objects.
    second.AddComponent<HookRecorder>(journal_, "b");
    first.AddComponent<HookRecorder>(journal_, "a");
    EXPECT_THAT(journal_->Take(), ElementsAre("b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"));

    Step();
    // Each phase finishes for both components before the next begins, so a LateUpdate can rely on
    // the Updates being done. Start appears in the first frame only.
    EXPECT_THAT(journal_->Take(), ElementsAre("b.Start", "a.Start", "b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"));
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"));

    GameObject::Destroy(first);
    GameObject::Destroy(second);
    EXPECT_TRUE(journal_->Take().empty());  // deferred to the end of the frame
    Step();
    // Destruction follows the order of the Destroy calls, so "a" goes before "b" although it was
    // added later.
    EXPECT_THAT(journal_->Take(), ElementsAre("a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
}

TEST_F(ComponentTest, InactiveObjectDefersAwakeUntilActivated) {
    auto& object = GameObject::Create("sleeper");
    object.SetActive(false);
    object.AddComponent<HookRecorder>(journal_, "c");
    Step();
    EXPECT_TRUE(journal_->Take().empty());

    // The postponed Awake runs inside SetActive, together with OnEnable; Start still waits for the
    // next frame.
    object.SetActive(true);
    EXPECT_THAT(journal_->Take(), ElementsAre("c.Awake", "c.OnEnable"));
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("c.Start", "c.Update", "c.LateUpdate"));

    object.SetActive(false);
    EXPECT_THAT(journal_->Take(), ElementsAre("c.OnDisable"));
    Step();
    EXPECT_TRUE(journal_->Take().empty());
}

TEST_F(ComponentTest, DisabledComponentIsAwokenButNotStartedOrUpdated) {
    auto& object = GameObject::Create("o");
    auto& recorder = object.AddComponent<HookRecorder>(journal_, "d");
    // Awake and OnEnable already ran on adding, so disabling only adds OnDisable. Start is held
    // back, not lost: it comes in the first frame after enabling.
    recorder.SetEnabled(false);
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("d.Awake", "d.OnEnable", "d.OnDisable"));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    recorder.SetEnabled(true);
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"));
}

TEST_F(ComponentTest, ParentDeactivationReachesChildrenButNotInactiveOnes) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child");
    auto& asleep = GameObject::Create("asleep");
    child.SetParent(&parent);
    asleep.SetParent(&parent);
    asleep.SetActive(false);
    parent.AddComponent<HookRecorder>(journal_, "p");
    child.AddComponent<HookRecorder>(journal_, "c");
    asleep.AddComponent<HookRecorder>(journal_, "s");
    // Discards the setup's entries, so that the next check covers the parent's change alone.
    journal_->Take();

    // The child's own flag stays true while its effective state turns false. That is why
    // reactivating the parent brings the child back but not the object switched off by itself.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_THAT(journal_->Take(), ElementsAre("p.OnDisable", "c.OnDisable"));
    parent.SetActive(true);
    EXPECT_THAT(journal_->Take(), ElementsAre("p.OnEnable", "c.OnEnable"));
    EXPECT_FALSE(asleep.ActiveInHierarchy());
}

TEST_F(ComponentTest, RemovingAComponentRunsItsHooksAndKeepsTheOthers) {
    auto& object = GameObject::Create("o");
    auto& kept = object.AddComponent<HookRecorder>(journal_, "kept");
    auto& gone = object.AddComponent<HookRecorder>(journal_, "gone");
    journal_->Take();
    // The component disappears from lookups at once, while its OnDisable and OnDestroy wait for
    // the frame's end. It gets no Start, having been destroyed before its first frame.
    GameObject::Destroy(gone);
    EXPECT_EQ(object.GetComponents<HookRecorder>(), std::vector<HookRecorder*>{&kept});
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("kept.Start", "kept.Update", "kept.LateUpdate", "gone.OnDisable", "gone.OnDestroy"));
    // DestroyImmediate runs the hooks within the call, with no Step needed.
    GameObject::DestroyImmediate(kept);
    EXPECT_THAT(journal_->Take(), ElementsAre("kept.OnDisable", "kept.OnDestroy"));
    EXPECT_TRUE(object.Components().empty());
}

// Counts its Updates and throws from each.
class Faulty : public Cloneable<Faulty> {
protected:
    void Update() override { throw std::runtime_error("faulty update"); }
};

TEST_F(ComponentTest, ThrowingHookIsLoggedAndOthersStillRun) {
    CaptureLog();
    GameObject::Create("bad").AddComponent<Faulty>();
    // Added after the faulty one, so its updates are reached only if the exception is contained
    // per component.
    GameObject::Create("good").AddComponent<HookRecorder>(journal_, "g");
    journal_->Take();
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("g.Start", "g.Update", "g.LateUpdate"));
    EXPECT_TRUE(Logged(LogType::Exception, "std.runtime_error: faulty update"));
}

// Adds a recorder to a new object from its own Update.
class Spawner : public Cloneable<Spawner> {
public:
    explicit Spawner(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

protected:
    void Update() override {
        // The flag limits this to one object; otherwise each frame would add another recorder.
        if (!spawned_) GameObject::Create("spawned").AddComponent<HookRecorder>(journal_, "new");
        spawned_ = true;
    }

private:
    std::shared_ptr<Journal> journal_;
    bool spawned_ = false;
};

TEST_F(ComponentTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject::Create("spawner").AddComponent<Spawner>(journal_);
    Step();
    // Awake and OnEnable run inside the spawning Update, but the newcomer is left out of the rest
    // of that frame, LateUpdate included.
    EXPECT_THAT(journal_->Take(), ElementsAre("new.Awake", "new.OnEnable"));
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("new.Start", "new.Update", "new.LateUpdate"));
}

// Destroys its partner when destroyed itself.
class Chain : public Cloneable<Chain> {
public:
    ObjectRef<GameObject> Partner;

protected:
    void OnDestroy() override {
        // The partner may already be gone, in which case Get gives null and nothing is queued.
        if (GameObject* partner = Partner.Get()) GameObject::Destroy(*partner);
    }
};

TEST_F(ComponentTest, DestroyFromOnDestroyIsFreedInTheSameFrame) {
    auto& first = GameObject::Create("first");
    auto& second = GameObject::Create("second");
    first.AddComponent<Chain>().Partner = second;
    second.AddComponent<HookRecorder>(journal_, "second");
    auto& child = GameObject::Create("child");
    child.SetParent(&first);
    child.AddComponent<HookRecorder>(journal_, "child");
    Step();
    journal_->Take();

    GameObject::Destroy(child);
    GameObject::Destroy(first);  // covers the child, which was already queued
    Step();
    // The child has no updates, being destroyed before the frame, and its hooks appear once
    // despite being covered twice. The second object still updates, because it is queued only when
    // the first one's OnDestroy runs at the frame's end.
    EXPECT_THAT(journal_->Take(), ElementsAre("second.Update", "second.LateUpdate", "child.OnDisable", "child.OnDestroy",
                                              "second.OnDisable", "second.OnDestroy"));
    // Nothing may be left over for a later frame, the late-queued object included.
    EXPECT_EQ(App().World().ObjectCount(), 0u);
}

}  // namespace
}  // namespace Platform::Engine
