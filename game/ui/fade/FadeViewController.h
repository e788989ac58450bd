// Stand-in: fades a popup's panel in and out, with its picture and sorting (comes with the UI kit)
#pragma once

#include "platform/tween/Tweens.h"

namespace Game {

// Stand-in of the UI kit's fade panel of a popup, as far as the end-of-level screen uses it: the
// panel's alpha, faded by a tween on the game's time. Popups hold their own; the loader's FadePool
// keeps spare ones for the fade provider. The panel's picture and its sorting come with the UI kit.
// Its tweens end with it.
class FadeViewController {
public:
    FadeViewController() = default;
    FadeViewController(const FadeViewController&) = delete;
    FadeViewController& operator=(const FadeViewController&) = delete;
    ~FadeViewController() { Platform::Tween::KillByTarget(this); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) {
        Platform::Tween::KillByTarget(this);
        alpha_ = alpha;
    }
    // Fades from the current alpha to `alpha` over `duration` seconds.
    void Fade(float alpha, float duration) {
        Platform::Tween::KillByTarget(this);
        Platform::Tween::To<float>([this] { return alpha_; }, [this](const float& value) { alpha_ = value; }, alpha,
                                   duration)
            .SetTarget(this);
    }

private:
    float alpha_ = 0.0f;
};

}  // namespace Game
