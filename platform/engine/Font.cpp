/*
 * Loads fonts through SDL2_ttf and renders glyphs on demand into 512 × 512 atlas textures. Load
 * checks that the file opens and caches the font weakly; GetFace later opens one Face for each
 * size and weight. GetGlyph renders a glyph once, packs it with Place and remembers it, while
 * Advance measures without rendering. Code points the font lacks take the glyph of a fallback
 * character.
 */
#include "platform/engine/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Resources.h"

namespace Platform::Engine {
namespace {

constexpr int kPageSize = 512;
// One free pixel to the right of and below each glyph keeps neighbours from touching when the
// atlas is sampled.
constexpr int kPadding = 1;

bool EnsureTtf() {
    // Tried once per process; a failed initialisation is remembered as well and not repeated.
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

// A font at one size and weight: its SDL2_ttf handle, metrics, glyphs and atlas pages, packed in
// shelves (rows of glyphs as tall as the tallest on them).
struct Face {
    TTF_Font* handle = nullptr;
    Font::LineMetrics metrics;
    std::unordered_map<char32_t, Font::Glyph> glyphs;
    // Widths measured by Advance for glyphs that have not been rendered, so measuring text takes
    // no atlas space.
    std::unordered_map<char32_t, float> advances;
    std::vector<std::shared_ptr<Texture2D>> pages;
    int shelfX = kPageSize;  // a new page is opened on the first glyph
    int shelfY = 0;
    int shelfHeight = 0;

    ~Face() {
        if (handle != nullptr) TTF_CloseFont(handle);
    }

    // A free place of w × h pixels, on the last page or a new one.
    std::pair<int, Rect> Place(int w, int h) {
        // With shelfX at 500 a width of 11 still fits (500 + 11 + 1 = 512), while 12 starts a new
        // shelf below the tallest glyph of this one.
        if (shelfX + w + kPadding > kPageSize) {
            shelfX = 0;
            shelfY += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        // Only the last page is filled; space left on earlier pages is not revisited.
        if (pages.empty() || shelfY + h + kPadding > kPageSize) {
            pages.push_back(std::make_shared<Texture2D>(kPageSize, kPageSize));
            shelfX = 0;
            shelfY = 0;
            shelfHeight = 0;
        }
        const Rect place{static_cast<float>(shelfX), static_cast<float>(shelfY), static_cast<float>(w), static_cast<float>(h)};
        shelfX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h);
        return {static_cast<int>(pages.size()) - 1, place};
    }

    Font::Glyph Render(char32_t codePoint) {
        Font::Glyph glyph;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(handle, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            glyph.advance = static_cast<float>(advance);
        }
        // Drawn in white, so the shape is carried by the alpha channel alone.
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(handle, codePoint, SDL_Color{255, 255, 255, 255});
        // The glyph keeps its advance even when it has no picture, so the text after it is still
        // placed correctly.
        if (rendered == nullptr) return glyph;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (argb == nullptr) return glyph;
        SDL_LockSurface(argb);
        auto alphaAt = [&](int x, int y) {
            // pitch counts bytes and may exceed the width in pixels, so the row is found in bytes
            // before the cast.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
            return static_cast<std::uint8_t>(row[x] >> 24);
        };
        // The covered box of the rendered glyph (its surface is as tall as the font's line).
        int left = argb->w, right = -1, top = argb->h, bottom = -1;
        for (int y = 0; y < argb->h; ++y) {
            for (int x = 0; x < argb->w; ++x) {
                if (alphaAt(x, y) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // The box starts inverted, so a glyph without covered pixels, such as a space, leaves
        // right at -1 and takes no atlas space.
        if (right >= left) {
            const int w = right - left + 1;
            const int h = bottom - top + 1;
            // Place may append a page, so the page is looked up only afterwards.
            auto [page, place] = Place(w, h);
            Texture2D& atlas = *pages[static_cast<std::size_t>(page)];
            std::vector<Color32>& pixels = atlas.EditPixels();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Row-major index: a place at (10, 20) with x = 3 and y = 2 gives 22 * 512 +
                    // 13 = 11277.
                    const std::size_t at = static_cast<std::size_t>(static_cast<int>(place.y) + y) * kPageSize +
                                           static_cast<std::size_t>(static_cast<int>(place.x) + x);
                    pixels[at] = Color32{255, 255, 255, alphaAt(left + x, top + y)};
                }
            }
            glyph.left = static_cast<float>(left);
            // Turns a row counted down from the surface's top into a height above the baseline:
            // ascent 20 and top row 5 give 15.
            glyph.top = metrics.ascent - static_cast<float>(top);
            glyph.width = static_cast<float>(w);
            glyph.height = static_cast<float>(h);
            glyph.page = page;
            glyph.atlas = place;
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        return glyph;
    }
};

// Weak entries let a font go with its last user. std::less<> allows a lookup by string_view
// without building a string.
std::map<std::string, std::weak_ptr<Font>, std::less<>>& FontCache() {
    static std::map<std::string, std::weak_ptr<Font>, std::less<>> cache;
    return cache;
}

}  // namespace

struct Font::Impl {
    std::string file;
    std::string boldFile;  // empty: synthetic bold
    std::map<std::pair<int, bool>, std::unique_ptr<Face>> faces;
    char32_t fallback = U'?';
    bool fallbackKnown = false;

    // The face is stored before its file is opened, so a failed open stays as a face with a null
    // handle and is not retried; callers must check the handle before using it.
    Face& GetFace(int size, bool bold) {
        auto& face = faces[{size, bold}];
        if (face) return *face;
        face = std::make_unique<Face>();
        // A separate bold file is used as it is; styling it bold as well would thicken it twice.
        const bool ownBold = bold && !boldFile.empty();
        face->handle = TTF_OpenFont((ownBold ? boldFile : file).c_str(), size);
        if (face->handle == nullptr) return *face;
        if (bold && !ownBold) TTF_SetFontStyle(face->handle, TTF_STYLE_BOLD);
        TTF_SetFontHinting(face->handle, TTF_HINTING_LIGHT);
        face->metrics.ascent = static_cast<float>(TTF_FontAscent(face->handle));
        // SDL2_ttf gives the descent as a negative number below the baseline; it is kept positive
        // here, so -5 becomes 5.
        face->metrics.descent = static_cast<float>(-TTF_FontDescent(face->handle));
        face->metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(face->handle));
        return *face;
    }
};

Font::Font(std::string resourcePath, std::unique_ptr<Impl> impl)
    : resourcePath_(std::move(resourcePath)), impl_(std::move(impl)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(std::string_view resourcePath) {
    auto& cache = FontCache();
    if (auto found = cache.find(resourcePath); found != cache.end()) {
        // An expired entry falls through to a fresh load, which overwrites it below.
        if (auto font = found->second.lock()) return font;
    }
    const auto file = Application::Current().Content().Find(resourcePath, ".ttf");
    if (!file) {
        LogConsole::Error("Font not found: '" + std::string(resourcePath) + "'.");
        return nullptr;
    }
    // Opened only to prove that the file is readable and to choose the fallback; size 12 has no
    // effect on the faces used later.
    TTF_Font* probe = EnsureTtf() ? TTF_OpenFont(file->string().c_str(), 12) : nullptr;
    if (probe == nullptr) {
        LogConsole::Error("Font cannot be read: '" + std::string(resourcePath) + "'.");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->file = file->string();
    const auto bold = Application::Current().Content().Find(std::string(resourcePath) + "-Bold", ".ttf");
    if (bold) impl->boldFile = bold->string();
    // Prefers the Unicode replacement character and settles for a question mark.
    impl->fallback = TTF_GlyphIsProvided32(probe, U'\uFFFD') ? U'\uFFFD' : U'?';
    TTF_CloseFont(probe);
    std::shared_ptr<Font> font(new Font(std::string(resourcePath), std::move(impl)));
    cache[std::string(resourcePath)] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() { return Load(DefaultPath); }

int Font::ClampSize(int size) { return std::clamp(size, 1, 512); }

Font::LineMetrics Font::Metrics(int size, bool bold) { return impl_->GetFace(ClampSize(size), bold).metrics; }

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int size, bool bold) {
    Face& face = impl_->GetFace(ClampSize(size), bold);
    if (auto found = face.glyphs.find(codePoint); found != face.glyphs.end()) return found->second;
    static const Glyph none;
    if (face.handle == nullptr) return none;
    // A newline counts as known, so it is not swapped for the visible fallback character.
    const bool known = codePoint == U'\n' || TTF_GlyphIsProvided32(face.handle, codePoint);
    // The second condition ends the recursion when the face lacks even the fallback.
    if (!known && codePoint != impl_->fallback) {
        const Glyph& fallback = GetGlyph(impl_->fallback, size, bold);
        // The copy is stored under the missing code point and shares the fallback's atlas place,
        // so the next lookup hits directly. References into an unordered_map survive insertions,
        // so `fallback` and glyphs returned earlier stay valid.
        return face.glyphs.emplace(codePoint, fallback).first->second;
    }
    return face.glyphs.emplace(codePoint, face.Render(codePoint)).first->second;
}

float Font::Advance(char32_t codePoint, int size, bool bold) {
    Face& face = impl_->GetFace(ClampSize(size), bold);
    if (auto found = face.glyphs.find(codePoint); found != face.glyphs.end()) return found->second.advance;
    if (auto found = face.advances.find(codePoint); found != face.advances.end()) return found->second;
    if (face.handle == nullptr) return 0;
    const bool known = codePoint == U'\n' || TTF_GlyphIsProvided32(face.handle, codePoint);
    // The same fallback rule as in GetGlyph, so measured and drawn widths agree.
    if (!known && codePoint != impl_->fallback) return face.advances[codePoint] = Advance(impl_->fallback, size, bold);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face.handle, codePoint, &minX, &maxX, &minY, &maxY, &advance);
    return face.advances[codePoint] = static_cast<float>(advance);
}

// The reference points into the face's page vector, and rendering a glyph that opens a new page
// can invalidate it; copy the shared_ptr to hold it longer. An unknown page number gives a null
// pointer.
const std::shared_ptr<Texture2D>& Font::AtlasPage(int size, bool bold, int page) {
    static const std::shared_ptr<Texture2D> none;
    Face& face = impl_->GetFace(ClampSize(size), bold);
    if (page < 0 || static_cast<std::size_t>(page) >= face.pages.size()) return none;
    return face.pages[static_cast<std::size_t>(page)];
}

}  // namespace Platform::Engine
