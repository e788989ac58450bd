// Stand-in: fades the images and texts of a card between nothing and the alphas they were made with (comes with the seasonal events)
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class Graphic;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the alpha adjuster, as far as the event cards use it: Initialize records the alpha of
// each graphic in `graphics`; FadeIn takes them from 0 to those alphas after the delay, FadeOut to 0
// (OutSine), both over DEFAULT_SECONDS unless a duration (not -1) is given. Graphics gone by then
// are skipped. Each call is recorded in `calls` ("initialize", "fade in", "fade out").
class UIAlphaAdjuster final : public Platform::Engine::Cloneable<UIAlphaAdjuster> {
public:
    static constexpr float DEFAULT_SECONDS = 0.35f;

    void Initialize();
    Platform::Tween::Sequence FadeIn(float durationOverride = -1, float delay = 0);
    Platform::Tween::Sequence FadeOut(float durationOverride = -1);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<Platform::Engine::Graphic*> graphics;
    std::vector<std::string> calls;

private:
    std::vector<float> _alphas;
};

}  // namespace Game
