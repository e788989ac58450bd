#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Platform::Engine {
class GameObject;
class Text;
}  // namespace Platform::Engine

namespace Lanmere::Corvane::Privacy::Internal {

// A tappable area of the consent layer's views: runs its action on a click. The action is the
// view's to set when it starts; a copy made from a template carries none.
class PrivacyButton final : public Platform::Engine::Cloneable<PrivacyButton>,
                            public Platform::Engine::IPointerClickHandler {
public:

    void SetAction(std::function<void()> action) { action_ = std::move(action); }
    // Runs the action, as a click does (tests press buttons this way too).
    void Press();
    void OnPointerClick(const Platform::Engine::PointerEventData& eventData) override;

private:
    std::function<void()> action_;
};

// The building blocks of the consent layer's own templates: rectangles placed by anchors (fractions
// of the parent, from its lower-left corner) with a plain colour, texts and buttons.
class PrivacyViews {
public:
    PrivacyViews() = delete;

    static Platform::Engine::GameObject& Root(std::string name);
    static Platform::Engine::GameObject& Box(Platform::Engine::GameObject& parent, std::string name,
                                             Platform::Engine::Vector2 min, Platform::Engine::Vector2 max);
    static Platform::Engine::GameObject& Panel(Platform::Engine::GameObject& parent, std::string name,
                                               Platform::Engine::Vector2 min, Platform::Engine::Vector2 max,
                                               Platform::Engine::Color color);
    static Platform::Engine::Text& Label(Platform::Engine::GameObject& parent, std::string name, std::string text,
                                         Platform::Engine::Vector2 min, Platform::Engine::Vector2 max, int fontSize,
                                         Platform::Engine::Color color);
    static Platform::Engine::GameObject& Button(Platform::Engine::GameObject& parent, std::string name,
                                                std::string text, Platform::Engine::Vector2 min,
                                                Platform::Engine::Vector2 max, Platform::Engine::Color color);

    // The first object named `name` in the tree below `root` (root included), or nullptr.
    static Platform::Engine::GameObject* Find(Platform::Engine::GameObject& root, std::string_view name);
    // The button of that object, or nullptr.
    static PrivacyButton* FindButton(Platform::Engine::GameObject& root, std::string_view name);

    // The consent views open over whatever scene runs, the loader's too: a scene without an event
    // system gets one, so that their taps arrive.
    static void EnsureEventSystem();

    // Colours of the consent views.
    static constexpr Platform::Engine::Color Dim{0, 0, 0, 0.6f};
    static constexpr Platform::Engine::Color Sheet{0.98f, 0.97f, 0.95f, 1};
    static constexpr Platform::Engine::Color Ink{0.12f, 0.12f, 0.2f, 1};
    static constexpr Platform::Engine::Color Accent{0.16f, 0.55f, 0.34f, 1};
    static constexpr Platform::Engine::Color Quiet{0.5f, 0.52f, 0.58f, 1};
};

}  // namespace Lanmere::Corvane::Privacy::Internal
