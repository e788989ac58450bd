#pragma once

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "framework/pools/PoolRegistration.h"
#include "game/core/board/BaseBoardController.h"
#include "game/core/board/NormalGameBoardController.h"
#include "game/core/words/GameWordController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/core/board/BaseBoardCreator.h"
#include "game/core/board/BoardAnimationController.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/BoardLevelBeginController.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/LevelAsset.h"
#include "game/core/save/LevelSaveData.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/core/words/ExtraWordsController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/ui/buttons/IExtraWordsProgress.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game::Tests {

// A level source over the packaged daily levels whose unique name the test sets.
class TestDailyLevelService final : public BaseLevelService {
public:
    std::string LevelsPath() const override { return "DailyLevels/"; }
    std::string GetUniqueName() override { return name; }
    std::string LevelCacheKey() const override { return DAILY_LEVEL_CACHE_KEY; }
    std::string name = "0_0_1";
};

// The board in a game scene on a 1080 x 1920 screen: the project context holds the player
// inventory, the sound, haptic, toast, colour, language, arena, daily, level-info and analytics
// services, the animation and loot-chest inventories and the extra-word count, the frame hub, the two board pools over the code-made templates and the app-wide
// events; StartBoard makes a scene with the game-scene events, a board view of the given area on a
// screen canvas, the animation controller, the normal word and board controllers and the creator
// TCreator, then sends the level's NewGameEvent.
// NewGameEvent is app-wide, so a test that builds a second board calls Restart() first.
class BoardFixture : public GameFixture {
protected:
    BoardFixture() { Platform::Engine::Screen::SetResolution(1080, 1920); }

    void InstallProject(Context& context) override {
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew();
        context.Register<SoundManager>().FromNew();
        context.Register<Tests::RecordingHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
        context.Register<ToastMessageController>().FromNew();
        RegisterColors(context);
        context.Register<LanguageService>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<DailyGameService>().FromNew();
        context.Register<LevelInfo>().FromNew();
        context.Register<AnimationConfig>().FromNew();
        context.Register<VFXConfig>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        auto& backgroundHolder = Platform::Engine::GameObject::Create("BackgroundHolder");
        backgroundHolder.SurviveSceneLoads();
        context.Register<BackgroundViewHandler>().FromInstance(
            &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(backgroundHolder, "BackgroundViewHandler", true));
        context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
        // What the level screen's button contexts count and animate with.
        context.Register<AnimationInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        context.Register<ExtraWordsController>().FromNew().To<IExtraWordsProgress>().ToSelf();
        const Cell* cellTemplate = &BoardTemplates::MakeCellTemplate();
        const CellHintIndicatorView* indicatorTemplate = &BoardTemplates::MakeHintIndicatorTemplate();
        context.RegisterPool<Cell, BoardCellPool>(cellTemplate).WithMinimumCount(100);
        context.RegisterPool<CellHintIndicatorView, CellHintIndicatorPool>(indicatorTemplate).WithMinimumCount(5);
        EventRegistration::Register(context, EventScope::App);
    }

    // The board scene without a level: creator, board view (of `area`), controllers.
    template <class TCreator, class TController = NormalGameBoardController>
    TCreator& MakeBoardScene(Platform::Engine::Vector2 area = {600, 600}) {
        MakeScene([this, area](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            auto& canvas = Platform::Engine::GameObject::Create("Canvas");
            canvas.AddComponent<Platform::Engine::RectTransform>();
            canvas.AddComponent<Platform::Engine::Canvas>();
            canvas_ = &canvas;
            view_ = &BoardTemplates::MakeBoardView(canvas, area);
            context.Register<BoardView>().FromInstance(view_);
            context.Register<BoardAnimationController>().FromNew();
            context.Register<GameWordController>().FromNew().template To<BaseWordController>().ToSelf().NonLazy();
            context.Register<TController>().FromNew().template To<BaseBoardController>().ToSelf().NonLazy();
            context.Register<BoardLevelBeginController>().FromNew().NonLazy();
            context.Register<TestDailyLevelService>().FromNew().template To<BaseLevelService>().ToSelf();
            context.Register<TCreator>().FromNew().template To<BaseBoardCreator>().ToSelf().NonLazy();
            if (boardServices_) boardServices_(context);
        });
        return Resolve<TCreator>();
    }

    template <class TCreator>
    TCreator& StartBoard(Level& level, ISaveData* save = nullptr, Platform::Engine::Vector2 area = {600, 600}) {
        TCreator& creator = MakeBoardScene<TCreator>(area);
        SendNewGame(level, save);
        return creator;
    }
    void SendNewGame(Level& level, ISaveData* save = nullptr) {
        level.Initialize();
        Current().SendEvent(NewGameEvent{{}, &level, save}, nullptr);
    }

    static void Remote(std::string key, std::string value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key),
                                                                                            std::move(value));
    }
    // Holder cells off and alternative forms off, so that a test turns on only what it looks at.
    static void PlainRemote() {
        Remote("cell_found_hint_parameters_v2", R"({"isActiveNormal":0,"isActiveDaily":0})");
        Remote("alternative_word_parameters_v2", R"({"isActive":false})");
    }
    void SetLevelNumber(int number) {
        auto& inventory = Resolve<PlayerInventory>();
        inventory.Add<LevelNumberItem>(number - inventory.Get<LevelNumberItem>(), "test");
    }

    // A packaged level ("Levels/English/100", "DailyLevels/English/0_0_1").
    static Level PackagedLevel(const std::string& resourcePath) {
        Platform::Engine::Resources resources;
        auto text = resources.LoadText(resourcePath);
        EXPECT_TRUE(text.has_value()) << resourcePath;
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<LevelAsset>(text.value_or("{}")).level;
    }
    static Word MakeWord(std::string v, Orientation o, int c, std::string a = "") {
        Word word;
        word.V = std::move(v);
        word.A = std::move(a);
        word.O = o;
        word.C = c;
        return word;
    }
    // The level of the shared example: CAT across from the top-left, ACT down from column 1.
    static Level CatAct() {
        Level level;
        level.L = "ACT";
        level.Words = {MakeWord("CAT", Orientation::Horizontal, 0), MakeWord("ACT", Orientation::Vertical, 100)};
        level.W = 3;
        level.H = 3;
        level.Id = "1";
        return level;
    }

    BoardView& View() { return *view_; }
    static Platform::Engine::Vector2 Position(const Cell& cell) { return cell.rect().AnchoredPosition(); }

    PlayedFeedback played_;          // every sound and haptic asked for, from the start
    RecordedAnalytics analytics_;    // every analytics report kept for the tests, from the start
    BoardView* view_ = nullptr;
    Platform::Engine::GameObject* canvas_ = nullptr;
    std::function<void(Context&)> boardServices_;   // more services of the board scene, installed last
};

}  // namespace Game::Tests
