/*
 * Replaces alpha, converts between RGB and HSV, and parses HTML colour strings. The functions keep
 * no state and return new values. The HSV form has no alpha, so a caller that converts there and
 * back must restore it, for example with SetAlpha01.
 */
#include "game/ui/colors/ColorHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Game {

Platform::Engine::Color ColorHelper::SetAlpha01(Platform::Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

Platform::Engine::Color ColorHelper::SetAlpha255(Platform::Engine::Color color, float alpha) {
    color.a = alpha / 255.0f;
    return color;
}

ColorHelper::Hsv ColorHelper::RgbToHsv(Platform::Engine::Color color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    Hsv hsv;
    hsv.v = max;
    hsv.s = max > 0 ? delta / max : 0;
    // A grey has no hue; returning here leaves it at 0 and avoids dividing by zero below.
    if (delta <= 0) return hsv;
    float h = 0;
    if (max == color.r) h = (color.g - color.b) / delta;
    else if (max == color.g) h = 2 + (color.b - color.r) / delta;
    else h = 4 + (color.r - color.g) / delta;
    h /= 6;
    // Hues between magenta and red come out negative. For (1, 0, 0.5) the first branch gives -0.5,
    // then -0.083 after the division, and 0.917 after this step.
    if (h < 0) h += 1;
    hsv.h = h;
    return hsv;
}

Platform::Engine::Color ColorHelper::HsvToRgb(Hsv hsv) {
    const float v = hsv.v;
    if (hsv.s <= 0) return {v, v, v, 1};
    // Whole turns are dropped, so a hue of 1.25 acts as 0.25 and -0.25 as 0.75.
    const float scaled = (hsv.h - std::floor(hsv.h)) * 6;
    // A tiny negative hue can round up to a full turn, making scaled 6; the remainder brings it
    // back to sector 0.
    const int sector = static_cast<int>(std::floor(scaled)) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1 - hsv.s);
    const float q = v * (1 - hsv.s * f);
    const float t = v * (1 - hsv.s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

std::optional<Platform::Engine::Color> ColorHelper::TryParseHtmlString(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // from_chars stops at the first character that is no hex digit without reporting an error,
        // so "1G" would pass as 1 if the end were not checked.
        if (error != std::errc{} || end != text.data() + i + 2) return std::nullopt;
        channels[channel] = static_cast<float>(value) / 255.0f;
    }
    return Platform::Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Game
