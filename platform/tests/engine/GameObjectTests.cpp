#include "platform/engine/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    GameObjectTest() { App().Start(); }
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

// Holds a reference to another part of its own hierarchy and one to something outside it.
class Linker : public Cloneable<Linker> {
public:
    ObjectRef<HookRecorder> Inside;
    ObjectRef<GameObject> Outside;
    int Value = 0;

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
    EXPECT_THROW(root.SetParent(&b), std::logic_error);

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
    GameObject::Destroy(object);
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(componentRef, nullptr);
    EXPECT_TRUE(objectRef.IsAssigned());
    EXPECT_FALSE(never.IsAssigned());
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
    linker.Outside = outside;
    linker.Value = 7;
    Step();
    EXPECT_TRUE(journal_->Take().empty());  // templates get no hooks
    EXPECT_TRUE(prefab.IsTemplate());
    EXPECT_EQ(FindObjectOfType<Linker>(true), nullptr);

    auto& copy = GameObject::Instantiate(prefab);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.Name(), "Popup(Clone)");
    ASSERT_EQ(copy.ChildCount(), 1u);
    GameObject& panelCopy = *copy.Children()[0];
    EXPECT_EQ(panelCopy.Name(), "Panel");
    EXPECT_FALSE(panelCopy.ActiveSelf());
    auto* linkerCopy = copy.GetComponent<Linker>();
    ASSERT_NE(linkerCopy, nullptr);
    EXPECT_EQ(linkerCopy->Value, 7);
    EXPECT_EQ(linkerCopy->Inside.Get(), panelCopy.GetComponent<HookRecorder>());
    EXPECT_EQ(linkerCopy->Outside.Get(), &outside);
    EXPECT_EQ(copy.GetComponentInChildren<HookRecorder>(), nullptr);  // under an inactive object
    EXPECT_NE(copy.GetComponentInChildren<HookRecorder>(true), nullptr);
    EXPECT_TRUE(journal_->Take().empty());  // the copied panel is inactive, as in the template

    panelCopy.SetActive(true);
    EXPECT_THAT(journal_->Take(), ElementsAre("panel.Awake", "panel.OnEnable"));
    EXPECT_EQ(recorder.GetGameObject().ActiveSelf(), false);  // the template is untouched
}

TEST_F(GameObjectTest, InstantiateAComponentReturnsItsCopy) {
    auto& prefab = GameObject::CreateTemplate("T");
    prefab.AddComponent<HookRecorder>(journal_, "first");
    auto& second = prefab.AddComponent<HookRecorder>(journal_, "second");
    auto& parent = GameObject::Create("parent");
    HookRecorder& copy = GameObject::Instantiate(second, &parent);
    EXPECT_EQ(copy.Tag(), "second");
    EXPECT_EQ(copy.GetGameObject().Parent(), &parent);
    EXPECT_THAT(journal_->Take(), ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"));
}

TEST_F(GameObjectTest, TemplatesAndSceneObjectsDoNotMix) {
    auto& prefab = GameObject::CreateTemplate("T");
    auto& object = GameObject::Create("o");
    EXPECT_THROW(object.SetParent(&prefab), std::logic_error);
    EXPECT_EQ(prefab.SceneName(), "");
    prefab.SurviveSceneLoads();
    EXPECT_FALSE(prefab.SurvivesSceneLoads());
}

TEST_F(GameObjectTest, SurvivingIsForRootObjects) {
    CaptureLog();
    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child");
    child.SetParent(&root);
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
    EXPECT_THAT(FindObjectsOfType<HookRecorder>(true), ElementsAre(&ra, &rb));
    EXPECT_EQ(a.GetComponentInChildren<Linker>(), &rc);
    EXPECT_EQ(child.GetComponentInParent<HookRecorder>(), &ra);
    EXPECT_THAT(a.GetComponentsInChildren<Component>(), ElementsAre(&ra, &rc));
}

}  // namespace
}  // namespace Platform::Engine
