#pragma once

#include <vector>

#include "game/animations/NotificationBellAnimationModel.h"

namespace Platform::Tween {
class Sequence;
class Tweener;
}  // namespace Platform::Tween

namespace Game {

// The bell badge's animations. The appear puts the badge's pivot on its lower left corner (the
// badge stays where it is on screen) and shows it at scale 0.75 with its image,
// stroke and text transparent, scales it to 1 over 0.66 s along the appear preset's ease while the
// image goes to alpha 1 and the stroke to 0.2 over 0.15 s (the text stays clear: the bell takes
// its place), and 0.12 s in drops the bell from 1 below into place over 0.5 s, fades it in over
// 0.15 s and swings it towards 15 degrees over 1 s along its curve. The idle is one such swing.
// Every request is recorded while AnimationRecording is on, for tests.
class NotificationBellAnimation {
public:
    NotificationBellAnimation() = delete;

    static constexpr float BADGE_START_SCALE = 0.75f;
    static constexpr float BADGE_SCALE_SECONDS = 0.66f;
    static constexpr float BADGE_FADE_SECONDS = 0.15f;
    static constexpr float BORDER_ALPHA = 0.2f;
    static constexpr float BELL_DELAY = 0.12f;
    static constexpr float BELL_DROP_SECONDS = 0.5f;
    static constexpr float BELL_SWING_DEGREES = 15;
    static constexpr float BELL_SWING_SECONDS = 1;

    static Platform::Tween::Sequence AnimateBellBadgeAppear(const NotificationBellAnimationModel& model);
    static Platform::Tween::Sequence BellAppearSequence(const NotificationBellAnimationModel& model, float delay);
    static Platform::Tween::Tweener AnimateBellBadgeIdle(const NotificationBellAnimationModel& model);

    enum class Kind { Appear, Idle };
    static std::vector<Kind>& Requests() {
        static std::vector<Kind> requests;
        return requests;
    }
    static void Reset() { Requests().clear(); }
};

}  // namespace Game
