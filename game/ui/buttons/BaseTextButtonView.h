#pragma once

#include <string>

#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/TextButtonSizeType.h"

namespace Platform::Engine {
class Text;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

struct TextButtonColorData;

// The labelled buttons' base: the width follows the label between a minimum and a maximum, the
// height follows the size type. SetBackgroundSize with the label's preferred width w:
// - w above 262 (the widest label that fits 310 with its margins): the label switches to automatic
//   font sizing (minimum size 0, never switched off again) and the width is 310;
// - otherwise w + 48, raised to the minimum 180 - decrease + increase when below it, else lowered
//   to 310 when above it (the minimum is tested first, so a minimum above 310 wins);
// the height is 40 + 8 x the size type (40, 48, 56), and the size goes through SetSizeDelta.
class BaseTextButtonView : public BaseSoviButtonView {
public:
    static constexpr float TEXT_MARGIN = 48;
    static constexpr float MIN_WIDTH = 180;
    static constexpr float MAX_WIDTH = 310;
    static constexpr float BASE_HEIGHT = 40;
    static constexpr float SIZE_HEIGHT_DIFFERENCE = 8;

    virtual void SetColors(const TextButtonColorData& colors) = 0;
    virtual void SetBackgroundSize(float decreaseMinWidth, float increaseMinWidth);
    // The size of selfRectTransform, when there is one.
    virtual void SetSizeDelta(Platform::Engine::Vector2 size);

    // The label when `text` is not empty, then always SetBackgroundSize.
    void SetTextAndButtonSize(const std::string& text, float forcedSmallerWidthDifference,
                              float forceBiggerWidthDifference);
    // The label only, no resizing.
    void SetText(const std::string& text);
    // 40 + 8 x the size type the last sizing used.
    float GetButtonHeight() const;
    // Keeps the width and applies GetButtonHeight.
    void SetHeight();

    Platform::Engine::Text* buttonText = nullptr;
    TextButtonSizeType sizeType = TextButtonSizeType::Large;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    BaseTextButtonView() = default;
    BaseTextButtonView(const BaseTextButtonView&) = default;

    // The label's preferred width as the text facility measures it; 0 without a label.
    virtual float LabelPreferredWidth() const;

    TextButtonSizeType _currentSizeType = TextButtonSizeType::Large;
};

}  // namespace Game
