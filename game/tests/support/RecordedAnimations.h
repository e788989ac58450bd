#pragma once

#include <vector>

#include "game/animations/HintCostIntroAnimationModel.h"
#include "game/animations/MenuButtonIntroAnimationModel.h"
#include "game/presentation/AnimationRecording.h"

namespace Game::Tests {

// Turns the animation stand-ins' recording on while it lives, so that their lists
// (ButtonAnimation::Ripples(), BadgeAnimation::Pops() …) hold every animation asked for, in call
// order, and records itself the animations that keep no list (the menu buttons' intros, the hint
// button's cost intros). Make it before what it should see (a fixture member sees the whole test).
// Recorders nest: a newer one sees everything and hands it on to the one it replaced, which is set
// again when the newer one goes.
class RecordedAnimations final : public AnimationRecorder {
public:
    struct Intro {
        MenuButtonIntroAnimationModel model;
        bool useCurrentAlpha = false;
    };

    RecordedAnimations() : previous_(AnimationRecorder::Current()) {
        AnimationRecording::Begin();
        AnimationRecorder::Set(this);
    }
    ~RecordedAnimations() {
        AnimationRecorder::Set(previous_);
        AnimationRecording::End();
    }
    RecordedAnimations(const RecordedAnimations&) = delete;
    RecordedAnimations& operator=(const RecordedAnimations&) = delete;

    void MenuButtonIntro(const MenuButtonIntroAnimationModel& model, bool useCurrentAlpha) override {
        intros.push_back({model, useCurrentAlpha});
        if (previous_ != nullptr) previous_->MenuButtonIntro(model, useCurrentAlpha);
    }
    void HintCostIntro(const HintCostIntroAnimationModel& model) override {
        costIntros.push_back(model);
        if (previous_ != nullptr) previous_->HintCostIntro(model);
    }

    std::vector<Intro> intros;
    std::vector<HintCostIntroAnimationModel> costIntros;

private:
    AnimationRecorder* previous_;
};

}  // namespace Game::Tests
