#include "platform/engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Font.h"
#include "platform/runtime/Utf.h"

namespace Platform::Engine {
namespace {

struct StyledChar {
    char32_t c;
    Color color;
    int size;  // 0: the base size
    bool bold;
    int source;  // its index in the text, in code points (tags and "\r" counted)
};

struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
    float width = 0;
    float ascent = 0;
    float lineHeight = 0;
};

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto result = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (result.ec != std::errc() || result.ptr != hex.data() + i + 2) return std::nullopt;
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The text's characters with their style; recognised tags are consumed.
std::vector<StyledChar> Parse(std::string_view text, const TextSettings& settings) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    std::vector<Color> colors{settings.color};
    std::vector<int> sizes{0};
    int boldDepth = 0;
    std::vector<bool> fontBold;  // the faces opened by font tags
    std::size_t position = 0;
    int source = 0;
    while (position < text.size()) {
        if (settings.richText && text[position] == '<') {
            const std::size_t close = text.find('>', position);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(position + 1, close - position - 1);
                bool known = true;
                if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    boldDepth = std::max(boldDepth - 1, 0);
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.starts_with("color=#")) {
                    auto color = ParseHexColor(tag.substr(7));
                    if (color) colors.push_back(*color);
                    known = color.has_value();
                } else if (tag == "/font") {
                    if (!fontBold.empty()) fontBold.pop_back();
                } else if (tag.starts_with("font=")) {
                    std::string name(tag.substr(5));
                    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    fontBold.push_back(name.find("black") != std::string::npos || name.find("bold") != std::string::npos);
                } else if (tag.starts_with("size=")) {
                    int size = 0;
                    const auto digits = tag.substr(5);
                    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), size);
                    known = result.ec == std::errc() && result.ptr == digits.data() + digits.size() && size > 0;
                    if (known) sizes.push_back(Font::ClampSize(size));
                } else {
                    known = false;
                }
                if (known) {
                    source += static_cast<int>(close + 1 - position);   // tags are ASCII
                    position = close + 1;
                    continue;
                }
            }
        }
        const char32_t c = Utf::DecodeNext(text, position);
        const int at = source++;
        if (c == U'\r') continue;
        const bool bold = settings.bold || boldDepth > 0 || (!fontBold.empty() && fontBold.back());
        chars.push_back({c, colors.back(), sizes.back(), bold, at});
    }
    return chars;
}

class Layouter {
public:
    Layouter(const std::vector<StyledChar>& chars, const TextSettings& settings) : chars_(chars), settings_(settings) {}

    int SizeOf(const StyledChar& styled, int base) const { return styled.size > 0 ? styled.size : base; }

    float Advance(std::size_t i, int base) const {
        const StyledChar& styled = chars_[i];
        if (styled.c == U'\n') return 0;
        return settings_.font->Advance(styled.c, SizeOf(styled, base), styled.bold);
    }

    std::vector<Line> Lines(int base, bool wrap) const {
        std::vector<Line> lines;
        const float width = settings_.extents.x;
        std::size_t lineStart = 0;
        std::size_t lastSpace = std::string::npos;
        float x = 0;
        auto emit = [&](std::size_t end) { lines.push_back(Finish(lineStart, end, base)); };
        for (std::size_t i = 0; i < chars_.size(); ++i) {
            const char32_t c = chars_[i].c;
            if (c == U'\n') {
                emit(i);
                lineStart = i + 1;
                lastSpace = std::string::npos;
                x = 0;
                continue;
            }
            const float advance = Advance(i, base);
            if (wrap && c != U' ' && x + advance > width + 0.01f && i > lineStart) {
                if (lastSpace != std::string::npos) {
                    emit(lastSpace);
                    lineStart = lastSpace + 1;
                    x = 0;
                    for (std::size_t j = lineStart; j < i; ++j) x += Advance(j, base);
                } else {
                    emit(i);
                    lineStart = i;
                    x = 0;
                }
                lastSpace = std::string::npos;
            }
            if (c == U' ') lastSpace = i;
            x += advance;
        }
        emit(chars_.size());
        return lines;
    }

    Line Finish(std::size_t start, std::size_t end, int base) const {
        Line line{start, end, 0, 0, 0};
        std::size_t visibleEnd = end;
        while (visibleEnd > start && chars_[visibleEnd - 1].c == U' ') --visibleEnd;
        for (std::size_t i = start; i < visibleEnd; ++i) line.width += Advance(i, base);
        bool any = false;
        for (std::size_t i = start; i < end; ++i) {
            const auto metrics = settings_.font->Metrics(SizeOf(chars_[i], base), chars_[i].bold);
            line.ascent = std::max(line.ascent, metrics.ascent);
            line.lineHeight = std::max(line.lineHeight, metrics.lineHeight);
            any = true;
        }
        if (!any) {
            const auto metrics = settings_.font->Metrics(base, settings_.bold);
            line.ascent = metrics.ascent;
            line.lineHeight = metrics.lineHeight;
        }
        return line;
    }

    float Height(const std::vector<Line>& lines, std::size_t count) const {
        float height = 0;
        for (std::size_t i = 0; i < count; ++i) {
            height += i + 1 < count ? lines[i].lineHeight * settings_.lineSpacing : lines[i].lineHeight;
        }
        return height;
    }

    static float Widest(const std::vector<Line>& lines) {
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return widest;
    }

    bool Fits(int base) const {
        const bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
        const auto lines = Lines(base, wrap);
        return Widest(lines) <= settings_.extents.x + 0.01f && Height(lines, lines.size()) <= settings_.extents.y + 0.01f;
    }

private:
    const std::vector<StyledChar>& chars_;
    const TextSettings& settings_;
};

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings) {
    TextLayoutResult result;
    if (settings.font == nullptr) return result;
    const auto chars = Parse(text, settings);
    const Layouter layouter(chars, settings);

    int base = Font::ClampSize(settings.fontSize);
    if (settings.bestFit) {
        int low = Font::ClampSize(std::min(settings.minSize, settings.maxSize));
        int high = Font::ClampSize(settings.maxSize);
        base = low;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (layouter.Fits(middle)) {
                base = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    result.fontSize = base;

    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto lines = layouter.Lines(base, wrap);
    result.preferredWidth = wrap ? Layouter::Widest(layouter.Lines(base, false)) : Layouter::Widest(lines);
    result.preferredHeight = layouter.Height(lines, lines.size());

    std::size_t kept = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        while (kept > 0 && layouter.Height(lines, kept) > settings.extents.y + 0.5f) --kept;
    }
    result.lineCount = static_cast<int>(kept);
    result.characters.reserve(chars.size());
    for (const StyledChar& styled : chars) result.characters.push_back({styled.c, -1});
    const int length = static_cast<int>(Utf::CodePointCount(text));
    for (std::size_t l = 0; l < kept; ++l) {
        // The first line starts with the text (tags before its first letter included).
        result.lineStarts.push_back(l == 0 ? 0 : lines[l].start < chars.size() ? chars[lines[l].start].source : length);
    }
    if (kept == 0) return result;

    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float blockHeight = layouter.Height(lines, kept);
    float top = row == 0 ? settings.extents.y : row == 1 ? (settings.extents.y + blockHeight) / 2 : blockHeight;
    for (std::size_t l = 0; l < kept; ++l) {
        const Line& line = lines[l];
        const float baseline = top - line.ascent;
        float pen = column == 0 ? 0 : column == 1 ? (settings.extents.x - line.width) / 2 : settings.extents.x - line.width;
        for (std::size_t i = line.start; i < line.end; ++i) {
            const StyledChar& styled = chars[i];
            const int size = layouter.SizeOf(styled, base);
            const Font::Glyph& glyph = settings.font->GetGlyph(styled.c, size, styled.bold);
            if (glyph.width > 0 && glyph.height > 0) {
                result.characters[i].glyph = static_cast<int>(result.glyphs.size());
                result.glyphs.push_back({Rect{pen + glyph.left, baseline + glyph.top - glyph.height, glyph.width, glyph.height},
                                         glyph.atlas, glyph.page, size, styled.bold, styled.color});
            }
            pen += glyph.advance;
        }
        top -= line.lineHeight * settings.lineSpacing;
    }
    return result;
}

}  // namespace Platform::Engine
