/*
 * Computes two small white textures whose shape lies in the alpha channel alone, each built on
 * first use and then shared by all callers.
 */
#include "platform/display/SoftTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::Display {
namespace {

// Clamps, then rounds to the nearest step: 0.5 gives 127.5, stored as 128.
Engine::Color32 White(float alpha) {
    return {255, 255, 255, static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f))};
}

}  // namespace

const std::shared_ptr<Engine::Texture2D>& SoftTextures::Disc() {
    // A local static is initialised once, even with concurrent first calls, and the returned
    // reference stays valid until the program's statics are destroyed.
    static const std::shared_ptr<Engine::Texture2D> disc = [] {
        constexpr int kSize = 64;
        auto texture = std::make_shared<Engine::Texture2D>(kSize, kSize);
        std::vector<Engine::Color32> pixels(static_cast<std::size_t>(kSize * kSize));
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / (kSize / 2.0f) - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / (kSize / 2.0f) - 1.0f;
                // Corners lie more than one radius out, so the clamp stops squaring from making
                // them visible again.
                const float falloff = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
                pixels[static_cast<std::size_t>(y * kSize + x)] = White(falloff * falloff);
            }
        }
        texture->SetPixels(std::move(pixels));
        return texture;
    }();
    return disc;
}

const std::shared_ptr<Engine::Texture2D>& SoftTextures::Band() {
    static const std::shared_ptr<Engine::Texture2D> band = [] {
        constexpr int kSize = 16;
        auto texture = std::make_shared<Engine::Texture2D>(kSize, 1);
        std::vector<Engine::Color32> pixels(kSize);
        for (int x = 0; x < kSize; ++x) {
            // Sampled at texel centres, so the ends are faint but not zero: x = 0 gives −0.9375,
            // hence alpha 31.
            const float across = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            pixels[static_cast<std::size_t>(x)] = White(1.0f - across * across);
        }
        texture->SetPixels(std::move(pixels));
        return texture;
    }();
    return band;
}

}  // namespace Platform::Display
