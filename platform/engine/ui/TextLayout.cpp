/*
 * Lays out rich text in two stages: Parse turns the text into characters that each carry the style
 * in force, consuming the tags it knows, and Layouter measures them and breaks them into lines for
 * a given base size. LayoutText chooses that size, drops lines that overflow, and places the
 * glyphs of the kept lines from the top down. Relative sizes and em lengths stay unresolved until
 * a base size is known, so one parse serves each size tried. Measuring and placing must move the
 * pen by the same amounts, or wrapping and alignment would not match the drawn glyphs.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Font.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/TextSpriteAsset.h"
#include "platform/runtime/Utf.h"

namespace Platform::Engine {
namespace {

// A length that may be in em: `units` plus `em` times the text's base size.
struct Spacing {
    // Both parts count together, since space tags in a row can mix them: 5 units and 0.5 em at
    // base 20 give 15.
    float units = 0;
    float em = 0;
    float At(int base) const { return units + em * static_cast<float>(base); }
};

// A size: `absolute` units, or (0) the base size times `scale`.
struct SizeSpec {
    int absolute = 0;
    float scale = 1;
};

struct StyledChar {
    char32_t c;
    Color color;
    SizeSpec size;
    bool bold;
    int source;  // its index in the text, in code points (tags and "\r" counted)
    Spacing cspace;   // added to its advance
    Spacing voffset;  // it is raised by this
    Spacing lead;     // the pen moves on by this before it (space tags)
    int sprite = -1;  // its index in the sprite asset
};

// Stands in for a picture in the character list. Measuring and placing test the sprite index, not
// this value, so the same character typed in the text is treated as an ordinary glyph.
constexpr char32_t kSpriteCharacter = U'\uFFFC';

// A half-open range [start, end) of character indexes. The line feed or space at which a line was
// broken belongs to no line.
struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
    float width = 0;
    float ascent = 0;
    float lineHeight = 0;
};

std::optional<Color> ParseHexColor(std::string_view hex) {
    // Six digits leave alpha at 1; eight set it too. The '#' must already be gone.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto result = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // Both digits must be read: for "4g" from_chars would succeed after the 4 alone.
        if (result.ec != std::errc() || result.ptr != hex.data() + i + 2) return std::nullopt;
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseNumber(std::string_view digits) {
    // from_chars takes a leading minus but not a plus. It also stops quietly at the first foreign
    // character and accepts "inf", hence the checks for a full read and a finite value.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    float value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// What the tags have set so far.
struct TagState {
    // colors and sizes are stacks whose bottom entry is the text's own style. back() is read
    // without a check, so a base colour must be pushed before any tag is applied, and closing tags
    // leave the last entry in place.
    std::vector<Color> colors;
    std::vector<SizeSpec> sizes{SizeSpec{}};
    int boldDepth = 0;
    std::vector<bool> fontBold;  // the faces opened by font tags
    Spacing cspace;
    Spacing voffset;
    Spacing lead;  // space tags not yet followed by a character
    // A sprite tag read: its index (-1 none, -2 a sprite the asset lacks) and colour.
    int sprite = -1;
    Color spriteColor;
};

// A length: units ("5", "5px") or em ("0.3em") of the size in force.
std::optional<Spacing> ParseLength(std::string_view value, const SizeSpec& size) {
    value = Unquoted(value);
    if (value.ends_with("em")) {
        const auto number = ParseNumber(value.substr(0, value.size() - 2));
        if (!number) return std::nullopt;
        // Under an absolute size em is settled now: 0.5em inside size 30 is 15 units. Under a
        // relative one it stays open: 0.5em inside 200% becomes 1 em of the base.
        if (size.absolute > 0) return Spacing{*number * static_cast<float>(size.absolute), 0};
        return Spacing{0, *number * size.scale};
    }
    if (value.ends_with("px")) value.remove_suffix(2);
    const auto number = ParseNumber(value);
    if (!number) return std::nullopt;
    return Spacing{*number, 0};
}

// The words of a tag split at spaces outside quotes.
std::vector<std::string_view> TagWords(std::string_view tag) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < tag.size()) {
        while (at < tag.size() && tag[at] == ' ') ++at;
        if (at == tag.size()) break;
        const std::size_t begin = at;
        char quote = 0;
        // Quotes stay in the word, and the other kind of quote inside them is ordinary text, so
        // name="big coin" is one word. An unclosed quote runs to the end of the tag.
        while (at < tag.size() && (quote != 0 || tag[at] != ' ')) {
            if (quote == 0 && (tag[at] == '"' || tag[at] == '\'')) {
                quote = tag[at];
            } else if (quote != 0 && tag[at] == quote) {
                quote = 0;
            }
            ++at;
        }
        words.push_back(tag.substr(begin, at - begin));
    }
    return words;
}

std::optional<int> ParseIndex(std::string_view value) {
    value = Unquoted(value);
    int index = 0;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), index);
    if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size() || index < 0) return std::nullopt;
    return index;
}

// "sprite=I", "sprite index=I", "sprite name=N", with "tint" or "color=#…".
bool ReadSprite(std::string_view tag, TagState& state, const TextSpriteAsset* sprites) {
    const auto words = TagWords(tag);
    if (words.empty()) return false;
    // The state is written only after all words have passed, so a refused tag leaves no trace in
    // it and is shown as text.
    std::optional<int> index;
    std::optional<std::string_view> name;
    bool tint = false;
    std::optional<Color> color;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const std::size_t equals = word.find('=');
        const std::string_view key = word.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : word.substr(equals + 1);
        if (i == 0) {
            if (key != "sprite") return false;
            if (equals != std::string_view::npos) {
                // "<sprite=3>" is an index; "<sprite="asset">" names the asset, which is the text's own.
                index = ParseIndex(value);
                // A value that is not a number leaves the index unset; a later index or name must
                // then supply the picture, or the check after the loop refuses the tag.
                if (!index && value.empty()) return false;
            }
        } else if (key == "index") {
            index = ParseIndex(value);
            if (!index) return false;
        } else if (key == "name") {
            name = Unquoted(value);
        } else if (key == "tint") {
            tint = equals == std::string_view::npos || Unquoted(value) == "1";
        } else if (key == "color") {
            color = ParseHexColor(Unquoted(value).substr(Unquoted(value).starts_with('#') ? 1 : 0));
            if (!color) return false;
        } else if (key != "anim") {
            return false;
        }
    }
    if (!index && !name) return false;
    // A well-formed tag for a picture that cannot be found still counts as read: it is consumed
    // and adds no character. A name wins over an index when both are given.
    int found = -2;
    if (sprites != nullptr) {
        if (name) {
            found = sprites->IndexOf(*name);
        } else if (*index < sprites->Count()) {
            found = *index;
        }
        if (found < 0) found = -2;
    }
    const Color text = state.colors.back();
    state.sprite = found;
    // A colour of its own wins over tint; with neither, the sprite is white but keeps the text's
    // alpha.
    state.spriteColor = color ? *color : tint ? text : Color{1, 1, 1, text.a};
    return true;
}

// Applies a tag to the state; false for a tag the layout does not read (shown as text).
bool ApplyTag(std::string_view tag, TagState& state, const TextSpriteAsset* sprites) {
    const std::size_t equals = tag.find('=');
    // The name ends at the first '=' or space, so "sprite name=N" gives "sprite". npos is the
    // largest value, so min also works when one of them is absent.
    const std::string_view name = tag.substr(0, std::min(equals, tag.find(' ')));
    const std::string_view value = equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
    if (tag == "b") {
        ++state.boldDepth;
    } else if (tag == "/b") {
        // A stray closing tag is consumed, but must not take the depth below 0, or the next
        // opening tag would have no effect.
        state.boldDepth = std::max(state.boldDepth - 1, 0);
    } else if (tag == "/color") {
        if (state.colors.size() > 1) state.colors.pop_back();
    } else if (tag == "/size") {
        if (state.sizes.size() > 1) state.sizes.pop_back();
    } else if (tag == "/font") {
        if (!state.fontBold.empty()) state.fontBold.pop_back();
    } else if (tag == "/cspace") {
        state.cspace = {};
    } else if (tag == "/voffset") {
        state.voffset = {};
    } else if (name == "color" && equals == 5) {
        // The test on the position of '=' requires it right after the name; with a space between
        // them the tag is shown as text.
        const std::string_view hex = Unquoted(value);
        if (!hex.starts_with('#')) return false;
        const auto color = ParseHexColor(hex.substr(1));
        if (!color) return false;
        state.colors.push_back(*color);
    } else if (name == "font" && equals == 4) {
        std::string face(Unquoted(value));
        if (face.empty()) return false;
        for (char& c : face) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only boldness is taken from the face name. A plain face is pushed as well, so that it
        // ends an outer face's bold and its closing tag has its own entry to remove.
        state.fontBold.push_back(face.find("black") != std::string::npos || face.find("bold") != std::string::npos);
    } else if (name == "size" && equals == 4) {
        const std::string_view size = Unquoted(value);
        SizeSpec spec;
        if (size.ends_with('%') || size.ends_with("em")) {
            const auto share = ParseNumber(size.substr(0, size.size() - (size.ends_with('%') ? 1 : 2)));
            if (!share || *share <= 0) return false;
            // The share is of the text's base size, not of the enclosing tag: 50% inside 200% is
            // half the base.
            spec.scale = size.ends_with('%') ? *share / 100 : *share;
        } else {
            const auto units = ParseNumber(size.ends_with("px") ? size.substr(0, size.size() - 2) : size);
            if (!units || *units <= 0) return false;
            spec.absolute = Font::ClampSize(static_cast<int>(std::lround(*units)));
        }
        state.sizes.push_back(spec);
    } else if ((name == "cspace" || name == "voffset" || name == "space") && equals == name.size()) {
        const auto length = ParseLength(value, state.sizes.back());
        if (!length) return false;
        if (name == "cspace") {
            state.cspace = *length;
        } else if (name == "voffset") {
            state.voffset = *length;
        } else {
            // Neighbouring space tags add up until a character takes the sum, whereas cspace and
            // voffset replace the earlier value and last until closed.
            state.lead.units += length->units;
            state.lead.em += length->em;
        }
    } else if (name == "sprite") {
        return ReadSprite(tag, state, sprites);
    } else {
        return false;
    }
    return true;
}

// The text's characters with their style; recognised tags are consumed.
std::vector<StyledChar> Parse(std::string_view text, const TextSettings& settings) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    TagState state;
    state.colors.push_back(settings.color);
    std::size_t position = 0;
    // Counts code points of the raw text, so that line starts can be given as places in the
    // caller's string.
    int source = 0;
    auto add = [&](char32_t c, int at, Color color, int sprite) {
        const bool bold = settings.bold || state.boldDepth > 0 || (!state.fontBold.empty() && state.fontBold.back());
        chars.push_back({c, color, state.sizes.back(), bold, at, state.cspace, state.voffset, state.lead, sprite});
        // The lead belongs to the first character after the tags. A line feed takes it too and,
        // having no advance, drops it.
        state.lead = {};
    };
    while (position < text.size()) {
        if (settings.richText && text[position] == '<') {
            const std::size_t close = text.find('>', position);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(position + 1, close - position - 1);
                // Cleared before each tag; otherwise the tag after a sprite would add the same
                // picture again.
                state.sprite = -1;
                if (ApplyTag(tag, state, settings.sprites)) {
                    if (state.sprite >= 0) add(kSpriteCharacter, source, state.spriteColor, state.sprite);
                    source += static_cast<int>(Utf::CodePointCount(text.substr(position, close + 1 - position)));
                    position = close + 1;
                    continue;
                }
            }
        }
        // Reached for plain text and also for a '<' that starts no known tag. Only that one
        // character is taken, and scanning resumes right after it: in "1 < 2 <b>" the first '<' is
        // text and the <b> is still read.
        const char32_t c = Utf::DecodeNext(text, position);
        const int at = source++;
        // Counted in source but not laid out, so "\r\n" breaks the line once.
        if (c == U'\r') continue;
        add(c, at, state.colors.back(), -1);
    }
    return chars;
}

// Holds references, so the characters and settings must outlive it. The base size is an argument
// of the measuring methods, so different sizes can be tried with nothing to reset.
class Layouter {
public:
    Layouter(const std::vector<StyledChar>& chars, const TextSettings& settings) : chars_(chars), settings_(settings) {}

    static int SizeOf(const StyledChar& styled, int base) {
        // An absolute size ignores the base, so best fit does not shrink such characters. A
        // relative one is rounded: 150% of 18 is 27.
        if (styled.size.absolute > 0) return styled.size.absolute;
        if (styled.size.scale == 1) return base;
        return Font::ClampSize(static_cast<int>(std::lround(static_cast<float>(base) * styled.size.scale)));
    }

    // An inline sprite's width: one em high at its aspect.
    float SpriteWidth(const StyledChar& styled, int base) const {
        // The asset is not null here: Parse gives a character a sprite index only when the asset
        // holds that picture.
        return static_cast<float>(SizeOf(styled, base)) * settings_.sprites->Aspect(styled.sprite);
    }

    // How far the pen moves over the character: its lead, its glyph's (or sprite's) advance and the
    // character spacing.
    float Advance(std::size_t i, int base) const {
        const StyledChar& styled = chars_[i];
        if (styled.c == U'\n') return 0;
        const float own = styled.sprite >= 0 ? SpriteWidth(styled, base)
                                             : settings_.font->Advance(styled.c, SizeOf(styled, base), styled.bold);
        return styled.lead.At(base) + own + styled.cspace.At(base);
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
            // A space never starts a new line, so it may hang over the edge. Requiring i >
            // lineStart keeps a first character wider than the rectangle from leaving an empty
            // line before it. The 0.01 absorbs rounding in the sums.
            if (wrap && c != U' ' && x + advance > width + 0.01f && i > lineStart) {
                if (lastSpace != std::string::npos) {
                    emit(lastSpace);
                    lineStart = lastSpace + 1;
                    x = 0;
                    // The part of the word already passed moves to the new line and is measured
                    // again. With advances of 10 and a width of 60, "aaaa bbb" breaks at the
                    // second b: the line "aaaa" is emitted and x restarts at 10 for the first b.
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
        // Emitted even when empty, so an empty text has one line and a closing line feed is
        // followed by a blank one.
        emit(chars_.size());
        return lines;
    }

    Line Finish(std::size_t start, std::size_t end, int base) const {
        Line line{start, end, 0, 0, 0};
        // Trailing spaces are left out of the width, so centred and right-aligned lines are placed
        // by what is visible. They still count for the height below.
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
        // A blank line has no characters to measure; the base style gives it a height so that it
        // does not collapse.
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
            // The spacing factor applies to each line but the last: three lines of 20 at 1.5 make
            // 30 + 30 + 20 = 80.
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
        // A minimum above the maximum is lowered to it, so the range is not reversed.
        int low = Font::ClampSize(std::min(settings.minSize, settings.maxSize));
        int high = Font::ClampSize(settings.maxSize);
        // Stays the answer when no size fits, so the text is then laid out at the smallest one.
        base = low;
        while (low <= high) {
            // Bisects for the largest size that fits, taking it that sizes below a fitting one fit
            // too. From 10 to 40 with 22 as the limit it tries 25, 17, 21, 23 and 22.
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
    // With wrapping on, this is the width the text would need if broken only at its line feeds,
    // not that of the wrapped lines. The preferred height does use the wrapped lines, truncated
    // ones included.
    result.preferredWidth = wrap ? Layouter::Widest(layouter.Lines(base, false)) : Layouter::Widest(lines);
    result.preferredHeight = layouter.Height(lines, lines.size());

    // Truncation drops whole lines from the end until the rest fits within half a unit. It can
    // drop them all, and then no glyphs are placed.
    std::size_t kept = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        while (kept > 0 && layouter.Height(lines, kept) > settings.extents.y + 0.5f) --kept;
    }
    result.lineCount = static_cast<int>(kept);
    result.characters.reserve(chars.size());
    // One entry per parsed character, in the same order as chars, so the placing loop can use one
    // index for both. Those it does not draw keep -1.
    for (const StyledChar& styled : chars) result.characters.push_back({styled.c, -1});
    // The start of a line that has no character to ask: after "ab\n" the second line starts at 3.
    const int length = static_cast<int>(Utf::CodePointCount(text));
    for (std::size_t l = 0; l < kept; ++l) {
        // The first line starts with the text (tags before its first letter included).
        result.lineStarts.push_back(l == 0 ? 0 : lines[l].start < chars.size() ? chars[lines[l].start].source : length);
    }
    if (kept == 0) return result;

    // The alignment value counts row by row, three columns to a row: 5 is column 2 of row 1,
    // right-aligned at middle height.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float blockHeight = layouter.Height(lines, kept);
    // y points up, so this is the block's upper edge. For a height of 100 and a block of 40, the
    // middle row starts at 70 and ends at 30.
    float top = row == 0 ? settings.extents.y : row == 1 ? (settings.extents.y + blockHeight) / 2 : blockHeight;
    for (std::size_t l = 0; l < kept; ++l) {
        const Line& line = lines[l];
        // The line's largest ascent sets one baseline, so characters of different sizes stand on
        // it together.
        const float baseline = top - line.ascent;
        float pen = column == 0 ? 0 : column == 1 ? (settings.extents.x - line.width) / 2 : settings.extents.x - line.width;
        for (std::size_t i = line.start; i < line.end; ++i) {
            const StyledChar& styled = chars[i];
            const int size = Layouter::SizeOf(styled, base);
            const float raised = baseline + styled.voffset.At(base);
            // Lead, then the character, then cspace: the same sum as in Advance, which must change
            // together with this loop.
            pen += styled.lead.At(base);
            if (styled.sprite >= 0) {
                // One em high, a tenth of it below the baseline, as letters with descenders reach.
                const float width = layouter.SpriteWidth(styled, base);
                const float height = static_cast<float>(size);
                result.characters[i].glyph = static_cast<int>(result.glyphs.size());
                result.glyphs.push_back({Rect{pen, raised - height * 0.1f, width, height},
                                         settings.sprites->At(styled.sprite)->GetRect(), 0, size, false, styled.color,
                                         styled.sprite});
                pen += width + styled.cspace.At(base);
                continue;
            }
            const Font::Glyph& glyph = settings.font->GetGlyph(styled.c, size, styled.bold);
            // A character without ink, such as a space, moves the pen but gets no glyph.
            if (glyph.width > 0 && glyph.height > 0) {
                result.characters[i].glyph = static_cast<int>(result.glyphs.size());
                // glyph.top is measured up from the baseline, while the box is stored by its
                // lower-left corner, so the height is taken off.
                result.glyphs.push_back({Rect{pen + glyph.left, raised + glyph.top - glyph.height, glyph.width, glyph.height},
                                         glyph.atlas, glyph.page, size, styled.bold, styled.color});
            }
            pen += glyph.advance + styled.cspace.At(base);
        }
        top -= line.lineHeight * settings.lineSpacing;
    }
    return result;
}

bool IsKnownTextTag(std::string_view tag) {
    // Runs the same reader as Parse on a throwaway state, so both agree on what a tag is. The
    // colour is there because sprite tags read the top of the stack; they count as known even
    // without an asset.
    TagState state;
    state.colors.push_back(Color{1, 1, 1, 1});
    return ApplyTag(tag, state, nullptr);
}

}  // namespace Platform::Engine
