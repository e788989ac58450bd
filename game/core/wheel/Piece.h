#pragma once

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// One letter of the word preview, a pooled copy of the piece template: its text, the text's
// rectangle (whose width is the piece's) and the visual parent that is scaled on entrance.
class Piece final : public Platform::Engine::Cloneable<Piece> {
public:
    Platform::Engine::Text* textComponent = nullptr;
    Platform::Engine::RectTransform* textRectTransform = nullptr;
    Platform::Engine::RectTransform* visualParent = nullptr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
