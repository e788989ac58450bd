/*
 * Opens the real mini-game popup with its services on an off-screen display and checks the
 * rendered pictures pixel by pixel, together with the view's texts and counts. The fixture puts a
 * fixed parameter record in place, grants stones and levels, builds the scene and sends the open
 * event; each test then starts with Open and steps time before it renders. Parts of the menu are
 * found by their screen area, while the cards of the board are found through the main camera.
 * Where a colour alone would not prove that a small picture is drawn, a test renders the same text
 * with and without it and compares the counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/minigame/Card.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/CardUI.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/minigame/MiniGameGiftBoxView.h"
#include "game/minigame/MiniGamePopupView.h"
#include "game/minigame/MiniGamePopupViewController.h"
#include "game/minigame/MiniGameService.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/minigame/MiniGameStageUIHolder.h"
#include "game/minigame/MinigamePopupAnimationController.h"
#include "game/minigame/SingleStageIndicator.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/OpenMiniGamePopupEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/SheetFixture.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextSpriteAsset.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Vector2;

// The shipped record, every day from level 1.
constexpr const char* kPictureParameters =
    R"({"IsActive":true,"MinLevel":1,"ActiveDays":[],"LevelEndRewards":[1,2,3],)"
    R"("RewardArray":[{"ItemType":3,"Amount":50},{"ItemType":0,"Amount":1},{"ItemType":4,"Amount":1}],)"
    R"("MoveCountArray":[12,14,16,18,20,22,24,26,28],"RequiredStoneArray":[3,3,4,4,5,5,6,6,7],)"
    R"("DefaultExtraMovePrice":50,"OverCoinMovePrice":100,"CoinLimit":2000})";

// The mini-game popup on a 390 x 844 screen drawn off-screen, the world seen by the main camera as
// in the game (at the origin's front, five units up), the player with 20 temple stones.
class MiniGamePopupPictureTest : public SheetFixture {
protected:
    // The layout config keeps state outside the fixture, so it is reset before and after each
    // test; a layout left by one test could otherwise change the board of the next.
    MiniGamePopupPictureTest() { MiniGameStageLayoutConfig::ResetForTests(); }
    ~MiniGamePopupPictureTest() override { MiniGameStageLayoutConfig::ResetForTests(); }

    void InstallProject(Context& context) override {
        // The parameter text goes in first and the parsed copy is dropped after it, both before
        // the services are registered. A copy cached by an earlier test would otherwise win over
        // this record.
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("mini_game_parameters_v2", kPictureParameters);
        RemoteConfigController::ResetMiniGameParametersCache();
        SheetFixture::InstallProject(context);
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LootChestInventory>().FromNew();
        context.Register<MiniGameService>().FromNew().NonLazy();
        // The icons are filled before the config is registered, and the context gets a pointer to
        // the fixture's member, so both refer to the same object.
        TemplateIcons::FillItemIcons(icons_);
        context.Register<GameIconConfig>().FromInstance(&icons_);
        context.RegisterEvent<OpenMiniGamePopupEvent>();
        context.RegisterEvent<ClaimPopupOpenEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
    }

    // Brings the popup up in a fixed order: the player's items, the session refresh, the card
    // template and the camera come before the scene, and the event comes last. Tests use view_ and
    // camera_ only after this call, as both are null until then.
    void Open() {
        auto& player = Resolve<PlayerInventory>();
        // Sixty levels put the player well above the MinLevel of 1 in the record.
        player.Add<LevelNumberItem>(60, "test");
        player.Add<TempleStoneItem>(20, "test");
        Resolve<MiniGameService>().RefreshSession();
        CardMiniGameTemplate::Register();
        auto& cameraObject = Platform::Engine::GameObject::Create("Main Camera");
        camera_ = &cameraObject.AddComponent<Platform::Engine::Camera>();
        camera_->SetMainCamera(true);
        MakeSheetScene([](Context& context) {
            context.RegisterFactory<MiniGamePopupView, MiniGamePopupFactory>(&MiniGamePopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IMiniGamePopupView>>();
            // The controller is created with the scene and not on first use, because it has to
            // exist to hear the open event sent next.
            context.Register<MiniGamePopupViewController>().FromNew().NonLazy();
        });
        Current().SendEvent(OpenMiniGamePopupEvent{}, nullptr);
        // Lets the opening play out, so the pictures show the menu at rest.
        StepSeconds(1.5);
        // The controller hands out the view by its interface, and the tests need the concrete
        // class to reach its images, texts and child views.
        view_ = dynamic_cast<MiniGamePopupView*>(Resolve<MiniGamePopupViewController>().view());
        ASSERT_NE(view_, nullptr);
    }
    // Turns seconds into whole frames of 0.02 s. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product just below 15 for 0.3 s still gives 15 frames.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 50 + 0.5), 0.02); }
    // The offset moves the sample away from the middle of a part, where a label or another picture
    // may cover the colour being checked.
    static Vector2 Centre(const Platform::Engine::Component* part, Vector2 offset = {0, 0}) {
        const Vector2 middle = Picture::Middle(Picture::AreaOf(part));
        return {middle.x + offset.x, middle.y + offset.y};
    }
    // Cards stand in the world and need the camera to turn their position into pixels. The bowl's
    // tiles belong to the popup, and their positions are used as pixels directly.
    Vector2 OnScreen(const Platform::Engine::GameObject& object) const {
        const auto at = camera_->WorldToScreenPoint(object.Position());
        return {at.x, at.y};
    }

    GameIconConfig icons_;
    Platform::Engine::Camera* camera_ = nullptr;
    MiniGamePopupView* view_ = nullptr;
};

TEST_F(MiniGamePopupPictureTest, TheMenuShowsNineStagesThreeBoxesTwelveTilesAndThePlayButtonThenTheBoard) {
    Open();
    const auto frame = Picture::Render("minigame-menu-390x844");
    const Color backdrop{0.09f, 0.12f, 0.2f, 1};
    // The nine stages: dark dots on the path (the first one under the gold marker).
    for (std::size_t i = 1; i < view_->stageUIHolder->singleStageIndicators.size(); ++i) {
        const Color32 dot = Picture::Pixel(*frame, Centre(view_->stageUIHolder->singleStageIndicators[i]));
        EXPECT_TRUE(Picture::Near(dot, {0.22f, 0.26f, 0.36f, 1}, 12)) << "stage " << i << " " << int(dot.r) << "," << int(dot.g) << "," << int(dot.b);
    }
    const Color32 marker = Picture::Pixel(*frame, Centre(view_->stageIndicatorImage));
    EXPECT_GT(marker.r, 150) << "the gold marker over the first stage";
    // The three boxes, lacquer red.
    for (MiniGameGiftBoxView* box : view_->GetGiftBoxViews()) {
        // Samples 15 to the left of the middle of the box's lower part. Red must be high and blue
        // low, a looser test than one exact colour.
        const Color32 base = Picture::Pixel(*frame, Centre(box->boxBottomRt->GetGameObject().GetComponent<Platform::Engine::Image>(), {-15, 0}));
        EXPECT_GT(base.r, 130) << box->GetGameObject().Name();
        EXPECT_LT(base.b, 90) << box->GetGameObject().Name();
    }
    // The bowl's twelve tiles, each a card face over the dark wood.
    ASSERT_EQ(view_->basketTilesAnimationController->Tiles().size(), 12u);
    const Color bowl{0.42f, 0.31f, 0.24f, 1};
    for (CardUI* tile : view_->basketTilesAnimationController->Tiles()) {
        const Vector2 at{tile->GetGameObject().Position().x, tile->GetGameObject().Position().y};
        const Color32 pixel = Picture::Pixel(*frame, at);
        // A tile's face is not known in advance, so the pixel is only required to differ from both
        // the bowl and the backdrop; a missing tile would show one of them.
        EXPECT_FALSE(Picture::Near(pixel, bowl, 20) || Picture::Near(pixel, backdrop, 20))
            << "tile at " << at.x << "," << at.y << ": " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    }
    // The play button, enabled, amber.
    const Color32 play = Picture::Pixel(*frame, Centre(view_->playButtonView->backgroundColorImage, {-90, 0}));
    EXPECT_TRUE(Picture::Near(play, view_->playButtonEnabledColor, 20)) << int(play.r) << "," << int(play.g) << "," << int(play.b);
    EXPECT_EQ(view_->badgeTileCountText->GetText(), "20");

    // Play: the fee leaves as three tiles fly; the bowl keeps its twelve, the count is 17.
    view_->playButtonView->button->Press();
    // Short enough to catch the three tiles in the air; a longer wait would find the flying list
    // empty.
    StepSeconds(0.3);
    // Rendered for the picture itself. The checks after it read the view's state and none of its
    // pixels.
    const auto flight = Picture::Render("minigame-fee-390x844");
    EXPECT_EQ(view_->basketTilesAnimationController->Tiles().size(), 12u);
    EXPECT_EQ(view_->basketTilesAnimationController->FlyingTiles().size(), 3u);
    EXPECT_EQ(view_->badgeTileCountText->GetText(), "17");
    // Then the 2 x 2 board in the popup, its four backs drawn over the backdrop.
    StepSeconds(4);
    const auto board = Picture::Render("minigame-board-390x844");
    ASSERT_NE(view_->BoardController(), nullptr);
    ASSERT_EQ(view_->BoardController()->SpawnedCards().size(), 4u);
    for (Card* card : view_->BoardController()->SpawnedCards()) {
        const Vector2 at = OnScreen(*card->CardTransform());
        const Color32 pixel = Picture::Pixel(*board, at);
        EXPECT_FALSE(Picture::Near(pixel, backdrop, 25)) << "card at " << at.x << "," << at.y << ": " << int(pixel.r) << "," << int(pixel.g) << ","
                                                          << int(pixel.b);
        // Card centres must keep 20 pixels from either side of the 390 pixel wide screen.
        EXPECT_GT(at.x, 20);
        EXPECT_LT(at.x, 370) << "the board fits the screen";
    }
    (void)flight;
}

// The cost line ends in the stone its sprite tag names, and a completed stage's message is the
// golden ribbon over the board; the same menu fits a wide window.
TEST_F(MiniGamePopupPictureTest, TheCostShowsItsStoneAndAStageEndsOnTheGoldenRibbon) {
    Open();
    const auto menu = Picture::Render("minigame-cost-390x844");
    const std::string cost = view_->requirementText->GetText();
    ASSERT_NE(cost.find("<sprite index=0>"), std::string::npos) << cost;
    ASSERT_NE(view_->requirementText->SpriteAsset(), nullptr);
    // The stone is drawn where the tag stands: the cost line lights more pixels with it than with
    // no pictures for its tags.
    const auto lit = [this](const Platform::Engine::Texture2D& frame) {
        const Platform::Engine::Rect area = Picture::AreaOf(view_->requirementText);
        int count = 0;
        for (float x = area.x; x < area.x + area.width; x += 1) {
            for (float y = area.y; y < area.y + area.height; y += 1) {
                const Color32 pixel = Picture::Pixel(frame, {x, y});
                if (pixel.r + pixel.g + pixel.b > 360) ++count;
            }
        }
        return count;
    };
    const int withStone = lit(*menu);
    const auto asset = view_->requirementText->SpriteAsset();
    // Takes away only the sprite asset and leaves the text as it is, so the difference between the
    // two counts comes from the stone. The asset is put back before the test goes on.
    view_->requirementText->SetSpriteAsset(nullptr);
    const int without = lit(*Picture::Render("minigame-cost-without-stone-390x844"));
    view_->requirementText->SetSpriteAsset(asset);
    // The margin of 40 pixels asks for a picture of some size, beyond small differences in how the
    // text is drawn.
    EXPECT_GT(withStone, without + 40) << "the stone after the cost (" << withStone << " lit, " << without << " without it)";

    view_->playButtonView->button->Press();
    // The fee and the deal have to be over before a finished board is pushed in, since the view
    // must already hold a board when the update arrives.
    StepSeconds(4.5);
    MiniGameBoardState board;
    board.stageIndex = 0;
    // Slots 0 and 2 hold one pair and slots 1 and 3 the other, and all four are listed as matched.
    // Two attempts spent and ten moves left add up to the twelve moves that MoveCountArray gives
    // the first stage.
    board.cardSlotToInstanceIndex = {0, 1, 0, 1};
    board.matchedSlots = {0, 1, 2, 3};
    board.attemptsSpent = 2;
    board.movesRemaining = 10;
    board.stageCompleted = true;
    // Reports the finished board through the service, so the popup reacts to the state change
    // without any card being tapped.
    Resolve<MiniGameService>().UpdateBoardState(board);
    StepSeconds(1.2);   // the completion 0.25 s later, then the ribbon risen
    ASSERT_NE(view_->Board(), nullptr);
    view_->Board()->SetActive(false);   // as the last match leaves it: no cards over the ribbon
    const auto ribbon = Picture::Render("minigame-stage-ribbon-390x844");
    const auto* shown = view_->stageSuccessCanvasGroup->GetGameObject().GetComponentInChildren<GameplayFeedbackMessageView>();
    ASSERT_NE(shown, nullptr) << "the ribbon under the stage-success group";
    EXPECT_TRUE(shown->IsGolden());
    // Its light golden band across the middle, where the backdrop was.
    const Color32 band = Picture::Pixel(*ribbon, Centre(shown->backgroundImage, {-110, 0}));
    EXPECT_GT(band.r, 180) << int(band.r) << "," << int(band.g) << "," << int(band.b);
    EXPECT_GT(band.g, 170) << int(band.r) << "," << int(band.g) << "," << int(band.b);
    // The backdrop has more blue than red, 0.2 against 0.09, so this comparison fails if the
    // ribbon is not there.
    EXPECT_GT(band.r, band.b + 20) << "warm, not the night-blue backdrop";
    StepSeconds(3);
    // The ribbon is looked up again under the same group, and this time nothing may be found, so a
    // later stage starts with an empty group.
    EXPECT_EQ(view_->stageSuccessCanvasGroup->GetGameObject().GetComponentInChildren<GameplayFeedbackMessageView>(true), nullptr)
        << "gone once played";
}

// The timer starts with the clock its sprite tag names: drawn with the icon, nothing without it.
TEST_F(MiniGamePopupPictureTest, TheTimerShowsItsClock) {
    Open();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the icon tag.
    ASSERT_EQ(view_->timerText->GetText().rfind(MiniGamePopupView::TIMER_ICON_TEXT, 0), 0u) << view_->timerText->GetText();
    ASSERT_NE(view_->timerText->SpriteAsset(), nullptr);
    // The area is taken once and used for both pictures. If the text changed width without the
    // clock, measuring it again would compare two different regions.
    const Platform::Engine::Rect area = Picture::AreaOf(view_->timerText);
    const int withClock = Picture::Ink(*Picture::Render("minigame-timer-390x844"), area);
    const auto asset = view_->timerText->SpriteAsset();
    view_->timerText->SetSpriteAsset(nullptr);
    const int without = Picture::Ink(*Picture::Render("minigame-timer-without-clock-390x844"), area);
    view_->timerText->SetSpriteAsset(asset);
    // A difference of more than 20 inked pixels is required, so the clock must really be drawn and
    // not just leave a gap.
    EXPECT_GT(withClock, without + 20) << withClock << " inked with the clock, " << without << " without it";
}

// The phone-sized panel keeps its size on a phone and shrinks to a window too short for it: at
// 1280 x 800 the title, the timer, the close button and the play button all lie on the screen, the
// title and the play button drawn.
TEST_F(MiniGamePopupPictureTest, TheMenuFitsAWideWindow) {
    Open();
    // The title's height of 40 is the reference for a panel at full size; a scaled panel would
    // change it.
    EXPECT_NEAR(Picture::AreaOf(view_->headerText).height, 40, 0.5f) << "unscaled at 390 x 844";
    for (const auto& [width, height] : {std::pair{390, 844}, std::pair{1280, 800}}) {
        // The popup stays open while the resolution changes, so this also covers a window resized
        // during play. The half second after it gives the layout time to settle.
        Platform::Engine::Screen::SetResolution(width, height);
        StepSeconds(0.5);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const auto frame = Picture::Render("minigame-menu-" + size);
        const std::pair<const char*, const Platform::Engine::Component*> parts[] = {
            {"title", view_->headerText}, {"timer", view_->timerText}, {"close", view_->closeButton}, {"play", view_->playButtonView}};
        for (const auto& [name, part] : parts) {
            // Areas are read again for each size, because the parts move and scale with the
            // window. The four comparisons below keep the whole rectangle on the screen, not just
            // its centre.
            const Platform::Engine::Rect area = Picture::AreaOf(part);
            EXPECT_GE(area.x, 0) << name << " at " << size;
            EXPECT_GE(area.y, 0) << name << " at " << size;
            EXPECT_LE(area.x + area.width, static_cast<float>(width)) << name << " at " << size;
            EXPECT_LE(area.y + area.height, static_cast<float>(height)) << name << " at " << size;
        }
        // Lying inside the screen does not prove that a part is visible, so the title must leave
        // ink and the button must show its enabled colour.
        EXPECT_GT(Picture::Ink(*frame, Picture::AreaOf(view_->headerText)), 100) << "the title drawn at " << size;
        const Color32 pixel = Picture::Pixel(*frame, Centre(view_->playButtonView->backgroundColorImage, {-80, 0}));
        EXPECT_TRUE(Picture::Near(pixel, view_->playButtonEnabledColor, 20)) << size << ": " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    }
}

}  // namespace
}  // namespace Game::Tests
