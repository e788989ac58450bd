#pragma once

#include <memory>
#include <vector>

#include "game/tutorial/TutorialAnimation.h"
#include "game/tutorial/TutorialAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class VFXController;

// What the tutorial level intro's timeline runs on: the three lines and the sound hint, the wave
// effect (none when the view has none), the background, the sound bars and their group, and the
// actions it calls: tapping enabled, the lines' reveals and fades, and the base model's mid (fog)
// and complete (start-game) callbacks. The parts belong to the intro view.
struct FirstOpeningTextAnimationModel : TutorialAnimationModel {
    Platform::Engine::Text* text1 = nullptr;
    Platform::Engine::Text* text2 = nullptr;
    Platform::Engine::Text* text3 = nullptr;
    Platform::Engine::Text* betterWithSoundText = nullptr;
    VFXController* introWaveVFX = nullptr;
    Platform::Engine::RectTransform* containerTransform = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    std::vector<Platform::Engine::RectTransform*> soundBarArray;
    Platform::Engine::CanvasGroup* soundBarCanvasGroup = nullptr;
    Action enableTapToSkip;
    Action fadeInText1Action;
    Action fadeInText2Action;
    Action fadeInText3Action;
    Action fadeOutText1Action;
    Action fadeOutText2Action;
    Action fadeOutText3Action;
};

// The tutorial level intro's timeline (9.6 s, one cycle, linear): the background from full to its
// resting alpha and the wave in; line 1 at 1 s with the sound hint and the bars; tapping from 2.75 s;
// line 1 out at 5 s, line 2 at 5.1 s, line 3 at 6.1 s; at 8.1 s lines 2 and 3, the hint, the bars
// and the wave out over 0.5 s; at 8.6 s the fog (mid) and the background out over 1 s; at 9.6 s the
// completion. The line actions run through safe invocation; the tap, mid and complete actions
// directly. The sound bars loop without end (1 s legs, InOutCubic, between 6 and 12) until
// KillSoundBarTween. The sequences are the caller's. Main thread only.
class FirstOpeningTextAnimation final : public TutorialAnimation {
public:
    static constexpr float BAR_LOW = 6.0f;
    static constexpr float BAR_HIGH = 12.0f;
    static constexpr float BAR_LEG = 1.0f;
    static constexpr float LINE_FADE_OUT = 0.5f;

    Platform::Tween::Sequence AnimateOpeningText(std::shared_ptr<FirstOpeningTextAnimationModel> model);
    std::vector<Platform::Tween::Sequence> AnimateSoundBars(const std::vector<Platform::Engine::RectTransform*>& bars);
    static Platform::Tween::Sequence SingleBarSequence(Platform::Engine::RectTransform* bar);
    void KillSoundBarTween();

private:
    std::vector<Platform::Tween::Sequence> _soundBarSequences;
};

}  // namespace Game
