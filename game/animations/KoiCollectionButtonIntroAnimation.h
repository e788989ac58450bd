#pragma once

#include "game/animations/ButtonAnimation.h"
#include "platform/tween/Sequence.h"

namespace Game {

struct KoiCollectionButtonIntroAnimationModel;

// The koi collection button's first appearance: at once the icon and the count go transparent and
// the icon to half its size; at 0.4 s the start callback runs, the icon grows back along the primary
// preset and fades in with the count over 0.6 s (linear); the completion callback runs at the end. Callbacks run through
// SafeInvoke. The sequence is handed back to be kept or killed. Main thread only.
class KoiCollectionButtonIntroAnimation final : public ButtonAnimation {
public:
    static constexpr float START_DELAY = 0.4f;
    static constexpr float ICON_START_SCALE = 0.5f;
    static constexpr float FADE_SECONDS = 0.6f;

    static Platform::Tween::Sequence AnimateButtonIntro(const KoiCollectionButtonIntroAnimationModel& model);
};

}  // namespace Game
