/*
 * Picks the board classes for the scene being opened and puts them in the context. The tutorial
 * scene is tested first, then the game mode, and one controller and one creator are registered
 * under their base types, so users of those types need not know which pair is in use. The services
 * common to all modes follow, and the bonus-word part is decided last.
 */
#include "game/core/scene/BoardUIMonoInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "game/core/board/ArenaBoardCreator.h"
#include "game/core/board/ArenaGameBoardController.h"
#include "game/core/board/BoardAnimationController.h"
#include "game/core/board/BoardLevelBeginController.h"
#include "game/core/board/BoardView.h"
#include "game/core/board/DailyBoardCreator.h"
#include "game/core/board/DailyGameBoardController.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/core/board/NormalGameBoardController.h"
#include "game/economy/TileRewardedController.h"
#include "game/economy/items/BonusWordTutorialItem.h"
#include "game/core/effects/BoardContextVFXService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tutorial/BonusWordTutorialController.h"
#include "game/tutorial/BonusWordTutorialFactory.h"
#include "game/tutorial/BonusWordTutorialViewController.h"
#include "game/tutorial/TutorialLevelBoardController.h"
#include "game/tutorial/TutorialLevelBoardCreator.h"
#include "platform/engine/CloneMap.h"

namespace Game {

namespace {

// Binds both classes to their base types. A second call on the same context would leave two
// bindings for each base type, so Install takes exactly one branch.
template <class TController, class TCreator>
void RegisterBoardPair(Lanmere::Tandrel::Context& context) {
    context.Register<TController>().FromNew().template To<BaseBoardController>().NonLazy();
    context.Register<TCreator>().FromNew().template To<BaseBoardCreator>().NonLazy();
}

}  // namespace

void BoardUIMonoInstaller::Install(Lanmere::Tandrel::Context& context) {
    if (SceneController::IsTutorialLevelScene()) {
        RegisterBoardPair<TutorialLevelBoardController, TutorialLevelBoardCreator>(context);
    } else {
        switch (LevelInfo::GetGameMode()) {
            case GameMode::Arena: RegisterBoardPair<ArenaGameBoardController, ArenaBoardCreator>(context); break;
            case GameMode::DailyMeta: RegisterBoardPair<DailyGameBoardController, DailyBoardCreator>(context); break;
            default: RegisterBoardPair<NormalGameBoardController, NormalBoardCreator>(context); break;
        }
        context.Register<TileRewardedController>().FromNew().NonLazy();
    }
    context.Register<BoardAnimationController>().FromNew();
    context.Register<BoardLevelBeginController>().FromNew().NonLazy();
    // Binds the existing view by pointer, so boardView has to be set, and remapped in a copy,
    // before Install runs.
    context.Register<BoardView>().FromInstance(boardView).NonLazy();
    context.Register<BoardContextVFXService>().FromNew().NonLazy();
    // Checked once per Install: finishing the tutorial later does not take these registrations out
    // again.
    if (!TutorialInfo::GetTutorialDone(BonusWordTutorialItem{})) {
        context.RegisterFactory<BonusWordTutorialView, BonusWordTutorialFactory>(bonusWordTutorialView)
            .template To<Lanmere::Tandrel::View::IViewSource<BonusWordTutorialView>>();
        context.Register<BonusWordTutorialController>().FromNew().NonLazy();
        context.Register<BonusWordTutorialViewController>().FromNew();
    }
}

// A copied installer still points at the template's board view until this swaps in the copy's own.
// bonusWordTutorialView is left alone, so copies share one tutorial template.
void BoardUIMonoInstaller::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(boardView); }

}  // namespace Game
