/*
 * Installs the board's context and checks what can be resolved from it afterwards. The installer
 * chooses its registrations while it runs, so a test that depends on the game mode, the scene or
 * the inventory sets that first and calls MakeBoardContext second. The later tests also send new
 * games through the context, to see that the board is built once and that repeated levels add no
 * button handlers.
 */
#include "game/core/scene/BoardUIMonoInstaller.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "framework/ui/Button.h"
#include "framework/views/IViewSource.h"
#include "game/core/board/ArenaBoardCreator.h"
#include "game/core/board/ArenaGameBoardController.h"
#include "game/core/board/DailyBoardCreator.h"
#include "game/core/board/DailyGameBoardController.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/core/board/NormalGameBoardController.h"
#include "game/daily/StreakService.h"
#include "game/economy/TileRewardedController.h"
#include "game/economy/items/BonusWordTutorialItem.h"
#include "game/core/effects/BoardContextVFXService.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/TileRewardedShowOnBoardEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tutorial/BonusWordTutorialController.h"
#include "game/tutorial/BonusWordTutorialView.h"
#include "game/tutorial/TutorialLevelBoardController.h"
#include "game/tutorial/TutorialLevelBoardCreator.h"
#include "game/ui/buttons/IconButtonView.h"

namespace Game {
namespace {

class BoardUIMonoInstallerTest : public Tests::BoardFixture {
protected:
    BoardUIMonoInstallerTest() { PlainRemote(); }

    // These two sit in the project context, above the scene, so a test can destroy its board
    // context and make another without registering them again.
    void InstallProject(Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
    }

    // The board context as the game scene makes it: its events, the word controller and level
    // source of the scene above it, then the installer component.
    Context& MakeBoardContext() {
        return MakeScene([](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<GameWordController>().FromNew().To<BaseWordController>().NonLazy();
            context.Register<Tests::TestDailyLevelService>().FromNew().To<BaseLevelService>();
            auto& canvas = Platform::Engine::GameObject::Create("Canvas");
            canvas.AddComponent<Platform::Engine::RectTransform>();
            canvas.AddComponent<Platform::Engine::Canvas>();
            auto& installer = context.GetGameObject().AddComponent<BoardUIMonoInstaller>();
            // The view is assigned before Install runs, so that the installer has it to register;
            // the mode test then resolves BoardView from the context.
            installer.boardView = &BoardTemplates::MakeBoardView(canvas, {600, 600});
            installer.Install(context);
        });
    }
    // The last argument is false so that a missing registration comes back as null instead of as a
    // failure; the checks that something is absent rely on this.
    template <class T>
    bool Has() {
        return Current().Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false) != nullptr;
    }
};

// One row of the mode table: a game mode and the exact runtime types expected for it. A type_info
// object lives as long as the program, so the rows can hold plain pointers.
struct ModeCase {
    GameMode mode;
    const std::type_info* controller;
    const std::type_info* creator;
};
class BoardModeTest : public BoardUIMonoInstallerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BoardModeTest, TheModesBoardPairIsRegisteredAsTheBases) {
    LevelInfo::SetGameMode(GetParam().mode);
    MakeBoardContext();
    const BaseBoardController& controller = Resolve<BaseBoardController>();
    const BaseBoardCreator& creator = Resolve<BaseBoardCreator>();
    // typeid on a reference to a polymorphic base gives the type of the object behind it, so a
    // pair of the wrong derived classes fails here although it resolves through the same bases.
    EXPECT_EQ(typeid(controller), *GetParam().controller);
    EXPECT_EQ(typeid(creator), *GetParam().creator);
    EXPECT_TRUE(Has<TileRewardedController>());
    EXPECT_TRUE(Has<BoardContextVFXService>());
    EXPECT_TRUE(Has<BoardView>());
    EXPECT_TRUE(Has<BoardLevelBeginController>());
    EXPECT_TRUE(Has<BoardAnimationController>());
}
INSTANTIATE_TEST_SUITE_P(
    Modes, BoardModeTest,
    ::testing::Values(ModeCase{GameMode::Game, &typeid(NormalGameBoardController), &typeid(NormalBoardCreator)},
                      ModeCase{GameMode::DailyMeta, &typeid(DailyGameBoardController), &typeid(DailyBoardCreator)},
                      ModeCase{GameMode::Arena, &typeid(ArenaGameBoardController), &typeid(ArenaBoardCreator)}));

TEST_F(BoardUIMonoInstallerTest, TheTutorialLevelSceneHasItsOwnPairAndNoRewardedTile) {
    SceneController::SetTutorialLevel();
    // Arena has its own pair in the mode table, so a context that followed the mode would give
    // other types than the ones checked below.
    LevelInfo::SetGameMode(GameMode::Arena);   // the scene decides, not the mode
    MakeBoardContext();
    const BaseBoardController& controller = Resolve<BaseBoardController>();
    const BaseBoardCreator& creator = Resolve<BaseBoardCreator>();
    EXPECT_EQ(typeid(controller), typeid(TutorialLevelBoardController));
    EXPECT_EQ(typeid(creator), typeid(TutorialLevelBoardCreator));
    EXPECT_FALSE(Has<TileRewardedController>());
}

TEST_F(BoardUIMonoInstallerTest, TheBonusWordTutorialIsInstalledOnlyWhileNotDone) {
    MakeBoardContext();
    EXPECT_TRUE(Has<BonusWordTutorialController>());
    EXPECT_TRUE(Has<Lanmere::Tandrel::View::IViewSource<BonusWordTutorialView>>());
    // One tutorial item in the inventory marks the tutorial as done. The inventory outlives the
    // context destroyed next, so the second installation sees the item.
    Resolve<PlayerInventory>().Add<BonusWordTutorialItem>(1, "test");
    Current().Destroy();
    MakeBoardContext();
    EXPECT_FALSE(Has<BonusWordTutorialController>());
    EXPECT_FALSE(Has<Lanmere::Tandrel::View::IViewSource<BonusWordTutorialView>>());
}

TEST_F(BoardUIMonoInstallerTest, EachNewGameBuildsTheBoardOnce) {
    MakeBoardContext();
    // The reference is to a list that keeps growing, so it is taken before the new game is sent
    // and read after it.
    const auto& created = RecordEvents<BoardCreatedEvent>();
    Level level = CatAct();
    SendNewGame(level);
    ASSERT_EQ(created.size(), 1u);
    // The A at (1, 0) belongs to both CAT and ACT, which gives the count of 2.
    EXPECT_EQ(Resolve<BaseBoardController>().board.At(1, 0)->intersectionCount, 2);
    EXPECT_EQ(Resolve<BaseBoardController>().wordsLeft, 2);
}

// The rewarded tile's controller sets the board's button up at every level: three levels leave one
// set of the button's handlers, and a tap on an offered cell reserves it once.
TEST_F(BoardUIMonoInstallerTest, EveryLevelSetsTheRewardedButtonUpWithoutAddingHandlers) {
    Remote("tile_rewarded_parameters", R"({"isOpen":true,"activationWaitSeconds":30,"wordAttemptsCount":3,"showCount":2})");
    MakeBoardContext();
    BoardView& view = Resolve<BoardView>();
    Level first = CatAct();
    SendNewGame(first);
    const auto& button = *view._tileRewardedButton->Button();
    // The baseline is taken once the first level has set the button up. Its value does not matter,
    // only that two further levels leave it unchanged.
    const std::size_t clicks = button.ButtonClickEvent.Count(), downs = button.PointerDownEvent.Count();
    Level second = CatAct(), third = CatAct();
    SendNewGame(second);
    SendNewGame(third);
    EXPECT_EQ(button.ButtonClickEvent.Count(), clicks);
    EXPECT_EQ(button.PointerDownEvent.Count(), downs);

    Cell* cell = Resolve<BaseBoardController>().board.At(1, 0);
    // This is the event the board controller sends when the rewarded tile is ready; sending it
    // directly fixes the offered cell.
    Current().SendEvent(TileRewardedShowOnBoardEvent{{}, cell}, nullptr);
    StepFrames(31, 0.01);   // grown in and clickable
    view._tileRewardedButton->Button()->Press();
    // A handler added again by the second or third level could count this single tap more than
    // once.
    EXPECT_EQ(Resolve<TileRewardedController>().ShowCount(), 1) << "the tap reaches the rewarded tile";
}

}  // namespace
}  // namespace Game
