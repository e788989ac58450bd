#pragma once

#include "framework/pools/ISpawnable.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class ColorProvider;

// One band between picked wheel letters: a thin rectangle in the selection colour that pivots at
// its starting end, so that placing it on a letter and turning it makes it reach towards its
// target. Lengths are screen pixels scaled by 375 / screen width into canvas units. Pooled: the
// size, height and colour are set once, when the pool first hands it out (after injection).
class Line final : public Platform::Engine::Cloneable<Line>, public Lanmere::Tandrel::Pool::ISpawnable {
public:
    static constexpr float THICKNESS = 10;
    // A band fixed on a letter reaches this much beyond the letter's centre.
    static constexpr float FIXED_LENGTH_FACTOR = 1.1f;

    void Inject(Lanmere::Tandrel::Injector& in);
    void OnSpawn() override;

    void SetSizeAndPosition();
    void SetColors();
    // Points the band at the pointer.
    void CalculateTouch();
    // Points the band at a world point (a letter's centre), 10% beyond it.
    void CalculateTouch(Platform::Engine::Vector2 worldPoint);

    float Scale() const { return _scale; }

    Platform::Engine::RectTransform* rect = nullptr;
    Platform::Engine::Image* image = nullptr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void PointAlong(Platform::Engine::Vector2 screenOffset, float lengthFactor);

    float _scale = 1;
    bool _created = false;
    Platform::Engine::Color _bgColor;
    ColorProvider* _colorProvider = nullptr;   // app-wide, outlives the line
};

}  // namespace Game
