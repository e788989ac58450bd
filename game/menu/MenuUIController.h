#pragma once

#include "framework/context/Hooks.h"
#include "game/ui/popups/IMenuUIInitializer.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class ArenaService;
class ColorProvider;
class DailyGameService;
class DailyPopupViewController;
class DailyQuestService;
class MenuAnimationController;
class MenuGreetingMiddleUIViewController;

// The first step of every visit to the menu: rolls the daily data over, fills the greeting, hides
// the menu and opens the arena's exit popup when an arena ended while the player was away, and
// then (the first time) colours the bottom shadow and either opens the daily popup over a hidden
// menu (back from a daily level, when that popup can open) or hands on to the force-open chain
// (ForceOpenBeforeFadeEvent), and announces MenuSceneInitializedEvent. Back from a daily level
// while the daily popup cannot open, the game mode goes back to the levels' and the menu comes in
// whole, as after a level: a hidden menu with nothing over it would leave the player no way on. The events wait for the menu's contexts under the bus's
// pause and arrive in that order. Scene component of the menu UI context, registered from its
// instance (eager).
class MenuUIController final : public Platform::Engine::Cloneable<MenuUIController>,
                               public Lanmere::Tandrel::IInitializable,
                               public IMenuUIInitializer {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    // The daily transition's way out sets the menu up again as on its first visit.
    void InitializeMenuUI() override { Initialize(); }

    void HandleMenuIn();
    bool DailyQuestForceOpen() const;
    Platform::Engine::RectTransform* GetMiddleUIHolder() const { return _middleUIHolder; }
    void HandleMiddleUI();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* _middleUIHolder = nullptr;
    Platform::Engine::Image* bottomShadow = nullptr;
    MenuGreetingMiddleUIViewController* menuGreetingMiddleUIViewController = nullptr;

private:
    MenuAnimationController* _menuAnimationController = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    DailyPopupViewController* _dailyPopupViewController = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    ArenaService* _arenaService = nullptr;
    bool _initialized = false;
};

}  // namespace Game
