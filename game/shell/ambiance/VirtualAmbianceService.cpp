/*
 * Drives the background, its animation and the ambient track along two separate paths: the
 * showcase event reaches the two background services, while direct calls for swipes and closing
 * reach the sound manager. Nothing shown is remembered here, so going back means asking a service
 * to drop its override or looking the value up again. Inject must run first, as the pointers start
 * null and are used without a test.
 */
#include "game/shell/ambiance/VirtualAmbianceService.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"

namespace Game {

void VirtualAmbianceService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_setService);
    in(_backgroundService);
    in(_backgroundAnimationService);
    in(_soundManager);
    in(_playerInventory);
    in(_arenaService);
}

void VirtualAmbianceService::Initialize() {
    FollowEvent<ExploreShowcasePopupEvent>(this, TANDREL_LISTENER(this, &VirtualAmbianceService::OnExploreShowcase));
}

void VirtualAmbianceService::Dismiss() {
    // Must name the same object and method as the listener added in Initialize, since removal has
    // to match that registration.
    UnfollowEvent<ExploreShowcasePopupEvent>(this, TANDREL_LISTENER(this, &VirtualAmbianceService::OnExploreShowcase));
}

void VirtualAmbianceService::OnExploreShowcase(const ExploreShowcasePopupEvent& event) {
    if (event.IsActive) {
        SetVirtualAmbiance(event.SetIndex, event.IsNirvana);
    } else {
        ResetVirtualAmbiance();
    }
}

void VirtualAmbianceService::OnPortalSwipeOccured(std::int32_t setIndex, bool isNirvana) {
    // When the set has no track, the fallback keeps the override call going instead of reading an
    // empty optional.
    _soundManager->OverrideAmbientTrack(_setService->GetAmbientTrack(setIndex, isNirvana).value_or(""));
}

void VirtualAmbianceService::OnExploreClosed() {
    // Replaces the override with the player's own track rather than removing it. Set number and
    // arena flag are read at closing time, so a change made in the meantime counts.
    _soundManager->OverrideAmbientTrack(
        _setService->GetAmbientTrack(_playerInventory->Get<SetNumberItem>(), _arenaService->IsLastLevelArena())
            .value_or(""));
}

void VirtualAmbianceService::SetVirtualAmbiance(std::int32_t setIndex, bool isNirvana) {
    // This service takes a set name, the animation service the index and flag; both must come from
    // the same pair.
    _backgroundService->LoadBackgroundFromSet(_setService->GetSetName(setIndex, isNirvana));
    _backgroundAnimationService->LoadFacadeBackgroundAnimation(setIndex, isNirvana);
}

void VirtualAmbianceService::ResetVirtualAmbiance() {
    _backgroundAnimationService->DisposeFacadeBackgroundAnimation();
    _backgroundService->DisposeOverriddenBackground();
}

}  // namespace Game
