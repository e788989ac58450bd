#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The explore gallery's panel for an empty favourites filter: a title ("YourFavoritesText") and a
// description ("NoFavoriesDescText") in the shown portal's colours, inactive and transparent until
// the favourites tab finds no favourite. Show activates it with its texts; the gallery's animation
// fades it in and out through its canvas group, and Hide deactivates it at the end of that fade.
// The parts are set in the gallery's template. Main thread only.
class ExploreFavoritesPanel final : public Platform::Engine::Cloneable<ExploreFavoritesPanel> {
public:
    void Show();
    void Hide();
    // Whether Show has run since the last MarkHidden (the gallery's all tab hides a shown panel).
    bool IsShown() const { return _shown; }
    void MarkHidden() { _shown = false; }
    void SetColors(Platform::Engine::Color title, Platform::Engine::Color description);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Set in the template.
    Platform::Engine::RectTransform* panel = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;

private:
    bool _shown = false;
};

}  // namespace Game
