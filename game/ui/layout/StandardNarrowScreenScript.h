#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace Game {

enum class ScreenType : std::int32_t { Narrow = 0, Standard = 1, Wide = 2 };

// The screen's shape compared with 9:16: the static questions read the screen size in pixels; as a
// component it shrinks its object by the ratio on screens narrower than 9:16 (ratio below 1) when it
// starts and whenever it is enabled, and leaves the scale alone otherwise.
class StandardNarrowScreenScript : public Platform::Engine::Cloneable<StandardNarrowScreenScript> {
public:
    // (width / height) / 0.5625.
    static float GetRatio();
    // Narrow below 0.99, Wide above 1.1, Standard otherwise.
    static ScreenType GetScreenType();
    static bool IsNarrowScreen() { return GetRatio() < 0.99f; }
    static bool IsWideScreen() { return GetScreenType() == ScreenType::Wide; }

    void Start() override { ApplyScale(); }
    void OnEnable() override { ApplyScale(); }

private:
    void ApplyScale();
};

}  // namespace Game
