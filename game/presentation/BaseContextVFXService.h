#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/context/Hooks.h"
#include "platform/runtime/Listener.h"

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

class HintOrbConstants;
class OrbVFXController;
class SoundManager;
enum class HintUsageSource : std::int32_t;
struct AnimationConfig;
struct HintAnimationModel;
struct VFXConfig;

// The base of the small services that turn bus events of play into the level screen's effects, one
// per scene context that owns the screen parts involved: a service follows its events from its
// Initialize to its Dismiss, builds the animation's model from the payload, its injected screen
// parts and the two catalogues, starts the animation and keeps neither the animation nor its
// sequence. A completion handed over by an event runs only while its service still follows its
// events: a flight still under way when its scene ends must not call back into the scene's
// services, which are gone by then. Main thread only.
class BaseContextVFXService : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    // The models' callback lists (BaseAnimationModel::Action, the framework's ListenerList).
    using Action = Platform::ListenerList<void()>;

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
    // The model of an orb the extra-words button hands out: `orb` rises from `from` (the offsets,
    // flight time and wait of an extra-word reward) and flies into `to` with the catalogue's orb
    // presets, the button's reveal burst plays at the end, `sound` is handed over, and the event's
    // completion follows the model's own.
    std::shared_ptr<HintAnimationModel> RewardOrbModel(const OrbVFXController* orb, Platform::Engine::RectTransform* from,
                                                       Platform::Engine::RectTransform* to, const VFXConfig& vfxConfig,
                                                       const AnimationConfig& animationConfig, SoundManager* sound,
                                                       const HintOrbConstants& constants,
                                                       std::function<void()> completion) const;

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace Game
