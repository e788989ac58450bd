#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/presentation/IWheelLetter.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class WheelView;

// One letter on the wheel: its character, whether it is part of the word being formed, its
// rectangle and text, the selection disc shown while it is picked, and the direction to every other
// letter of the wheel (vectors, in the wheel's slot order, hidden letters included) that the pick
// test compares finger movements with. The scene's letter template is copied once per slot.
class Letter final : public Platform::Engine::Cloneable<Letter>, public IWheelLetter {
public:
    void Initialize(WheelView* wheelView, Platform::Engine::Vector2 position, Platform::Engine::Vector2 size,
                    std::string letter, Platform::Engine::Color letterColor, Platform::Engine::Color selectedLetterColor,
                    Platform::Engine::Color selectedBgColor);
    void Selected(bool selected);
    // The ring behind the letter shows, grows to 1.2 and fades out over 0.3 s.
    void TouchAnimation();
    void StopAnimation();
    void CalculateAngleVectors() override;
    Platform::Engine::Text* LetterText() const override { return text; }
    Platform::Engine::RectTransform* LetterRectTransform() const override { return selfRectTransform; }
    void SetInitialColors();

    void SetPosition(Platform::Engine::Vector2 position);
    void SetSize(Platform::Engine::Vector2 size);
    // The letter's size, its glyph sized with its width.
    void Resize(Platform::Engine::Vector2 size);
    void SetLetter(std::string letter);
    void SetTextColor(Platform::Engine::Color color);

    std::string l;
    bool used = false;
    Platform::Engine::Image* select = nullptr;
    Platform::Engine::RectTransform* frame = nullptr;
    Platform::Engine::Image* frameImage = nullptr;
    Platform::Engine::Text* text = nullptr;
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    std::vector<std::pair<Letter*, Platform::Engine::Vector2>> vectors;

protected:
    void Start() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    WheelView* _wheelView = nullptr;
    Platform::Engine::Color _letterColor;
    Platform::Engine::Color _selectedLetterColor;
    Platform::Engine::Color _selectedBgColor;
    int _fontSize = 0;
    Platform::Tween::Tween _frameScale;
    Platform::Tween::Tween _frameAlpha;
};

}  // namespace Game
