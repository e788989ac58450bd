#pragma once

#include <memory>

#include "game/animations/FeedbackAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// The praise ribbon's animations: the plain message, the golden one (with its ripple pulse) and the
// mini-game's two golden messages. Each operation stores its model, answers a sequence that starts
// at once and runs the model's start, sound and completion callbacks through safe invocation (an
// empty one is skipped, a failing one is logged and the sequence goes on). With D the model's wait
// duration, the plain and golden messages complete after 0.6 s + D, the mini-game's end after
// 0.6 s + 1.85 D and its stage complete after 0.6 s + 0.95 D. Alphas return to the values the parts
// had at the call. One instance per message; the pulse a golden message starts runs on its own.
class FeedbackAnimation {
public:
    static constexpr float START_WAIT = 0.6f;

    Platform::Tween::Sequence AnimateFeedbackMessage(const FeedbackAnimationModel& model);
    Platform::Tween::Sequence AnimateGoldenFeedbackMessage(const GoldenFeedbackAnimationModel& model);
    Platform::Tween::Sequence AnimateGoldenFeedbackMessageMinigameEnd(const GoldenFeedbackAnimationModel& model);
    Platform::Tween::Sequence AnimateMinigameStageCompleteFeedback(const GoldenFeedbackAnimationModel& model);
    // The ripple ring grows by 18 and fades along the model's curve, from 0.2 s (about 1.45 s).
    static Platform::Tween::Sequence AnimateButtonPulse(const GoldenFeedbackAnimationModel& model);

    // The stored model as the plain or the golden kind (null when it is not of that kind).
    const FeedbackAnimationModel* animationModel() const { return model_.get(); }
    const GoldenFeedbackAnimationModel* goldenAnimationModel() const { return golden_.get(); }

private:
    // The golden set-up and first steps shared by the three golden timelines.
    Platform::Tween::Sequence GoldenStart(const GoldenFeedbackAnimationModel& model);

    std::shared_ptr<FeedbackAnimationModel> model_;
    std::shared_ptr<GoldenFeedbackAnimationModel> golden_;
};

}  // namespace Game
