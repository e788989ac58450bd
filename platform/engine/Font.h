#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Rect.h"

namespace Platform::Engine {

// A TrueType font of the packaged content ("Fonts/DejaVuSans" is "<content>/Fonts/DejaVuSans.ttf"),
// read through SDL2_ttf. Sizes are pixels (1 to 512). For each size and weight the font keeps the
// line metrics and a glyph atlas: glyphs are rendered once, when first asked for, into atlas pages
// (white with the glyph's coverage as alpha) that the display draws from. Bold uses the font's bold
// file beside it ("<name>-Bold.ttf") when there is one, else a synthetic bold. A code point the font
// lacks shows as U+FFFD (or "?"). Text layout (TextLayout) measures with these same glyphs, so what
// is measured is what is drawn. Fonts are shared and cached by resource path while anyone holds
// them. Main thread only.
class Font final {
public:
    // The line metrics at one size, in pixels: ascent above the baseline, descent below it (positive)
    // and the distance between two baselines.
    struct LineMetrics {
        float ascent = 0;
        float descent = 0;
        float lineHeight = 0;
    };
    // One glyph at one size: the pen's advance, and its bitmap's box from the pen position on the
    // baseline (x to the right, y up: `top` is the box's upper edge) and its place in an atlas page
    // (texture pixels, rows from the top). Whitespace has an empty box.
    struct Glyph {
        float advance = 0;
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        int page = 0;
        Rect atlas;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font of a resource path; nullptr with an error naming the path when the file is missing or
    // is no font.
    static std::shared_ptr<Font> Load(std::string_view resourcePath);
    // The packaged DejaVu Sans ("Fonts/DejaVuSans"), or nullptr when the build lacks it.
    static std::shared_ptr<Font> Default();
    static constexpr std::string_view DefaultPath = "Fonts/DejaVuSans";

    const std::string& ResourcePath() const { return resourcePath_; }
    LineMetrics Metrics(int size, bool bold = false);
    const Glyph& GetGlyph(char32_t codePoint, int size, bool bold = false);
    // The glyph's advance alone (no bitmap is made for it): what measuring needs.
    float Advance(char32_t codePoint, int size, bool bold = false);
    // The atlas page a glyph of that size and weight lies on (nullptr for an unknown page).
    const std::shared_ptr<Texture2D>& AtlasPage(int size, bool bold, int page);

    static int ClampSize(int size);

private:
    struct Impl;
    explicit Font(std::string resourcePath, std::unique_ptr<Impl> impl);

    std::string resourcePath_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Engine
