/*
 * Declares the abstract view through which the end-of-level screen is filled and animated: models
 * and callbacks go in, portal parts come back as raw pointers and animations as sequences the
 * caller can hold.
 */
#pragma once

#include <functional>
#include <string>

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
class RectTransform;
// Color and Sequence are only declared here although they pass by value; code that calls or
// implements those methods needs their full definitions.
struct Color;
}  // namespace Platform::Engine

namespace Game {

struct BaseTextButtonModel;
struct EndgameSetProgressModel;

// What the end-of-level screen's controller and the end-of-level effects ask of its view.
class IEndGameView {
public:
    virtual ~IEndGameView() = default;

    virtual void SetProgress(const EndgameSetProgressModel& model) = 0;
    virtual void SetTopText(const std::string& title, Platform::Engine::Color textColor) = 0;
    virtual void SetPlayButton(const BaseTextButtonModel& model) = 0;
    virtual Platform::Engine::RectTransform* GetProgressRectTransform() = 0;
    virtual Platform::Tween::Sequence PortalProgressCompletedAnimation() = 0;
    virtual Platform::Tween::Sequence EndgamePortalOpeningDisappearAnimation() = 0;
    virtual Platform::Engine::Image* GetReferenceToMaskSpriteRenderer() = 0;
    virtual void FadePopup(float duration, float alpha) = 0;
    // Both FadePopup overloads are pure, so an implementation has to define the two of them to be
    // instantiable.
    virtual void FadePopup(float duration, float alpha, std::function<void()> onComplete) = 0;
    virtual void DisablePlayButton() = 0;
    virtual Platform::Engine::Image* GetReferenceToIdleSpriteRenderer() = 0;
    virtual void SetTapToSkipButton(std::function<void()> onClick, const std::string& title,
                                    Platform::Engine::Color textColor, bool isLastLevel) = 0;
    virtual Platform::Tween::Sequence PortalProgressCompletedSkippedAnimation() = 0;
};

}  // namespace Game
