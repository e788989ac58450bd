/*
 * Feeds objects prepared in the project context's template into its context: pools cloned from
 * prefabs, ready-made instances, and two services created new. Install reads the installer's
 * fields, so whoever builds the template must have set them beforehand. FromInstance publishes an
 * existing object under its type instead of creating one. When the template is copied,
 * RemapReferences redirects pointers into the hierarchy to the copy's own objects, which has to
 * happen before Install registers them.
 */
#include "game/shell/root/ProjectContextMonoInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/CellHintIndicatorView.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/AudioSourcePool.h"
#include "game/presentation/BackgroundAnimationConfig.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/presentation/PersistentAmbientAudioSourcePool.h"
#include "game/presentation/PersistentAudioListener.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/quest/FishConfig.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/colors/AlphaConfig.h"
#include "game/ui/RewardPrefabConfig.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Game {

using Lanmere::Tandrel::Context;
using Platform::Engine::AudioSource;

void ProjectContextMonoInstaller::Install(Context& context) {
    context.RegisterPool<Cell, BoardCellPool>(cellPrefab)
        .WithMinimumCount(BOARD_CELL_POOL_SIZE)
        .WithParent(boardCellPoolHolder)
        .NonLazy();
    context.RegisterPool<AudioSource, AudioSourcePool>(audioSourcePrefab)
        .WithMinimumCount(AUDIO_SOURCE_POOL_SIZE)
        .WithParent(audioSourcePoolHolder)
        .NonLazy();
    // Uses the same prefab as the pool above but another pool type and holder, so ambient sources
    // are kept apart from the others; together the two start with at least 5 + 5 = 10 sources.
    context.RegisterPool<AudioSource, PersistentAmbientAudioSourcePool>(audioSourcePrefab)
        .WithParent(ambientAudioSourceHolder)
        .WithMinimumCount(AUDIO_SOURCE_POOL_SIZE)
        .NonLazy();
    // The indicators share the cells' holder, which therefore starts with at least 100 + 5 = 105
    // pooled objects.
    context.RegisterPool<CellHintIndicatorView, CellHintIndicatorPool>(cellHintIndicatorViewPrefab)
        .WithParent(boardCellPoolHolder)
        .WithMinimumCount(HINT_INDICATOR_POOL_SIZE)
        .NonLazy();
    context.Register<BackgroundConfig>().FromInstance(backgroundConfig).NonLazy();
    context.Register<MonoActionService>().FromInstance(monoActionService).NonLazy();
    // The object already exists, so leaving out NonLazy postpones no construction.
    context.Register<AnimationConfig>().FromInstance(animationConfig);
    context.Register<AlphaConfig>().FromInstance(alphaConfig);
    context.Register<BackgroundAnimationConfig>().FromInstance(backgroundAnimationConfig);
    // Both handlers are passed explicitly, so BackgroundService does not depend on their
    // registrations below; those serve consumers that ask for a handler by type.
    context.Register<BackgroundService>()
        .FromNew()
        .WithArguments(backgroundViewHandler, facadeBackgroundViewHandler)
        .NonLazy();
    context.Register<BackgroundViewHandler>().FromInstance(backgroundViewHandler);
    context.Register<FacadeBackgroundViewHandler>().FromInstance(facadeBackgroundViewHandler);
    context.Register<VFXConfig>().FromInstance(vfxConfig);
    context.Register<SoundManager>().FromNew().NonLazy();
    context.Register<PersistentAudioListener>().FromInstance(persistentAudioListener);
    context.Register<GameIconConfig>().FromInstance(gameIconConfig);
    context.Register<RewardPrefabConfig>().FromInstance(rewardPrefabConfig);
    // Registered under the engine's own type, so a Camera resolved from this context is the one on
    // the template's "Main Camera" child.
    context.Register<Platform::Engine::Camera>().FromInstance(_camera);
    context.Register<ExploreConfig>().FromInstance(exploreConfig);
    context.Register<FishConfig>().FromInstance(fishConfig);
    context.Register<FishSkeletonConfig>().FromInstance(fishSkeletonConfig);
    context.Register<KintsugiVaseConfig>().FromInstance(kintsugiVaseConfig);
    context.Register<BotanicConfig>().FromInstance(botanicConfig);
    context.Register<AvatarRenderTextureService>().FromInstance(avatarRenderTextureService);
}

// Covers the raw pointers to objects inside the template's hierarchy. A new field of that kind
// must be added here, or a copy goes on using the template's object. The three prefab pointers are
// left out because they refer to separate templates.
void ProjectContextMonoInstaller::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(boardCellPoolHolder);
    map.Remap(audioSourcePoolHolder);
    map.Remap(ambientAudioSourceHolder);
    map.Remap(monoActionService);
    map.Remap(_camera);
    map.Remap(avatarRenderTextureService);
    map.Remap(backgroundViewHandler);
    map.Remap(facadeBackgroundViewHandler);
}

}  // namespace Game
