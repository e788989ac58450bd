#pragma once

#include <functional>
#include <memory>

#include "framework/context/Hooks.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/shell/events/HintUsageSource.h"
#include "game/shell/utilities/HintOrbConstants.h"

namespace Game {

struct HintAnimationModel;

// The base of the small services that turn bus events of play into the level screen's effects, one
// per scene context that owns the screen parts involved: a service follows its events from its
// Initialize to its Dismiss, builds the animation's model from the payload, its injected screen
// parts and the two catalogues, starts the animation and keeps neither the animation nor its
// sequence. A completion handed over by an event runs only while its service still follows its
// events: a flight still under way when its scene ends must not call back into the scene's
// services, which are gone by then. Main thread only.
class BaseContextVFXService : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    using Action = BaseAnimationModel::Action;

    void Initialize() override {
        alive_ = std::make_shared<bool>(true);
        FollowEvents();
    }
    void Dismiss() override {
        UnfollowEvents();
        alive_.reset();
    }

protected:
    virtual void FollowEvents() = 0;
    virtual void UnfollowEvents() = 0;

    // The event's completion, kept from running once this service has been dismissed (empty when
    // the event brought none).
    std::function<void()> WhileFollowing(std::function<void()> completion) const;
    // `own` followed by the event's completion, kept so.
    Action PlusEventCompletion(const Action& own, std::function<void()> completion) const;
    // Copies the orb's offsets, flight time and wait for hints of `source`.
    static void ApplyOrbConstants(HintAnimationModel& model, const HintOrbConstants& constants, HintUsageSource source);

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace Game
