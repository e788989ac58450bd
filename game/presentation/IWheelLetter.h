#pragma once

namespace Platform::Engine {
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the gameplay animations need of one letter of the wheel: its label, its rectangle (whose
// object shows or hides it) and the rebuild of its directions to the other letters once the letters
// have moved. The wheel's letter component implements it; the animations never own a letter.
class IWheelLetter {
public:
    virtual Platform::Engine::Text* LetterText() const = 0;
    virtual Platform::Engine::RectTransform* LetterRectTransform() const = 0;
    virtual void CalculateAngleVectors() = 0;

protected:
    ~IWheelLetter() = default;
};

}  // namespace Game
