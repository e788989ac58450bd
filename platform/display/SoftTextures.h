#pragma once

#include <memory>

#include "platform/engine/Texture2D.h"

namespace Platform::Display {

// The soft white pictures the display draws effects with when their material has no texture of
// its own, made in code once per process.
class SoftTextures {
public:
    SoftTextures() = delete;

    // A disc whose alpha falls from 1 at the centre to 0 at the rim ((1 − r)², r the distance from
    // the centre over the radius): particles and glows.
    static const std::shared_ptr<Engine::Texture2D>& Disc();
    // A band across s whose alpha is 1 in the middle and falls to 0 at both edges (1 − (2s − 1)²):
    // lines and trails.
    static const std::shared_ptr<Engine::Texture2D>& Band();
};

}  // namespace Platform::Display
