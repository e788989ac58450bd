#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "game/core/board/BaseBoardCreator.h"
#include "game/core/board/BoardView.h"
#include "game/core/board/GameBoardController.h"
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
#include "game/core/levels/Cell.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/PreviewController.h"
#include "game/core/wheel/WheelScaler.h"
#include "game/core/wheel/WheelView.h"
#include "game/core/words/GameWordController.h"
#include "game/daily/DailyEndgameViewController.h"
#include "game/core/endgame/DailyEndgameView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "framework/ui/Button.h"
#include "game/daily/DailyLevelService.h"
#include "game/daily/StreakService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/seasonal/ArenaEndgameViewController.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/economy/ads/AdController.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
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
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/runtime/Utf.h"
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
        Resolve<DailyGameService>().Data().CompletedStageCount = c.stage - 1;
        played_.sounds.clear();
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
        const auto& played = played_.sounds;
        std::vector<std::string_view> wins;
        std::copy_if(played.begin(), played.end(), std::back_inserter(wins),
                     [](std::string_view sound) { return sound.starts_with("PlayDailyEndGame"); });
        EXPECT_EQ(wins, c.sounds);
        Leave();
        Step();
    }
}

// A daily stage played to its end leads back to the menu through its end screen, and stays solved: a
// later start of the same day offers the next stage, and one of the next day begins at stage 1.
TEST_F(GameSceneTest, AFinishedDailyStageLeadsToTheMenuAndStaysSolvedAfterARestart) {
    App().Scenes().Register("Menu", [] {});
    SetLevelNumber(100);
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    const auto& newGames = RecordEvents<NewGameEvent>();
    const auto& completed = RecordEvents<CompleteLevelEvent>();
    Context& scene = LoadGame();
    StepFrames(150);
    ASSERT_EQ(newGames.size(), 1u);
    const WheelView& view = *UI(scene).ChildContexts().at(1)->Resolve<WheelView>();
    Tests::Finger finger([this] { Step(); });
    for (const Word& word : newGames[0].Game->Words) {
        if (word.Found) continue;
        finger.Swipe(Tests::WordPath(view, word.V));
    }
    for (int i = 0; i < 200 && completed.empty(); ++i) Step(0.05);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), GameScene::SceneName);
    // The stage's end screen: its back button leads to the menu, still in the daily mode, where the
    // daily popup opens.
    StepFrames(120);
    auto* endgame = Platform::Engine::FindObjectOfType<DailyEndgameView>();
    ASSERT_NE(endgame, nullptr);
    endgame->backButton->button->Press();
    for (int i = 0; i < 60 && App().Scenes().ActiveSceneName() != "Menu"; ++i) Step(0.05);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "Menu");
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::DailyMeta);
    EXPECT_EQ(Resolve<DailyGameService>().CurrentStage(), 2);

    Restart();
    auto& daily = Resolve<DailyGameService>();
    daily.DataControl();
    EXPECT_EQ(daily.CurrentStage(), 2);
    EXPECT_FALSE(daily.IsDailyFinishedToday());

    daily.Data().LastSavedDayOfYear -= 1;   // the record was last saved the day before
    daily.Save();
    daily.DataControl();
    EXPECT_EQ(daily.CurrentStage(), 1);
}

// What the player sees of a level, drawn off-screen and probed pixel by pixel on a phone (390 x 844),
// a full-HD phone (1080 x 1920) and a wide window (700 x 600), and when the screen changes size
// during the level.
struct ScreenShape {
    int width;
    int height;
};

class GameScreenPictureTest : public GameSceneTest, public testing::WithParamInterface<ScreenShape> {
protected:
    using Frame = Platform::Engine::Texture2D;
    using Rect = Platform::Engine::Rect;
    using Vector2 = Platform::Engine::Vector2;

    // The game scene at that size, stepped until the level's letters can be picked.
    Level& Begin(ScreenShape shape, int levelNumber = 100) {
        Platform::Engine::Screen::SetResolution(shape.width, shape.height);
        SetLevelNumber(levelNumber);
        const auto& newGames = RecordEvents<NewGameEvent>();
        scene_ = &LoadGame();
        StepFrames(150);   // the game start, the fade-in and every tile's appearance
        EXPECT_EQ(newGames.size(), 1u);
        EXPECT_TRUE(Wheel().letterClickEnabled);
        return *newGames.at(0).Game;
    }
    WheelView& Wheel() { return *UI(*scene_).ChildContexts().at(1)->Resolve<WheelView>(); }
    PreviewController& Preview() { return *UI(*scene_).ChildContexts().at(1)->Resolve<PreviewController>(); }
    BaseBoardCreator& Creator() { return *UI(*scene_).ChildContexts().at(0)->Resolve<BaseBoardCreator>(); }
    std::shared_ptr<Platform::Engine::RenderTexture> Render(const char* name) {
        auto frame = Platform::Engine::Tests::RenderOffscreen();
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) {
            frame->SavePng(std::string(folder) + "/" + name + "-" + std::to_string(Platform::Engine::Screen::Width()) +
                           "x" + std::to_string(Platform::Engine::Screen::Height()) + ".png");
        }
        return frame;
    }

    static bool Near(Platform::Engine::Color32 pixel, Platform::Engine::Color colour, int tolerance = 12) {
        return std::abs(pixel.r - colour.r * 255) <= tolerance && std::abs(pixel.g - colour.g * 255) <= tolerance &&
               std::abs(pixel.b - colour.b * 255) <= tolerance;
    }
    // A colour as drawn over another (over the black the frame starts from by default).
    static Platform::Engine::Color Drawn(Platform::Engine::Color top, Platform::Engine::Color below = {0, 0, 0, 1}) {
        return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                top.b * top.a + below.b * (1 - top.a), 1};
    }
    static Platform::Engine::Color32 Pixel(const Frame& frame, Vector2 at) {
        return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // How far the wheel's background reaches from the wheel's centre as drawn: walking in from
    // `start` pixels away towards the centre, the distance of the first pixel of its colour.
    float Reach(const Frame& frame, Vector2 direction, float start) {
        const Vector2 centre = Wheel().wheel->WorldPosition();
        const auto colour = Wheel().wheelBg->GetGameObject().GetComponent<Platform::Engine::Image>()->GetColor();
        for (float d = start; d > 0; d -= 1) {
            if (Near(Pixel(frame, {centre.x + direction.x * d, centre.y + direction.y * d}), colour)) return d;
        }
        return 0;
    }

    // The wheel is a circle of the wheel's size plus its margin; every tile lies whole on the
    // screen, above the wheel and off the word preview's plate, and is drawn in its own colour
    // (nothing covers it).
    void ExpectTheScreenLaidOut(const Level& level, const Frame& frame, const Rect* plate = nullptr) {
        SCOPED_TRACE(testing::Message() << Platform::Engine::Screen::Width() << "x" << Platform::Engine::Screen::Height());
        const float scale = Wheel().wheel->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>()->RootCanvas().ScaleFactor();
        const float radius =
            (Wheel().wheelScaler->GetWheelSize() / 2 + WheelView::BackgroundMargin(Wheel().wheel->GetRect().height)) * scale;
        // From just beyond the circle: the word preview's plate stands a few units above it.
        const float start = radius + 3 * scale;
        const float left = Reach(frame, {-1, 0}, start);
        const float right = Reach(frame, {1, 0}, start);
        const float down = Reach(frame, {0, -1}, start);
        const float up = Reach(frame, {0, 1}, start);
        for (float reach : {left, right, down, up}) EXPECT_NEAR(reach, radius, 2 + 0.02f * radius);
        EXPECT_NEAR(left, up, 2) << "the wheel's background is a circle, not an ellipse";
        EXPECT_NEAR(right, down, 2) << "the wheel's background is a circle, not an ellipse";
        EXPECT_NEAR(left, right, 2);
        const Vector2 centre = Wheel().wheel->WorldPosition();
        const float wheelTop = centre.y + up;
        const Rect screen{0, 0, static_cast<float>(Platform::Engine::Screen::Width()),
                          static_cast<float>(Platform::Engine::Screen::Height())};
        for (const Word& word : level.Words) {
            for (const Cell* cell : word.Cells) {
                const Rect area = cell->rect().WorldRect();
                EXPECT_TRUE(area.x >= screen.x && area.y >= screen.y && area.x + area.width <= screen.width &&
                            area.y + area.height <= screen.height)
                    << word.V << " is cut off at " << area.x << "," << area.y;
                EXPECT_GT(area.y, wheelTop) << word.V << " lies on the wheel";
                if (plate != nullptr) {
                    EXPECT_FALSE(Overlap(area, *plate)) << word.V << " is under the word preview";
                }
                // Beside the letter a found tile shows, inside the outline a highlighted one shows.
                const Rect face = cell->bgRt->WorldRect();
                const auto tile = Pixel(frame, {face.x + face.width * 0.2f, face.y + face.height * 0.2f});
                EXPECT_TRUE(Near(tile, Drawn(cell->bg->GetColor())))
                    << word.V << "'s tile shows " << int(tile.r) << "," << int(tile.g) << "," << int(tile.b);
            }
        }
    }

    Context* scene_ = nullptr;
};

TEST_P(GameScreenPictureTest, TheWheelIsACircleAndTheBoardLiesWholeAboveIt) {
    Level& level = Begin(GetParam());
    auto frame = Render("level");
    ExpectTheScreenLaidOut(level, *frame);
}

// The word being spelled stands on its plate above the wheel, under no tile of the board: the
// longest word of the level, held before the release.
TEST_P(GameScreenPictureTest, TheWordBeingSpelledNeverCoversTheBoard) {
    Level& level = Begin(GetParam());
    const Word& longest = *std::max_element(level.Words.begin(), level.Words.end(), [](const Word& a, const Word& b) {
        return Platform::Utf::CodePointCount(a.V) < Platform::Utf::CodePointCount(b.V);
    });
    const auto path = Tests::WordPath(Wheel(), longest.V);
    ASSERT_FALSE(path.empty()) << longest.V;
    Tests::Finger finger([this] { Step(); });
    finger.Press(path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) finger.MoveTo(path[i], 2);
    StepFrames(30);   // the plate has grown
    ASSERT_EQ(Preview().GetPreviewWord(), longest.V);
    auto frame = Render("spelling");
    const Rect plate = Preview().background->WorldRect();
    EXPECT_TRUE(Near(Pixel(*frame, {plate.x + plate.width / 2, plate.y + 4}), Drawn(Preview().bg->GetColor())))
        << "the plate is drawn";
    ExpectTheScreenLaidOut(level, *frame, &plate);
    finger.Release();
}

// An extra word's plate is a pill while it is spelled (its corners show what lies behind it); found,
// it gathers into a cyan orb that fades as the flight takes the word away: nothing cyan stays where
// the word was.
TEST_P(GameScreenPictureTest, AnExtraWordGathersIntoAnOrbAndLeavesNoPlateBehind) {
    Level& level = Begin(GetParam());
    std::string extra;
    for (std::size_t at = 0; at <= level.O.size() && extra.empty();) {
        const std::size_t comma = std::min(level.O.find(',', at), level.O.size());
        const std::string word = level.O.substr(at, comma - at);
        if (!word.empty() && !Tests::WordPath(Wheel(), word).empty()) extra = word;
        at = comma + 1;
    }
    ASSERT_FALSE(extra.empty()) << level.O;
    const auto path = Tests::WordPath(Wheel(), extra);
    Tests::Finger finger([this] { Step(); });
    finger.Press(path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) finger.MoveTo(path[i], 2);
    StepFrames(30);
    auto held = Render("extra-word-held");
    const Rect plate = Preview().background->WorldRect();
    const auto plateColour = Drawn(Preview().bg->GetColor());
    EXPECT_TRUE(Near(Pixel(*held, {plate.x + plate.width / 2, plate.y + 4}), plateColour)) << "the plate is drawn";
    EXPECT_FALSE(Near(Pixel(*held, {plate.x + 2, plate.y + 2}), plateColour, 30)) << "a round end, not a corner";
    finger.Release();
    StepFrames(60);
    auto after = Render("extra-word-found");
    int cyan = 0;
    for (float y = plate.y; y < plate.y + plate.height; y += 2) {
        for (float x = plate.x; x < plate.x + plate.width; x += 2) cyan += Near(Pixel(*after, {x, y}), {0, 1, 1, 1}, 40) ? 1 : 0;
    }
    EXPECT_EQ(cyan, 0) << "the gathered plate stays behind";
}

// The last word left is outlined: the middle of each of its tiles stays the empty tile's colour,
// only its edge takes the stroke's.
TEST_P(GameScreenPictureTest, TheLastWordIsOutlinedNotFilled) {
    Level& level = Begin(GetParam());
    Tests::Finger finger([this] { Step(); });
    for (std::size_t i = 0; i + 1 < level.Words.size(); ++i) {
        const auto path = Tests::WordPath(Wheel(), level.Words[i].V);
        ASSERT_FALSE(path.empty()) << level.Words[i].V;
        finger.Swipe(path);
        StepFrames(40);
    }
    const Word& last = level.Words.back();
    ASSERT_FALSE(last.Found);
    for (const Word& word : level.Words) {
        if (&word != &last) {
            ASSERT_TRUE(word.Found) << word.V;
        }
    }
    StepFrames(static_cast<int>((GameBoardController::LAST_WORD_HIGHLIGHT_DELAY + 1.5) * 60));
    auto frame = Render("last-word");
    const float scale = Wheel().wheel->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>()->RootCanvas().ScaleFactor();
    for (const Cell* cell : last.Cells) {
        if (cell->found) continue;   // shared with a found word
        ASSERT_TRUE(cell->strokeImage->GetGameObject().ActiveInHierarchy()) << last.V;
        const Rect tile = cell->bgRt->WorldRect();
        const auto middle = Pixel(*frame, {tile.x + tile.width / 2, tile.y + tile.height / 2});
        const auto tileColour = Drawn(cell->bg->GetColor());
        const auto strokeColour = Drawn(cell->strokeImage->GetColor(), tileColour);
        EXPECT_TRUE(Near(middle, tileColour)) << "the middle of a tile of " << last.V;
        EXPECT_FALSE(Near(middle, strokeColour, 30)) << "a filled tile of " << last.V;
        const auto edge = Pixel(*frame, {tile.x + tile.width / 2, tile.y + 2 * scale});
        EXPECT_TRUE(Near(edge, strokeColour)) << "the outline of a tile of " << last.V;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameScreenPictureTest,
                         testing::Values(ScreenShape{390, 844}, ScreenShape{1080, 1920}, ScreenShape{700, 600}),
                         [](const testing::TestParamInfo<ScreenShape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A resize during the level (a window dragged wider or taller, a phone of another shape) lays the
// board and the wheel out again: as a level begun at that size lays them out, and a swipe still
// spells. The level is 3 cells wide and 7 high, so its cells grow with the board's height.
TEST_F(GameScreenPictureTest, AResizeDuringTheLevelLaysTheBoardAndTheWheelOutAgain) {
    constexpr int TallLevel = 1075;
    const ScreenShape shapes[] = {{700, 600}, {1080, 1920}, {1080, 2400}, {390, 844}};
    for (const ScreenShape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        // Laid out afresh at that size.
        Level& fresh = Begin(shape, TallLevel);
        std::vector<Rect> tiles;
        for (const Word& word : fresh.Words) {
            for (const Cell* cell : word.Cells) tiles.push_back(cell->rect().WorldRect());
        }
        std::vector<Vector2> letters;
        for (const Letter* letter : Wheel().GetLetters()) letters.push_back(letter->selfRectTransform->WorldPosition());
        Leave();
        Step();

        // Begun at the phone's size, then resized.
        Level& level = Begin(shape.width == 390 ? ScreenShape{1080, 2400} : ScreenShape{390, 844}, TallLevel);
        Platform::Engine::Screen::SetResolution(shape.width, shape.height);
        Step();
        auto frame = Render("resized");
        ExpectTheScreenLaidOut(level, *frame);
        std::size_t i = 0;
        for (const Word& word : level.Words) {
            for (const Cell* cell : word.Cells) {
                const Rect area = cell->rect().WorldRect();
                ASSERT_LT(i, tiles.size());
                EXPECT_NEAR(area.x, tiles[i].x, 0.5f) << word.V;
                EXPECT_NEAR(area.y, tiles[i].y, 0.5f) << word.V;
                EXPECT_NEAR(area.width, tiles[i].width, 0.5f) << word.V;
                ++i;
            }
        }
        // The wheel's letters are shuffled anew in each scene: the slots, as a set, are the same.
        std::vector<Vector2> now;
        for (const Letter* letter : Wheel().GetLetters()) now.push_back(letter->selfRectTransform->WorldPosition());
        for (const Vector2& slot : letters) {
            EXPECT_TRUE(std::any_of(now.begin(), now.end(), [slot](Vector2 at) {
                return std::abs(at.x - slot.x) < 0.5f && std::abs(at.y - slot.y) < 0.5f;
            })) << "no letter on the slot at " << slot.x << "," << slot.y;
        }
        // The first word the save does not hold yet (each scene plays on the same save).
        auto open = std::find_if(level.Words.begin(), level.Words.end(), [](const Word& w) { return !w.Found; });
        ASSERT_NE(open, level.Words.end());
        const auto path = Tests::WordPath(Wheel(), open->V);
        ASSERT_FALSE(path.empty()) << open->V;
        Tests::Finger finger([this] { Step(); });
        finger.Swipe(path);
        EXPECT_TRUE(open->Found) << open->V;
        Leave();
        Step();
    }
}

}  // namespace
}  // namespace Game
