#pragma once

#include "game/animations/ProfilePanelAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// The profile popup's openings. Both grow the icon area in (from 0.8 of its size, the preset's
// length) with its glows and fade the name in. The normal opening then waits the model's wait time
// before the description, the close and edit icons, the footer and the cards (0.1 s apart) come in.
// The introduction-complete opening shows its greeting for the wait time, fades it out (0.5 s), puts
// the player's name in its place and fades that in before the same rest. The sequence belongs to
// the caller.
class ProfilePanelAnimation final {
public:
    static Platform::Tween::Sequence AnimateProfilePanelOpening(const ProfilePanelAnimationModel& model);
    static Platform::Tween::Sequence AnimateProfilePanelOpeningFromIntro(const ProfilePanelAnimationModel& model);

private:
    static float OpenIconArea(Platform::Tween::Sequence& sequence, const ProfilePanelAnimationModel& model);
    static void BringTheRest(Platform::Tween::Sequence& sequence, float at, const ProfilePanelAnimationModel& model);
};

}  // namespace Game
