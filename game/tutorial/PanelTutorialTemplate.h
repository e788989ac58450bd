#pragma once

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BasePanelTutorialView;

// The template of a tutorial view that explains one button in a dark text panel: a full-screen
// root and, centred in it, the rounded panel with its text (the localised text of a key, hanging
// from the panel's top and growing downwards). The caller adds its view component to the root and
// points it at the parts.
namespace PanelTutorialTemplate {

struct Parts {
    Platform::Engine::GameObject* root = nullptr;
    Platform::Engine::RectTransform* self = nullptr;
    Platform::Engine::RectTransform* panel = nullptr;
    Platform::Engine::Image* panelImage = nullptr;
    Platform::Engine::Text* text = nullptr;
};

Parts Make(const char* name, const char* textKey, float panelWidth, float textWidth);
void Attach(BasePanelTutorialView& view, const Parts& parts);

}  // namespace PanelTutorialTemplate

}  // namespace Game
