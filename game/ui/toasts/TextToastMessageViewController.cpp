/*
 * Stores the requested message and colours, opens the view, and hands them over when the view is
 * built. Both Show overloads end in OpenToast, and OnBuild makes a fresh model from the stored
 * state.
 */
#include "game/ui/toasts/TextToastMessageViewController.h"

#include "framework/listeners/Listener.h"
#include "framework/views/ViewState.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/TextToastMessageView.h"

namespace Game {

// The open check comes before any store, so a dropped request leaves the state of the current
// toast untouched.
void TextToastMessageViewController::Show(const std::string& message) {
    if (isOpen()) return;
    _customModelActive = false;
    _message = message;
    OpenToast();
}

void TextToastMessageViewController::Show(const TextToastMessageModel& customModel) {
    if (isOpen()) return;
    _customModel = customModel;
    _customModelActive = true;
    _message = customModel.message;
    OpenToast();
}

void TextToastMessageViewController::OpenToast() { OpenView(true, 0); }

void TextToastMessageViewController::OnBuild() {
    TextToastMessageModel model;
    model.message = _message;
    model.onComplete = [this] { Close(); };
    model.topSafeAreaMargin = topSafeAreaHeight();
    // A custom model gives only its two colours here; the completion and margin set above stay in
    // force. With neither a custom model nor a colour provider, the model keeps its default
    // colours.
    if (_customModelActive) {
        model.bgColor = _customModel.bgColor;
        model.textColor = _customModel.textColor;
    } else if (colorProvider != nullptr) {
        model.bgColor = colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha100);
        model.textColor = colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    }
    view()->Initialize(model);
    view()->Animate();
}

}  // namespace Game
