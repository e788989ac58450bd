// Stand-in: plays the menu's milestone greeting: its spotlight, icon, shine and text reveal (comes with the feature animations)
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
class Material;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class MonoActionService;

// What the milestone greeting's animation runs on.
struct MilestoneAnimationModel {
    Platform::Engine::Image* spotlightImage = nullptr;
    Platform::Engine::Image* iconImage = nullptr;
    std::vector<std::shared_ptr<Platform::Engine::Sprite>> iconSprites;
    std::shared_ptr<Platform::Engine::Material> materialInstance;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* labelText = nullptr;
    MonoActionService* monoActionService = nullptr;
    std::function<void()> animateTextFadeInAction;
    std::function<void()> appearSoundPlayAction;
};

// Stand-in of the milestone greeting's animation: the first state hides the description and the
// spotlight's material; the fade-in brings the label, the description, the icon and the spotlight
// in over 0.5 s, runs the text fade-in action (the description's character reveal) and the appear
// sound at its start. The shine, the icon's sprite sheet and the particle timing come with the
// feature animations.
class MilestoneAnimation final {
public:
    static constexpr float FADE_IN_DURATION = 0.5f;

    static void AnimateMilestoneGreetingsInitial(const MilestoneAnimationModel& model);
    static Platform::Tween::Sequence AnimateMilestoneGreetingsFadeIn(const MilestoneAnimationModel& model);
};

}  // namespace Game
