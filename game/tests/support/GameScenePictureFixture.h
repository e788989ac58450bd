#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/SceneContextCreator.h"
#include "game/core/scene/GameScene.h"
#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/CorvaneIAPInit.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/services/StorePurchasing.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game::Tests {

// The "Game" scene drawn off-screen at 390 x 844 with the popups its game screen registers, the
// reward cards' icons and templates, and (InstallStore, OpenStore) the store: a picture test opens
// its popup over a level of its choice and probes the frame's pixels. The frames it draws are kept
// as "<pictures>-<name>-390x844.png" when SOVI_SCREEN_PICTURES names a folder.
class GameScenePictureFixture : public BoardFixture {
protected:
    explicit GameScenePictureFixture(std::string pictures) : pictures_(std::move(pictures)) {
        PlainRemote();
        CanvasOrderHelper::AddEngineSortingLayers();
        GameScene::Register(App().Scenes());
    }

    void InstallProject(Lanmere::Tandrel::Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        context.Register<BackgroundService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew();
        context.Register<AdController>().FromNew();
        context.Register<CanvasOrderHelper>().FromNew().NonLazy();
        context.Register<BannerController>().FromNew().To<IBannerController>().ToSelf();
        TemplateIcons::FillItemIcons(icons);
        context.Register<GameIconConfig>().FromInstance(&icons);
        RewardViewTemplates::Fill(rewards);
        context.Register<RewardPrefabConfig>().FromInstance(&rewards);
    }
    // The store's services: the public relations, the timed offer, the store items and the
    // purchaser's start.
    static void InstallStore(Lanmere::Tandrel::Context& context) {
        context.Register<PublicRelationsService>().FromNew();
        context.Register<TimedOfferService>().FromNew().NonLazy();
        context.Register<StoreItemService>().FromNew().NonLazy();
        context.Register<CorvaneIAPInit>().FromNew();
    }

    // Starts the store stand-in of the play store selling the products (id, price in euros) and
    // waits until the purchaser has started.
    void OpenStore(const std::vector<std::pair<std::string, double>>& products) {
        auto settings = std::make_unique<Lanmere::Corvane::Core::ResourceData>();
        settings->BuildStore = Lanmere::Corvane::Core::Store::PlayStore;
        settings->Canvas = "Corvane/Canvas";
        settings->LoadingBlocker = "Corvane/LoadingBlocker";
        Lanmere::Corvane::Core::ResourceData::SetInstanceForTests(std::move(settings));
        Lanmere::Corvane::Core::AppPauseTracker::Init();
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
        Lanmere::Corvane::Core::ConnectionListener::Init();
        std::vector<Platform::Services::ListedProduct> known;
        for (const auto& [id, price] : products) {
            Platform::Services::ListedProduct product;
            product.id = id;
            product.metadata = Platform::Services::ListedProductMetadata{price, "EUR"};
            known.push_back(product);
        }
        Platform::Services::StorePurchasing::SetListing(known);
        Resolve<CorvaneIAPInit>();
        for (int i = 0; i < 600 && !Lanmere::Corvane::IAP::Purchaser::Initialized(); ++i) {
            Platform::Services::OnlineServices::WaitForIdle();
            Step();
        }
        ASSERT_TRUE(Lanmere::Corvane::IAP::Purchaser::Initialized());
    }

    // Level `level` at 390 x 844, the player holding `coins` coins; the test then loads the scene.
    void PrepareLevel(int level, int coins) {
        Platform::Engine::Screen::SetResolution(390, 844);
        SetLevelNumber(level);
        auto& player = Resolve<PlayerInventory>();
        player.Add<CoinItem>(coins - player.Get<CoinItem>(), "test");
    }
    // The scene's opening over: ui_ is its game screen's context.
    void AwaitScene() {
        StepFrames(150);
        ui_ = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0);
    }

    std::shared_ptr<Platform::Engine::RenderTexture> Render(const std::string& name) {
        return Picture::Render(pictures_ + "-" + name + "-390x844");
    }
    static Platform::Engine::Color32 Pixel(const Platform::Engine::Texture2D& frame, Platform::Engine::Vector2 at) {
        return Picture::Pixel(frame, at);
    }
    static bool Near(Platform::Engine::Color32 pixel, Platform::Engine::Color colour, int tolerance = 12) {
        return Picture::Near(pixel, colour, tolerance);
    }
    static Platform::Engine::Rect AreaOf(const Platform::Engine::Component* part) { return Picture::AreaOf(part); }
    static Platform::Engine::Vector2 Middle(const Platform::Engine::Rect& area) { return Picture::Middle(area); }
    // A tap at the screen position: pressed in one frame, released in the next.
    void Tap(Platform::Engine::Vector2 at) {
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        Step();
        Platform::Engine::Input::PointerReleased(at);
        Platform::Engine::EventSystem::Current()->PointerUp(at);
        Step();
    }

    GameIconConfig icons;
    RewardPrefabConfig rewards;
    Lanmere::Tandrel::Context* ui_ = nullptr;

private:
    std::string pictures_;
};

}  // namespace Game::Tests
