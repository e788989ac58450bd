#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/MainThreadChecker.h"
#include "platform/engine/detail/ComponentTypes.h"

namespace Platform::Engine {
class Application;
class CloneMap;
class Component;
class GameObject;
class Object;
}  // namespace Platform::Engine

namespace Platform::Engine::detail {

// The engine's object world, owned by the Application: every GameObject (and through it every
// component), the call order of component hooks, deferred destruction and the scene each root object
// belongs to. GameObject and Component forward to it; nothing above the engine uses it directly.
class World {
public:
    static constexpr int kTemplateScene = 0;  // templates: in no scene
    static constexpr int kSurvivorScene = 1;  // objects that survive scene loads

    explicit World(Application& app);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Application& App() const { return app_; }

    GameObject& CreateObject(std::string name, bool asTemplate);
    Component& Attach(GameObject& object, std::unique_ptr<Component> component, bool runHooks);
    // Copies `original` (see GameObject::Instantiate); when `lookup` is a part of it, `*lookupCopy`
    // receives that part's copy.
    GameObject& Instantiate(const GameObject& original, GameObject* parent, const Object* lookup, Object** lookupCopy);
    void Destroy(GameObject& object, bool immediate);
    void Destroy(Component& component, bool immediate);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void SetParent(GameObject& child, GameObject* parent);
    void SurviveSceneLoads(GameObject& object);
    const std::string& SceneNameOf(const GameObject& object) const;

    // Scenes by id. OpenScene makes a new scene the active one; CloseScene destroys its objects now.
    int ActiveScene() const { return activeScene_; }
    int OpenScene(std::string name);
    void RenameScene(int scene, std::string name);
    void CloseScene(int scene);
    const std::string& SceneName(int scene) const;

    // Frame phases, in creation order of the components.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // The application's notices, to each active and enabled component that existed when the call began.
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Frees what was destroyed, running OnDisable and OnDestroy, until nothing is left to free.
    void FlushDestroyed();
    // Destroys every object (application shut-down).
    void DestroyAll();

    // Every scene component in creation order, null where one was freed (FindObjectsOfType's source).
    const std::vector<Component*>& SceneComponents() const { return components_; }
    ComponentTypes& Types() { return types_; }
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void Free(Object* pending);
    void FreeObject(GameObject& object);
    void FreeComponent(Component& component);
    void Awaken(Component& component);
    void ChangeActivation(GameObject& root, bool nowActive);
    GameObject& CopyTree(const GameObject& source, GameObject& copy, CloneMap& map,
                         std::vector<Component*>& copied);
    GameObject& NewObject(std::string name);
    void Compact();
    static void SortByOrder(std::vector<Component*>& components);
    template <class Hook>
    void Run(Hook&& hook, std::size_t count);

    Application& app_;
    MainThreadChecker checker_;
    ComponentTypes types_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // scene components in creation order; null once freed
    void Unqueue(const Object* object) { pendingSet_.erase(object); }

    std::deque<Object*> pending_;               // destroyed, waiting to be freed, in order
    std::unordered_set<const Object*> pendingSet_;  // those of pending_ not yet freed
    std::unordered_map<int, std::string> scenes_;
    int activeScene_ = 0;
    int nextScene_ = 2;
    std::uint64_t nextOrder_ = 1;
    int iterating_ = 0;
    bool needsCompact_ = false;
};

}  // namespace Platform::Engine::detail
