/*
 * Prepares the orb animation's model and ties an event's completion to the life of the service.
 * RewardOrbModel fills a fresh model from the two catalogues, has ApplyOrbConstants copy the
 * timing and offsets, then passes the completion through PlusEventCompletion, which wraps it with
 * WhileFollowing. The state behind that wrapping is the alive_ token, made by Initialize and
 * dropped by Dismiss.
 */
#include "game/presentation/BaseContextVFXService.h"

#include <utility>

#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/HintAnimationModel.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/HintUsageSource.h"
#include "game/shell/utilities/HintOrbConstants.h"
#include "platform/runtime/Listener.h"

namespace Game {

std::function<void()> BaseContextVFXService::WhileFollowing(std::function<void()> completion) const {
    if (!completion) return {};
    // The callback holds only a weak reference, so resetting alive_ in Dismiss silences it for
    // good: a later Initialize makes a new token and doesn't revive older callbacks. Before the
    // first Initialize the token is null, so a completion wrapped then never runs.
    std::weak_ptr<bool> alive = alive_;
    return [alive = std::move(alive), completion = std::move(completion)] {
        if (!alive.expired()) completion();
    };
}

BaseContextVFXService::Action BaseContextVFXService::PlusEventCompletion(const Action& own,
                                                                         std::function<void()> completion) const {
    std::function<void()> guarded = WhileFollowing(std::move(completion));
    // An empty completion comes back from WhileFollowing as an empty function, so no entry is
    // added and the list is returned as it was.
    if (!guarded) return own;
    return own.Add(Action::Entry::FromCallable(std::move(guarded), "OnComplete"));
}

void BaseContextVFXService::ApplyOrbConstants(HintAnimationModel& model, const HintOrbConstants& constants,
                                              HintUsageSource source) {
    model.hintOrbSpawnPositionYOffset = HintOrbConstants::Of(constants.spawnPositionYOffsets, source);
    model.hintOrbInitialMovementYOffset = HintOrbConstants::Of(constants.initialMovementYOffset, source);
    model.orbMovementDuration = HintOrbConstants::Of(constants.movementDuration, source);
    model.delay = HintOrbConstants::Of(constants.delay, source);
    model.hintOrbSpawnPositionXOffset = HintOrbConstants::Of(constants.spawnPositionXOffsets, source);
}

std::shared_ptr<HintAnimationModel> BaseContextVFXService::RewardOrbModel(
    const OrbVFXController* orb, Platform::Engine::RectTransform* from, Platform::Engine::RectTransform* to,
    const VFXConfig& vfxConfig, const AnimationConfig& animationConfig, SoundManager* sound,
    const HintOrbConstants& constants, std::function<void()> completion) const {
    auto model = std::make_shared<HintAnimationModel>();
    model->hintOrb = orb;
    model->hintOrbParent = from;
    model->cellRt = to;
    model->hintOrbAppearAnimationPreset = animationConfig.hintAnimationOrbAppearPreset;
    model->hintOrbAnimationMovementPreset = animationConfig.hintAnimationOrbMovementPreset;
    ApplyOrbConstants(*model, constants, HintUsageSource::ExtraWordReward);
    model->hintGainedParticle = vfxConfig.ButtonRevealVFX();
    model->soundManager = sound;
    model->onCompleteCallback = PlusEventCompletion(model->onCompleteCallback, std::move(completion));
    return model;
}

}  // namespace Game
