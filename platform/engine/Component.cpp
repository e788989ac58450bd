/*
 * Connects a component to its object and, through that object's world, to the application's
 * routine scheduler. Calls that need the object go through GetGameObject, which throws while the
 * component is unattached.
 */
#include "platform/engine/Component.h"

#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/detail/World.h"

namespace Platform::Engine {

Component::Component() = default;

// Only the enabled flag is taken over; the other members keep their initial values, so a copy
// starts unattached, not awoken and not started.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

GameObject& Component::GetGameObject() const {
    if (gameObject_ == nullptr) throw std::logic_error("The component is not attached to an object");
    return *gameObject_;
}

const std::string& Component::Name() const { return GetGameObject().Name(); }

void Component::SetEnabled(bool enabled) {
    // Before attachment there is no world to tell, so the flag is simply stored.
    if (gameObject_ == nullptr) {
        enabled_ = enabled;
        return;
    }
    gameObject_->world_->SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const { return enabledCalled_ && !IsDestroyed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetGameObject().world_->App().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    GetGameObject().world_->App().Routines().Stop(handle, this);
}

void Component::StopAllRoutines() { GetGameObject().world_->App().Routines().StopAll(*this); }

void Component::RemapReferences(const CloneMap&) {}

}  // namespace Platform::Engine
