#include "app/StartupScreen.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Sovi {

using namespace Platform::Engine;

namespace {

RectTransform& Stretch(GameObject& object, GameObject& parent) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

}  // namespace

void ShowStartupScreen() {
    GameObject& root = GameObject::Create("StartupCanvas");
    root.AddComponent<Canvas>().SetSortingOrder(-100);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({390, 844});
    root.AddComponent<GraphicRaycaster>();

    GameObject& backdrop = GameObject::Create("Backdrop");
    Stretch(backdrop, root);
    backdrop.AddComponent<Image>().SetColor({0.10f, 0.23f, 0.36f, 1});

    GameObject& title = GameObject::Create("Title");
    auto& titleRect = Stretch(title, root);
    titleRect.SetAnchors({0, 0.5f}, {1, 0.6f});
    auto& titleText = title.AddComponent<Text>();
    titleText.SetText("<b>Sovi</b>");
    titleText.SetFontSize(56);
    titleText.SetAlignment(TextAnchor::MiddleCenter);
    titleText.SetColor({1, 1, 1, 1});

    GameObject& line = GameObject::Create("Loading");
    auto& lineRect = Stretch(line, root);
    lineRect.SetAnchors({0, 0.42f}, {1, 0.48f});
    auto& lineText = line.AddComponent<Text>();
    lineText.SetText("Loading\u2026");
    lineText.SetFontSize(20);
    lineText.SetAlignment(TextAnchor::MiddleCenter);
    lineText.SetColor({0.85f, 0.9f, 0.95f, 1});
}

bool SaveScreenshot(const std::string& file) {
    Platform::Display::OffscreenDisplay display(Screen::Width(), Screen::Height());
    if (!display.Render()->SavePng(file)) {
        LogConsole::Error("Cannot write the screenshot '" + file + "'.");
        return false;
    }
    LogConsole::Info("Screenshot saved: " + file);
    return true;
}

}  // namespace Sovi
