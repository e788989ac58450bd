#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Font.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextLayout.h"

namespace Platform::Engine {

class TextSpriteAsset;

enum class FontStyle { Normal = 0, Bold = 1 };

// One character of a text's mesh (tags left out): its code point, whether it is drawn, and the
// first of its four vertices (lower-left, upper-left, upper-right, lower-right) in the mesh of its
// material (-1 when it is not drawn).
struct TextCharacterInfo {
    char32_t character = 0;
    bool isVisible = false;
    int vertexIndex = -1;
    int materialReferenceIndex = 0;
};

// The vertices of the glyphs of one material, four per drawn character, in the rectangle's space
// (origin at its lower-left corner, y up), with their colours.
struct TextMeshInfo {
    std::vector<Vector3> vertices;
    std::vector<Color32> colors32;
};

// The text's characters and its mesh, one material (the packaged font).
struct TextInfo {
    int characterCount = 0;
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextMeshInfo> meshInfo;
};

// A text drawn in the object's rectangle (see TextLayout for the rich-text tags, wrapping,
// truncation and best fit). Without a font of its own it uses the packaged default font. The
// preferred width and height are those of the layout the display draws; the layout is kept until the
// text, a setting or the rectangle's size changes. Per-character effects write the mesh: after
// ForceMeshUpdate the text info holds the characters and their vertices as laid out; positions and
// colours written there are drawn from UpdateVertexData on, until the layout changes (a new text,
// colour, setting or size), which rebuilds the mesh from the layout. Main thread only.
class Text final : public Cloneable<Text, Graphic> {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The font set, or the default font.
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return settings_.fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return settings_.bold ? FontStyle::Bold : FontStyle::Normal; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool richText);
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool ResizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool bestFit);
    int ResizeTextMinSize() const { return settings_.minSize; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return settings_.maxSize; }
    void SetResizeTextMaxSize(int size);
    // The pictures its sprite tags draw; none by default (the tags then take no place).
    const std::shared_ptr<const TextSpriteAsset>& SpriteAsset() const { return sprites_; }
    void SetSpriteAsset(std::shared_ptr<const TextSpriteAsset> sprites);

    float PreferredWidth() const { return Layout().preferredWidth; }
    float PreferredHeight() const { return Layout().preferredHeight; }
    // The size the text is drawn at (the best fit's choice, else FontSize).
    int CachedFontSize() const { return Layout().fontSize; }

    // The laid-out glyphs, in the rectangle's space (origin at its lower-left corner).
    const TextLayoutResult& Layout() const;

    // Lays the text out now and resets the mesh to the layout (positions, colours, characters).
    void ForceMeshUpdate();
    TextInfo& GetTextInfo() { return textInfo_; }
    const TextInfo& GetTextInfo() const { return textInfo_; }
    // The display draws the mesh as written from now on (until the layout changes).
    void UpdateVertexData();
    // The mesh the display draws in place of the layout's boxes and colours; none when no mesh was
    // pushed since the layout last changed.
    const TextMeshInfo* PushedMesh() const;

private:
    void Changed() { layoutValid_ = false; }

    std::string text_;
    std::shared_ptr<Font> font_;
    std::shared_ptr<const TextSpriteAsset> sprites_;
    TextSettings settings_;
    mutable std::shared_ptr<Font> defaultFont_;
    mutable TextLayoutResult layout_;
    mutable Vector2 layoutExtents_;
    mutable Color layoutColor_;
    mutable bool layoutValid_ = false;
    mutable long long layoutGeneration_ = 0;
    TextInfo textInfo_;
    long long meshGeneration_ = -1;
    bool meshPushed_ = false;
};

}  // namespace Platform::Engine
