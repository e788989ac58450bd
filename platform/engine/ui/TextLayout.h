#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

class Font;
class TextSpriteAsset;

// Where a text lies in its rectangle, with the toolkit's numbers.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
// Wrap lines at the rectangle's width, or let them run past it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Drop the lines that do not fit the rectangle's height, or let them run past it.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// What a text is laid out from.
struct TextSettings {
    Font* font = nullptr;
    int fontSize = 14;
    bool bold = false;                 // the whole text bold
    bool richText = true;              // read the tags LayoutText lists
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;             // a multiple of the font's line height
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;              // the largest size from minSize to maxSize that fits
    int minSize = 10;
    int maxSize = 40;
    Vector2 extents;                   // the rectangle's size
    Color color{1, 1, 1, 1};
    const TextSpriteAsset* sprites = nullptr;  // what sprite tags draw
};

// One glyph placed in the rectangle: its box in the rectangle's space (origin at the lower-left
// corner, y up) and where its pixels are in the font's atlas; an inline sprite instead has its index
// in the text's sprite asset (`sprite`, -1 for a letter) and is drawn from its own texture.
struct PlacedGlyph {
    Rect box;
    Rect atlas;
    int page = 0;
    int size = 0;
    bool bold = false;
    Color color;
    int sprite = -1;
};

// One character of the laid-out text, tags and "\r" left out (an inline sprite is the character
// U+FFFC): its code point and the index of its glyph in `glyphs`, -1 when nothing of it is drawn (a
// space, a line feed, a line cut by the rectangle's height).
struct LaidOutCharacter {
    char32_t c = 0;
    int glyph = -1;
};

// A laid-out text: the glyphs with pixels, the size used (bestFit picks it), the preferred size
// (widest line without wrapping; height of the lines wrapped at the rectangle's width), the
// number of lines kept and where each kept line starts in the text: the index of its first
// character in code points, tags and "\r" counted (0 for the first line, the text's length for an
// empty last line).
struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int fontSize = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
    int lineCount = 0;
    std::vector<int> lineStarts;
    std::vector<LaidOutCharacter> characters;
};

// Lays out a UTF-8 text with the font's own glyph metrics; the display draws exactly these glyphs,
// so measurement and picture agree. With rich text on it reads these tags (a length is in units, or
// in em of the size at the tag with "em"):
//   <b> </b>                   bold
//   <color=#RRGGBB[AA]> </color>   the colour (the hex may be quoted)
//   <size=N> <size=N%> <size=Nem> </size>   a size in units, or a share of the text's size
//   <font=NAME> </font>        a face of the packaged font: a name with "Black" or "Bold" in it sets
//                              its text bold, any other the regular face; "</font>" goes back to the
//                              face before (the name may be quoted)
//   <cspace=L> </cspace>       L added to every character's advance from there on (0 again after)
//   <voffset=L> </voffset>     the characters raised by L from there on (0 again after)
//   <space=L>                  the pen moved on by L
//   <sprite=I> <sprite index=I> <sprite name="NAME">   the sprite asset's picture, one em high on
//                              the baseline, in white at the text's alpha, in the text's colour with
//                              "tint", or in its own with "color=#…"; a sprite the asset lacks
//                              takes no place
// Tags that are none of these, or are malformed, are shown as text; a tag left open runs to the end;
// malformed UTF-8 shows U+FFFD. Lines break at "\n" and, when wrapping, at spaces (a word wider than
// the rectangle breaks between letters). Without a font nothing is placed and the sizes are 0.
TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings);

// Whether the layout reads the tag (the text between "<" and ">") rather than showing it.
bool IsKnownTextTag(std::string_view tag);

}  // namespace Platform::Engine
