/*
 * Fits the image's rectangle to its text by looking up the needed components on first use, keeping
 * the pointers and writing a new size delta from the text's preferred size.
 */
#include "game/menu/ResizeImageToText.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void ResizeImageToText::UpdateSize() {
    if (_rectTransform == nullptr) _rectTransform = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (targetText != nullptr && _textRectTransform == nullptr) {
        _textRectTransform = targetText->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    }
    if (_image == nullptr) _image = GetGameObject().GetComponent<Platform::Engine::Image>();
    // Without its own rectangle or a target text the size stays as it was.
    if (_rectTransform == nullptr || targetText == nullptr) return;
    Platform::Engine::Vector2 size = _rectTransform->SizeDelta();
    // Padding counts on both sides: a preferred height of 40 with padding 10 gives 60.
    size.y = targetText->PreferredHeight() + 2 * padding.y;
    if (resizeHorizontal) size.x = targetText->PreferredWidth() + 2 * padding.x;
    _rectTransform->SetSizeDelta(size);
}

void ResizeImageToText::SetImageColor(Platform::Engine::Color color) {
    if (_image == nullptr) _image = GetGameObject().GetComponent<Platform::Engine::Image>();
    if (_image != nullptr) _image->SetColor(color);
}

// A clone must not keep pointers to the source's components, so the text is remapped and the
// cached ones are cleared, to be looked up again on the clone.
void ResizeImageToText::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(targetText);
    _rectTransform = nullptr;
    _textRectTransform = nullptr;
    _image = nullptr;
}

}  // namespace Game
