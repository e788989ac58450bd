// Stand-in: plays the praise ribbon's rise, stay and fade, plain, golden and for the mini-game's stages (comes with the presentation)
#pragma once

#include "platform/tween/Sequence.h"

namespace Game {

struct FeedbackMessageAnimationModel;
struct GoldenFeedbackMessageAnimationModel;

// Stand-in of the praise ribbon's animations, as far as the ribbon's view uses them. The plain one
// hides the text and the background, waits 0.6 s, calls the start callback and the sound action,
// then over the model's wait duration d rises by the model's y offset while text and background
// fade back to their alphas (0.35 d), drifts 1 unit down (0.45 d), rises 9 units more while fading
// out (0.2 d) and calls the completion callback. The golden one starts at scale 0.85 with its glow
// hidden and grows to 1 along its curve while the glow and the ripple come in with the rise; the
// mini-game's two variants take the plain and the golden timings. Each returns its sequence, which
// stops writing once the ribbon's rectangle is gone. The effects' own art comes with the
// presentation.
class FeedbackAnimation {
public:
    static constexpr float START_DELAY = 0.6f;
    static constexpr float RISE_SHARE = 0.35f;
    static constexpr float DRIFT_SHARE = 0.45f;
    static constexpr float FADE_OUT_SHARE = 0.2f;
    static constexpr float DRIFT_DOWN = 1.0f;
    static constexpr float FADE_OUT_RISE = 9.0f;
    static constexpr float GOLDEN_START_SCALE = 0.85f;

    Platform::Tween::Sequence AnimateFeedbackMessage(const FeedbackMessageAnimationModel& model);
    Platform::Tween::Sequence AnimateGoldenFeedbackMessage(const GoldenFeedbackMessageAnimationModel& model);
    Platform::Tween::Sequence AnimateMinigameStageCompleteFeedback(const FeedbackMessageAnimationModel& model);
    Platform::Tween::Sequence AnimateGoldenFeedbackMessageMinigameEnd(const GoldenFeedbackMessageAnimationModel& model);
};

}  // namespace Game
