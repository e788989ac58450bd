#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/detail/ComponentTypes.h"
#include "platform/engine/math/Affine2D.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {

class RectTransform;

// An object of the engine's world: a name, an own active flag, a parent and children, and the
// components attached to it. Created in the active scene (Create), or as a template kept out of every
// scene (CreateTemplate), which the game copies with Instantiate; templates are never awoken or
// updated. The engine owns every object: hold a GameObject& only while it is alive, or an ObjectRef.
// Destroy marks the object, its children and their components destroyed at once (handles read as
// missing, no more hooks run but OnDisable and OnDestroy) and frees them at the end of the frame;
// between frames that happens at the end of the next frame, DestroyImmediate does it now.
// Scene membership is the root object's: loading a scene destroys the previous scene's objects,
// except root objects marked with SurviveSceneLoads (and everything below them).
// Every object has a placement relative to its parent: a local position, a rotation about z (degrees,
// counter-clockwise) and a scale; the world placement composes the parents' (rotations add, scales
// multiply). On a UI object these are its RectTransform's (the anchors and pivot decide its local
// position). Rotations given as quaternions keep only their part about z. An object drawn in the
// world (a card that turns over) may also be turned about x and y (LocalEulerAngles); those turns
// add along the parents as z does, and only the display (MeshRenderer) and the ray casts (Physics)
// read them. An object lies on one of 32 layers (0 unless set), which ray casts filter by.
// Main thread only; every call needs a live Application.
class GameObject final : public Object {
public:
    // A new, active root object in the active scene.
    static GameObject& Create(std::string name = "New Game Object");
    // A new root template object, in no scene; its children and components are template parts too.
    static GameObject& CreateTemplate(std::string name);
    // Copies the original (a template or a scene object) with its children and components into the
    // active scene, or under `parent`. Each part keeps its own active flag and name, except that the
    // copy's root is named after the original followed by "(Clone)", as the engine names instances.
    // The copies' components are awoken once the whole copy is built and attached.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // The same for the object of a component; returns the copy's corresponding component.
    template <std::derived_from<Component> T>
    static T& Instantiate(const T& original, GameObject* parent = nullptr);

    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Parent and children. Children are in sibling order; destroyed ones are left out.
    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: to the top of its scene). Throws std::logic_error when
    // that would mix templates with scene objects or put an object below itself.
    void SetParent(GameObject* parent);
    // The same, keeping the world position, rotation and scale when `worldPositionStays`.
    void SetParent(GameObject* parent, bool worldPositionStays);
    std::vector<GameObject*> Children() const;
    // The place among the parent's children (0 for a root object); moving a root object does nothing.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the children there are
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    std::size_t ChildCount() const;
    GameObject& Root();
    // True when this object is `other` or lies below it.
    bool IsChildOf(const GameObject& other) const;

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    float LocalRotationZ() const;
    void SetLocalRotationZ(float degrees);
    Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion rotation);
    // The turns about x, y and z in degrees (z is LocalRotationZ).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    // The turns summed from the root down.
    Vector3 EulerAngles() const;
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The product of the scales from the root down (x and y; z likewise).
    Vector3 LossyScale() const;
    // The placement of the object's own space in its parent's (position, rotation about z, scale).
    Affine2D LocalAffine() const;
    // The world placement of the object's own space.
    Affine2D WorldPlacement() const;
    Vector2 TransformPoint(Vector2 local) const { return WorldPlacement().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldPlacement().Invert(world); }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    bool IsTemplate() const;
    // The name of the object's scene: "DontDestroyOnLoad" once it survives scene loads, "" for a
    // template or an object of the untitled scene that exists before the first scene loads.
    const std::string& SceneName() const;
    // Keeps the object (a root object) and everything below it across scene loads. On a child it
    // logs a warning and does nothing, as the engine does; on a template it does nothing.
    void SurviveSceneLoads();
    bool SurvivesSceneLoads() const;

    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component made elsewhere (by name through the type registry, for example).
    Component& AddComponent(std::unique_ptr<Component> component);

    // The first attached component of type T (or derived from it); nullptr when there is none.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object and then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object and then its parents.
    template <class T>
    T* GetComponentInParent() const;
    // The live components, in the order attached.
    std::vector<Component*> Components() const;
    // The live components, or the live children in sibling order, each passed to `visit` without a
    // copy: for queries that add, remove and move nothing while they walk.
    template <class F>
    void VisitComponents(F&& visit) const;
    template <class F>
    void VisitChildren(F&& visit) const;
    // dynamic_cast<T*>(&component) for an attached component, the answer remembered per concrete type.
    template <class T>
    static T* ComponentAs(Component& component);
    // The object's rectangle transform (nullptr for a plain object): GetComponent<RectTransform>(),
    // remembered until a component comes or goes, since every placement query asks for it.
    RectTransform* GetRectTransform() const;

private:
    friend class Component;
    friend class detail::World;
    explicit GameObject(detail::World& world, std::string name);

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    detail::World* world_;
    detail::ComponentTypes* types_;  // the world's, for the look-ups by type
    std::string name_;
    // The placement of an object without a RectTransform.
    struct LocalPlacement {
        Vector3 position;
        float rotationZ = 0;
        Vector3 scale{1, 1, 1};
        float rotationX = 0;   // kept for RectTransform objects too
        float rotationY = 0;
    };
    void MoveUnder(GameObject* parent);

    bool activeSelf_ = true;
    int layer_ = 0;
    LocalPlacement placement_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable RectTransform* rectTransform_ = nullptr;
    mutable bool rectTransformKnown_ = false;
    int scene_ = 0;             // meaningful on root objects: the scene's id
    std::uint64_t order_ = 0;   // creation sequence
    std::size_t slot_ = 0;      // index in the world's object list
};

// Every live component of type T of the loaded scenes (objects surviving scene loads included, never
// templates), in creation order; inactive objects only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

namespace detail {
// The current world's scene components in creation order, null where one was freed, and its answers
// by type (FindObjectsOfType's source).
struct SceneSearch {
    const std::vector<Component*>& components;
    ComponentTypes& types;
};
SceneSearch CurrentScene();
// Whether FindObjectsOfType reports a scene component: never a destroyed one, one of an inactive
// object only when asked.
bool IsFound(const Component& component, bool includeInactive);
// Instantiates the object of `original` and returns the copy of `original` itself.
Component& InstantiateComponent(const Component& original, GameObject* parent);
}  // namespace detail

template <std::derived_from<Component> T>
T& GameObject::Instantiate(const T& original, GameObject* parent) {
    return static_cast<T&>(detail::InstantiateComponent(original, parent));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* found = types_->As<T>(*component)) return found;
    }
    return nullptr;
}

template <class F>
void GameObject::VisitComponents(F&& visit) const {
    for (const auto& component : components_) {
        if (!component->IsDestroyed()) visit(*component);
    }
}

template <class F>
void GameObject::VisitChildren(F&& visit) const {
    for (GameObject* child : children_) {
        if (!child->IsDestroyed()) visit(*child);
    }
}

template <class T>
T* GameObject::ComponentAs(Component& component) {
    return component.GetGameObject().types_->As<T>(component);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = types_->As<T>(*component)) found.push_back(match);
    }
    return found;
}

template <class T>
void GameObject::Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy())) return;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = types_->As<T>(*component)) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const GameObject* child : children_) {
        child->Collect(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

namespace detail {
// Passes each scene component of type T, in creation order, to `found` until it returns false.
template <class T, class F>
void FindInScene(bool includeInactive, F&& found) {
    const SceneSearch scene = CurrentScene();
    for (Component* component : scene.components) {
        if (component == nullptr) continue;
        T* match = scene.types.As<T>(*component);
        if (match != nullptr && IsFound(*component, includeInactive) && !found(match)) return;
    }
}
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    detail::FindInScene<T>(includeInactive, [&found](T* match) {
        found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* first = nullptr;
    detail::FindInScene<T>(includeInactive, [&first](T* match) {
        first = match;
        return false;
    });
    return first;
}

}  // namespace Platform::Engine
