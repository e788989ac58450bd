#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// A background image that follows the size of its text: its height becomes the text's preferred
// height plus twice the vertical padding and, with resizeHorizontal, its width the text's preferred
// width plus twice the horizontal padding (else the width stays). It sizes itself when enabled and
// on UpdateSize. Scene view.
class ResizeImageToText final : public Platform::Engine::Cloneable<ResizeImageToText> {
public:
    void UpdateSize();
    void SetImageColor(Platform::Engine::Color color);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* targetText = nullptr;
    Platform::Engine::Vector2 padding{10, 10};
    bool resizeHorizontal = false;

protected:
    void OnEnable() override { UpdateSize(); }

private:
    Platform::Engine::RectTransform* _rectTransform = nullptr;
    Platform::Engine::RectTransform* _textRectTransform = nullptr;
    Platform::Engine::Image* _image = nullptr;
};

}  // namespace Game
