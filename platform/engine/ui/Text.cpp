/*
 * Holds a text's settings and lays the text out on demand: setters mark the layout stale, and
 * Layout() rebuilds it when next asked. Each rebuild raises a generation number, and the editable
 * mesh remembers the generation it was made from. An effect calls ForceMeshUpdate, writes to the
 * text info, then calls UpdateVertexData; the mesh is handed out for drawing only while both
 * generations agree.
 */
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

Text::Text() { SetColor({50.0f / 255, 50.0f / 255, 50.0f / 255, 1}); }

void Text::SetText(std::string text) {
    // Setting the same text again keeps the layout, and with it a pushed mesh; the setters below
    // lay out again even for an equal value.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

const std::shared_ptr<Font>& Text::GetFont() const {
    if (font_ != nullptr) return font_;
    // Kept in a member because the method returns a reference, which must outlive the call. font_
    // itself stays null, so SetFont(nullptr) brings the default back.
    if (defaultFont_ == nullptr) defaultFont_ = Font::Default();
    return defaultFont_;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    settings_.fontSize = Font::ClampSize(size);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    settings_.bold = style == FontStyle::Bold;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    settings_.alignment = alignment;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool richText) {
    settings_.richText = richText;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    settings_.horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    settings_.verticalOverflow = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
    settings_.bestFit = bestFit;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    settings_.minSize = Font::ClampSize(size);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    settings_.maxSize = Font::ClampSize(size);
    Changed();
}

void Text::SetSpriteAsset(std::shared_ptr<const TextSpriteAsset> sprites) {
    sprites_ = std::move(sprites);
    Changed();
}

const TextLayoutResult& Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const Rect own = rect != nullptr ? rect->GetRect() : Rect{};
    const Vector2 extents{own.width, own.height};
    // The colour is baked into the glyphs (tags may override it), so a new colour lays out again.
    if (layoutValid_ && extents == layoutExtents_ && GetColor() == layoutColor_) return layout_;
    TextSettings settings = settings_;
    settings.font = GetFont().get();
    settings.sprites = sprites_.get();
    settings.extents = extents;
    settings.color = GetColor();
    layout_ = LayoutText(text_, settings);
    layoutExtents_ = extents;
    layoutColor_ = GetColor();
    layoutValid_ = true;
    ++layoutGeneration_;
    return layout_;
}

void Text::ForceMeshUpdate() {
    const TextLayoutResult& layout = Layout();
    textInfo_.characterInfo.clear();
    textInfo_.characterInfo.reserve(layout.characters.size());
    for (const LaidOutCharacter& character : layout.characters) {
        // Each glyph owns four vertices, so glyph 3 starts at vertex 12. Characters without a
        // glyph, such as spaces and those on truncated lines, get -1.
        textInfo_.characterInfo.push_back({character.c, character.glyph >= 0, character.glyph >= 0 ? character.glyph * 4 : -1, 0});
    }
    textInfo_.characterCount = static_cast<int>(textInfo_.characterInfo.size());
    textInfo_.meshInfo.resize(1);
    TextMeshInfo& mesh = textInfo_.meshInfo[0];
    mesh.vertices.clear();
    mesh.colors32.clear();
    mesh.vertices.reserve(layout.glyphs.size() * 4);
    mesh.colors32.reserve(layout.glyphs.size() * 4);
    const auto channel = [](float value) {
        // Clamped first, since a value outside 0 to 1 would not fit the byte; 0.5 becomes 127.5
        // and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Rect& box = glyph.box;
        mesh.vertices.push_back({box.x, box.y, 0});
        mesh.vertices.push_back({box.x, box.y + box.height, 0});
        mesh.vertices.push_back({box.x + box.width, box.y + box.height, 0});
        mesh.vertices.push_back({box.x + box.width, box.y, 0});
        const Color32 colour{channel(glyph.color.r), channel(glyph.color.g), channel(glyph.color.b), channel(glyph.color.a)};
        for (int corner = 0; corner < 4; ++corner) mesh.colors32.push_back(colour);
    }
    meshGeneration_ = layoutGeneration_;
    meshPushed_ = false;
}

void Text::UpdateVertexData() {
    // Called for its effect on the generation: a setter only marks the layout stale, and the
    // number moves when it is rebuilt. Without this, a mesh from before the change would still
    // seem current.
    Layout();
    if (meshGeneration_ != layoutGeneration_) return;  // the layout changed since: nothing of it to draw
    meshPushed_ = true;
}

const TextMeshInfo* Text::PushedMesh() const {
    Layout();
    // A layout change does not clear meshPushed_; the generation test is what retires an old mesh.
    if (!meshPushed_ || meshGeneration_ != layoutGeneration_ || textInfo_.meshInfo.empty()) return nullptr;
    return &textInfo_.meshInfo[0];
}

}  // namespace Platform::Engine
