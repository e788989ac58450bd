/*
 * Keeps two independent process-wide states: a nesting count that says whether recording is on,
 * and a pointer to one recorder. The Record calls look only at the pointer, not at the count.
 */
#include "game/presentation/AnimationRecording.h"

namespace Game {
namespace {

int theAnimationRecorders = 0;
AnimationRecorder* theAnimationRecorder = nullptr;

}  // namespace

bool AnimationRecording::IsOn() { return theAnimationRecorders > 0; }

void AnimationRecording::Begin() { ++theAnimationRecorders; }

void AnimationRecording::End() {
    // A surplus End stays at zero; at -1 the next Begin would only reach 0 and leave recording
    // off.
    if (theAnimationRecorders > 0) --theAnimationRecorders;
}

AnimationRecorder* AnimationRecorder::Current() { return theAnimationRecorder; }

// Replaces any earlier recorder and takes no ownership, so the recorder must be unset before it is
// destroyed.
void AnimationRecorder::Set(AnimationRecorder* recorder) { theAnimationRecorder = recorder; }

void AnimationRecorder::RecordMenuButtonIntro(const MenuButtonIntroAnimationModel& model, bool useCurrentAlpha) {
    if (theAnimationRecorder != nullptr) theAnimationRecorder->MenuButtonIntro(model, useCurrentAlpha);
}

void AnimationRecorder::RecordHintCostIntro(const HintCostIntroAnimationModel& model) {
    if (theAnimationRecorder != nullptr) theAnimationRecorder->HintCostIntro(model);
}

}  // namespace Game
