// Stand-in: plays the event holders' highlight, ring fill, counter roll and check (comes with the feature animations)
#pragma once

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
class BotanicHolderAnimation {
public:
    BotanicHolderAnimation() = delete;
    static Platform::Tween::Sequence AnimateBotanicProgress(const BotanicHolderAnimationModel& model) {
        return HolderAnimations::AnimateProgress(model);
    }
    static Platform::Tween::Sequence AnimateProgressCount(const BotanicProgressCountAnimationModel& model) {
        return HolderAnimations::AnimateProgressCount(model);
    }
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
