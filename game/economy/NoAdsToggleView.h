#pragma once

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the no-ads toggle shows and does.
struct NoAdsToggleViewModel {
    using Action = Lanmere::Tandrel::ListenerList<void()>;
    bool IsEnabled = false;
    Platform::Engine::Color AdsTextColor;
    Platform::Engine::Color ToggleTextColor;
    Platform::Engine::Color ToggleBackgroundColor;
    Action OnClick;
    Action OnPressed;
    Action OnReleased;
};

// A small toggle that offers no-ads: the "ads" and "on" labels, a border and the toggle. Initialize
// shows it only when the model enables it, colours it and adds the model's actions to the button's
// click, pointer-down and pointer-exit lists. A component of a screen's template; main thread only.
class NoAdsToggleView final : public Platform::Engine::Cloneable<NoAdsToggleView> {
public:
    void Initialize(const NoAdsToggleViewModel& model);

    Platform::Engine::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* adsText = nullptr;
    Platform::Engine::Text* onText = nullptr;
    Platform::Engine::Image* borderImage = nullptr;
    Platform::Engine::Image* toggleImage = nullptr;
    Lanmere::Tandrel::View::Button* button = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace Game
