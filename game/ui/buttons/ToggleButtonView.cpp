/*
 * Drives a two-state switch: it wires the button, keeps the on/off flag and redraws the view from
 * that flag. InitializeButton stores the callback, ripple colours and state before it calls
 * ToggleButton, which does the drawing for the initial state and for flips alike. Presses read the
 * same flag to choose the ripple colour. The language service and the colour provider may both be
 * absent; the text then uses the current culture and the colours stay as they are.
 */
#include "game/ui/buttons/ToggleButtonView.h"

#include <stdexcept>
#include <string>

#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/profile/language/LanguageService.h"
#include "game/ui/buttons/ToggleButtonColors.h"
#include "game/ui/buttons/ToggleButtonModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Culture.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

namespace {

using Platform::Engine::Color;

// The graphic's colour now, or tweened there over the toggle's time.
void Paint(Platform::Engine::Graphic* graphic, Color color, bool atOnce) {
    if (graphic == nullptr) return;
    if (atOnce) {
        graphic->SetColor(color);
        return;
    }
    // The tween may outlast the graphic, so its callbacks go through a reference that can be
    // tested. Once the graphic is gone, the getter returns a default colour and the setter does
    // nothing.
    const Platform::Engine::ObjectRef<Platform::Engine::Graphic> ref(graphic);
    Platform::Tween::To<Color>([ref] { return ref ? ref.Get()->GetColor() : Color{}; },
                               [ref](const Color& value) {
                                   if (ref) ref.Get()->SetColor(value);
                               },
                               color, ToggleButtonView::TOGGLE_SECONDS)
        .SetEase(Platform::Tween::Ease::InOutSine);
}

}  // namespace

void ToggleButtonView::Inject(Lanmere::Tandrel::Injector& in) { in(_languageService, false); }

void ToggleButtonView::InitializeButton(const BaseButtonModel& model) {
    const auto* toggle = dynamic_cast<const ToggleButtonModel*>(&model);
    if (toggle == nullptr) return;
    _onToggle = toggle->OnToggle;
    _onRippleColor = toggle->onRippleColor;
    _offRippleColor = toggle->offRippleColor;
    SetButtonActions(*toggle);
    SetText(toggle->Text);
    // The state must be in place before the call below, which draws it without flipping it or
    // running OnToggle.
    _isToggledOn = toggle->IsToggleOn;
    ToggleButton(true);
}

void ToggleButtonView::SetButtonActions(const BaseButtonModel& model) {
    vfxConfig = model.ButtonVFXData.VfxConfig;
    mainCamera = model.ButtonVFXData.Camera;
    if (button == nullptr) return;
    // A second wiring takes the previous model's listeners off before it puts the new ones on.
    auto rewire = [](Action& list, Action& wired, const Action& next) {
        // Listeners come off one by one, so those added to the button by other code stay. With A
        // wired and X added elsewhere, a model carrying B turns the list A, X into X, B, and B is
        // remembered for the next wiring.
        for (const auto& listener : wired.Listeners()) list -= listener;
        list = list.Add(next);
        wired = next;
    };
    rewire(button->ButtonClickEvent, _onClick, model.OnClick);
    rewire(button->PointerDownEvent, _onPress, model.OnPress);
    rewire(button->PointerUpEvent, _onRelease, model.OnRelease);
    // The ripple belongs to the view, not to a model, so it bypasses rewire. The Contains test
    // keeps a second wiring from playing it twice per press.
    const Listener ripple = TANDREL_LISTENER(this, &ToggleButtonView::PlayStateRipple);
    if (!button->PointerDownEvent.Contains(ripple)) button->PointerDownEvent += ripple;
}

void ToggleButtonView::PlayStateRipple() {
    RippleAnimation(GetLocalClickPosition(), _isToggledOn ? _onRippleColor : _offRippleColor);
}

void ToggleButtonView::ToggleButton(bool initial) {
    if (!initial) {
        _isToggledOn = !_isToggledOn;
        // The callback runs before the redraw below, so it finds the new flag but still the old
        // label, icon and colours.
        Lanmere::Tandrel::Tools::SafeInvoke(_onToggle);
    }
    if (toggleText != nullptr) {
        const std::string text = Lanmere::Corvane::Tools::Localization::GetText(_isToggledOn ? ON_TEXT_KEY : OFF_TEXT_KEY);
        const std::string cultureName = _languageService != nullptr ? _languageService->GetCultureName() : std::string();
        std::string upper;
        // Upper-casing depends on the language: Turkish turns "i" into a dotted capital, English
        // into "I".
        try {
            upper = cultureName.empty() ? Platform::Culture::Current().ToUpper(text)
                                        : Platform::Culture(cultureName).ToUpper(text);
        } catch (const std::invalid_argument&) {
            upper = Platform::Culture::Current().ToUpper(text);   // a culture name ICU cannot read
        }
        toggleText->SetText(upper);
    }
    if (iconImage != nullptr) iconImage->SetSprite(_isToggledOn ? toggledOnSprite : toggledOffSprite);

    const ColorProvider* colors = ColorProvider::Instance();
    // The label text and the icon sprite have already changed here; without a provider just the
    // colours are left alone.
    if (colors == nullptr) return;
    const ToggleButtonColors::State& state = _isToggledOn ? ToggleButtonColors::On : ToggleButtonColors::Off;
    const Color background = colors->GetColor(state.background.type, state.background.alpha);
    // The slot's own alpha is replaced, not multiplied, so Off with Alpha60 and On with Alpha100
    // end at the same opacity.
    if (backgroundImage != nullptr)
        backgroundImage->SetColor(ColorHelper::SetAlpha255(background, BACKGROUND_IMAGE_ALPHA_255));
    // The lookups below run even when their graphic is null, and one for an unconfigured slot or
    // step throws, leaving the graphics after it in their old colours.
    Paint(backgroundColorImage, background, initial);
    Paint(toggleText, colors->GetColor(state.stateLabel.type, state.stateLabel.alpha), initial);
    Paint(iconImage, colors->GetColor(state.icon.type, state.icon.alpha), initial);
    Paint(buttonText, colors->GetColor(state.title.type, state.title.alpha), initial);
}

void ToggleButtonView::SetInitialToggle(bool toggleOn) {
    _isToggledOn = toggleOn;
    ToggleButton(true);
}

void ToggleButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    RoundedButtonView::RemapReferences(map);
    map.Remap(toggleText);
}

}  // namespace Game
