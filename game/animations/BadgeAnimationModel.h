#pragma once

#include "platform/tween/Ease.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What a count badge hands its pop animation: its rectangle (also as the rectangle the pop is
// measured against), its background, stroke and text, the pop curve and the delay before it starts.
// Nothing is owned; the parts belong to the badge's view.
struct BadgeAnimationModel {
    Platform::Engine::RectTransform* badgeRt = nullptr;
    Platform::Engine::RectTransform* parentRt = nullptr;
    Platform::Engine::Image* badgeBg = nullptr;
    Platform::Engine::Image* badgeStroke = nullptr;
    Platform::Engine::Text* badgeText = nullptr;
    Platform::Tween::EaseFunction animationCurve;
    float delay = 0.0f;
};

}  // namespace Game
