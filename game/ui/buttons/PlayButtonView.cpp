#include "game/ui/buttons/PlayButtonView.h"

namespace Game {
namespace {

constexpr int TEXT_FONT_SIZE = 22;
// The text keeps this far from the button's left and right, and from its top and bottom, edges.
constexpr Platform::Engine::Vector2 TEXT_INSET{10, 4};

// A child of `parent` whose rectangle fills the parent's but for `inset` on every side.
Platform::Engine::RectTransform& Inside(Platform::Engine::GameObject& parent, const char* name,
                                        Platform::Engine::Vector2 inset,
                                        Platform::Engine::GameObject& (*create)(std::string)) {
    Platform::Engine::GameObject& child = create(name);
    child.SetParent(&parent);
    auto& rect = child.AddComponent<Platform::Engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin(inset);
    rect.SetOffsetMax({-inset.x, -inset.y});
    return rect;
}

}  // namespace

PlayButtonView& PlayButtonView::Build(Platform::Engine::GameObject& object,
                                      Platform::Engine::GameObject& (*create)(std::string)) {
    auto& view = object.AddComponent<PlayButtonView>();
    view.background = &object.AddComponent<Platform::Engine::Image>();
    view.background->SetRaycastTarget(true);
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.canvasGroup = &object.AddComponent<Platform::Engine::CanvasGroup>();

    view.nirvanaPattern =
        &Inside(object, "NirvanaPattern", {0, 0}, create).GetGameObject().AddComponent<Platform::Engine::Image>();
    view.nirvanaPattern->SetColor({1, 1, 1, 0.5f});
    view.nirvanaPattern->SetRaycastTarget(false);
    view.nirvanaPattern->GetGameObject().SetActive(false);

    view.text = &Inside(object, "Text", TEXT_INSET, create).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.text->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    view.text->SetFontSize(TEXT_FONT_SIZE);
    view.text->SetRaycastTarget(false);
    return view;
}

}  // namespace Game
