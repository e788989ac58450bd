#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine { class CanvasGroup; }

namespace Game {

// A temple-stone reward: the icon sized for its kind and the amount in DarkHighContrastPrimary. Its
// appearance, after a delay d (0.45 s, or 0.1 s without the amount's delay): the icon rises 35 units
// into place over 0.75 s while the group fades in over 1 s and the icon grows from half its scale
// over 0.5 s, then settles 2 units lower over 1.5 s and bobs 4 units up and down, 3 s each way, for
// as long as it shows; the amount fades in from d + 0.65 s over 0.25 s, rising 7 units over 0.4 s.
// The sequence is kept and stopped when the view is disabled.
class TempleStoneRewardView final : public Platform::Engine::Cloneable<TempleStoneRewardView, BaseRewardView> {
public:
    static constexpr float REWARD_DELAY = 0.45f;
    static constexpr float NO_TEXT_DELAY = 0.1f;
    static constexpr float TEXT_AFTER = 0.65f;

    void SetReward(const BaseRewardModel& model) override;
    void AnimateReward() override { Animate(REWARD_DELAY); }
    void AnimateRewardNoTextDelay() override { Animate(NO_TEXT_DELAY); }
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    AnimationPreset moveInAnimationPreset;
    Platform::Engine::CanvasGroup* rewardCg = nullptr;

protected:
    void OnDisable() override;

private:
    void Animate(float delay);

    Platform::Tween::Sequence _activeRewardSequence;
};

}  // namespace Game
