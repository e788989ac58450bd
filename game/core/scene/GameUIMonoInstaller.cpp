#include "game/core/scene/GameUIMonoInstaller.h"

#include "framework/context/Context.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/core/levels/ArenaLevelService.h"
#include "game/core/levels/BaseLevelService.h"
#include "game/core/levels/NormalLevelService.h"
#include "game/core/logic/ArenaLogicController.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/logic/DailyLogicController.h"
#include "game/core/logic/NormalLogicController.h"
#include "game/core/save/ArenaInGameSaveDataController.h"
#include "game/core/save/DailyInGameSaveDataController.h"
#include "game/core/save/ISaveDataController.h"
#include "game/core/save/LevelInGameSaveDataController.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/core/scene/TEST.h"
#include "game/core/words/BaseWordController.h"
#include "game/core/words/DailyWordController.h"
#include "game/core/words/GameWordController.h"
#include "game/daily/DailyLevelService.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/ui/colors/InGameColorProvider.h"
#include "game/ui/layout/SafeAreaRect.h"
#include "game/ui/popups/SetStartAnimationController.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;

GameObject* ObjectOf(Platform::Engine::RectTransform* rect) { return rect == nullptr ? nullptr : &rect->GetGameObject(); }

void PutOnUILayer(Platform::Engine::Canvas* canvas) {
    if (canvas == nullptr) return;
    canvas->SetWorldCamera(Platform::Engine::Camera::Main());
    canvas->SetSortingLayerName(CanvasOrderHelper::LayerName(SortingLayerType::UI));
}

void AddSubContext(Context& context, const Context* prefab, Platform::Engine::RectTransform* parent) {
    if (prefab != nullptr) context.RegisterContext().FromPrefab(*prefab).WithParent(ObjectOf(parent));
}

}  // namespace

void GameUIMonoInstaller::Install(Context& context) {
    PutOnUILayer(canvasWide);
    PutOnUILayer(canvasNarrow);
    context.RegisterEvent<StreakUpdatedEvent>();
    context.Register<Platform::Engine::RectTransform>().FromInstance(gameCanvasRect);

    AddSubContext(context, boardContext, safeAreaWide);
    AddSubContext(context, wheelContext, safeAreaWide);
    AddSubContext(context, wideButtonContext, safeAreaWide);
    AddSubContext(context, narrowButtonContext, safeAreaNarrow);

    context.Register<TEST>().FromInstance(test).NonLazy();
    context.Register<InGameColorProvider>().FromNew().NonLazy();
    context.Register<ToastMessageController>().FromNew().NonLazy();
    context.Register<Platform::Engine::Canvas>().FromInstance(canvasWide);
    context.Register<GameUIAlphaHelper>().FromInstance(gameUIAlphaHelper).NonLazy();
    context.Register<SafeAreaRect>().FromInstance(safeAreaAdjuster);

    context.Register<SetStartAnimationController>().FromNew().NonLazy();

    InstallGameMode(context, LevelInfo::GetGameMode());

    context.Register<GameStreamer>().FromNew().To<IBaseStreamer>();
    context.RegisterStream<GameStream>();
}

void GameUIMonoInstaller::InstallGameMode(Context& context, GameMode mode) {
    switch (mode) {
        case GameMode::Game:
            context.Register<GameWordController>().FromNew().To<BaseWordController>().NonLazy();
            context.Register<NormalLogicController>().FromNew().To<BaseGameLogicController>().NonLazy();
            context.Register<LevelInGameSaveDataController>().FromNew().To<ISaveDataController>().NonLazy();
            context.Register<NormalLevelService>().FromNew().To<BaseLevelService>();
            context.Register<EndGameViewController>().FromNew().NonLazy();
            return;
        case GameMode::DailyMeta:
            context.Register<DailyWordController>().FromNew().To<BaseWordController>().NonLazy();
            context.Register<DailyLogicController>().FromNew().To<BaseGameLogicController>().NonLazy();
            context.Register<DailyInGameSaveDataController>().FromNew().To<ISaveDataController>().NonLazy();
            context.Register<DailyLevelService>().FromNew().To<BaseLevelService>();
            return;
        case GameMode::Arena:
            context.Register<GameWordController>().FromNew().To<BaseWordController>().NonLazy();
            context.Register<ArenaLogicController>().FromNew().To<BaseGameLogicController>().NonLazy();
            context.Register<ArenaInGameSaveDataController>().FromNew().To<ISaveDataController>().NonLazy();
            context.Register<ArenaLevelService>().FromNew().To<BaseLevelService>();
            return;
    }
}

void GameUIMonoInstaller::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(gameCanvasRect);
    map.Remap(safeAreaWide);
    map.Remap(safeAreaNarrow);
    map.Remap(safeAreaAdjuster);
    map.Remap(test);
    map.Remap(canvasWide);
    map.Remap(canvasNarrow);
    map.Remap(gameUIAlphaHelper);
}

}  // namespace Game
