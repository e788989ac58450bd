#pragma once

#include <functional>
#include <optional>

#include "game/seasonal/ArenaEntranceAnimationModel.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Game {

// The phoenix's entrance into the arena, on the game's scaled clock: at 0.5 s the glare, at 1.3 s
// the phoenix comes in (opening its wings, shrinking toward 0.7 of its size while it moves to x
// 0.22, then back to its size; "wing_idle" follows "wing_opening" 3.8 s in), at 2.6 s the appear
// sound, at 3.75 s the embers and the theme change, at 4.0 s the slow motion (the engine's time
// scale down to 0.075 over 0.25 s and back to what it was), at 4.75 s the idle effect and the
// popup's UI fades in. AnimatePhoenixOutro flies the phoenix up and away and calls back 2.6 s
// later. The time scale recorded before the slow motion is restored when the animation is torn
// down mid-way (Restore, also run by the destructor), so the game never stays slowed. One object
// per popup opening; main thread only.
class ArenaEntranceAnimation {
public:
    static constexpr float GLARE_AT = 0.5f;
    static constexpr float PHOENIX_AT = 1.3f;
    static constexpr float APPEAR_SOUND_AT = 2.6f;
    static constexpr float EMBERS_AT = 3.75f;
    static constexpr float SLOW_MOTION_AT = 4.0f;
    static constexpr float UI_AT = 4.75f;
    static constexpr float SLOWED_TIME_SCALE = 0.075f;
    static constexpr float SLOW_MOTION_STEP = 0.25f;
    static constexpr float OUTRO_PAUSE = 1.45f;
    static constexpr float OUTRO_RISE = 0.4f;
    static constexpr float OUTRO_END_PAUSE = 0.75f;
    static constexpr float OUTRO_RISE_TO_Y = 12.0f;

    ArenaEntranceAnimation() = default;
    ArenaEntranceAnimation(const ArenaEntranceAnimation&) = delete;
    ArenaEntranceAnimation& operator=(const ArenaEntranceAnimation&) = delete;
    ~ArenaEntranceAnimation();

    Platform::Tween::Sequence AnimateArenaEntrance(const ArenaEntranceAnimationModel& model);
    void AnimatePhoenixOutro(const ArenaEntranceAnimationModel& model, std::function<void()> onComplete);
    // Stops the slow motion and puts the recorded time scale back, when one was recorded and not yet
    // given back.
    void Restore();

    // The engine's time scale when the slow motion began (none before it).
    std::optional<float> RecordedTimeScale() const { return _recordedTimeScale; }

private:
    void PhoenixEntrance();
    void SlowMotion();

    ArenaEntranceAnimationModel _model;
    std::optional<float> _recordedTimeScale;
    Platform::Tween::Tweener _slowDown;
    Platform::Tween::Tweener _speedUp;
    Platform::Tween::Sequence _sequence;
    Platform::Tween::Sequence _outro;
};

}  // namespace Game
