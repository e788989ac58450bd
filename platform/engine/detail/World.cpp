/*
 * Owns the game objects and takes their components through their hooks, from Awake to OnDestroy.
 * Objects are held in objects_ and components by their object, while components_ lists the scene
 * components by plain pointer for the frame passes. Destroying has two steps: MarkDestroyed ends
 * the life flag at once, and Free later runs the closing hooks and releases the memory, at once or
 * from FlushDestroyed. Freed components leave null entries in components_, which Compact removes
 * when no pass is running. Hooks may call back into the world, so state flags are set before the
 * hook they stand for.
 */
#include "platform/engine/detail/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/detail/LayoutStamp.h"

namespace Platform::Engine::detail {
namespace {

// The name SceneName gives for roots moved by SurviveSceneLoads.
constexpr std::string_view kSurvivorSceneName = "DontDestroyOnLoad";

// The name answered for an unknown scene; made on first use, so loading the library runs no code.
const std::string& NoName() {
    static const std::string name;
    return name;
}

// Besides keeping one failing hook from stopping the others, this lets the passes lower iterating_
// with a plain statement: an exception that escaped would leave it raised and Compact blocked.
template <class F>
void Guarded(F&& hook) {
    try {
        hook();
    } catch (...) {
        LogConsole::Exception(std::current_exception());
    }
}

// The components of `object` and of every descendant reached through objects whose own flag is set
// (the root is taken whatever its flag), in creation order.
void CollectReachable(const GameObject& object, const GameObject& root, std::vector<Component*>& found) {
    // An inactive object hides its whole branch: with A over inactive B over active C, switching A
    // changes nothing for B or C, so neither is collected.
    if (&object != &root && !object.ActiveSelf()) return;
    if (object.IsDestroyed()) return;
    // Nothing runs while the tree is walked: no copies of the lists.
    object.VisitComponents([&found](Component& component) { found.push_back(&component); });
    object.VisitChildren([&](GameObject& child) { CollectReachable(child, root, found); });
}

}  // namespace

// Order numbers come from one rising counter, so attached components have no ties and an unstable
// sort suffices.
void World::SortByOrder(std::vector<Component*>& components) {
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
}

// The two fixed scenes get their entries first; OpenScene then makes an ordinary scene active, so
// that objects created before the first load have one to belong to.
World::World(Application& app) : app_(app) {
    scenes_[kTemplateScene] = std::string();
    scenes_[kSurvivorScene] = std::string(kSurvivorSceneName);
    activeScene_ = OpenScene("");
}

World::~World() = default;

GameObject& World::NewObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    object->order_ = nextOrder_++;
    // The object's index in objects_, kept current so that FreeObject can remove it without a
    // search.
    object->slot_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

GameObject& World::CreateObject(std::string name, bool asTemplate) {
    checker_.Check("GameObject");
    GameObject& object = NewObject(std::move(name));
    object.scene_ = asTemplate ? kTemplateScene : activeScene_;
    return object;
}

// Takes ownership and links the component to its object before any hook runs, so Awake can already
// use both. Templates stay out of components_, and therefore out of the passes, and are not
// awoken.
Component& World::Attach(GameObject& object, std::unique_ptr<Component> component, bool runHooks) {
    checker_.Check("GameObject");
    if (!component) throw std::invalid_argument("AddComponent needs a component");
    if (object.IsDestroyed()) throw std::logic_error("Cannot add a component to the destroyed object '" + object.Name() + "'");
    Component& added = *component;
    added.gameObject_ = &object;
    added.order_ = nextOrder_++;
    types_.Number(added);
    object.components_.push_back(std::move(component));
    // A remembered look-up may no longer hold once the set of components has changed.
    object.rectTransformKnown_ = false;
    LayoutChanged();
    if (!object.IsTemplate()) {
        added.slot_ = components_.size();
        added.inWorldList_ = true;
        components_.push_back(&added);
        if (runHooks && object.ActiveInHierarchy()) Awaken(added);
    }
    return added;
}

// Awake runs once, even for a disabled component; OnEnable follows if the component is enabled and
// its object active.
void World::Awaken(Component& component) {
    if (component.IsDestroyed()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        Guarded([&] { component.Awake(); });
    }
    // Awake may have destroyed, disabled or deactivated the component, so the conditions are read
    // afresh after it.
    if (!component.IsDestroyed() && component.enabled_ && !component.enabledCalled_ &&
        component.gameObject_->ActiveInHierarchy()) {
        component.enabledCalled_ = true;
        Guarded([&] { component.OnEnable(); });
    }
}

void World::ChangeActivation(GameObject& root, bool nowActive) {
    std::vector<Component*> found;
    CollectReachable(root, root, found);
    // The walk finds components in tree order, but hooks run in creation order.
    SortByOrder(found);
    // A hook may free components further down the list, so they are held by references that can be
    // asked whether the target is still there.
    std::vector<ObjectRef<Component>> components(found.begin(), found.end());
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component == nullptr) continue;
        if (nowActive) {
            Awaken(*component);
        } else {
            // Routines stop even for a component whose OnEnable has not run.
            app_.Routines().StopAll(*component);
            if (component->enabledCalled_) {
                component->enabledCalled_ = false;
                Guarded([&] { component->OnDisable(); });
            }
        }
    }
}

void World::SetActive(GameObject& object, bool active) {
    checker_.Check("GameObject");
    if (object.IsDestroyed() || object.activeSelf_ == active) return;
    // The effective state is compared before and after: setting the flag of an object below an
    // inactive parent changes activeSelf_ but runs no hooks.
    const bool was = object.ActiveInHierarchy();
    object.activeSelf_ = active;
    if (was != object.ActiveInHierarchy() && !object.IsTemplate()) ChangeActivation(object, !was);
}

void World::SetEnabled(Component& component, bool enabled) {
    checker_.Check("Component");
    if (component.enabled_ == enabled) return;
    // The flag is stored even if no hook can run now; Awaken reads it when the object becomes
    // active.
    component.enabled_ = enabled;
    if (component.IsDestroyed() || component.gameObject_ == nullptr || component.gameObject_->IsTemplate()) return;
    if (!component.awoken_ || !component.gameObject_->ActiveInHierarchy()) return;
    // enabledCalled_ pairs the hooks: OnDisable follows an OnEnable, and neither runs twice in a
    // row.
    if (enabled && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        Guarded([&] { component.OnEnable(); });
    } else if (!enabled && component.enabledCalled_) {
        component.enabledCalled_ = false;
        Guarded([&] { component.OnDisable(); });
    }
}

void World::SetParent(GameObject& child, GameObject* parent) {
    checker_.Check("GameObject");
    if (child.IsDestroyed()) return;
    if (parent == child.parent_) return;
    if (parent != nullptr) {
        if (parent->IsDestroyed()) throw std::logic_error("Cannot move '" + child.Name() + "' under a destroyed object");
        if (parent->IsTemplate() != child.IsTemplate()) {
            throw std::logic_error("Cannot move '" + child.Name() + "' between a template and a scene");
        }
        // A cycle would keep the loops that climb parent_ from ending.
        if (parent->IsChildOf(child)) throw std::logic_error("Cannot move '" + child.Name() + "' below itself");
    }
    // Placed after the checks, so a refused move leaves the stamp alone.
    LayoutChanged();
    const bool was = child.ActiveInHierarchy();
    // Read before unlinking, because the root's scene is the one that counts. A child created in
    // scene 4 but hanging under a root of scene 5 becomes a root of scene 5.
    const int scene = child.Root().scene_;
    if (child.parent_ != nullptr) std::erase(child.parent_->children_, &child);
    child.parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(&child);
    } else {
        child.scene_ = scene;
    }
    if (was != child.ActiveInHierarchy() && !child.IsTemplate()) ChangeActivation(child, !was);
}

void World::SurviveSceneLoads(GameObject& object) {
    if (object.IsDestroyed() || object.IsTemplate()) return;
    if (object.parent_ != nullptr) {
        LogConsole::Warning("SurviveSceneLoads only works for root objects: '" + object.Name() + "' is a child.");
        return;
    }
    // CloseScene picks roots by scene_, so changing the root's number keeps the whole tree.
    object.scene_ = kSurvivorScene;
}

const std::string& World::SceneNameOf(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    return SceneName(root->scene_);
}

// Copies a tree parent first, recording each source and copy in map and the new components in
// copied. No hooks run here, as references in the copies still point to the originals.
GameObject& World::CopyTree(const GameObject& source, GameObject& copy, CloneMap& map,
                            std::vector<Component*>& copied) {
    map.Add(source, copy);
    copy.activeSelf_ = source.activeSelf_;
    copy.placement_ = source.placement_;
    copy.layer_ = source.layer_;
    for (const auto& part : source.components_) {
        if (part->IsDestroyed()) continue;
        auto clone = part->Clone();
        if (!clone) throw std::logic_error("A component of '" + source.Name() + "' gave no copy");
        Component& added = Attach(copy, std::move(clone), false);
        map.Add(*part, added);
        copied.push_back(&added);
    }
    for (const GameObject* child : source.children_) {
        if (child->IsDestroyed()) continue;
        GameObject& childCopy = NewObject(child->name_);
        // Linked before the recursion, so the copy has its place in the tree when components are
        // attached to it.
        childCopy.parent_ = &copy;
        copy.children_.push_back(&childCopy);
        CopyTree(*child, childCopy, map, copied);
    }
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent, const Object* lookup,
                               Object** lookupCopy) {
    checker_.Check("GameObject");
    if (original.IsDestroyed()) throw std::logic_error("Cannot instantiate the destroyed object '" + original.Name() + "'");
    if (parent != nullptr && parent->IsDestroyed()) throw std::logic_error("Cannot instantiate under a destroyed object");
    GameObject& copy = NewObject(original.name_ + "(Clone)");
    if (parent != nullptr) {
        copy.parent_ = parent;
        parent->children_.push_back(&copy);
    } else {
        copy.scene_ = activeScene_;
    }
    CloneMap map;
    std::vector<Component*> copied;
    CopyTree(original, copy, map, copied);
    // Gives the caller the counterpart of one object of the original, already set before the hooks
    // below run.
    if (lookupCopy != nullptr) *lookupCopy = map.Find(lookup);
    // Waits for the whole tree, since a component may refer to a part copied after it.
    for (Component* component : copied) Guarded([&] { component->RemapReferences(map); });
    // Comes last, so that Awake and OnEnable see references into the copy.
    if (!copy.IsTemplate() && copy.ActiveInHierarchy()) ChangeActivation(copy, true);
    return copy;
}

void World::MarkDestroyed(Component& component) {
    // From here the component counts as destroyed, though its memory stays until Free.
    component.life_->alive = false;
    LayoutChanged();
    app_.Routines().StopAll(component);
}

// Marks the whole subtree; parts marked earlier are skipped, so their routines are not stopped
// again.
void World::MarkDestroyed(GameObject& object) {
    object.life_->alive = false;
    for (auto& component : object.components_) {
        if (!component->IsDestroyed()) MarkDestroyed(*component);
    }
    for (GameObject* child : object.children_) {
        if (!child->IsDestroyed()) MarkDestroyed(*child);
    }
}

void World::Destroy(GameObject& object, bool immediate) {
    checker_.Check("GameObject");
    // A repeated call ends here, so an object is queued at most once.
    if (object.IsDestroyed()) return;
    MarkDestroyed(object);
    if (immediate) {
        Free(&object);
    } else {
        // The queue keeps the order and the set tells which entries still await freeing.
        pending_.push_back(&object);
        pendingSet_.insert(&object);
    }
}

void World::Destroy(Component& component, bool immediate) {
    checker_.Check("Component");
    if (component.IsDestroyed()) return;
    MarkDestroyed(component);
    if (immediate) {
        Free(&component);
    } else {
        pending_.push_back(&component);
        pendingSet_.insert(&component);
    }
}

void World::Free(Object* pending) {
    if (auto* object = dynamic_cast<GameObject*>(pending)) {
        FreeObject(*object);
    } else if (auto* component = dynamic_cast<Component*>(pending)) {
        FreeComponent(*component);
    }
}

// The closing hooks run while the component is still attached. One that was not awoken gets no
// OnDestroy.
void World::FreeComponent(Component& component) {
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        Guarded([&] { component.OnDisable(); });
    }
    if (component.awoken_) Guarded([&] { component.OnDestroy(); });
    Unqueue(&component);
    if (component.inWorldList_) {
        // Cleared instead of erased, because a running pass goes by index and other components
        // rely on their slot_.
        components_[component.slot_] = nullptr;
        needsCompact_ = true;
    }
    GameObject& owner = *component.gameObject_;
    owner.rectTransformKnown_ = false;
    LayoutChanged();
    // This deletes the component, so nothing after it may use the reference.
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void World::FreeObject(GameObject& object) {
    // Every part of the subtree is handled here, so its own pending entries go.
    std::vector<GameObject*> subtree{&object};
    // Indexing stays valid while the vector grows, and parents end up before their children.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (GameObject* child : subtree[i]->children_) subtree.push_back(child);
    }
    std::vector<Component*> parts;
    for (GameObject* part : subtree) {
        Unqueue(part);
        for (auto& component : part->components_) {
            Unqueue(component.get());
            parts.push_back(component.get());
        }
    }
    SortByOrder(parts);
    // All OnDisable calls come before the first OnDestroy, so the closing hooks of one part still
    // find the others undeleted.
    for (Component* component : parts) {
        if (component->enabledCalled_) {
            component->enabledCalled_ = false;
            Guarded([&] { component->OnDisable(); });
        }
    }
    for (Component* component : parts) {
        if (component->awoken_) Guarded([&] { component->OnDestroy(); });
    }
    // Hooks may have destroyed more of the subtree individually; this free covers them.
    for (GameObject* part : subtree) {
        Unqueue(part);
        for (auto& component : part->components_) Unqueue(component.get());
    }
    // Only the top object has a parent outside the subtree that must let go of it.
    if (object.parent_ != nullptr) std::erase(object.parent_->children_, &object);
    for (GameObject* part : subtree) {
        for (auto& component : part->components_) {
            if (component->inWorldList_) {
                components_[component->slot_] = nullptr;
                needsCompact_ = true;
            }
        }
    }
    // Free the objects (children after their parents have let go of them).
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* part = *it;
        const std::size_t slot = part->slot_;
        // The last object fills the gap: with five objects and slot 1, the one at 4 moves to 1,
        // its slot_ is corrected, and the pop deletes the part. This disturbs creation order in
        // objects_, hence the sorting by order_ elsewhere.
        if (slot != objects_.size() - 1) {
            std::swap(objects_[slot], objects_.back());
            objects_[slot]->slot_ = slot;
        }
        objects_.pop_back();
    }
}

void World::FlushDestroyed() {
    // The queue is tested afresh each time, so whatever a hook destroys during the flush is freed
    // in it too.
    while (!pending_.empty()) {
        Object* next = pending_.front();
        pending_.pop_front();
        // An entry freed meanwhile with its object is skipped; the pointer is only compared.
        if (pendingSet_.erase(next) == 0) continue;
        Free(next);
    }
    Compact();
}

void World::Compact() {
    // Moving entries during a pass would make it skip or repeat components; the outermost pass
    // compacts when it ends.
    if (!needsCompact_ || iterating_ > 0) return;
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    needsCompact_ = false;
}

int World::OpenScene(std::string name) {
    const int scene = nextScene_++;
    scenes_[scene] = std::move(name);
    activeScene_ = scene;
    return scene;
}

void World::RenameScene(int scene, std::string name) { scenes_[scene] = std::move(name); }

// Destroys the scene's roots in creation order, with their children, and flushes at once, which
// also frees entries queued earlier. The scene's name is erased last, so closing hooks can still
// ask for it.
void World::CloseScene(int scene) {
    checker_.Check("SceneManager");
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->parent_ == nullptr && object->scene_ == scene && !object->IsDestroyed()) roots.push_back(object.get());
    }
    std::sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; });
    for (GameObject* root : roots) Destroy(*root, false);
    FlushDestroyed();
    scenes_.erase(scene);
}

const std::string& World::SceneName(int scene) const {
    const auto found = scenes_.find(scene);
    return found == scenes_.end() ? NoName() : found->second;
}

// Visits the first count entries. Callers pass the size at the start, so components added by a
// hook wait for the next pass, and indexing survives the growth of the list.
template <class Hook>
void World::Run(Hook&& hook, std::size_t count) {
    ++iterating_;
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component != nullptr) hook(*component);
    }
    --iterating_;
    Compact();
}

void World::RunStart() {
    checker_.Check("Application");
    ++iterating_;
    // Components added by a Start are started in the same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        // An inactive component is passed over without being marked, so a later pass starts it
        // once it is active.
        if (component == nullptr || component->started_ || !component->IsActiveAndEnabled()) continue;
        component->started_ = true;
        Guarded([&] { component->Start(); });
    }
    --iterating_;
    Compact();
}

void World::RunUpdate() {
    Run([](Component& c) {
            // A component attached or enabled since RunStart gets no Update until its Start has
            // run.
            if (c.started_ && c.IsActiveAndEnabled()) Guarded([&] { c.Update(); });
        },
        components_.size());
}

void World::RunLateUpdate() {
    Run([](Component& c) {
            if (c.started_ && c.IsActiveAndEnabled()) Guarded([&] { c.LateUpdate(); });
        },
        components_.size());
}

void World::BroadcastPause(bool paused) {
    checker_.Check("Application");
    Run([&](Component& c) {
            // Unlike the updates, the broadcasts also reach active components whose Start has not
            // run yet.
            if (c.IsActiveAndEnabled()) Guarded([&] { c.OnApplicationPause(paused); });
        },
        components_.size());
}

void World::BroadcastFocus(bool focused) {
    checker_.Check("Application");
    Run([&](Component& c) {
            if (c.IsActiveAndEnabled()) Guarded([&] { c.OnApplicationFocus(focused); });
        },
        components_.size());
}

void World::BroadcastQuit() {
    checker_.Check("Application");
    Run([&](Component& c) {
            if (c.IsActiveAndEnabled()) Guarded([&] { c.OnApplicationQuit(); });
        },
        components_.size());
}

// Destroys the roots of every scene, survivors and templates included.
void World::DestroyAll() {
    checker_.Check("Application");
    // Shut-down hooks may create objects; those are destroyed in a later round.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (const auto& object : objects_) {
            if (object->parent_ == nullptr && !object->IsDestroyed()) roots.push_back(object.get());
        }
        std::sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; });
        for (GameObject* root : roots) Destroy(*root, false);
        FlushDestroyed();
    }
    // What remains after the rounds is released without hooks; the lists of plain pointers are
    // emptied before their owners.
    pending_.clear();
    pendingSet_.clear();
    components_.clear();
    objects_.clear();
}

}  // namespace Platform::Engine::detail
