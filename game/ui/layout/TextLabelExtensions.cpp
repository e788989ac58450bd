/*
 * Sizes an image to suit a label, either from the measured text width or from a character count,
 * and holds the result between two limits. Both ways end in the same width setter, and the
 * functions hand the label back so that calls can be chained.
 */
#include "game/ui/layout/TextLabelExtensions.h"

#include <algorithm>
#include <string>

#include "game/ui/layout/UiRectExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"
#include "platform/engine/LogConsole.h"

namespace Game {

namespace {

// An image without a rectangle is left alone.
void SetImageWidth(Platform::Engine::Image& image, float width) {
    if (auto* rect = image.GetRectTransform()) UiRectExtensions::SetWidth(*rect, width);
}

// The width as the log shows it: "120", "87.5".
std::string FormatWidth(float width) {
    std::string text = std::to_string(width);
    // std::to_string writes six decimals, so the zeros to trim end at the point at the latest:
    // "120.000000" becomes "120." and then "120", keeping its own zero.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

Platform::Engine::Text& TextLabelExtensions::SetTextFluent(Platform::Engine::Text& label, std::string value) {
    label.SetText(std::move(value));
    return label;
}

Platform::Engine::Text* TextLabelExtensions::ResizeImage(Platform::Engine::Text* label, Platform::Engine::Image* image,
                                                         float minWidth, float maxWidth, float padding) {
    // A null label is returned as it came, so a caller that chains on the result must check it.
    if (label == nullptr || image == nullptr) return label;
    // Padding counts before the limits apply. std::clamp needs ordered bounds, hence the inner
    // max: with minWidth 100 and maxWidth 80 the width is 100.
    SetImageWidth(*image, std::clamp(label->PreferredWidth() + padding, minWidth, std::max(minWidth, maxWidth)));
    return label;
}

Platform::Engine::Text* TextLabelExtensions::ResizeImageWithCharacter(Platform::Engine::Text* label,
                                                                      Platform::Engine::Image* image, float widthPerChar,
                                                                      float minWidth, float maxWidth) {
    if (label == nullptr || image == nullptr) return label;
    // Counts code points, not bytes, so an accented letter stored as two UTF-8 bytes is not
    // counted twice.
    const auto characters = static_cast<float>(Platform::Utf::CodePointCount(label->GetText()));
    // minWidth is both the base and the lower limit: 5 characters at 12 each with minWidth 40 give
    // 100, an empty text gives 40, and 20 characters give 280, cut to a maxWidth of 200.
    const float width = std::clamp(characters * widthPerChar + minWidth, minWidth, std::max(minWidth, maxWidth));
    Platform::Engine::LogConsole::Write(Platform::Engine::LogType::Info, "Target Witdh" + FormatWidth(width));
    SetImageWidth(*image, width);
    return label;
}

}  // namespace Game
