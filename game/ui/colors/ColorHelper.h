#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace Game {

// Colour operations shared by the game: alpha replacement and the hexcone HSV model (hue,
// saturation and value in 0 to 1; hue 0 and 1 both red). Values above 1 are kept, so a doubled value
// gives a high-dynamic-range colour.
class ColorHelper {
public:
    struct Hsv {
        float h = 0;
        float s = 0;
        float v = 0;
    };

    // The same red, green and blue with alpha `alpha` (0 to 1).
    static Platform::Engine::Color SetAlpha01(Platform::Engine::Color color, float alpha);
    // The same with alpha `alpha` / 255.
    static Platform::Engine::Color SetAlpha255(Platform::Engine::Color color, float alpha);

    static Hsv RgbToHsv(Platform::Engine::Color color);
    // Not clamped; alpha 1.
    static Platform::Engine::Color HsvToRgb(Hsv hsv);
    // "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case); none for any other text.
    static std::optional<Platform::Engine::Color> TryParseHtmlString(std::string_view text);
};

}  // namespace Game
