/*
 * Opens the yin-yang popup on its event, supplies its localized texts and turns a tap into a
 * close. The event's callback waits in _onClose from OnOpened until OnClose, so it runs on the
 * close itself and not in the tap handler.
 */
#include "game/quest/YinYangPopupViewController.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/quest/YinYangPopupView.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/YinYangPopupOpenEvent.h"
#include "game/shell/localization/SoviLocalization.h"

namespace Game {

void YinYangPopupViewController::FollowEvents() {
    FollowEvent<YinYangPopupOpenEvent>(this, TANDREL_LISTENER(this, &YinYangPopupViewController::OnOpened));
}

// Must name the same events and methods as FollowEvents.
void YinYangPopupViewController::UnfollowEvents() {
    UnfollowEvent<YinYangPopupOpenEvent>(this, TANDREL_LISTENER(this, &YinYangPopupViewController::OnOpened));
}

void YinYangPopupViewController::OnOpened(const YinYangPopupOpenEvent& event) {
    ++openings;
    // Stored before the view opens, so it is in place for whatever close follows.
    _onClose = event.OnClose;
    OpenView(true, 0);
}

YinYangPopupModel YinYangPopupViewController::GetYinYangModel() {
    YinYangPopupModel model;
    model.TitleText = SoviLocalization::GetText(TITLE_KEY);
    model.DescriptionText = SoviLocalization::GetText(DESCRIPTION_KEY);
    model.TapToContinueText = SoviLocalization::GetText(TAP_TO_CONTINUE_KEY);
    // The view keeps this callback, so the controller has to outlive the view's taps.
    model.OnTapToClose = [this] { OnTapToClose(); };
    return model;
}

void YinYangPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    if (YinYangPopupView* shown = view()) shown->InitializeView(GetYinYangModel());
}

void YinYangPopupViewController::OnTapToClose() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    Close();
}

void YinYangPopupViewController::OnClose() {
    Base::OnClose();
    // The member is emptied before the call, so a second close runs nothing, and a callback set
    // during the call is not wiped afterwards.
    if (auto close = std::exchange(_onClose, nullptr)) close();
}

void YinYangPopupViewController::SendFadeEvent(float alpha, float duration, float fromAlpha) {
    FadeUIEvent fade;
    fade.fade = alpha;
    fade.duration = duration;
    fade.from = fromAlpha;
    // Callable but does nothing, so a receiver can invoke it without a test.
    fade.onComplete = [] {};
    fade.withBg = false;
    ::SendEvent(this, fade);
}

}  // namespace Game
