#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"

namespace Platform::Engine {

class CloneMap;
class GameObject;
class Routine;
class RoutineHandle;
namespace detail {
class ComponentTypes;
}  // namespace detail

// A behaviour attached to a GameObject (GameObject::AddComponent). The engine owns it through its
// object and calls its hooks, each in the creation order of the components concerned:
// - Awake: once, when it is added to an object that is active in the hierarchy, or else when the
//   object first becomes active;
// - OnEnable / OnDisable: whenever it becomes active and enabled, or stops being so;
// - Start: once, at the beginning of the first frame in which it is active and enabled;
// - Update, then LateUpdate: every frame while it is active and enabled;
// - OnDestroy: when it is destroyed (at the end of the frame of the destroy call), if it was awoken;
// - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: while it is active and enabled; at
//   start-up the application sends focus true and pause false (the "not paused" notice);
// - OnRectTransformDimensionsChange: while it is active and enabled, when the RectTransform of its
//   object changes size.
// A hook that throws is logged to the console as an exception; the engine goes on with the rest.
// Templates' components get no hooks at all. Every concrete component is copyable through Clone,
// which Cloneable<Derived, Base> provides; a component that holds references into its own object
// hierarchy points them at the copies in RemapReferences.
// Routines (StartRoutine) run on the component and end when it is destroyed or its object becomes
// inactive; disabling the component alone does not end them.
class Component : public Object {
public:
    ~Component() override;

    // The object this component is attached to.
    GameObject& GetGameObject() const;
    // The name of its object.
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Awoken, enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once, up to its first wait; later steps run in later frames.
    // On a destroyed component, an inactive object or a template, logs an error and starts nothing
    // (the returned handle is then not running).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A copy of this component, not yet attached (Cloneable implements it).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After Instantiate copied a hierarchy: point references into the original at the copies.
    virtual void RemapReferences(const CloneMap& map);

protected:
    Component();
    // A copy keeps the enabled flag and nothing of the original's place in the world.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The rectangle of the object's RectTransform changed size (UI objects; see RectTransform).
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class detail::World;
    friend class detail::ComponentTypes;
    friend class RectTransform;

    static constexpr std::uint32_t kUnnumbered = 0xFFFFFFFF;

    GameObject* gameObject_ = nullptr;  // owner; set when attached
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool inWorldList_ = false;
    std::uint64_t order_ = 0;   // creation sequence, for the engine's call order
    std::size_t slot_ = 0;      // index in the world's component list
    std::uint32_t typeNumber_ = kUnnumbered;  // the world's number for the concrete type; set when attached
};

// The Clone of a concrete component: a copy of the Derived object, through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Platform::Engine
