#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
}  // namespace Platform::Engine

namespace Game {

// One stage of the mini-game's stage path: a checkmark shown once its stage is completed. Shown
// with its animation, the checkmark's background flashes from checkmarkGlowColor back to its own
// colour while background and icon fade in and swell to 1.35 and back; the refresh wave pulses
// both to 1.15 and back, waits its delay and fades them out with another pulse. Its parts point
// into the popup's hierarchy.
class SingleStageIndicator final : public Platform::Engine::Cloneable<SingleStageIndicator> {
public:
    void SetCompleted(bool completed);
    void SetCompletedWithAnimation(float delay);
    void IndicatorRefreshAnimation(float delay);
    bool IsCompleted() const;
    // The running checkmark or refresh sequence (empty before the first).
    const Platform::Tween::Sequence& Running() const { return _sequence; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::GameObject* checkmark = nullptr;
    Platform::Engine::Image* checkmarkBg = nullptr;
    Platform::Engine::Image* checkmarkIcon = nullptr;
    Platform::Engine::Color checkmarkGlowColor{1, 0.98f, 0.7f, 1};

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
