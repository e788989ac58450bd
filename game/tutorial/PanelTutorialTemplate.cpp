/*
 * Builds the object tree of a one-button text panel in code and wires it to a view. Make returns
 * the parts, the caller adds its view component to the root, and Attach then fills that view's
 * fields from the same parts.
 */
#include "game/tutorial/PanelTutorialTemplate.h"

#include "game/shell/localization/LocalizedText.h"
#include "game/tutorial/BasePanelTutorialView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::PanelTutorialTemplate {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

namespace {
constexpr Platform::Engine::Color PANEL_COLOR{0.10f, 0.12f, 0.22f, 0.9f};
constexpr float PANEL_HEIGHT = 80;
constexpr float TEXT_HEIGHT = 40;
constexpr int TEXT_SIZE = 22;
}  // namespace

Parts Make(const char* name, const char* textKey, float panelWidth, float textWidth) {
    using namespace TemplateLayout;
    Parts parts;
    GameObject& root = GameObject::CreateTemplate(name);
    parts.root = &root;
    parts.self = &Stretch(root.AddComponent<RectTransform>());
    RectTransform& panel = Centred(root, "Panel", {0, 0}, {panelWidth, PANEL_HEIGHT});
    parts.panel = &panel;
    auto& panelImage = panel.GetGameObject().AddComponent<Image>();
    // The sprite's 32 borders enclose the 28 corners, so stretching the panel leaves them round;
    // top and bottom borders take 64 of the 80 height.
    panelImage.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(96, 96, 28),
                                                          Platform::Engine::Vector4{32, 32, 32, 32}));
    panelImage.SetColor(PANEL_COLOR);
    // The panel takes no taps, so they reach what lies behind it.
    panelImage.SetRaycastTarget(false);
    Platform::Engine::DrawnShape::Mark(panelImage);
    parts.panelImage = &panelImage;
    Platform::Engine::Text& text = CentredText(panel.GetGameObject(), "Text", {0, 0}, {textWidth, TEXT_HEIGHT}, TEXT_SIZE);
    // Replaces the centred anchors: with anchor and pivot both at the top middle, text taller than
    // its 40 box overflows downwards and its first line stays put.
    RectTransform* textRect = text.GetGameObject().GetRectTransform();
    textRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    textRect->SetPivot({0.5f, 1});
    text.SetVerticalOverflow(Platform::Engine::VerticalWrapMode::Overflow);
    text.GetGameObject().AddComponent<LocalizedText>(textKey, &text);
    parts.text = &text;
    return parts;
}

// Three of the view's fields share the one panel rectangle, so moving or scaling it through one
// affects all. `parts.text` must be set, as Make leaves it.
void Attach(BasePanelTutorialView& view, const Parts& parts) {
    view.selfRectTransform = parts.self;
    view.panel = parts.panel;
    view.animatedBgRect = parts.panel;
    view.panelRectTransform = parts.panel;
    view.panelImage = parts.panelImage;
    view.tutorialTextRectTransform = parts.text->GetGameObject().GetRectTransform();
    view.tutorialText = parts.text;
}

}  // namespace Game::PanelTutorialTemplate
