#pragma once

#include <functional>

#include "game/animations/ProfileIntroAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine { class RectTransform; }

namespace Game {

// The profile introduction's animations. The intro: 0.35 s in the highlight glows fade in, 0.35 s
// later the first text fades in, stays 2 s and fades out, 0.5 s later the second text takes its place
// for 2 s, and 0.75 s after it the name step begins (its title, the input panel sliding up 60 units
// into place, the field's parts and the continue button fading in), whose field is activated 2 s into
// that step. The avatar step's transition fades the name elements out, lifts the header, fades the
// avatar row in and moves the continue button by the model's offset. A colour change fades the
// subtitle out (0.25 s), waits 0.2 s, runs its callback and fades it back in (1 s), stopping the one
// before it. Each returned sequence belongs to the caller; one instance serves one view.
class ProfileIntroAnimation final {
public:
    static constexpr float NAME_STEP_AT = 0.35f + 0.35f + 2 + 0.5f + 2 + 0.75f;
    static constexpr float INPUT_ACTIVATION_DELAY = 2;
    static constexpr float SELECTION_CHECK_SECONDS = 0.35f;

    Platform::Tween::Sequence AnimateProfileIntroSequence(const ProfileIntroAnimationModel& model);
    Platform::Tween::Sequence AnimateIntroAvatarTransitionSequence(const ProfileIntroAnimationModel& model);
    Platform::Tween::Sequence AnimateAvatarSelectionUI(const ProfileIntroAnimationModel& model,
                                                       std::function<void()> avatarSelectionColorUpdateCallback);
    Platform::Tween::Sequence FadeOutIntroAvatarSelectionPanel(const ProfileIntroAnimationModel& model);
    // A punch of the avatar row's tick: up to 1.3 times its size and back, 0.35 s in all.
    static Platform::Tween::Sequence AnimateAvatarSelectionCheck(Platform::Engine::RectTransform* tickImageRt);

private:
    Platform::Tween::Sequence _selectionUISequence;
};

}  // namespace Game
