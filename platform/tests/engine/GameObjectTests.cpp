/*
 * Checks game objects through their public calls: the parent tree, active flags, weak references,
 * copying of templates, look-ups by type and placement. Component hooks are observed through
 * recorders that write to one shared journal, so the order of calls across objects can be compared
 * as a list. Taking the journal empties it for the next check. Destroyed objects read as missing
 * at once but are freed in a later Step, and templates stay out of searches and hooks until they
 * are instantiated.
 */
#include "platform/engine/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/HookRecorder.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using Tests::HookRecorder;
using Tests::Journal;

class GameObjectTest : public Tests::EngineFixture {
protected:
    // The application is started before the test body runs, so objects made there belong to a
    // running engine and get their hooks without further setup.
    GameObjectTest() { App().Start(); }
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

// Holds a reference to another part of its own hierarchy and one to something outside it.
class Linker : public Cloneable<Linker> {
public:
    ObjectRef<HookRecorder> Inside;
    ObjectRef<GameObject> Outside;
    int Value = 0;

    // Runs on the copy when a hierarchy is cloned. Remap redirects a reference whose target was
    // copied along and leaves others alone, so both fields can be passed without knowing where
    // they point. A reference field left out here would keep pointing into the template.
    void RemapReferences(const CloneMap& map) override { map.Remap(Inside); map.Remap(Outside); }
};

TEST_F(GameObjectTest, HierarchyAndActiveFlags) {
    auto& root = GameObject::Create("root");
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    a.SetParent(&root);
    b.SetParent(&a);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(&b.Root(), &root);
    EXPECT_TRUE(b.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(b));
    EXPECT_THAT(root.Children(), ElementsAre(&a));
    // b is a grandchild of root, so this would close a loop in the tree; it is refused with an
    // exception and the tree stays as it was.
    EXPECT_THROW(root.SetParent(&b), std::logic_error);

    // Deactivating a leaves b's own flag set but makes b inactive through its ancestor. Moving b
    // to the top removes that influence, so it is active again with no call to SetActive.
    a.SetActive(false);
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());
    b.SetParent(nullptr);
    EXPECT_TRUE(b.ActiveInHierarchy());
    EXPECT_EQ(root.ChildCount(), 1u);
}

TEST_F(GameObjectTest, WeakHandlesReadMissingAtOnceAfterDestroy) {
    auto& object = GameObject::Create("doomed");
    auto& child = GameObject::Create("child");
    child.SetParent(&object);
    auto& recorder = child.AddComponent<HookRecorder>(journal_, "r");
    ObjectRef<GameObject> objectRef = object;
    ObjectRef<GameObject> childRef = child;
    ObjectRef<Component> componentRef = &recorder;
    ObjectRef<GameObject> never;

    EXPECT_TRUE(objectRef);
    // The child and its component go with the object, and all three references read as null before
    // any Step has freed the memory.
    GameObject::Destroy(object);
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(componentRef, nullptr);
    // IsAssigned tells a reference whose target was destroyed from one that was never set; both
    // compare equal to null.
    EXPECT_TRUE(objectRef.IsAssigned());
    EXPECT_FALSE(never.IsAssigned());
    // Using a reference to a destroyed object throws instead of touching the object, though its
    // memory is not yet freed here.
    EXPECT_THROW(objectRef->Name(), std::logic_error);
    EXPECT_EQ(FindObjectOfType<HookRecorder>(), nullptr);
    Step();  // freed now; the handles still read missing and never dangle
    EXPECT_EQ(childRef.Get(), nullptr);
}

TEST_F(GameObjectTest, InstantiateCopiesComponentsAndKeepsTheTemplateFlagsAndNames) {
    auto& outside = GameObject::Create("outside");
    auto& prefab = GameObject::CreateTemplate("Popup");
    auto& panel = GameObject::CreateTemplate("Panel");
    panel.SetParent(&prefab);
    panel.SetActive(false);
    auto& recorder = panel.AddComponent<HookRecorder>(journal_, "panel");
    auto& linker = prefab.AddComponent<Linker>();
    linker.Inside = &recorder;
    // A template may refer to an object in the scene; this one is not part of the copied
    // hierarchy, so the copy must keep the same target.
    linker.Outside = outside;
    linker.Value = 7;
    Step();
    EXPECT_TRUE(journal_->Take().empty());  // templates get no hooks
    EXPECT_TRUE(prefab.IsTemplate());
    // The argument true takes in inactive objects, and still no template is found.
    EXPECT_EQ(FindObjectOfType<Linker>(true), nullptr);

    auto& copy = GameObject::Instantiate(prefab);
    EXPECT_FALSE(copy.IsTemplate());
    // Only the top object gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy.Name(), "Popup(Clone)");
    ASSERT_EQ(copy.ChildCount(), 1u);
    GameObject& panelCopy = *copy.Children()[0];
    EXPECT_EQ(panelCopy.Name(), "Panel");
    EXPECT_FALSE(panelCopy.ActiveSelf());
    auto* linkerCopy = copy.GetComponent<Linker>();
    ASSERT_NE(linkerCopy, nullptr);
    EXPECT_EQ(linkerCopy->Value, 7);
    // The reference must lead to the recorder in the copied panel, not to the template's recorder
    // it was set to.
    EXPECT_EQ(linkerCopy->Inside.Get(), panelCopy.GetComponent<HookRecorder>());
    EXPECT_EQ(linkerCopy->Outside.Get(), &outside);
    EXPECT_EQ(copy.GetComponentInChildren<HookRecorder>(), nullptr);  // under an inactive object
    EXPECT_NE(copy.GetComponentInChildren<HookRecorder>(true), nullptr);
    EXPECT_TRUE(journal_->Take().empty());  // the copied panel is inactive, as in the template

    panelCopy.SetActive(true);
    // Awake was held back while the panel was inactive and runs at its first activation, ahead of
    // OnEnable. The entry lands in the same journal because the copied recorder shares it with the
    // template's.
    EXPECT_THAT(journal_->Take(), ElementsAre("panel.Awake", "panel.OnEnable"));
    EXPECT_EQ(recorder.GetGameObject().ActiveSelf(), false);  // the template is untouched
}

TEST_F(GameObjectTest, InstantiateAComponentReturnsItsCopy) {
    auto& prefab = GameObject::CreateTemplate("T");
    prefab.AddComponent<HookRecorder>(journal_, "first");
    auto& second = prefab.AddComponent<HookRecorder>(journal_, "second");
    auto& parent = GameObject::Create("parent");
    // Passing a component copies the whole object it sits on, and the result is the counterpart of
    // that component, not merely the first of its type.
    HookRecorder& copy = GameObject::Instantiate(second, &parent);
    EXPECT_EQ(copy.Tag(), "second");
    EXPECT_EQ(copy.GetGameObject().Parent(), &parent);
    // The hooks have run by the time Instantiate returns, with no Step needed, and in pairs per
    // component: first gets Awake and OnEnable before second gets its Awake.
    EXPECT_THAT(journal_->Take(), ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"));
}

TEST_F(GameObjectTest, TemplatesAndSceneObjectsDoNotMix) {
    auto& prefab = GameObject::CreateTemplate("T");
    auto& object = GameObject::Create("o");
    EXPECT_THROW(object.SetParent(&prefab), std::logic_error);
    EXPECT_EQ(prefab.SceneName(), "");
    // On a template this call has no effect and does not throw, unlike the mixed parenting above.
    prefab.SurviveSceneLoads();
    EXPECT_FALSE(prefab.SurvivesSceneLoads());
}

TEST_F(GameObjectTest, SurvivingIsForRootObjects) {
    CaptureLog();
    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child");
    child.SetParent(&root);
    // The call on a child is refused with a warning and changes nothing. Once the root is marked,
    // the child answers true as well, because it lives and moves with its root.
    child.SurviveSceneLoads();
    EXPECT_FALSE(child.SurvivesSceneLoads());
    EXPECT_TRUE(Logged(LogType::Warning, "SurviveSceneLoads only works for root objects: 'child' is a child."));
    root.SurviveSceneLoads();
    EXPECT_TRUE(child.SurvivesSceneLoads());
    EXPECT_EQ(child.SceneName(), "DontDestroyOnLoad");
}

TEST_F(GameObjectTest, FindAndGetComponentsSkipInactiveUnlessAsked) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    auto& ra = a.AddComponent<HookRecorder>(journal_, "a");
    auto& rb = b.AddComponent<HookRecorder>(journal_, "b");
    auto& child = GameObject::Create("c");
    child.SetParent(&a);
    auto& rc = child.AddComponent<Linker>();
    b.SetActive(false);
    EXPECT_THAT(FindObjectsOfType<HookRecorder>(), ElementsAre(&ra));
    // ElementsAre compares order too: results come in the order the components were added here,
    // with the inactive object's part included on request.
    EXPECT_THAT(FindObjectsOfType<HookRecorder>(true), ElementsAre(&ra, &rb));
    EXPECT_EQ(a.GetComponentInChildren<Linker>(), &rc);
    EXPECT_EQ(child.GetComponentInParent<HookRecorder>(), &ra);
    // The search covers the object itself before its children, and asking for the base type
    // Component returns parts of every kind.
    EXPECT_THAT(a.GetComponentsInChildren<Component>(), ElementsAre(&ra, &rc));
}

// A component class, one derived from it that also has an interface, for the look-ups by type.
class Marked {
public:
    virtual ~Marked() = default;
};
class Shape : public Cloneable<Shape> {};
// Square is found as a Shape by inheritance and as Marked, which is not a component type; that
// second look-up needs a cast across to another base.
class Square final : public Cloneable<Square, Shape>, public Marked {};

TEST_F(GameObjectTest, LookUpsByTypeAnswerAsDynamicCastEveryTimeAndInEveryWorld) {
    // The second world attaches the same kinds in another order, so they get other numbers there;
    // every question is asked twice (answered by the cast, then from memory).
    for (int world = 0; world < 2; ++world) {
        if (world == 1) {
            // Restart gives a new world that has not been started, while the fixture's constructor
            // started only the first one, so Start must follow here.
            Restart();
            App().Start();
        }
        auto& object = GameObject::Create("o");
        std::vector<Component*> parts;
        if (world == 0) {
            parts = {&object.AddComponent<Shape>(), &object.AddComponent<Square>(), &object.AddComponent<Linker>()};
        } else {
            // A braced list is evaluated from left to right, so the parts are attached in the
            // order written. The Square sits at index 1 in both worlds, which the checks below
            // rely on.
            parts = {&object.AddComponent<Linker>(), &object.AddComponent<Square>(), &object.AddComponent<Shape>()};
        }
        for (int ask = 0; ask < 2; ++ask) {
            for (Component* part : parts) {
                EXPECT_EQ(GameObject::ComponentAs<Shape>(*part), dynamic_cast<Shape*>(part));
                EXPECT_EQ(GameObject::ComponentAs<Square>(*part), dynamic_cast<Square*>(part));
                EXPECT_EQ(GameObject::ComponentAs<Marked>(*part), dynamic_cast<Marked*>(part));
                EXPECT_EQ(GameObject::ComponentAs<const Linker>(*part), dynamic_cast<const Linker*>(part));
            }
            // The first match in order of attachment wins: in world 0 that is the Shape at index
            // 0, in world 1 the Square at index 1, since a Square is a Shape too.
            EXPECT_EQ(object.GetComponent<Shape>(), world == 0 ? parts[0] : parts[1]);
            EXPECT_EQ(object.GetComponent<Marked>(), dynamic_cast<Marked*>(parts[1]));
            EXPECT_EQ(object.GetComponents<Shape>().size(), 2u);
            EXPECT_THAT(FindObjectsOfType<Marked>(), ElementsAre(dynamic_cast<Marked*>(parts[1])));
            EXPECT_EQ(FindObjectOfType<Linker>(), world == 0 ? parts[2] : parts[0]);
        }
        // Remembered answers about types must not bring back a removed component: without a Step,
        // Marked finds nothing and only the plain Shape is left.
        GameObject::DestroyImmediate(*parts[1]);
        EXPECT_EQ(object.GetComponent<Marked>(), nullptr);
        EXPECT_EQ(object.GetComponents<Shape>().size(), 1u);
    }
}

TEST_F(GameObjectTest, PlacementComposesDownTheTreeAndReparentingKeepsTheWorldWhenAsked) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetLocalPosition({10, 20, 1});
    parent.SetLocalRotationZ(90);
    parent.SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("Child");
    child.SetParent(&parent);
    child.SetLocalPosition({5, 0, 2});
    auto near = [](Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f; };
    // The local offset (5, 0, 2) is scaled to (10, 0, 2), turned 90 degrees to (0, 10, 2) and
    // moved by (10, 20, 1), giving (10, 30, 3). Another order of these steps would give another
    // place.
    EXPECT_TRUE(near(child.Position(), {10, 30, 3}));  // turned a quarter, twice as far
    EXPECT_FLOAT_EQ(child.RotationZ(), 90);
    EXPECT_TRUE(near(child.LossyScale(), {2, 2, 1}));

    child.SetPosition({0, 0, 0});
    EXPECT_TRUE(near(child.Position(), {0, 0, 0}));
    // The same steps backwards: (0, 0, 0) less the parent's position is (-10, -20, -1), turned
    // back by 90 degrees (-20, 10, -1), and halved in x and y (-10, 5, -1).
    EXPECT_TRUE(near(child.LocalPosition(), {-10, 5, -1}));

    // Keeping the world placement: the same place, turn and size at the top of the scene.
    child.SetLocalRotationZ(30);
    child.SetParent(nullptr, true);
    EXPECT_TRUE(near(child.Position(), {0, 0, 0}));
    // The parent's 90 degrees and the local 30 are now both held in the child's own rotation, just
    // as its local scale takes over the parent's factor of 2.
    EXPECT_FLOAT_EQ(child.RotationZ(), 120);
    EXPECT_TRUE(near(child.LocalScale(), {2, 2, 1}));
    // Without: the local values stay, so the world ones change.
    child.SetParent(&parent, false);
    EXPECT_TRUE(near(child.LocalPosition(), {0, 0, 0}));
    // With a local position of zero the child lands exactly on its parent.
    EXPECT_TRUE(near(child.Position(), {10, 20, 1}));

    child.SetRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_NEAR(child.RotationZ(), 45, 1e-3f);
    // The world angle of 45 less the parent's 90 leaves -45.
    EXPECT_NEAR(child.LocalRotationZ(), -45, 1e-3f);

    // Copies keep the placement.
    GameObject& copy = GameObject::Instantiate(child);
    EXPECT_TRUE(near(copy.LocalScale(), child.LocalScale()));
    EXPECT_NEAR(copy.LocalRotationZ(), -45, 1e-3f);
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& c = GameObject::Create("C");
    for (GameObject* child : {&a, &b, &c}) child->SetParent(&parent);
    c.SetAsFirstSibling();
    EXPECT_THAT(parent.Children(), ElementsAre(&c, &a, &b));
    // The index counts in the list after the move: c leaves the front, then goes in at 1, between
    // a and b.
    c.SetSiblingIndex(1);
    EXPECT_THAT(parent.Children(), ElementsAre(&a, &c, &b));
    a.SetAsLastSibling();
    EXPECT_THAT(parent.Children(), ElementsAre(&c, &b, &a));
    // An index past the end is cut to the last place, here 2.
    b.SetSiblingIndex(99);
    EXPECT_THAT(parent.Children(), ElementsAre(&c, &a, &b));
    EXPECT_EQ(b.SiblingIndex(), 2);
    EXPECT_EQ(parent.SiblingIndex(), 0);
}

}  // namespace
}  // namespace Platform::Engine
