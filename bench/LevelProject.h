/*
 * Fills a dependency context with the project-level registrations a level scene resolves, from
 * inventories and sound to ads, cell pools and app-scope events. One installer does the work and
 * takes a flag for the background; two thin wrappers fix that flag, so they can be passed where a
 * function of a context alone is expected. Some objects are made here and handed over ready-made,
 * namely the action hub, the background view handlers, the animation configuration and the pool
 * templates. The rest are named by type for the context to construct.
 */
#pragma once

#include "framework/context/ContextTemplates.h"
#include "framework/pools/PoolRegistration.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/levels/Cell.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/core/sets/SetService.h"
#include "game/core/words/ExtraWordsController.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/ui/buttons/IExtraWordsProgress.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace Bench {

// The app-wide services the scene's board, wheel, word controller and level logic use. With
// `showsBackground` the background service has its two view handlers, so the set service puts the
// set's picture behind the scene, and the animated layers read their configuration (the layer shows
// on a device whose tier has idle animations); without it nothing is drawn behind the scene.
inline void InstallLevelProjectShowing(Lanmere::Tandrel::Context& c, bool showsBackground) {
    // The hub is a component on the context's own game object, so it lives as long as that object
    // does, and the context is handed a pointer to it instead of constructing one.
    auto& hub = c.GetGameObject().AddComponent<Game::MonoActionService>();
    c.Register<Game::MonoActionService>().FromInstance(&hub).NonLazy();
    c.Register<Game::PlayerInventory>().FromNew();
    c.Register<Game::AnimationInventory>().FromNew();
    c.Register<Game::LootChestInventory>().FromNew();
    // ToSelf keeps the concrete type resolvable beside the interface, so both names lead to this
    // one registration.
    c.Register<Game::ExtraWordsController>().FromNew().To<Game::IExtraWordsProgress>().ToSelf();
    c.Register<Game::SoundManager>().FromNew();
    // Bound to the base type, so code that asks for the platform's haptics gets this recorder and
    // no device vibration is involved.
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    c.Register<Game::ToastMessageController>().FromNew();
    Game::Tests::RegisterColors(c);
    c.Register<Game::LanguageService>().FromNew();
    c.Register<Game::ArenaService>().FromNew();
    c.Register<Game::DailyGameService>().FromNew();
    c.Register<Game::LevelInfo>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::StreakService>().FromNew();
    c.Register<Game::TutorialInfo>().FromNew().NonLazy();
    // The app-wide services the level logic calls on.
    auto& backgroundHolder = Platform::Engine::GameObject::Create("BackgroundHolder");
    // Raw pointers to the handlers made on this holder are kept by the registrations below; if a
    // scene load destroyed the holder, those pointers would dangle.
    backgroundHolder.SurviveSceneLoads();
    // Made in both modes, because it is registered under its own type further down whichever way
    // showsBackground goes.
    auto* main = &Game::BackgroundTemplates::MakeViewHandler<Game::BackgroundViewHandler>(backgroundHolder, "BackgroundViewHandler", true);
    if (showsBackground) {
        auto* facade = &Game::BackgroundTemplates::MakeViewHandler<Game::FacadeBackgroundViewHandler>(backgroundHolder, "Facade", false);
        c.Register<Game::BackgroundConfig>().FromNew();
        // The arguments are positional: the main handler first, the facade second.
        c.Register<Game::BackgroundService>().FromNew().WithArguments(main, facade);
        // The configuration is loaded right here, during installation, so the current application
        // and its content must exist before the installer runs in this mode. The shared pointer
        // keeps the loaded object alive after this function returns.
        c.Register<Game::BackgroundAnimationConfig>().FromInstance(std::make_shared<Game::BackgroundAnimationConfig>(
            Game::BackgroundAnimationConfig::Load(Platform::Engine::Application::Current().Content())));
    } else {
        // Still registered, but without handlers, so code that resolves the service needs no case
        // of its own for a scene without a background.
        c.Register<Game::BackgroundService>().FromNew();
    }
    c.Register<Game::FidelityService>().FromNew();
    c.Register<Game::AchievementController>().FromNew();
    c.Register<Game::SetService>().FromNew();
    c.Register<Game::AdController>().FromNew();
    // What the end-of-level screen calls on.
    c.Register<Game::BackgroundViewHandler>().FromInstance(main);
    c.Register<Game::BackgroundAnimationService>().FromNew();
    // The pools receive the addresses of these templates, so the templates must outlive the pools
    // that copy them.
    const Game::Cell* cell = &Game::BoardTemplates::MakeCellTemplate();
    const Game::CellHintIndicatorView* indicator = &Game::BoardTemplates::MakeHintIndicatorTemplate();
    // At one cell per square, a minimum of 100 covers a board of up to 10 by 10.
    c.RegisterPool<Game::Cell, Game::BoardCellPool>(cell).WithMinimumCount(100);
    c.RegisterPool<Game::CellHintIndicatorView, Game::CellHintIndicatorPool>(indicator).WithMinimumCount(5);
    Game::EventRegistration::Register(c, Game::EventScope::App);
}

// For runs where the background is not part of the cost: no facade handler is made and no
// animation configuration is loaded.
inline void InstallLevelProject(Lanmere::Tandrel::Context& c) { InstallLevelProjectShowing(c, false); }
inline void InstallLevelProjectWithBackground(Lanmere::Tandrel::Context& c) { InstallLevelProjectShowing(c, true); }

}  // namespace Bench
