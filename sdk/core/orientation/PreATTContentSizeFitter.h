#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ScreenOrientation.h"
#include "platform/engine/math/Vector2.h"

// Spaces the children of the screens shown before the tracking-consent prompt so that they fill a
// screen taller than the 1080 × 1920 portrait shape they were laid out for: the height beyond that
// shape (extra) is shared out between the children of its object's vertical layout group. While
// enabled it follows the orientation manager's changes (a persistent listener), until destroyed.
// Main thread.
class PreATTContentSizeFitter final : public Platform::Engine::Cloneable<PreATTContentSizeFitter> {
public:
    static constexpr float DEFAULT_SPACING = 15;

    // spacing = extra × 0.53 / children / min(h / 1920, w / 1080) + 15, with w and h the screen size
    // truncated to whole pixels and extra = h − w × 1920 / 1080 in whole pixels; DEFAULT_SPACING when
    // extra is negative or the object has no children to space.
    void SetSpacing(Platform::Engine::ScreenOrientation orientation, Platform::Engine::Vector2 screenSize);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
