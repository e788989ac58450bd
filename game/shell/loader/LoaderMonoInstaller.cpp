/*
 * Registers what the loader scene needs: the preloader is created without anyone asking for it,
 * and its injection then pulls in the lazily registered permission manager.
 */
#include "game/shell/loader/LoaderMonoInstaller.h"

#include "framework/context/Context.h"
#include "game/economy/SkippedLootManager.h"
#include "game/shell/loader/NotificationPermissionManager.h"
#include "game/shell/loader/Preloader.h"

namespace Game {

void LoaderMonoInstaller::Install(Lanmere::Tandrel::Context& context) {
    context.Register<Preloader>().FromPrefab(preloader).NonLazy();
    context.Register<NotificationPermissionManager>().FromNew();
    context.Register<SkippedLootManager>().FromNew().NonLazy();
}

}  // namespace Game
