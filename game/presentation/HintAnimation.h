#pragma once

#include <memory>
#include <vector>

#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/HintAnimationModel.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Tween {
class Sequence;
class Tweener;
}  // namespace Platform::Tween

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

struct VFXModel;

// A hint's flights: an orb rises from the hint button (or from the cell that released a free hint)
// and curves into the hinted cell, where the letter is revealed and a burst plays; the same flight
// brings a hint or coins won with extra words from the extra-words button to the hint badge or to
// the coin holder, where a burst and the holder sound greet it; a rewarded tile's button shrinks
// away and the cell's burst plays without an orb. Each call takes a new model; several flights may
// run at once, each owning its orb (destroyed by its last step) and its bursts (one-shot effects).
// The board view keeps one for the rewarded tile; the effect services make one per event. Main
// thread only.
class HintAnimation : public BaseGameplayAnimation {
public:
    // The time scale of the gained-hint and coin flights: every step lasts 1.25 times as long.
    static constexpr float GAINED_TIME_SCALE = 0.8f;

    // The current model seen as a hint model, or nothing.
    HintAnimationModel* hintAnimationModel() const { return dynamic_cast<HintAnimationModel*>(_model.get()); }

    // The orb flies to the cell; at its arrival the completion callback, the reveal sound and the
    // cell's animated reveal run, in that order, and the burst plays.
    Platform::Tween::Sequence AnimateHintAnimation(std::shared_ptr<HintAnimationModel> model);
    // The wait, the rise, the flight to the cell ending at scale 0.25 and the orb's fade-out.
    Platform::Tween::Sequence AnimateHintOrb(std::shared_ptr<HintAnimationModel> model);
    Platform::Tween::Sequence AnimateHintGainedWithOrb(std::shared_ptr<HintAnimationModel> model);
    Platform::Tween::Sequence AnimateCoinGainedWithOrb(std::shared_ptr<HintAnimationModel> model);
    // The button shrinks and fades over 0.3 s; then it is hidden and reset, the completion callback
    // runs, the cell shows its letter and the burst plays.
    void AnimateTileRewardedHintAnimation(std::shared_ptr<HintAnimationModel> model);

    // The cell's burst, created at once under the cell on the "Popup" layer, order 1, scaled to the
    // cell; it plays only when a later step plays it.
    static VFXModel InstantiateHintCellVFX(const HintAnimationModel& model);
    static void SetHintCellParticleSize(Platform::Engine::RectTransform* cellRt, VFXController* effect);
    // 21 points of a quadratic curve: leaving almost straight and bending in late, or swinging
    // below the target and rising into it (the holders at the top of the screen).
    static std::vector<Platform::Engine::Vector3> SetOrbMovementPath(Platform::Engine::Vector3 start,
                                                                     Platform::Engine::Vector3 end);
    static std::vector<Platform::Engine::Vector3> SetOrbMovementPathForTopHolders(Platform::Engine::Vector3 start,
                                                                                  Platform::Engine::Vector3 end);
    // The target's world position along the points, by the eased progress.
    static Platform::Tween::Tweener AnimateBezierPath(Platform::Engine::RectTransform* target,
                                                      std::vector<Platform::Engine::Vector3> points, float duration,
                                                      Platform::Tween::Ease ease);
    // Hides the button at full scale with its icon back at `initialAlpha`.
    static void ResetTileRewardedButton(const HintAnimationModel& model, float initialAlpha);

private:
    enum class Landing { Hint, Coin };
    Platform::Tween::Sequence AnimateGainedWithOrb(std::shared_ptr<HintAnimationModel> model, Landing landing);
};

}  // namespace Game
