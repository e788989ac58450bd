#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/context/SceneContextCreator.h"
#include "game/core/board/BoardView.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/core/loading/ArenaLevelService.h"
#include "game/core/loading/NormalLevelService.h"
#include "game/core/logic/ArenaLogicController.h"
#include "game/core/logic/DailyLogicController.h"
#include "game/core/logic/NormalLogicController.h"
#include "game/core/save/ArenaInGameSaveDataController.h"
#include "game/core/save/DailyInGameSaveDataController.h"
#include "game/core/save/LevelInGameSaveDataController.h"
#include "game/core/scene/GameMonoInstaller.h"
#include "game/core/sets/SetService.h"
#include "game/core/scene/GameScene.h"
#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/core/scene/GameUIMonoInstaller.h"
#include "game/core/words/DailyWordController.h"
#include "game/core/wheel/WheelView.h"
#include "game/core/words/GameWordController.h"
#include "game/daily/DailyEndgameViewController.h"
#include "game/daily/DailyLevelService.h"
#include "game/daily/StreakService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/events/ArenaEndgameViewController.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/economy/ads/AdController.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/AchievementController.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/Finger.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Lanmere::Tandrel::ServiceType;
using Lanmere::Tandrel::Stream;
using Platform::Engine::GameObject;

// An installer added to a sub-context template by a test (a copy carries the function).
class ProbeInstaller final : public Platform::Engine::Cloneable<ProbeInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Context& context) override { install(context); }
    std::function<void(Context&)> install;
};

// A follower of the set-start step's end that queues a popup on the opening stream, as the scene's
// popups do; the popup lasts until the test closes it.
class PopupProbe final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in) { in(streamer_); }
    void Initialize() override {
        FollowEvent<SetStartAnimationFinishedEvent>(this, TANDREL_LISTENER(this, &PopupProbe::OnSetStart));
        FollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &PopupProbe::OnLevelBegin));
        FollowEvent<BoardCreatedEvent>(this, TANDREL_LISTENER(this, &PopupProbe::OnBoardCreated));
    }
    void Dismiss() override {
        UnfollowEvent<SetStartAnimationFinishedEvent>(this, TANDREL_LISTENER(this, &PopupProbe::OnSetStart));
        UnfollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &PopupProbe::OnLevelBegin));
        UnfollowEvent<BoardCreatedEvent>(this, TANDREL_LISTENER(this, &PopupProbe::OnBoardCreated));
    }
    void Close() {
        Stream* open = open_;
        open_ = nullptr;
        open->End();
    }

    std::vector<std::string> seen;
    Stream* open_ = nullptr;

private:
    void OnSetStart() {
        seen.push_back("SetStartAnimationFinished");
        streamer_->AddToStream([this](Stream& stream) { ShowPopup(stream); }, 0);
    }
    void ShowPopup(Stream& stream) {
        seen.push_back("Popup");
        open_ = &stream;
    }
    void OnLevelBegin() { seen.push_back("LevelBegin"); }
    void OnBoardCreated() { seen.push_back("BoardCreated"); }

    IBaseStreamer* streamer_ = nullptr;
};

// The "Game" scene loaded through the engine on a project context with the board's services; an
// empty "Elsewhere" scene to leave it for.
class GameSceneTest : public Tests::BoardFixture {
protected:
    GameSceneTest() {
        PlainRemote();
        CanvasOrderHelper::AddEngineSortingLayers();   // the composition root's step
        GameScene::Register(App().Scenes());
        App().Scenes().Register("Elsewhere", [] {});
        Project();
    }

    void InstallProject(Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        // The app-wide services the level logic calls on.
        context.Register<BackgroundService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew();
        context.Register<AdController>().FromNew();
    }

    static GameUIMonoInstaller& UIInstaller() {
        Context* scene = Lanmere::Tandrel::ContextTemplates::Load(GameScene::ContextTemplateName);
        const auto* mono = scene->GetGameObject().GetComponent<GameMonoInstaller>();
        return *mono->gameUIContext->GetGameObject().GetComponent<GameUIMonoInstaller>();
    }
    // Adds `install` to the board context's template.
    static void AddToBoardContext(std::function<void(Context&)> install) {
        GameObject& board = UIInstaller().boardContext->GetGameObject();
        auto& probe = board.AddComponent<ProbeInstaller>();
        probe.install = std::move(install);
        const_cast<Context*>(UIInstaller().boardContext)->MonoInstallers().push_back(&probe);
    }

    Context& LoadGame() {
        App().Scenes().LoadScene(GameScene::SceneName);
        return Lanmere::Tandrel::SceneContextCreator::SceneContext();
    }
    static Context& UI(Context& scene) { return *scene.ChildContexts().at(0); }
    static GameUIAlphaHelper& Alpha(Context& scene) { return *UI(scene).Resolve<GameUIAlphaHelper>(); }
    void Leave() { App().Scenes().LoadScene("Elsewhere"); }
};

TEST_F(GameSceneTest, TheScreenIsComposedUnderItsSafeAreas) {
    Context& ui = UI(LoadGame());
    const auto& subs = ui.ChildContexts();
    ASSERT_EQ(subs.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"BoardContext(Clone)", "SafeAreaWide"},
        {"WheelContext(Clone)", "SafeAreaWide"},
        {"GameplayButtonsWide(Clone)", "SafeAreaWide"},
        {"GameplayButtonsNarrow(Clone)", "SafeAreaNarrow"}};
    for (std::size_t i = 0; i < subs.size(); ++i) {
        EXPECT_EQ(subs[i]->GetGameObject().Name(), expected[i].first);
        EXPECT_EQ(subs[i]->GetGameObject().Parent()->Name(), expected[i].second);
    }
    // The board's rewarded-tile button is the copy's own, hidden until a cell is offered.
    auto* board = subs[0]->GetGameObject().GetComponentInChildren<BoardView>(true);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->_tileRewardedButton, nullptr);
    EXPECT_TRUE(board->_tileRewardedButton->GetGameObject().IsChildOf(board->GetGameObject()));
    EXPECT_FALSE(board->_tileRewardedButton->GetGameObject().ActiveSelf());
    auto& installer = *ui.GetGameObject().GetComponent<GameUIMonoInstaller>();
    for (auto* canvas : {installer.canvasWide, installer.canvasNarrow}) {
        EXPECT_EQ(canvas->SortingLayerName(), "UI");
        EXPECT_EQ(canvas->WorldCamera(), Platform::Engine::Camera::Main());
        EXPECT_TRUE(canvas->GetGameObject().IsChildOf(ui.GetGameObject()));
    }
    auto* gameCanvas = ui.GetGameObject().GetComponent<Platform::Engine::Canvas>();
    EXPECT_NE(gameCanvas->PlaneDistance(), 1);   // set at the end of the frame
    Step();
    EXPECT_EQ(gameCanvas->PlaneDistance(), 1);
    EXPECT_EQ(ui.Resolve<Platform::Engine::RectTransform>(), installer.gameCanvasRect);
}

struct ModeCase {
    GameMode mode;
    const std::type_info* word;
    const std::type_info* logic;
    const std::type_info* save;
    const std::type_info* levels;
    int endScreen;   // which end-of-level screen: 0 normal, 1 daily, 2 arena, -1 none
};

TEST_F(GameSceneTest, EachModeBindsItsOwnServicesAndAnUnknownOneNone) {
    const ModeCase cases[] = {
        {GameMode::Game, &typeid(GameWordController), &typeid(NormalLogicController),
         &typeid(LevelInGameSaveDataController), &typeid(NormalLevelService), 0},
        {GameMode::DailyMeta, &typeid(DailyWordController), &typeid(DailyLogicController),
         &typeid(DailyInGameSaveDataController), &typeid(DailyLevelService), 1},
        {GameMode::Arena, &typeid(GameWordController), &typeid(ArenaLogicController),
         &typeid(ArenaInGameSaveDataController), &typeid(ArenaLevelService), 2},
        {static_cast<GameMode>(7), nullptr, nullptr, nullptr, nullptr, -1}};
    auto typeOf = [](auto* service) -> const std::type_info* { return service ? &typeid(*service) : nullptr; };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        LevelInfo::SetGameMode(c.mode);
        Context& ui = UI(LoadGame());
        const auto id = ServiceType::DEFAULT_ID;
        EXPECT_EQ(typeOf(ui.Resolve<BaseWordController>(nullptr, id, false)), c.word);
        EXPECT_EQ(typeOf(ui.Resolve<BaseGameLogicController>(nullptr, id, false)), c.logic);
        EXPECT_EQ(typeOf(ui.Resolve<ISaveDataController>(nullptr, id, false)), c.save);
        EXPECT_EQ(typeOf(ui.Resolve<BaseLevelService>(nullptr, id, false)), c.levels);
        EXPECT_EQ(ui.Resolve<EndGameViewController>(nullptr, id, false) != nullptr, c.endScreen == 0);
        EXPECT_EQ(ui.Resolve<DailyEndgameViewController>(nullptr, id, false) != nullptr, c.endScreen == 1);
        EXPECT_EQ(ui.Resolve<ArenaEndgameViewController>(nullptr, id, false) != nullptr, c.endScreen == 2);
        Leave();
        Step();
    }
}

TEST_F(GameSceneTest, TheOpeningRunsTheQueuedPopupsBeforeTheGameStartsAndFadesIn) {
    AddToBoardContext([](Context& context) { context.Register<PopupProbe>().FromNew().NonLazy(); });
    const auto& initialized = RecordEvents<GameSceneInitializedEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    const auto& newGames = RecordEvents<NewGameEvent>();
    Context& scene = LoadGame();
    auto& probe = *scene.ChildContexts().at(0)->ChildContexts().at(0)->Resolve<PopupProbe>();
    GameUIAlphaHelper& alpha = Alpha(scene);

    ASSERT_EQ(initialized.size(), 1u);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(EventOrder()[0], Platform::TypeOf<GameSceneInitializedEvent>().Name());
    EXPECT_EQ(fades[0].fade, 0);
    EXPECT_EQ(fades[0].duration, 0);
    EXPECT_EQ(fades[0].from, 0);
    EXPECT_EQ(alpha.canvasGroupNarrow->Alpha(), 0);   // hidden at once
    EXPECT_EQ(alpha.canvasGroupWide->Alpha(), 0);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"SetStartAnimationFinished", "Popup"}));

    StepFrames(10);   // the popup holds the game start back
    EXPECT_TRUE(newGames.empty());
    EXPECT_EQ(alpha.canvasGroupNarrow->Alpha(), 0);

    probe.Close();
    EXPECT_TRUE(newGames.empty());   // one frame into the game-start step
    Step();
    ASSERT_EQ(newGames.size(), 1u);
    ASSERT_NE(newGames[0].Game, nullptr);
    EXPECT_NE(newGames[0].saveData, nullptr);
    // The board is laid out on the new game, before the level begins.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"SetStartAnimationFinished", "Popup", "BoardCreated", "LevelBegin"}));
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_EQ(fades[1].fade, 1);
    EXPECT_EQ(fades[1].duration, 0.25f);
    EXPECT_EQ(fades[1].from, 0);
    StepFrames(20);
    EXPECT_EQ(alpha.canvasGroupNarrow->Alpha(), 1);
    EXPECT_EQ(alpha.canvasGroupWide->Alpha(), 1);
}

TEST_F(GameSceneTest, NothingOfASceneThatIsGoneIsCalled) {
    const auto& newGames = RecordEvents<NewGameEvent>();
    // Left before the game start's frame: the waiting step and the plane-distance wait never run.
    LoadGame();
    Leave();
    StepFrames(5);
    EXPECT_TRUE(newGames.empty());

    // Left during the fade-in, with a fade of its own waiting to complete.
    Context& scene = LoadGame();
    StepFrames(2);
    ASSERT_EQ(newGames.size(), 1u);
    EXPECT_GT(Alpha(scene).canvasGroupNarrow->Alpha(), 0);
    int completed = 0;
    FadeUIEvent fade;
    fade.fade = 1;
    fade.duration = 1;
    fade.onComplete = [&] { ++completed; };
    Project().SendEvent(fade, nullptr);
    Leave();
    StepFrames(90);
    EXPECT_EQ(completed, 0);
    // Its services no longer follow the app-wide events.
    Project().SendEvent(FadeUIEvent{}, nullptr);
    Project().SendEvent(NewGameEvent{}, nullptr);
    StepFrames(2);
}

TEST_F(GameSceneTest, TheLevelsBoardShowsInTheUpperPartOfTheScreen) {
    SetLevelNumber(100);
    const auto& newGames = RecordEvents<NewGameEvent>();
    LoadGame();
    StepFrames(150);   // the game start, the fade-in and every tile's appearance
    ASSERT_EQ(newGames.size(), 1u);
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    if (const char* picture = std::getenv("SOVI_GAME_PICTURE")) frame->SavePng(picture);
    const Word& word = newGames[0].Game->Words.at(0);
    ASSERT_FALSE(word.Cells.empty());
    for (const Cell* cell : word.Cells) {
        const Platform::Engine::Rect area = cell->rect().WorldRect();
        EXPECT_GT(area.y, Platform::Engine::Screen::Height() * 0.45f);
        EXPECT_LT(area.y + area.height, Platform::Engine::Screen::Height());
        const auto pixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(area.x + area.width / 2),
                                                                static_cast<int>(area.y + area.height / 2));
        EXPECT_GT(pixel.r + pixel.g + pixel.b, 60) << "the tile of " << word.V << " is drawn";
    }
}

TEST_F(GameSceneTest, ASwipeOnTheWheelSpellsABoardWord) {
    SetLevelNumber(100);
    const auto& newGames = RecordEvents<NewGameEvent>();
    Context& scene = LoadGame();
    StepFrames(150);
    ASSERT_EQ(newGames.size(), 1u);
    Context& wheel = *UI(scene).ChildContexts().at(1);
    const WheelView& view = *wheel.Resolve<WheelView>();
    ASSERT_TRUE(view.letterClickEnabled);
    Level& level = *newGames[0].Game;
    Word& word = level.Words.at(0);
    const auto path = Tests::WordPath(view, word.V);
    ASSERT_FALSE(path.empty()) << word.V;

    Tests::Finger finger([this] { Step(); });
    finger.Swipe(path);
    EXPECT_TRUE(word.Found);
    for (const Cell* cell : word.Cells) EXPECT_TRUE(cell->found) << word.V;
    auto& save = *UI(scene).Resolve<ISaveDataController>();
    const auto& saved = save.LoadGameData().GetFoundWords();
    EXPECT_NE(std::find(saved.begin(), saved.end(), word.V), saved.end());
}

// The level's end plays the mode's own sound when the board's tiles start to go: the daily stage
// wins by the stage just completed, nothing in the normal mode.
TEST_F(GameSceneTest, EachModePlaysItsOwnLevelEndSoundWhenTheBoardGoes) {
    struct SoundCase {
        GameMode mode;
        int stage;
        std::vector<std::string_view> sounds;
    };
    const SoundCase cases[] = {{GameMode::Game, 1, {}},
                               {GameMode::DailyMeta, 1, {"PlayDailyEndGameStage1Win"}},
                               {GameMode::DailyMeta, 3, {"PlayDailyEndGameStage3Win"}}};
    SetLevelNumber(100);
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " stage " << c.stage);
        LevelInfo::SetGameMode(c.mode);
        Resolve<DailyGameService>().CurrentStage = c.stage;
        Resolve<SoundManager>().played.clear();
        const auto& newGames = RecordEvents<NewGameEvent>();
        const auto& completed = RecordEvents<CompleteLevelEvent>();
        Context& scene = LoadGame();
        StepFrames(150);
        ASSERT_EQ(newGames.size(), 1u);
        const WheelView& view = *UI(scene).ChildContexts().at(1)->Resolve<WheelView>();
        Tests::Finger finger([this] { Step(); });
        for (const Word& word : newGames[0].Game->Words) {
            if (word.Found) continue;
            const auto path = Tests::WordPath(view, word.V);
            ASSERT_FALSE(path.empty()) << word.V;
            finger.Swipe(path);
            EXPECT_TRUE(word.Found) << word.V;
        }
        for (int i = 0; i < 200 && completed.empty(); ++i) Step(0.05);
        ASSERT_EQ(completed.size(), 1u);
        const auto& played = Resolve<SoundManager>().played;
        std::vector<std::string_view> wins;
        std::copy_if(played.begin(), played.end(), std::back_inserter(wins),
                     [](std::string_view sound) { return sound.starts_with("PlayDailyEndGame"); });
        EXPECT_EQ(wins, c.sounds);
        Leave();
        Step();
    }
}

}  // namespace
}  // namespace Game
