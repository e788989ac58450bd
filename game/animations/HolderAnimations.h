// Stand-in: plays the vase-repair and matcha event holders' highlight, ring fill, counter roll and check (comes with the feature animations)
#pragma once

#include <string>
#include <vector>

#include "game/animations/HolderAnimationModels.h"
#include "platform/tween/Sequence.h"

namespace Game {

// Stand-in of the holders' animations of the three event buttons. The progress animation copies
// the stars and halo effects under the holder (inactive), lights them at 0.25 s and turns the halo
// to -270 degrees over 1.5 s while icon and ring turn white over 0.4 s; it fills the ring to the
// model's fill over 1 s after the model's delay, brings the two colours back over 0.25 s from 0.75 s
// into the fill (not before the white is reached), then removes the effects, calls back and, with
// the check on, plays the check on the holder's group (alpha 0 and scale 1.3, then after 0.1 s scale
// 1 over 0.42 s out-back with alpha 1 over 0.22 s). A killed animation removes its effects too. The
// count roll writes the numbers from the previous to the current one over 0.5 s and leaves
// "current/target". Every animation asked for is recorded while AnimationRecording is on, for
// tests.
class HolderAnimations {
public:
    HolderAnimations() = delete;

    static constexpr float FILL_SECONDS = 1.0f;
    static constexpr float COUNT_SECONDS = 0.5f;

    static Platform::Tween::Sequence AnimateProgress(const HolderProgressAnimationModel& model);
    static Platform::Tween::Sequence AnimateProgressCount(const HolderProgressCountAnimationModel& model);
    // The check on a holder's group, as the progress animation plays it.
    static Platform::Tween::Sequence AnimateCheck(Platform::Engine::CanvasGroup* group);

    static std::vector<HolderProgressAnimationModel>& Progresses() {
        static std::vector<HolderProgressAnimationModel> progresses;
        return progresses;
    }
    static std::vector<HolderProgressCountAnimationModel>& Counts() {
        static std::vector<HolderProgressCountAnimationModel> counts;
        return counts;
    }
    static void Reset() {
        Progresses().clear();
        Counts().clear();
    }
};

// The holders of each event, as the event buttons call them.
// The plant-growing event's holder. The progress: the stars and halo effects are copied under the
// holder (their particle renderers on the "Default" layer, the stars at order 1, the halo at 0),
// lit at 0.25 s while icon and progress image turn white over 0.4 s, the halo turns to -270° over
// 1.5 s and its first two particle systems swell (2.5 and 2 over 0.75 s) and shrink (to 0.5 after
// 0.8 s, to 0 after 0.3 s, over 0.3 s; the later tween of the second one decides while both run);
// from 1.75 s the image fills to the model's fill over 1 s after the model's delay and both colours
// come back over 0.25 s after 0.75 s; then the callback and, when enabled, the check mark's pop. The
// count rolls: the old number rises away and fades, the new one rises into place, the slash and
// the target held still by a transparent placeholder of as many zeros as the shown number has
// digits ("<color=#00000000>"), the count's background flashing white; at 1.5 s the text reads
// "current/target". Every animation asked for is recorded while AnimationRecording is on.
class BotanicHolderAnimation {
public:
    BotanicHolderAnimation() = delete;
    static constexpr const char* CLEAR_TAG = "<color=#00000000>";
    static constexpr float COUNT_SECONDS = 1.5f;

    static Platform::Tween::Sequence AnimateBotanicProgress(const BotanicHolderAnimationModel& model);
    static Platform::Tween::Sequence AnimateCheckImage(const BotanicHolderAnimationModel& model) {
        return HolderAnimations::AnimateCheck(model.checkmarkCanvasGroup);
    }
    static void AnimateProgressCount(const BotanicProgressCountAnimationModel& model);
    // As many "0" as the text has characters.
    static std::string Zeros(const std::string& text) { return std::string(text.size(), '0'); }
};

class KintsugiHolderAnimation {
public:
    KintsugiHolderAnimation() = delete;
    static Platform::Tween::Sequence AnimateKintsugiProgress(const KintsugiHolderAnimationModel& model) {
        return HolderAnimations::AnimateProgress(model);
    }
    static Platform::Tween::Sequence AnimateProgressCount(const KintsugiProgressCountAnimationModel& model) {
        return HolderAnimations::AnimateProgressCount(model);
    }
};

class MatchaDashHolderAnimation {
public:
    MatchaDashHolderAnimation() = delete;
    static Platform::Tween::Sequence AnimateMatchaDashProgress(const MatchaHolderAnimationModel& model) {
        return HolderAnimations::AnimateProgress(model);
    }
    static Platform::Tween::Sequence AnimateProgressCount(const MatchaProgressCountAnimationModel& model) {
        return HolderAnimations::AnimateProgressCount(model);
    }
};

}  // namespace Game
