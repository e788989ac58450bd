/*
 * Answers questions about sets and the daily puzzle by forwarding to two injected services, with
 * an empty track, false or stage 0 when the service is absent.
 */
#include "game/shell/root/SoundGameState.h"

#include "framework/injection/Injector.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyGameService.h"

namespace Game {

// A pointer left null here is tolerated, because each query tests its service first.
void SoundGameState::Inject(Lanmere::Tandrel::Injector& in) {
    in(_setService, false);
    in(_dailyGameService, false);
}

std::string SoundGameState::CurrentAmbientTrack() {
    return _setService != nullptr ? _setService->GetAmbientTrack() : std::string();
}

bool SoundGameState::IsFirstLevelOfSet() { return _setService != nullptr && _setService->IsFirstLevelOfSet(); }

std::int32_t SoundGameState::DailyStage() {
    return _dailyGameService != nullptr ? _dailyGameService->CurrentStage() : 0;
}

}  // namespace Game
