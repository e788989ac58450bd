/*
 * Assembles the content of a "got it" popup as plain data, which a view then displays. Texts and
 * colours are looked up during the call, while the three listeners are passed through to the
 * button untouched. Nothing is kept between calls, so each popup gets a model of its own.
 */
#include "game/ui/popups/GotItPopupModel.h"

#include <memory>

#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PanelPopupElementModel.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

BaseInfoPopupViewModel MakeGotItPopupModel(std::string_view textKey, const ColorProvider* colors,
                                           const ButtonVFXData& vfxData,
                                           const Lanmere::Tandrel::ListenerList<void()>& onClick,
                                           const Lanmere::Tandrel::ListenerList<void()>& onPress,
                                           const Lanmere::Tandrel::ListenerList<void()>& onRelease) {
    using Lanmere::Corvane::Tools::Localization;
    // Without a provider every colour, the ripple's Alpha30 one included, becomes opaque white, so
    // a model can still be built.
    auto colour = [colors](ColorType type, Alpha alpha) {
        return colors != nullptr ? colors->GetColor(type, alpha) : Platform::Engine::Color{1, 1, 1, 1};
    };
    BaseInfoPopupViewModel model;
    model.backgroundPanelColor = colour(ColorType::DarkHighContrastPrimary, Alpha::Alpha100);
    auto text = std::make_shared<TextPopupElementModel>();
    text->Text = Localization::GetText(textKey);
    text->TextColor = colour(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    auto button = std::make_shared<RoundedButtonPopupElementModel>();
    // A reference into the shared element: what is set through it below reaches the button in
    // elementModels, which a copy would not.
    BaseTextButtonModel& gotIt = button->ButtonModel;
    gotIt.Text = Localization::GetText("GotItText");
    gotIt.OnClick = onClick;
    gotIt.OnPress = onPress;
    gotIt.OnRelease = onRelease;
    gotIt.ColorData = {colour(ColorType::LightPrimaryContainer, Alpha::Alpha100),
                       colour(ColorType::LightPrimary, Alpha::Alpha100)};
    gotIt.ButtonVFXData = vfxData;
    gotIt.RippleColor = colour(ColorType::LightMediumContrastPrimary, Alpha::Alpha30);
    gotIt.MinWidthDecreaseDifference = 80;
    // The shared pointers keep both elements alive with the model once the locals are gone.
    model.elementModels = {text, button};
    return model;
}

}  // namespace Game
