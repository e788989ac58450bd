#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/core/scene/GameScene.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/tests/support/GameScenePictureFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

// The "Game" scene of level 100 drawn off-screen at 390 x 844 (or the size Begin is given), with the claim popup its game screen
// registers; the player holds 100 coins and the loot chest 250.
class ClaimPopupPictureTest : public GameScenePictureFixture {
protected:
    ClaimPopupPictureTest() : GameScenePictureFixture("claim") {}

    void Begin(int width = 390, int height = 844) {
        PrepareLevel(100, 100);
        Platform::Engine::Screen::SetResolution(width, height);
        Resolve<LootChestInventory>().Add<CoinItem>(250, "test");
        App().Scenes().LoadScene(GameScene::SceneName);
        AwaitScene();
    }
    // The contrast ratio of two colours by their relative luminance (1 to 21).
    static float ContrastRatio(Color a, Color b) {
        auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        auto luminance = [&](Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); };
        const float la = luminance(a);
        const float lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }
    // Whether something is drawn in the area: a pixel that is not the level under the fade.
    static bool Drawn(const Platform::Engine::Texture2D& open, const Platform::Engine::Texture2D& level, const Rect& area,
                      Color fade) {
        for (float y = area.y; y < area.y + area.height; y += 1) {
            for (float x = area.x; x < area.x + area.width; x += 1) {
                if (!Near(Pixel(open, {x, y}), Picture::Over(fade, Picture::Of(Pixel(level, {x, y}))), 24)) return true;
            }
        }
        return false;
    }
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
    // The title and the tap-to-claim line read on the dimmed level behind them: a contrast of at
    // least 3:1 with every pixel of the fade over the level in their areas.
    for (const Platform::Engine::Text* text : {view->headerText, view->tapToClaimText}) {
        const Rect area = AreaOf(text);
        for (float y = area.y; y < area.y + area.height; y += 4) {
            for (float x = area.x; x < area.x + area.width; x += 4) {
                const Color behind = Picture::Over(fade, Picture::Of(Pixel(*level, {x, y})));
                ASSERT_GE(ContrastRatio(text->GetColor(), behind), 3.0f) << text->GetText() << " at " << x << "," << y;
            }
        }
    }
    // Away from the popup's parts the level shows through the tutorial fade.
    for (const Vector2 at : {Vector2{20, 420}, Vector2{370, 600}}) {
        const Color expected = Picture::Over(fade, Picture::Of(Pixel(*level, at)));
        EXPECT_TRUE(Near(Pixel(*open, at), expected)) << at.x << "," << at.y;
    }
    // The overlay glow is a soft light round the card, not a square: its box's lower corners show
    // the level through the fade.
    const Rect glow = AreaOf(view->overlayGlowImage);
    for (const Vector2 at : {Vector2{glow.x + 8, glow.y + 8}, Vector2{glow.x + glow.width - 8, glow.y + 8}}) {
        const Color expected = Picture::Over(fade, Picture::Of(Pixel(*level, at)));
        EXPECT_TRUE(Near(Pixel(*open, at), expected)) << "the glow's corner " << at.x << "," << at.y;
    }

    // Two seconds in, the overlay glow has reached its alpha: its deep blue halo sets the card off
    // the dimmed level while it still grows.
    EXPECT_NEAR(view->overlayGlowImage->GetColor().a, 0.85f, 1e-3f);
    const Rect lit = AreaOf(view->overlayGlowImage);
    const Vector2 beside{lit.x + lit.width * 0.5f, lit.y + lit.height * 0.5f + icon.height * 0.9f};
    const Color dimmed = Picture::Over(fade, Picture::Of(Pixel(*level, beside)));
    const auto halo = Pixel(*open, beside);
    EXPECT_GT(halo.b, static_cast<int>(dimmed.b * 255) + 8) << "the halo below the card at " << beside.x << "," << beside.y;
    EXPECT_GT(halo.b, halo.r);

    Tap({195, 700});
    StepFrames(60);
    EXPECT_EQ(ui_->Resolve<ClaimPopupViewController>()->view(), nullptr) << "closed";
    EXPECT_EQ(App().Preferences().GetString("SoviPlayer.SoviCoin", ""), "0000000350");
    EXPECT_EQ(App().Preferences().GetString("SoviLootChest.SoviCoin", ""), "0000000000");
}

// On a wide window the same opening stands in the middle: the coin card, its title and the deep
// blue halo round it two seconds in.
TEST_F(ClaimPopupPictureTest, OnAWideWindowTheClaimOfCoinsShowsItsCardTitleAndHaloInTheMiddle) {
    Begin(1280, 800);
    const auto level = Picture::Render("claim-level-1280x800");
    ClaimPopupOpenEvent claim;
    claim.ItemList = {{ItemType::Coin, 250}};
    claim.TitleTextKey = "HintRewardedClaimTitle1";
    claim.ConsumableSource = ConsumableSource::IAP;
    claim.HasFade = true;
    claim.FadeGame = true;
    claim.Order = 105;
    ui_->SendEvent(claim, nullptr);
    StepFrames(120);
    auto* view = dynamic_cast<ClaimPopupView*>(ui_->Resolve<ClaimPopupViewController>()->view());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->RewardViews().size(), 1u);
    const auto open = Picture::Render("claim-open-1280x800");
    const BaseRewardView& card = *view->RewardViews()[0];
    const Rect icon = AreaOf(card.RewardImage());
    EXPECT_NEAR(icon.x + icon.width / 2, 640, 60) << "the card in the middle";
    EXPECT_NEAR(icon.y + icon.height / 2, 400, 200);
    EXPECT_TRUE(Near(Pixel(*open, {icon.x + icon.width / 2, icon.y + icon.height / 2}), card.RewardImage()->GetColor(), 40))
        << "the coin icon";
    const Color fade = ui_->Resolve<ColorProvider>()->GetColor(ColorType::TutorialFadePanel);
    EXPECT_TRUE(Drawn(*open, *level, AreaOf(view->headerText), fade)) << "the title";
    EXPECT_NEAR(view->overlayGlowImage->GetColor().a, 0.85f, 1e-3f);
    const Rect lit = AreaOf(view->overlayGlowImage);
    const Vector2 beside{lit.x + lit.width * 0.5f, lit.y + lit.height * 0.5f + icon.height * 0.9f};
    const Color dimmed = Picture::Over(fade, Picture::Of(Pixel(*level, beside)));
    const auto halo = Pixel(*open, beside);
    EXPECT_GT(halo.b, static_cast<int>(dimmed.b * 255) + 8) << "the halo below the card at " << beside.x << "," << beside.y;
    const Vector2 corner{40, 400};
    EXPECT_TRUE(Near(Pixel(*open, corner), Picture::Over(fade, Picture::Of(Pixel(*level, corner))))) << "the level through the fade";
}

}  // namespace
}  // namespace Game::Tests
