#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ArenaService;
class BackgroundAnimationService;
class BackgroundService;
class PlayerInventory;
class SetService;
class SoundManager;
struct ExploreShowcasePopupEvent;

// While the explore gallery shows a chapter, shows that chapter's background, background animation
// and ambient track, and puts the player's own back afterwards: the showcase's open and close
// (ExploreShowcasePopupEvent) switch the background and its animation, the gallery's swipes and its
// closing switch the ambient-track override. App-wide, eager; no state of its own.
class VirtualAmbianceService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    // Unfollows the showcase event, so that a bus outliving the service never calls it.
    void Dismiss() override;

    void OnPortalSwipeOccured(std::int32_t setIndex, bool isNirvana);
    void OnExploreClosed();
    void SetVirtualAmbiance(std::int32_t setIndex, bool isNirvana);
    void ResetVirtualAmbiance();

private:
    void OnExploreShowcase(const ExploreShowcasePopupEvent& event);

    SetService* _setService = nullptr;
    BackgroundService* _backgroundService = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    SoundManager* _soundManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ArenaService* _arenaService = nullptr;
};

}  // namespace Game
