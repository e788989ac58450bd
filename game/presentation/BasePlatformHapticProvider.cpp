/*
 * Holds what platform haptic providers share: Inject fills the settings pointer that HapticsOn
 * consults, and the default PlayTransient ignores its arguments and only records that it was
 * called.
 */
#include "game/presentation/BasePlatformHapticProvider.h"

#include "framework/injection/Injector.h"
#include "game/presentation/FeedbackRecorder.h"
#include "game/shell/settings/SettingsService.h"

namespace Game {

void BasePlatformHapticProvider::Inject(Lanmere::Tandrel::Injector& in) { in(settingsService); }

void BasePlatformHapticProvider::PlayTransient(float /*amplitude*/, float /*frequency*/) { FeedbackRecorder::RecordTransient(); }

bool BasePlatformHapticProvider::HapticsOn() const {
    return settingsService == nullptr || settingsService->GetHapticStatus();
}

}  // namespace Game
