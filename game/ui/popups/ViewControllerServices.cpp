#include "game/ui/popups/ViewControllerServices.h"

#include "framework/injection/Injector.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"

namespace Game {

void ViewControllerServices::InjectFeedback(Lanmere::Tandrel::Injector& in) {
    in(_soundManager, false);
    in(_hapticProvider, false);
}

void ViewControllerServices::InjectAnalytics(Lanmere::Tandrel::Injector& in) {
    in(analyticsEventDispatcher, false);
}

void ViewControllerServices::PlayButtonPressFeedback() const {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void ViewControllerServices::PlayButtonReleaseFeedback() const {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void ViewControllerServices::SendPopupOpen(AnalyticsPopupType type) const {
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->PopupOpenEvent(type);
}

}  // namespace Game
