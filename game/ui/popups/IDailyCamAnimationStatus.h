#pragma once

namespace Game {

// What the set-start step asks of the daily puzzle: whether the camera's zoom into the daily scene
// is still to play, clearing that, and noting that the daily puzzle was started today. The daily
// puzzle's service implements it; the project context binds it.
class IDailyCamAnimationStatus {
public:
    virtual ~IDailyCamAnimationStatus() = default;
    virtual bool ShouldPlayCamAnimation() const = 0;
    virtual void SetShouldPlayCamAnimation(bool value) = 0;
    virtual void SetDailyStartedToday(bool value) = 0;
};

}  // namespace Game
