#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/context/SceneContextCreator.h"
#include "game/core/scene/GameScene.h"
#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/AchievementController.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/BoardFixture.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/Input.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

// The "Game" scene of level 100 drawn off-screen at 390 x 844, with the claim popup its game screen
// registers; the player holds 100 coins and the loot chest 250.
class ClaimPopupPictureTest : public BoardFixture {
protected:
    ClaimPopupPictureTest() {
        PlainRemote();
        CanvasOrderHelper::AddEngineSortingLayers();
        GameScene::Register(App().Scenes());
    }

    void InstallProject(Context& context) override {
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
        context.Register<GameIconConfig>().FromInstance(&icons);
        RewardViewTemplates::Fill(rewards);
        context.Register<RewardPrefabConfig>().FromInstance(&rewards);
    }

    void Begin() {
        Platform::Engine::Screen::SetResolution(390, 844);
        SetLevelNumber(100);
        auto& player = Resolve<PlayerInventory>();
        player.Add<CoinItem>(100 - player.Get<CoinItem>(), "test");
        Resolve<LootChestInventory>().Add<CoinItem>(250, "test");
        App().Scenes().LoadScene(GameScene::SceneName);
        StepFrames(150);
        ui_ = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0);
    }
    std::shared_ptr<Platform::Engine::RenderTexture> Render(const std::string& name) {
        auto frame = Platform::Engine::Tests::RenderOffscreen();
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) {
            frame->SavePng(std::string(folder) + "/claim-" + name + "-390x844.png");
        }
        return frame;
    }
    static Color32 Pixel(const Platform::Engine::Texture2D& frame, Vector2 at) {
        return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    static bool Near(Color32 pixel, Color colour, int tolerance = 12) {
        return std::abs(pixel.r - colour.r * 255) <= tolerance && std::abs(pixel.g - colour.g * 255) <= tolerance &&
               std::abs(pixel.b - colour.b * 255) <= tolerance;
    }
    static Color Of(Color32 pixel) { return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, 1}; }
    static Color Over(Color top, Color below) {
        return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                top.b * top.a + below.b * (1 - top.a), 1};
    }
    // Whether something is drawn in the area: a pixel that is not the level under the fade.
    static bool Drawn(const Platform::Engine::Texture2D& open, const Platform::Engine::Texture2D& level, const Rect& area,
                      Color fade) {
        for (float y = area.y; y < area.y + area.height; y += 1) {
            for (float x = area.x; x < area.x + area.width; x += 1) {
                if (!Near(Pixel(open, {x, y}), Over(fade, Of(Pixel(level, {x, y}))), 24)) return true;
            }
        }
        return false;
    }
    void Tap(Vector2 at) {
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        Step();
        Platform::Engine::Input::PointerReleased(at);
        Platform::Engine::EventSystem::Current()->PointerUp(at);
        Step();
    }
    static Rect AreaOf(Platform::Engine::Component* part) {
        return part->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->WorldRect();
    }

    GameIconConfig icons;
    RewardPrefabConfig rewards;
    Context* ui_ = nullptr;
};

TEST_F(ClaimPopupPictureTest, AClaimOfCoinsShowsItsCardAndTitleOverTheDimmedLevelAndATapHandsThemOver) {
    Begin();
    const auto level = Render("level");
    ClaimPopupOpenEvent claim;
    claim.ItemList = {{ItemType::Coin, 250}};
    claim.TitleTextKey = "HintRewardedClaimTitle1";
    claim.ConsumableSource = ConsumableSource::IAP;
    claim.HasFade = true;
    claim.FadeGame = true;
    claim.Order = 105;
    ui_->SendEvent(claim, nullptr);
    StepFrames(120);   // the stream step, the opening and its animations
    auto* view = dynamic_cast<ClaimPopupView*>(ui_->Resolve<ClaimPopupViewController>()->view());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->RewardViews().size(), 1u);
    const auto open = Render("open");

    // The coin card: its amount and its icon in the middle of the screen.
    const BaseRewardView& card = *view->RewardViews()[0];
    EXPECT_EQ(card.RewardAmountText()->GetText(), "250");
    const Color fade = ui_->Resolve<ColorProvider>()->GetColor(ColorType::TutorialFadePanel);
    ASSERT_GT(fade.a, 0.05f);
    const Rect icon = AreaOf(card.RewardImage());
    EXPECT_NEAR(icon.x + icon.width / 2, 195, 40) << "the card in the middle";
    EXPECT_TRUE(Near(Pixel(*open, {icon.x + icon.width / 2, icon.y + icon.height / 2}), card.RewardImage()->GetColor(), 40))
        << "the coin icon";
    EXPECT_TRUE(Drawn(*open, *level, AreaOf(view->headerText), fade)) << "the title";
    // Away from the popup's parts the level shows through the tutorial fade.
    for (const Vector2 at : {Vector2{20, 420}, Vector2{370, 600}}) {
        const Color expected = Over(fade, Of(Pixel(*level, at)));
        EXPECT_TRUE(Near(Pixel(*open, at), expected)) << at.x << "," << at.y;
    }

    Tap({195, 700});
    StepFrames(60);
    EXPECT_EQ(ui_->Resolve<ClaimPopupViewController>()->view(), nullptr) << "closed";
    EXPECT_EQ(App().Preferences().GetString("SoviPlayer.SoviCoin", ""), "0000000350");
    EXPECT_EQ(App().Preferences().GetString("SoviLootChest.SoviCoin", ""), "0000000000");
}

}  // namespace
}  // namespace Game::Tests
