#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Tween { class Sequence; }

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

// The milestone greeting's animations; each sets its elements' alphas to 0 when it is built.
//
// First showing (Initial): the description is left to the text fade-in action, which starts its
// character reveal at 0.6 s; the appear sound at 0.25 s; from 0.6 s the icon steps through its
// sprites over 1 s and fades in over 0.25 s, the label fades in over 1 s, the material over 0.7 s;
// the spotlight comes last, from 1.1 s (inserted with the others at 0.6 s, after its own start
// delay of 0.5 s) to 0.55 over 0.7 s.
// Later showings (FadeIn): from 0.25 s the label and the description over 0.5 s, the icon over
// 0.5 s and the material over 1 s; the spotlight from 0.5 s (0.25 s and its start delay of 0.25 s)
// to 0.55 over 1 s.
// The sequences end with the description's object.
class MilestoneAnimation final {
public:
    static constexpr float SPOTLIGHT_ALPHA = 0.55f;

    static Platform::Tween::Sequence AnimateMilestoneGreetingsInitial(const MilestoneAnimationModel& model);
    static Platform::Tween::Sequence AnimateMilestoneGreetingsFadeIn(const MilestoneAnimationModel& model);
};

}  // namespace Game
