// Stand-in: plays the extra-words popup's entrance (comes with the feature animations)
#pragma once

#include <vector>

#include "game/presentation/AnimationPreset.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;

struct ExtraWordsPanelAnimationModel {
    Platform::Engine::Image* extraWordsBg = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* subTitleText = nullptr;
    Platform::Engine::RectTransform* panelCloseButtonRt = nullptr;
    Platform::Engine::Image* panelCloseButtonIconImage = nullptr;
    Platform::Engine::Image* panelCloseButtonImage = nullptr;
    AnimationPreset panelCloseButtonScaleInPreset;
    std::vector<Platform::Engine::Text*> words;
    FadeViewController* fadePanel = nullptr;
};

// Stand-in of the extra-words popup's entrance: the fade panel in (0.25 s), the word holder, the
// title and the subtitle from 0 to their own alpha (0.3 s), each word 0.05 s after the one before;
// each entrance is counted in Openings() for callers and tests.
class ExtraWordsPanelAnimation {
public:
    ExtraWordsPanelAnimation() = delete;

    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float PART_SECONDS = 0.3f;
    static constexpr float WORD_STEP = 0.05f;

    static Platform::Tween::Sequence AnimateExtraWordsPanelIn(const ExtraWordsPanelAnimationModel& model);

    static int& Openings() {
        static int openings = 0;
        return openings;
    }
    static void Reset() { Openings() = 0; }
};

}  // namespace Game
