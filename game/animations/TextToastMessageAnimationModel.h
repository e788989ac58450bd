#pragma once

#include <functional>

#include "game/presentation/AnimationPreset.h"

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

// What a toast's slide moves and waits for: the toast's rectangle (anchored at the top of its
// parent, pivot in its middle), the in-preset whose ease the slide down takes, the gap below the
// top edge where it stops, how long it stays there (duration x scaler), the height of the top
// safe-area inset it starts above, and the callbacks when it has arrived and when it is gone. Nothing
// is owned.
struct TextToastMessageAnimationModel {
    Platform::Engine::RectTransform* popupRect = nullptr;
    AnimationPreset toastMessageInPreset;
    std::function<void()> onOpeningComplete;
    float toastMessageTopMargin = 0.0f;
    float toastMessageWaitDuration = 0.0f;
    float safeAreaTopMargin = 0.0f;
    float waitDurationScaler = 1.0f;
    std::function<void()> onCompleteCallback;
};

}  // namespace Game
