#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Image;
}  // namespace Platform::Engine

namespace Game {

// A music equaliser: while playing, each bar eases towards a height that is tallest in the middle,
// shortest at the ends, and waves with the game time. A lone bar stands at the maximum height plus
// its wave (it counts as the middle bar).
class MusicBarMovement : public Platform::Engine::Cloneable<MusicBarMovement> {
public:
    std::vector<Platform::Engine::Image*> bars;
    float minHeight = 20;
    float maxHeight = 200;
    float animSpeed = 2;
    float animAmount = 30;
    float lerpSpeed = 10;
    bool isPlaying = false;

    void Awake() override { _barHeights.assign(bars.size(), 0.0f); }
    void Update() override;
    const std::vector<float>& BarHeights() const { return _barHeights; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    std::vector<float> _barHeights;
};

}  // namespace Game
