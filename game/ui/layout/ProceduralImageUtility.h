#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Sprite;
}

namespace Game {

// Placeholder pictures made at run time: a texture of the given size in the background colour with
// a centred text drawn over it (the description, or the size as "256x128" when it is empty).
//
// The text is drawn off screen: a temporary camera ("TempCam", orthographic, half-height
// textureHeight / 2, cleared to transparent) renders a temporary world-space canvas ("TempCanvas"
// of the texture's size, seen only by that camera) with the label "TempText" of the default font
// into a render texture of the same size, through one frame of an off-screen display; the pixels
// read back are blended over the background (background + (drawn − background) × drawn alpha, all
// four channels). The temporary objects are destroyed before it returns. Static; main thread.
class ProceduralImageUtility {
public:
    ProceduralImageUtility() = delete;

    // A sprite of the whole texture, its pivot at the centre; none for a size below 1 × 1.
    static std::shared_ptr<Platform::Engine::Sprite> GenerateImage(int textureWidth, int textureHeight,
                                                                   Platform::Engine::Color backgroundColor,
                                                                   int fontSize, Platform::Engine::Color textColor,
                                                                   const std::string& desc);
};

}  // namespace Game
