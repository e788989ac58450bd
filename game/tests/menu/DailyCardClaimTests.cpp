/*
 * Drives the daily card claim popup from its open event through entrance, tap, claim and closing
 * flight, and separately checks how a day stage colours itself. The popup tests share a fixture in
 * which a loader holds the card data, a local server holds back the picture and a callback records
 * each claim. A test opens the popup, steps past the entrance, taps and steps past the flight,
 * because a tap during the entrance is ignored and the popup closes only after the flight.
 * Animations advance with stepped game time while the server answers in real time, so each has its
 * own waiting helper.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/ui/Button.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/daily/DailyCardRouteMapScriptableObject.h"
#include "game/menu/DailyCardClaimView.h"
#include "game/menu/DailyCardClaimViewController.h"
#include "game/menu/DailyPopupDayStageView.h"
#include "game/shell/events/OpenDailyCardClaimPopupEvent.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/LoopbackServer.h"
#include "sdk/device/AssetBundleManager.h"

namespace Game::Tests {
namespace {

using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;

// The card claim popup in a scene of its own, over a card loader whose route and texts hold card 7
// (unless a test takes them away) and a bundle server that has card 7's picture but answers only
// when the test releases it; each claim notes how many card animations the view had asked for by
// then.
class DailyCardClaimTest : public PopupFixture {
protected:
    RecordedAnimations recordedAnimations_;  // the card animations asked for, from the start

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<DailyCardDataLoader>().FromNew();
        context.RegisterEvent<OpenDailyCardClaimPopupEvent>();
    }

    // The body already uses fallbackArt_ and server_, although they are declared further down:
    // members are constructed before the constructor body runs.
    DailyCardClaimTest() {
        PopupScene([](Context& context) {
            context.RegisterFactory<DailyCardClaimView, DailyCardClaimFactory>([] { return &DailyCardClaimView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IDailyCardClaimView>>()
                .ToSelf();
            context.Register<DailyCardClaimViewController>().FromNew().NonLazy();
        });
        auto route = std::make_shared<DailyCardRouteMapScriptableObject>();
        // Card 7 with a target of 5. As the only entry it is also the last one, which is why card
        // 8 gets the target 5 as well.
        route->cardProgressDataList = {{7, 5, 0}};
        Loader().route = route;
        DailyCardTextsSheet sheet;
        // Only card 7 has texts. The first string ends up in the header and the second in the
        // description; card 8, which has none, shows "%@" as its header.
        sheet.cards.push_back({7, {{"English", {"The Heron", "Waits by the reeds.", "Of the reeds"}}}});
        auto texts = std::make_shared<DailyCardLocalizationScriptableObject>();
        texts->ParseData(sheet);
        Loader().texts = texts;
        Loader().SetFallbackSprite(fallbackArt_);
        // The blue of 0.8 is about 204 of 255 and the fallback's 0.5 about 128, so the threshold
        // of 150 in ShowsServedPicture tells them apart.
        server_.Serve(PicturePath(), 200, [] {
            const auto bytes = Texture2D::Solid(8, 8, {0.2f, 0.4f, 0.8f, 1})->EncodePng();
            // Built from the iterator pair, so zero bytes inside the PNG do not cut the body
            // short.
            return std::string(bytes.begin(), bytes.end());
        }());
        // Held before any popup opens, so a test can see the fallback and the pending request for
        // as long as it needs.
        server_.Hold(PicturePath());
        Lanmere::Corvane::Tools::AssetBundleManager::SetServerUrl(server_.Url());
    }
    // Runs before the members are destroyed, so a request still held is let go while the server
    // exists. A test may have released the path already, so this can be the second release.
    ~DailyCardClaimTest() override { server_.Release(PicturePath()); }

    static std::string PicturePath() { return std::string("/") + DailyCardSOLoader::ROOT_PATH + "/7"; }
    // The view exists only after a frame has been stepped. A failed ASSERT here leaves this helper
    // but not the calling test, which then goes on with a null view.
    void Open(int card) {
        Current().SendEvent(OpenDailyCardClaimPopupEvent{{}, [this] {
                                                             // Adds one entry per claim: the vector's size counts
                                                             // the claims, and each value is the number of
                                                             // animations asked for by then, or 0 without a view.
                                                             claimedAfter_.push_back(View() != nullptr ? View()->CurrentAnimation().calls.size() : 0);
                                                         },
                                                         card},
                            nullptr);
        Step(0.02);
        ASSERT_NE(View(), nullptr);
    }
    void StepFor(double seconds) {
        // The small margin absorbs the rounding of the repeated 0.02: 0.7 s gives 35 frames and
        // 1.0 s gives 50, never one more because the sum fell just short.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
    // Steps frames (and real time, for the server's thread) until `done`, at most 10 s.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // A step of zero length lets finished downloads be taken up without moving the
            // animations on, so a wait here does not bring the entrance any nearer to its end.
            Step(0.0);
        }
        // The condition is evaluated once more after the loop, so it must be repeatable and free
        // of side effects.
        return done();
    }
    void Tap() { View()->tapToCloseButton->Press(); }
    // Whether the card shows the served picture (blue), not the fallback (grey).
    bool ShowsServedPicture() {
        const auto& sprite = View()->contentImage->GetSprite();
        // Reads a pixel in the middle of the 8 x 8 picture. No sprite, or the fallback itself,
        // counts as not served.
        return sprite != nullptr && sprite != fallbackArt_ && sprite->Texture()->GetPixel(4, 4).b > 150;
    }

    DailyCardDataLoader& Loader() { return Resolve<DailyCardDataLoader>(); }
    DailyCardClaimViewController& Controller() { return Resolve<DailyCardClaimViewController>(); }
    // Fetched anew on each call, since a close destroys the view and the next opening makes
    // another. Null when the controller has no view of this type.
    DailyCardClaimView* View() { return dynamic_cast<DailyCardClaimView*>(Controller().view()); }
    const std::vector<VibrationType>& Haptics() { return played_.haptics; }

    // Kept as a member because the tests compare the shown sprite with this very object, not with
    // its colour.
    std::shared_ptr<Sprite> fallbackArt_ = Sprite::Create(Texture2D::Solid(8, 8, {0.5f, 0.5f, 0.5f, 1}));
    std::vector<std::size_t> claimedAfter_;
    // Declared last, so it is destroyed first, right after the destructor has released the held
    // path.
    Platform::Engine::Tests::LoopbackServer server_;
};

TEST_F(DailyCardClaimTest, TheTapWaitsForTheEntranceClaimsBeforeTheFlightAndClosesOnce) {
    Open(7);
    EXPECT_EQ(Controller().CardProgressIndex(), 7);
    ASSERT_TRUE(Controller().CardProgress().has_value());
    EXPECT_EQ(Controller().CardProgress()->targetProgress, 5);
    EXPECT_EQ(View()->headerText->GetText(), "The Heron");
    EXPECT_EQ(View()->descriptionText->GetText(), "Waits by the reeds.");
    EXPECT_EQ(View()->contentImage->GetSprite(), fallbackArt_) << "the picture is on its way";
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 1u) << "one request, under the popup's key";

    Tap();   // the entrance is still running
    EXPECT_TRUE(claimedAfter_.empty());
    // Together with the 0.02 s of Open this passes the end of the entrance, from which point a tap
    // counts.
    StepFor(0.7);
    EXPECT_EQ(Haptics(), std::vector<VibrationType>{VibrationType::Success}) << "the card has appeared";

    Tap();
    Tap();   // the button went off with the first tap
    ASSERT_EQ(claimedAfter_.size(), 1u);
    // A count of 1 means that only "opening" had been asked for. Were the claim to run after the
    // flight started, it would be 2.
    EXPECT_EQ(claimedAfter_[0], 1u) << "the claim completes before the card's flight starts";
    EXPECT_EQ(View()->CurrentAnimation().calls, (std::vector<std::string>{"opening", "closing"}));
    // The tap claims at once but the popup stays open until the flight has ended, within the next
    // second.
    EXPECT_TRUE(Controller().isOpen());
    StepFor(1.0);
    EXPECT_FALSE(Controller().isOpen());
    EXPECT_EQ(claimedAfter_.size(), 1u);
    // The server still holds the picture here, so the request cannot have ended by being answered.
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 0u) << "cancelled with the close";
}

// The card's lines read on the dark fade the popup stands on: they are drawn light.
TEST_F(DailyCardClaimTest, TheDescriptionAndTheTapLineAreLightOnTheDarkFade) {
    Open(7);
    StepFor(0.7);
    for (Platform::Engine::Text* line : {View()->descriptionText, View()->tapToClaimText}) {
        ASSERT_NE(line, nullptr);
        const auto colour = line->GetColor();
        // The weights add up to 1, so white scores 1 and a mid grey of 0.5 fails the strict
        // comparison.
        EXPECT_GT(0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b, 0.5f) << line->GetGameObject().Name();
    }
}

// The card's art is drawn over the popup's dark fade and glow, in its own colours.
TEST_F(DailyCardClaimTest, TheCardArtShowsAboveThePopupsFade) {
    Platform::Engine::Screen::SetResolution(390, 844);
    Open(7);
    const Platform::Engine::Color green{0.1f, 0.85f, 0.2f, 1};
    // Set by hand over the fallback. The served picture is still held, so it cannot replace the
    // green before the frame is drawn.
    View()->SetImageSprite(Sprite::Create(Texture2D::Solid(8, 8, green)));
    StepFor(0.7);
    ASSERT_NE(View()->cardMaskCanvas, nullptr);
    ASSERT_NE(View()->Canvas(), nullptr);
    // Sorting orders compare only within one sorting layer, so the layers must match before the
    // order above the fade means anything.
    EXPECT_EQ(View()->cardMaskCanvas->EffectiveSortingLayerValue(), View()->Canvas()->EffectiveSortingLayerValue());
    EXPECT_GT(View()->cardMaskCanvas->EffectiveSortingOrder(), View()->GetSortingLayerData().FadeOrder);
    const auto frame = Picture::Render("daily-card-claim");
    const auto art = Picture::AreaOf(View()->contentImage);
    // Guards the probes below: in a collapsed image they would fall on whatever lies around it.
    ASSERT_GT(art.width, 20.0f);
    for (const Platform::Engine::Vector2 at : {Platform::Engine::Vector2{art.x + art.width / 2, art.y + art.height / 2},
                                                Platform::Engine::Vector2{art.x + art.width / 4, art.y + art.height / 3}}) {
        const auto pixel = Picture::Pixel(*frame, at);
        // The green of 0.85 is about 217 of 255. Under a half-black veil it would drop to about
        // 108, far outside the tolerance of 24.
        EXPECT_TRUE(Picture::Near(pixel, green, 24))
            << "the art at (" << at.x << ", " << at.y << ") is veiled: " << int(pixel.r) << " " << int(pixel.g) << " " << int(pixel.b);
    }
}

TEST_F(DailyCardClaimTest, TheCardArtArrivesWhileOpenAndAPendingRequestIsCancelledOnClose) {
    Open(7);
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 1u);
    server_.Release(PicturePath());
    ASSERT_TRUE(StepUntil([&] { return ShowsServedPicture(); })) << "the downloaded picture replaces the fallback";
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 0u);

    // A second opening of another card that the server is slow to answer is still pending when the
    // popup closes: it goes with the popup.
    StepFor(0.7);
    // The 0.7 s before this tap are still needed after the download, because StepUntil moved no
    // game time and the entrance had barely begun.
    Tap();
    StepFor(1.0);
    const std::string slow = std::string("/") + DailyCardSOLoader::ROOT_PATH + "/8";
    // An empty body that comes late: the request is still pending right after Open, and its answer
    // has no picture to offer.
    server_.Serve(slow, 200, "", 0.3);
    Open(8);
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 1u);
    ASSERT_TRUE(Controller().CardProgress().has_value());
    EXPECT_EQ(Controller().CardProgress()->cardId, 8);
    EXPECT_EQ(Controller().CardProgress()->targetProgress, 5) << "a card the route lacks takes the last entry's target";
    EXPECT_EQ(View()->headerText->GetText(), "%@");
    StepFor(0.7);
    Tap();
    StepFor(1.0);
    EXPECT_FALSE(Controller().isOpen());
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 0u);
    // Cancelling does not take back what was sent: the server must still have seen exactly one
    // request before the last steps check that its answer does no harm.
    ASSERT_TRUE(StepUntil([&] { return server_.Hits(slow) == 1; }));
    StepFor(0.5);   // its answer reaches nothing of the destroyed view
}

TEST_F(DailyCardClaimTest, WithoutCardDataTheFallbackArtShowsAndTheTapStillClosesAndClaims) {
    // Taking away the route alone is enough: card 7's texts are still on the loader, yet the
    // header is empty and there is no progress.
    Loader().route = nullptr;   // the card texts and route are not loaded
    Open(7);
    EXPECT_FALSE(Controller().CardProgress().has_value());
    EXPECT_EQ(View()->contentImage->GetSprite(), fallbackArt_);
    EXPECT_EQ(View()->headerText->GetText(), "");
    EXPECT_TRUE(View()->IsInitialized());
    StepFor(0.7);
    Tap();
    // Checked before any further step, so the claim belongs to the tap itself even without card
    // data.
    EXPECT_EQ(claimedAfter_.size(), 1u);
    StepFor(1.0);
    EXPECT_FALSE(Controller().isOpen());
}

// A day stage with its background and icon, coloured by the six colours of the stage data.
class DailyPopupDayStageViewTest : public GameFixture {
protected:
    DailyPopupDayStageViewTest() {
        Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create("Stage");
        stage_ = &object.AddComponent<DailyPopupDayStageView>();
        stage_->stageBackground = &object.AddComponent<Platform::Engine::Image>();
        Platform::Engine::GameObject& icon = Platform::Engine::GameObject::Create("Icon");
        // The icon has an object of its own below the stage, so hiding it leaves the stage and its
        // background active.
        icon.SetParent(&object);
        stage_->stageIcon = &icon.AddComponent<Platform::Engine::Image>();
        // A colour outside the six of the model, so a test can tell that the icon was never
        // coloured.
        stage_->stageIcon->SetColor(untouched_);
    }
    DailyPopupDayStageModel Model(bool checked, bool willAnimate) const {
        // Two groups of three, selected first and then deselected, each in the order empty
        // background, completed background, icon.
        return {checked, willAnimate, {emptySelected_, completedSelected_, selectedIcon_, emptyDeselected_, completedDeselected_, deselectedIcon_}};
    }

    DailyPopupDayStageView* stage_ = nullptr;
    // Each stage colour has its own red value, so a mix-up of any two shows in a comparison.
    const Platform::Engine::Color emptySelected_{0.1f, 0, 0, 1}, completedSelected_{0.2f, 0, 0, 1}, selectedIcon_{0.3f, 0, 0, 1},
        emptyDeselected_{0.4f, 0, 0, 1}, completedDeselected_{0.5f, 0, 0, 1}, deselectedIcon_{0.6f, 0, 0, 1}, untouched_{0, 0, 1, 1};
};

TEST_F(DailyPopupDayStageViewTest, ACheckedStageColoursItsIconAndHidesItWhenItWillAnimate) {
    // Initialize leaves the stage deselected. The hidden icon is coloured all the same, so it is
    // ready when it is shown.
    stage_->Initialize(Model(true, true));
    EXPECT_FALSE(stage_->StageIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage_->StageBackground()->GetColor(), completedDeselected_);
    EXPECT_EQ(stage_->StageIcon()->GetColor(), deselectedIcon_);
    stage_->Select();
    EXPECT_EQ(stage_->StageBackground()->GetColor(), completedSelected_);
    EXPECT_EQ(stage_->StageIcon()->GetColor(), selectedIcon_);

    // The same stage initialised again: the icon hidden by the first call must come back.
    stage_->Initialize(Model(true, false));
    EXPECT_TRUE(stage_->StageIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage_->CompletedIconColor(), selectedIcon_);
    EXPECT_EQ(stage_->CompletedBgColor(), completedSelected_);
    EXPECT_EQ(stage_->IncompleteStageIconColor(), deselectedIcon_);
    // The incomplete background is the selected variant, while the incomplete icon colour above is
    // the deselected one.
    EXPECT_EQ(stage_->IncompleteBgColor(), emptySelected_);
}

TEST_F(DailyPopupDayStageViewTest, AnUncheckedStageChangesOnlyItsBackground) {
    stage_->Initialize(Model(false, false));
    // Hidden because the stage is unchecked, although nothing is going to animate.
    EXPECT_FALSE(stage_->StageIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage_->StageBackground()->GetColor(), emptyDeselected_);
    stage_->Select();
    EXPECT_EQ(stage_->StageBackground()->GetColor(), emptySelected_);
    EXPECT_EQ(stage_->StageIcon()->GetColor(), untouched_);
    stage_->Deselect();
    EXPECT_EQ(stage_->StageBackground()->GetColor(), emptyDeselected_);
    EXPECT_EQ(stage_->StageIcon()->GetColor(), untouched_);
}

}  // namespace
}  // namespace Game::Tests
