#include "platform/engine/ui/Text.h"

#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

Text::Text() { SetColor({50.0f / 255, 50.0f / 255, 50.0f / 255, 1}); }

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

const std::shared_ptr<Font>& Text::GetFont() const {
    if (font_ != nullptr) return font_;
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

const TextLayoutResult& Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const Rect own = rect != nullptr ? rect->GetRect() : Rect{};
    const Vector2 extents{own.width, own.height};
    // The colour is baked into the glyphs (tags may override it), so a new colour lays out again.
    if (layoutValid_ && extents == layoutExtents_ && GetColor() == layoutColor_) return layout_;
    TextSettings settings = settings_;
    settings.font = GetFont().get();
    settings.extents = extents;
    settings.color = GetColor();
    layout_ = LayoutText(text_, settings);
    layoutExtents_ = extents;
    layoutColor_ = GetColor();
    layoutValid_ = true;
    return layout_;
}

}  // namespace Platform::Engine
