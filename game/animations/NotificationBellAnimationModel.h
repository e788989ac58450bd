#pragma once

#include "game/presentation/AnimationPreset.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What a button hands its bell badge's animations: the badge's rectangle, background, stroke and
// text, the appear preset, and the bell's rectangle, image and swing curve (the parts of the badge's
// bell view). Nothing is owned.
struct NotificationBellAnimationModel {
    struct BellParts {
        Platform::Engine::RectTransform* bellRt = nullptr;
        Platform::Engine::Image* bellImage = nullptr;
        Platform::Tween::EaseFunction bellAnimationCurve;
    };

    Platform::Engine::RectTransform* badgeRt = nullptr;
    Platform::Engine::Image* badgeImage = nullptr;
    Platform::Engine::Image* badgeBorder = nullptr;
    AnimationPreset badgeAppearPreset;
    BellParts bellView;
    Platform::Engine::Text* badgeText = nullptr;
};

}  // namespace Game
