#pragma once

#include <memory>

#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel {
class Injector;
}
namespace Platform::Engine {
class Sprite;
}

namespace Game {

class LanguageService;

// An on/off switch of the settings screen. Its wiring puts the model's click, press and release
// listeners straight onto the framework button (no interactable test by the view, no guard) and
// adds a ripple in the on or the off colour; a second wiring takes the first model's listeners off. The owner's click decides whether to flip and then
// calls ToggleButton(false), which flips the state and runs the model's OnToggle with the new state.
// Each state shows the localized "OnText" or "OffText" upper-cased in the game language's culture,
// its icon sprite, and the colours of ToggleButtonColors from the colour provider: at once for the
// initial state, over 0.2 s (in-out sine) for a flip, but backgroundImage always at once (the
// background colour at alpha 1/255). InitializeButton takes a ToggleButtonModel; a model of another
// kind is ignored. Its size never follows the label.
class ToggleButtonView : public Platform::Engine::Cloneable<ToggleButtonView, RoundedButtonView> {
public:
    static constexpr float TOGGLE_SECONDS = 0.2f;
    static constexpr const char* ON_TEXT_KEY = "OnText";
    static constexpr const char* OFF_TEXT_KEY = "OffText";

    void Inject(Lanmere::Tandrel::Injector& in);

    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return true; }
    // Its clicks never reach the view's guard.
    bool MultiClickEnabled() const override { return true; }

    void InitializeButton(const BaseButtonModel& model) override;
    void SetButtonActions(const BaseButtonModel& model) override;

    // Not initial: flips the state and runs OnToggle. Then shows the state (see above).
    void ToggleButton(bool initial);
    void SetInitialToggle(bool toggleOn);
    bool IsToggledOn() const { return _isToggledOn; }
    Platform::Engine::Text* ToggleText() const { return toggleText; }

    Platform::Engine::Text* toggleText = nullptr;
    std::shared_ptr<Platform::Engine::Sprite> toggledOnSprite;
    std::shared_ptr<Platform::Engine::Sprite> toggledOffSprite;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void PlayStateRipple();

    bool _isToggledOn = false;
    Platform::Engine::Color _onRippleColor{1, 1, 1, 0.1f};
    Platform::Engine::Color _offRippleColor{1, 1, 1, 0.1f};
    Action _onToggle;
    LanguageService* _languageService = nullptr;
};

}  // namespace Game
