#pragma once

#include <functional>
#include <string>

#include "game/tutorial/TutorialData.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine { class RectTransform; }

namespace Game {

// The colours a panel tutorial may put on its panel, text, button and title (the title colour is
// not used).
struct PanelTutorialColorData {
    Platform::Engine::Color panelColor;
    Platform::Engine::Color textColor;
    Platform::Engine::Color buttonTextColor;
    Platform::Engine::Color buttonColor;
    Platform::Engine::Color titleTextColor;
};

// The button a panel may carry: its label. No tutorial sets one.
struct TutorialTextButtonModel {
    std::string text;
    std::function<void()> onClick;
};

// The data of the tutorials shown in a text panel: what TutorialData holds, the close callback, the
// optional button and colours (no tutorial sets them), the tutorial's name and the rectangle it
// points at (not owned; it belongs to the scene).
struct PanelTutorialData : TutorialData {
    std::function<void()> onCloseCallback;
    TutorialTextButtonModel* textButtonModel = nullptr;
    std::string tutorialReason;
    PanelTutorialColorData* colorData = nullptr;
    Platform::Engine::RectTransform* targetRectTransform = nullptr;
};

}  // namespace Game
