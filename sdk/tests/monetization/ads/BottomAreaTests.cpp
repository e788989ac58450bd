/*
 * Checks the strip at the bottom of the screen that holds the banner: how its height reaches
 * listeners, how the remote banner record shapes it, and which penalty skin or native blocker it
 * shows. Tests that depend on a record store it first, build a BottomArea second and then drive
 * that object. Listener lists, the relative height and the banner configuration are reached
 * through static calls, so they exist apart from a single BottomArea. The last test joins these
 * parts with PenaltyManager and ConnectionListener and reads the outcome from rendered pixels.
 */
#include "sdk/monetization/ads/BottomArea.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/services/BottomScreenBlocker.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/ui/CorvaneTemplates.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using ::testing::ElementsAre;
using Heights = std::vector<std::pair<float, float>>;
using Platform::Services::BottomScreenBlocker;

class BottomAreaTest : public Tests::CorvaneFixture {
protected:
    // Screen size and templates are in place before a test body builds a BottomArea. The height
    // expectations rest on 1000 by 2000: the width scales the banner, and the height turns its
    // pixels into a share.
    BottomAreaTest() {
        App().Scenes().Register("Menu", [] {});
        App().Start("Menu");
        Platform::Engine::Screen::SetResolution(1000, 2000);
        auto settings = std::make_unique<Core::ResourceData>();
        settings->Canvas = std::string(Core::Internal::CorvaneTemplates::Canvas);
        settings->SafeArea = std::string(BottomAreaTemplates::SafeArea);
        settings->BannerArea = std::string(BottomAreaTemplates::BannerArea);
        Core::ResourceData::SetInstanceForTests(std::move(settings));
    }
    // The listener holds a reference to heights, not a copy, so the vector has to live as long as
    // the listener can still be called. Each call appends one pair, which lets a test count
    // notifications as well as read them.
    static BottomArea::VisibilityListener Recorder(Heights& heights) {
        return BottomArea::VisibilityListener::FromCallable([&heights](float safe, float banner) {
            heights.emplace_back(safe, banner);
        });
    }
    // Refresh makes BannerConfig take up the record just stored. Call this before building the
    // BottomArea whose blocker or background the record should shape.
    static void Banner(std::string record) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_banner_config", std::move(record));
        Monetization::BannerConfig::Refresh();
    }
};

TEST_F(BottomAreaTest, WithoutABannerTheAreaIsEmptyAndATriggerReachesOnlyTheOrdinaryListeners) {
    EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0.0f);
    Heights ordinary;
    Heights persistent;
    BottomArea::AddListener(Recorder(ordinary));
    BottomArea::AddPersistentListener(Recorder(persistent));
    BottomArea::TriggerVisibilityChanged();
    EXPECT_EQ(ordinary, (Heights{{0.0f, 0.0f}}));
    EXPECT_TRUE(persistent.empty());
    EXPECT_EQ(CountEntries(Platform::Engine::LogType::Info, "TriggerVisibilityChanged"), 1);

    App().Scenes().LoadScene("Menu");  // the ordinary list ends with the scene
    BottomArea::TriggerVisibilityChanged();
    EXPECT_EQ(ordinary.size(), 1u);
}

TEST_F(BottomAreaTest, WithoutARemoteRecordTheBannerKeepsItsDefaults) {
    Banner("not json");
    using Monetization::BannerConfig;
    EXPECT_EQ(BannerConfig::BannerTimer(), 10);
    EXPECT_TRUE(BannerConfig::AdaptiveBanner());
    EXPECT_EQ(BannerConfig::BannerMinLevel(), 10);
    EXPECT_EQ(BannerConfig::BannerMinDays(), 0);
    EXPECT_EQ(BannerConfig::ConstraintConfig(), "AND");
    EXPECT_FALSE(BannerConfig::BannerShift());
    EXPECT_TRUE(BannerConfig::DestroyOnRotate());
    EXPECT_EQ(BannerConfig::BannerBackground().color, "#00000000");
    EXPECT_FALSE(BannerConfig::BannerBackground().softPenalty);
    EXPECT_FALSE(BannerConfig::BannerBackground().hardPenalty);
    EXPECT_EQ(BannerConfig::BannerBlocker().heightType, Monetization::BlockedAreaType::None);

    Banner(R"({"timer": 30})");
    // The value 30 has to be in force before the broken text arrives, or the default of 10 would
    // hide whether the old value was kept.
    Banner("[1,");
    EXPECT_EQ(BannerConfig::BannerTimer(), 30) << "an unreadable record keeps the configuration in force";
    Banner(R"({"min_level": 4})");
    EXPECT_EQ(BannerConfig::BannerTimer(), 10) << "a key missing from a present record takes its default";
}

TEST_F(BottomAreaTest, TheBlockerCoversItsShareOfTheScreenWhileTheBannerShows) {
    // A ratio-based height is a share of the screen: 0.1 × 2000 gives the 200 pixels expected
    // below, whatever the banner's own height of 50.
    Banner(R"({"blocker": {"height": 0.1, "heightType": "ratiobased"}})");
    BottomArea area;
    ASSERT_TRUE(area.GetBlockedArea().HasBlocker());
    area.Activate({320, 48});
    area.SetBannerArea(true, 320, 50);
    EXPECT_TRUE(BottomScreenBlocker::Visible());
    EXPECT_EQ(BottomScreenBlocker::HeightPixels(), 200);
    area.SetBannerArea(false, 0, 0);
    EXPECT_THAT(BottomScreenBlocker::Calls(), ElementsAre("Create(200)", "Destroy"));

    // A pixel height of 0 counts as no blocker, even with a height type given. The colour text
    // runs red, green, blue, alpha, so its last pair, 80 in hex, is 128 and the alpha 128 / 255.
    Banner(R"({"blocker": {"height": 0, "heightType": "PixelBased"}, "background": {"color": "#FF000080"}})");
    BottomArea none;
    const Platform::Engine::Color background = none.GetBannerArea()._bg->GetColor();
    EXPECT_FLOAT_EQ(background.r, 1.0f);
    EXPECT_FLOAT_EQ(background.g, 0.0f);
    EXPECT_FLOAT_EQ(background.a, 128.0f / 255);
    EXPECT_FALSE(none.GetBlockedArea().HasBlocker());
    none.SetBannerArea(true, 320, 50);
    // Still the Create and Destroy of the first area: showing this banner added no call.
    EXPECT_EQ(BottomScreenBlocker::Calls().size(), 2u);
}

TEST_F(BottomAreaTest, ActivationTellsTheListenersOnceAndDeactivationTellsThemZero) {
    Heights ordinary;
    Heights persistent;
    BottomArea::AddListener(Recorder(ordinary));
    BottomArea::AddPersistentListener(Recorder(persistent));
    BottomArea area;
    area.Activate({320, 48});
    // Repeating the same size must not notify again. The one value sent is 1000 / 320 = 3.125,
    // times 48 = 150 pixels, over 2000 = 0.075.
    area.Activate({320, 48});
    ASSERT_EQ(ordinary.size(), 1u);
    EXPECT_FLOAT_EQ(ordinary[0].first, 1000.0f / 320 * 48 / 2000) << "the banner's height at the screen's width";
    EXPECT_FLOAT_EQ(BottomArea::RelativeSafeHeight(), ordinary[0].first);
    EXPECT_EQ(persistent, ordinary);
    area.Deactivate();
    area.Deactivate();
    EXPECT_EQ(ordinary.back(), (std::pair{0.0f, 0.0f}));
    EXPECT_EQ(persistent.back(), (std::pair{0.0f, 0.0f}));
    EXPECT_EQ(ordinary.size(), 2u);
    EXPECT_FALSE(area.GetSafeArea().GetGameObject().ActiveSelf());
}

TEST_F(BottomAreaTest, TheCloseButtonShowsWhileItHasListeners) {
    BottomArea area;
    // The button belongs to an area built before the listeners are added, so the static add and
    // remove calls have to reach an existing area.
    Platform::Engine::GameObject& button = *area.GetBannerArea()._closeButtonObj;
    EXPECT_FALSE(button.ActiveSelf());
    int presses = 0;
    const auto first = Listener<void()>::FromCallable([&presses] { ++presses; });
    const auto second = Listener<void()>::FromCallable([&presses] { presses += 10; });
    BottomArea::AddCloseButtonListener(first);
    EXPECT_TRUE(button.ActiveSelf());
    BottomArea::AddCloseButtonListener(second);
    area.GetBannerArea().PressCloseButton();
    EXPECT_EQ(presses, 11);
    BottomArea::RemoveCloseButtonListener(first);
    EXPECT_TRUE(button.ActiveSelf());
    BottomArea::RemoveCloseButtonListener(second);
    EXPECT_FALSE(button.ActiveSelf());
}

TEST_F(BottomAreaTest, TheSkinFollowsThePenaltyByWhatTheBackgroundAllows) {
    struct Case {
        bool soft;
        bool hard;
        Penalty penalty;
        bool softShown;
        bool hardShown;
    };
    // With both skins allowed, Red shows the hard one and Yellow the soft one. Black falls back to
    // the soft skin where only that is allowed, but Yellow does not move up to the hard skin where
    // only that is allowed. Green shows nothing even with both.
    for (const Case& c : {Case{false, true, Penalty::Yellow, false, false}, Case{true, false, Penalty::Black, true, false},
                          Case{true, true, Penalty::Red, false, true}, Case{true, true, Penalty::Yellow, true, false},
                          Case{true, true, Penalty::Green, false, false}, Case{false, false, Penalty::Black, false, false}}) {
        BottomArea area;
        SafeArea& safe = area.GetSafeArea();
        safe._softPenaltyActive = c.soft;
        safe._hardPenaltyActive = c.hard;
        safe.ChangeSkin(c.penalty);
        PenaltySkin& skin = *safe._penaltySkin;
        // ActiveSelf speaks for one object, not for its parent, so a banner counts as shown when
        // both it and the skin object are active.
        const bool skinShown = skin.GetGameObject().ActiveSelf();
        EXPECT_EQ(skinShown && skin._softBanner->ActiveSelf(), c.softShown) << static_cast<int>(c.penalty);
        EXPECT_EQ(skinShown && skin._hardBanner->ActiveSelf(), c.hardShown) << static_cast<int>(c.penalty);
    }
}

TEST_F(BottomAreaTest, TheHardSkinChangesPictureEverySecondAndWithoutPicturesShowsNone) {
    BottomArea area;
    PenaltySkin& skin = *area.GetSafeArea()._penaltySkin;
    auto& pictures = *skin._hardBanner->GetComponent<NoConnectionHardBanner>();
    ASSERT_EQ(pictures._hardBannerImages.size(), 2u);
    area.GetSafeArea().SetActive(true);
    skin.ActivateHardBanner();
    Step();
    EXPECT_EQ(pictures._bannerImage->GetSprite(), pictures._hardBannerImages[0]);
    // About 60 frames make a second here: 61 go just past the first change of picture, and 60 more
    // go past the next.
    StepFrames(61);
    EXPECT_EQ(pictures._bannerImage->GetSprite(), pictures._hardBannerImages[1]);
    StepFrames(60);
    EXPECT_EQ(pictures._bannerImage->GetSprite(), pictures._hardBannerImages[0]) << "wraps after the last";
    skin.DeactivateAll();
    StepFrames(40);
    skin.ActivateHardBanner();
    Step();
    EXPECT_EQ(pictures._bannerImage->GetSprite(), pictures._hardBannerImages[0]) << "shown again: from picture 0";

    skin.DeactivateAll();
    // With the list empty, 70 frames still span a full second, so both the start and a change of
    // picture run with nothing to pick from.
    pictures._hardBannerImages.clear();
    skin.ActivateHardBanner();
    StepFrames(70);
    EXPECT_EQ(pictures._bannerImage->GetSprite(), nullptr);
}

// Offline with a Red penalty and the banner area shown, the frame's bottom band carries the hard
// skin (the soft one where only it is allowed) above the native blocker; online the band is empty.
TEST_F(BottomAreaTest, OfflineTheFrameShowsTheSkinInTheSafeBandAboveTheBlocker) {
    // The penalty's inputs are set before Init: progress above the default minimum of 50, a
    // session limit of 1 so that the single stored session suffices, and counts of 5 missed and 1
    // watched. Being online holds the penalty back until the connection is dropped further down.
    App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, 60);
    Core::ConnectionListener::CompareStatus(true);
    GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_penalty", R"({"session_limit": 1})");
    App().Preferences().SetString(PenaltyManager::MISSED_INTERSTITIAL_DATA_KEY, "5");
    App().Preferences().SetString(PenaltyManager::WATCHED_INTERSTITIAL_DATA_KEY, "1");  // ratio 1/6: Red
    PenaltyManager::Init();
    Banner(R"({"background": {"hard_penalty": true, "soft_penalty": true},)"
           R"("blocker": {"height": 40, "heightType": "PixelBased"}})");
    Platform::Display::OffscreenDisplay display(1000, 2000);
    // Bitmap rows count from the top, so a height above the bottom edge is turned round: 10
    // becomes row 1989 of 2000. Each call renders anew over mid-grey, which therefore marks a
    // pixel nothing has covered.
    const auto pixel = [&display](int x, int yFromBottom) {
        return display.Render({0.5f, 0.5f, 0.5f, 1})->GetPixel(x, display.Height() - 1 - yFromBottom);
    };
    BottomArea area;
    area.Activate({320, 48});
    area.SetBannerArea(true, 320, 48);
    Step();
    const int band = static_cast<int>(BottomArea::RelativeSafeHeight() * 2000);  // 150 px
    ASSERT_EQ(band, 150);
    // The blocker takes the lowest 40 pixels of the 150-pixel band, so height 10 lies inside it,
    // while height 75, sampled for the skins, lies above it.
    EXPECT_EQ(pixel(500, 10), (Platform::Engine::Color32{0, 0, 0, 255})) << "the native blocker";
    const Platform::Engine::Color32 online = pixel(500, band / 2);
    EXPECT_EQ(online, (Platform::Engine::Color32{128, 128, 128, 255})) << "online: the band is empty";

    Core::ConnectionListener::CompareStatus(false);
    ASSERT_EQ(PenaltyManager::Status(), Penalty::Red);
    Step();
    EXPECT_EQ(pixel(500, band / 2), (Platform::Engine::Color32{0xD9, 0x36, 0x2E, 255})) << "the hard skin's first picture";
    StepFrames(61);
    EXPECT_EQ(pixel(500, band / 2), (Platform::Engine::Color32{0x1F, 0x1F, 0x1F, 255})) << "its second picture";

    // ChangeSkin follows the direct write to the field so that the skin is chosen again under the
    // new permission. The status is still Red, so the soft picture comes from the fallback and not
    // from a milder penalty.
    area.GetSafeArea()._hardPenaltyActive = false;
    area.GetSafeArea().ChangeSkin(PenaltyManager::Status());
    Step();
    EXPECT_EQ(pixel(500, band / 2), (Platform::Engine::Color32{0xF2, 0xB2, 0x33, 255})) << "the soft skin";

    // The connection is still down, so it is the purchase that empties the band, not a return to
    // online.
    PenaltyManager::RegisterInAppPurchase();
    Step();
    EXPECT_EQ(pixel(500, band / 2), online) << "a purchase removes the skin at once";
    // Hiding the banner takes the native blocker with it: height 10 turns from black back to the
    // grey kept in online.
    area.SetBannerArea(false, 0, 0);
    EXPECT_EQ(pixel(500, 10), online);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
