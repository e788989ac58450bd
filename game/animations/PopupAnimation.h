// Stand-in: plays the popups' opening, closing and toast animations with their effects (comes with the screen animations)
#pragma once

#include <functional>

namespace Platform::Tween { class Sequence; }

namespace Game {

struct PopupAnimationModel;
struct TextToastMessageAnimationModel;

// Stand-in of the popups' opening and closing animations, as far as the popup views use them; the
// returned sequences belong to the caller and stop writing once the popup's rectangle is gone.
// Opening: Default calls the start callback, puts the fade panel at alpha 0 (unless the popup is
// panel-only or on top) and moves the popup's anchored y to 0 with the in-preset while the panel
// fades in to its requested alpha; Scaled calls the start callback and, after 0.1 s, fades the canvas
// group in from 0 over 0.15 s (out-quart) while the rectangle scales from 0.95 to 1 over 0.3 s
// (out-quad) and the panel fades in, then the completion callback. Closing: Default moves the
// anchored y to the height of the popup's canvas with the out-preset while the panel fades out
// (linear); Scaled scales to 0.8 over 0.2 s (in-quad) while the canvas group and the panel fade out;
// both then call `onComplete`.
//
// A toast, with h half its rectangle's height: it is put at anchored y = h + the safe-area margin
// (just above the top edge), slides down to -(h + the top margin) over h x 0.03 s with the in-preset's
// ease (a toast 100 high takes 1.5 s), calls onOpeningComplete, waits the wait duration x its scaler
// and slides back up to h + the safe-area margin over 0.25 s (in-out sine); the completion callback
// runs when the sequence completes, not when it is killed. Its early close slides it up from where it
// is over 0.2 s (in-sine), then calls the completion callback. The effects come with the screen
// animations.
class PopupAnimation {
public:
    static constexpr float SCALED_OPEN_DELAY = 0.1f;
    static constexpr float SCALED_FADE_IN_DURATION = 0.15f;
    static constexpr float SCALED_SCALE_IN_DURATION = 0.3f;
    static constexpr float SCALED_START_SCALE = 0.95f;
    static constexpr float SCALED_CLOSE_DURATION = 0.2f;
    static constexpr float SCALED_END_SCALE = 0.8f;
    static constexpr float TOAST_SLIDE_SECONDS_PER_UNIT = 0.03f;
    static constexpr float TOAST_OUT_DURATION = 0.25f;
    static constexpr float TOAST_EARLY_CLOSE_DURATION = 0.2f;

    Platform::Tween::Sequence AnimatePopupOpening(const PopupAnimationModel& model,
                                                  std::function<void()> onComplete = {});
    Platform::Tween::Sequence AnimatePopupClosing(const PopupAnimationModel& model, std::function<void()> onComplete);
    Platform::Tween::Sequence AnimateToastMessage(const TextToastMessageAnimationModel& model);
    Platform::Tween::Sequence AnimateToastMessageClosing(const TextToastMessageAnimationModel& model);
};

}  // namespace Game
