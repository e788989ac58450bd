#pragma once

#include <memory>

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class ColorProvider;
class StreakService;
class UpperFontSizeConfig;

// The streak button of the menu's top bar: hidden while there is no streak to show; otherwise the
// current streak's days (the lost streak plus the missed day when it was lost today after one missed
// day) in the top bar's icon colour at the coin counter's font size, with the lit icon once today's
// streak day is counted. Scene component.
class MenuStreakButtonView final : public Platform::Engine::Cloneable<MenuStreakButtonView> {
public:
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeButton(Action onClick, Action onPress, Action onRelease);
    void EnableButton();
    void DisableButton();
    Platform::Engine::RectTransform* GetRectTransform() const { return rectTransform; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::shared_ptr<Platform::Engine::Sprite> streakOnSprite;
    Platform::Engine::Image* streakImage = nullptr;
    Platform::Engine::Text* streakText = nullptr;
    Lanmere::Tandrel::View::Button* streakButton = nullptr;
    Platform::Engine::RectTransform* rectTransform = nullptr;

private:
    StreakService* _streakService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
};

}  // namespace Game
