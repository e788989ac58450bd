// Stand-in: plays the daily quest button's holder highlight: its images spin and pulse under a halo and stars (comes with the feature animations)
#pragma once

#include <vector>

#include "game/presentation/AnimationPreset.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the daily quest button's holder highlight moves: the button's rectangle (the effects' parent),
// the halo and stars effect templates with their scale presets, the button's front icon, back icon
// and background images, its badge's background and text. Nothing is owned.
struct DailyQuestHolderAnimationModel {
    Platform::Engine::RectTransform* parent = nullptr;
    const Platform::Engine::GameObject* halo = nullptr;
    const Platform::Engine::GameObject* stars = nullptr;
    AnimationPreset haloScalePreset;
    AnimationPreset starsScalePreset;
    Platform::Engine::Image* frontIcon = nullptr;
    Platform::Engine::Image* backIcon = nullptr;
    Platform::Engine::Image* background = nullptr;
    Platform::Engine::Image* badgeBackground = nullptr;
    Platform::Engine::Text* badgeText = nullptr;
};

// Stand-in of the daily quest button's holder highlight: the front icon pulses (to PULSE_SCALE and
// back, PULSE_SECONDS each way); while AnimationRecording is on every model asked for is recorded
// in Progresses(), for tests.
// The spin, the halo and the stars come with the feature animations.
class DailyQuestHolderAnimation {
public:
    DailyQuestHolderAnimation() = delete;

    static constexpr float PULSE_SCALE = 1.15f;
    static constexpr float PULSE_SECONDS = 0.3f;

    static Platform::Tween::Sequence AnimateDailyQuestHolderProgress(const DailyQuestHolderAnimationModel& model);

    static std::vector<DailyQuestHolderAnimationModel>& Progresses() {
        static std::vector<DailyQuestHolderAnimationModel> progresses;
        return progresses;
    }
};

}  // namespace Game
