#pragma once

#include <string>

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// Helpers on a text label: set its text in a chain, and widen an image to fit the label's text.
class TextLabelExtensions {
public:
    static Platform::Engine::Text& SetTextFluent(Platform::Engine::Text& label, std::string value);
    // The image's width := the label's preferred width + padding, within [minWidth, maxWidth].
    static Platform::Engine::Text* ResizeImage(Platform::Engine::Text* label, Platform::Engine::Image* image,
                                               float minWidth, float maxWidth, float padding);
    // The image's width := characters x widthPerChar + minWidth, within [minWidth, maxWidth]; logged.
    static Platform::Engine::Text* ResizeImageWithCharacter(Platform::Engine::Text* label, Platform::Engine::Image* image,
                                                            float widthPerChar, float minWidth, float maxWidth);
};

}  // namespace Game
