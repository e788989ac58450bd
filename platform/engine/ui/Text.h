#pragma once

#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Font.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextLayout.h"

namespace Platform::Engine {

enum class FontStyle { Normal = 0, Bold = 1 };

// A text drawn in the object's rectangle (see TextLayout for the rich-text tags, wrapping,
// truncation and best fit). Without a font of its own it uses the packaged default font. The
// preferred width and height are those of the layout the display draws; the layout is kept until the
// text, a setting or the rectangle's size changes. Main thread only.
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

    float PreferredWidth() const { return Layout().preferredWidth; }
    float PreferredHeight() const { return Layout().preferredHeight; }
    // The size the text is drawn at (the best fit's choice, else FontSize).
    int CachedFontSize() const { return Layout().fontSize; }

    // The laid-out glyphs, in the rectangle's space (origin at its lower-left corner).
    const TextLayoutResult& Layout() const;

private:
    void Changed() { layoutValid_ = false; }

    std::string text_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    mutable std::shared_ptr<Font> defaultFont_;
    mutable TextLayoutResult layout_;
    mutable Vector2 layoutExtents_;
    mutable Color layoutColor_;
    mutable bool layoutValid_ = false;
};

}  // namespace Platform::Engine
