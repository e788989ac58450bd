/*
 * Builds the objects that toast templates start from: a stretched root, a touchable background at
 * the top edge, and centred texts. MakeFrame returns pointers to the parts it made, for the caller
 * to wire into its view. AddText then adds a text under the parent the caller picks, such as the
 * background's object.
 */
#include "game/ui/toasts/ToastTemplates.h"

#include "framework/ui/Button.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::ToastTemplates {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

ToastFrame MakeFrame(const char* name, Platform::Engine::Vector2 size) {
    ToastFrame frame;
    frame.root = &GameObject::CreateTemplate(name);
    frame.rootRect = &TemplateLayout::Stretch(frame.root->AddComponent<RectTransform>());
    GameObject& background = TemplateLayout::TemplateChild(*frame.root, "Background");
    frame.background = &background.AddComponent<RectTransform>();
    // With the anchor on the top edge and the pivot in the middle, an anchored y of 0 leaves half
    // the background above the edge; a 56-high one is just out of sight at y = 28.
    frame.background->SetAnchors({0.5f, 1}, {0.5f, 1});
    frame.background->SetPivot({0.5f, 0.5f});
    frame.background->SetSizeDelta(size);
    frame.backgroundImage = &background.AddComponent<Platform::Engine::Image>();
    frame.backgroundImage->SetRaycastTarget(true);   // the touch that sends the toast away lands here
    frame.earlyCloseButton = &background.AddComponent<Lanmere::Tandrel::View::Button>();
    return frame;
}

Platform::Engine::Text& AddText(GameObject& parent, const char* name, Platform::Engine::Vector2 size,
                                Platform::Engine::Vector2 position, int fontSize) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors lie in one point, so the size delta is the text's actual size.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& text = object.AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    // The text lies over the background and must not catch the touches meant for its button.
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace Game::ToastTemplates
