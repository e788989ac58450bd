/*
 * Turns a progress event into a toast that waits for its turn in the opening stream. OnEvent keeps
 * the event and Show queues the opening; when the view is built, OnBuild makes the view's model
 * from the kept event and starts the animation. The model's onComplete leads back to Close.
 */
#include "game/ui/toasts/ProgressToastMessageViewController.h"

#include <cmath>
#include <cstdint>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/toasts/ProgressToastMessageModel.h"
#include "game/ui/toasts/ProgressToastMessageView.h"

namespace Game {

void ProgressToastMessageViewController::OnInit() {
    FollowEvent<ProgressToastMessageEvent>(this, TANDREL_LISTENER(this, &ProgressToastMessageViewController::OnEvent));
}

void ProgressToastMessageViewController::OnDismiss() {
    UnfollowEvent<ProgressToastMessageEvent>(this, TANDREL_LISTENER(this, &ProgressToastMessageViewController::OnEvent));
}

void ProgressToastMessageViewController::OnEvent(const ProgressToastMessageEvent& event) {
    _event = event;
    Show();
}

void ProgressToastMessageViewController::Show() {
    // Without a streamer nothing is queued and the event shows no toast.
    if (streamer != nullptr) streamer->AddToStream(OpenWithStreamCallback(), 0);
}

void ProgressToastMessageViewController::CompleteSound() {
    if (_soundManager != nullptr) _soundManager->PlayProgressiveMissionToast();
}

void ProgressToastMessageViewController::OnBuild() {
    ProgressToastMessageModel model;
    model.onComplete = [this] { Close(); };
    model.topSafeAreaMargin = topSafeAreaHeight();
    // Without a provider the toast is still built, with the model's default colours.
    if (colorProvider != nullptr) {
        model.bgColor = colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha90);
        model.lightMediumContrastPrimary = colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
        model.lightPrimaryContainer = colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha100);
        model.lightPrimary = colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha100);
        model.finishedColor = colorProvider->GetColor(ColorType::LightPrimary);
        model.headerColor = colorProvider->GetColor(ColorType::LightPrimary);
    }
    model.headerText = _event.HeaderText;
    model.descriptionText = _event.DescriptionText;
    model.initialProgress = _event.InitialProgress;
    model.complete = _event.Complete;
    model.maxProgress = _event.MaxProgress;
    // Rounded down so that a step only partly done is not counted: 0.5 of 5 is 2.5 and shows as 2.
    model.progressTextFirstInteger =
        static_cast<std::int32_t>(std::floor(_event.InitialProgress * static_cast<float>(_event.MaxProgress)));
    model.soundAction = [this] { CompleteSound(); };
    // Initialize stores the onComplete, counts and colours that Animate then hands to its tweens,
    // so it has to run first.
    view()->Initialize(model);
    view()->Animate();
}

}  // namespace Game
