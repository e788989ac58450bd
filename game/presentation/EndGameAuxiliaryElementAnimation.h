#pragma once

#include <utility>

#include "platform/engine/math/Vector2.h"
#include "platform/tween/Ease.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The badge on the daily play button (its text and background, the curve of its swell and its
// delay), built by its constructor.
struct HardBadgeAnimationModel {
    HardBadgeAnimationModel(Platform::Engine::Text* text, Platform::Engine::Image* background,
                            Platform::Tween::EaseFunction curve, float startDelay)
        : badgeText(text), badgeBg(background), animationCurve(std::move(curve)), delay(startDelay) {}

    Platform::Engine::Text* badgeText = nullptr;
    Platform::Engine::Image* badgeBg = nullptr;
    Platform::Tween::EaseFunction animationCurve;
    float delay = 0;
};

// The upcoming-chapter text and its delay.
struct UpcomingChapterTextAnimationModel {
    Platform::Engine::Text* ChapterText = nullptr;
    float Delay = 0;
};

// Two small labels revealed beside the level-end screens: the badge on the daily play button (it
// grows from 0.7 about its lower-left corner, fading in, after its delay) and the upcoming-chapter
// text (back to its alpha after its delay). Each sequence writes nothing once its parts are gone.
// Main thread only.
class EndGameAuxiliaryElementAnimation {
public:
    static Platform::Tween::Sequence AnimateHardBadge(const HardBadgeAnimationModel& model);
    // The badge background's pivot to its lower-left corner (keeping its place), its scale to 0.7,
    // background and text transparent.
    static void HardBadgeAnimationOnStartCallback(const HardBadgeAnimationModel& model);
    // Sets the pivot and moves the rectangle so that it stays in place; nothing without one.
    static void SetPivotPreservePosition(Platform::Engine::RectTransform* rect, Platform::Engine::Vector2 pivot);
    static Platform::Tween::Sequence AnimateUpcomingChapterBadge(const UpcomingChapterTextAnimationModel& model);
};

}  // namespace Game
