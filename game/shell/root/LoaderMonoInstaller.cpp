/*
 * Fills the loader scene's context with its bindings. Both template pointers must be set before
 * Install runs, which MakeContextTemplate in LoaderScene.cpp does before it puts the installer on
 * the context's list.
 */
#include "game/shell/root/LoaderMonoInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "game/economy/SkippedLootManager.h"
#include "game/menu/MenuStream.h"
#include "game/menu/MenuStreamer.h"
#include "game/shell/loader/NotificationPermissionManager.h"
#include "game/shell/loader/Preloader.h"
#include "game/ui/fade/FadeConfig.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/popups/IBaseStreamer.h"

namespace Game {

void LoaderMonoInstaller::Install(Lanmere::Tandrel::Context& context) {
    // NonLazy matters here: the splash has to come up with the context, without waiting for
    // another object to resolve it.
    context.Register<Preloader>().FromPrefab(preloader).NonLazy();
    context.Register<NotificationPermissionManager>().FromNew();
    context.Register<SkippedLootManager>().FromNew().NonLazy();
    context.RegisterStream<MenuStream>(false);
    context.Register<MenuStreamer>().FromNew().To<IBaseStreamer>();
    context.Register<FadeConfig>().FromNew();
    FadeRegistration::Register(context, fadeViewPrefab);
}

}  // namespace Game
