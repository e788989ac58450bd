#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

// Reading an off-screen frame in a picture test: the frame drawn (and kept as a PNG when
// SOVI_SCREEN_PICTURES names a folder), its pixels by screen position, colours compared within a
// tolerance, blended and taken from pixels, and the screen areas of the parts drawn.
namespace Game::Tests::Picture {

// The running application's canvases drawn off-screen; saved as "<folder>/<file>.png" when
// SOVI_SCREEN_PICTURES names a folder.
inline std::shared_ptr<Platform::Engine::RenderTexture> Render(const std::string& file) {
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/" + file + ".png");
    return frame;
}

// The pixel at a screen position (x from the left, y up from the bottom edge).
inline Platform::Engine::Color32 Pixel(const Platform::Engine::Texture2D& frame, Platform::Engine::Vector2 at) {
    return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
}

// Whether each channel of the pixel is within `tolerance` (of 255) of the colour's.
inline bool Near(Platform::Engine::Color32 pixel, Platform::Engine::Color colour, int tolerance) {
    return std::abs(pixel.r - colour.r * 255) <= tolerance && std::abs(pixel.g - colour.g * 255) <= tolerance &&
           std::abs(pixel.b - colour.b * 255) <= tolerance;
}

// The pixel's colour, opaque.
inline Platform::Engine::Color Of(Platform::Engine::Color32 pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, 1};
}

// `top` drawn over `below`.
inline Platform::Engine::Color Over(Platform::Engine::Color top, Platform::Engine::Color below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1};
}

// The part's rectangle on the screen.
inline Platform::Engine::Rect AreaOf(const Platform::Engine::Component* part) {
    return part->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->WorldRect();
}

// The pixels of the area (its one-pixel rim left out) that differ from its bottom-left corner's by
// more than `threshold` in a channel: how much is drawn over the area's ground.
inline int Ink(const Platform::Engine::Texture2D& frame, const Platform::Engine::Rect& area, int threshold = 40) {
    const Platform::Engine::Color32 ground = Pixel(frame, {area.x + 1, area.y + 1});
    int ink = 0;
    for (float y = area.y + 1; y < area.y + area.height - 1; y += 1) {
        for (float x = area.x + 1; x < area.x + area.width - 1; x += 1) {
            const Platform::Engine::Color32 p = Pixel(frame, {x, y});
            if (std::abs(p.r - ground.r) > threshold || std::abs(p.g - ground.g) > threshold || std::abs(p.b - ground.b) > threshold) ++ink;
        }
    }
    return ink;
}

inline Platform::Engine::Vector2 Middle(const Platform::Engine::Rect& area) {
    return {area.x + area.width / 2, area.y + area.height / 2};
}

}  // namespace Game::Tests::Picture
