/*
 * Exercises the banner controller base through a scripted subclass that records its calls, with
 * the tests playing the ad SDK through Fill, Fail or a click. Blocker bits decide whether a view
 * may exist and whether it may be seen; game calls, the network, rotation and activation set or
 * clear them, and a later fill or retry acts on what is left. Remote settings, connection state
 * and the bottom area are shared by the whole process, so their order relative to building a
 * controller matters.
 */
#include "sdk/monetization/ads/BaseBannerController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Screen.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/ui/CorvaneTemplates.h"
#include "sdk/monetization/ads/AdPlaceholders.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/ads/BottomArea.h"
#include "sdk/tests/monetization/ads/ScriptedBanner.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Platform::Engine::LogType;
using Platform::Engine::ScreenOrientation;
using ScriptedAds::ScriptedBannerController;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Blocker = BaseBannerController::BannerBlocker;
using Tools::BottomArea;

class BaseBannerControllerTest : public Tests::CorvaneFixture {
protected:
    BaseBannerControllerTest() {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        App().Scenes().Register("Menu", [] {});
        App().Start("Menu");
        Platform::Engine::Screen::SetResolution(1000, 2000);
        auto settings = std::make_unique<Core::ResourceData>();
        settings->Canvas = std::string(Core::Internal::CorvaneTemplates::Canvas);
        settings->SafeArea = std::string(Tools::BottomAreaTemplates::SafeArea);
        settings->BannerArea = std::string(Tools::BottomAreaTemplates::BannerArea);
        Core::ResourceData::SetInstanceForTests(std::move(settings));
        Online(true);
    }

    // Replaces one remote key and then refreshes BannerConfig so that the new value takes effect;
    // other keys keep theirs, which lets a test combine settings.
    static void Remote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
        BannerConfig::Refresh();
    }
    // The floor step on: the controller refreshes the banner itself.
    static void ManualFlow() { Remote("CRV_flow_banner", R"({"floor_factors":[0.5]})"); }
    static void Online(bool reachable) { Core::ConnectionListener::CompareStatus(reachable); }
    // Steps frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame, since a
    // product a hair under a whole number would otherwise lose one: 1.5 s gives 15.5, cast to 15
    // frames.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    // The banner lines logged since the last clear, without the tag.
    std::vector<std::string> BannerLines() const {
        std::vector<std::string> found;
        for (const std::string& line : SdkLines(LogType::Info)) {
            // A match at position 0 is a starts-with test, and 13 is the length of the prefix, so
            // "CORVANE/BNR: Invoked show" becomes "Invoked show".
            if (line.rfind("CORVANE/BNR: ", 0) == 0) found.push_back(line.substr(13));
        }
        return found;
    }
};

TEST_F(BaseBannerControllerTest, ANewBannerIsCreatedHiddenAndShownOnItsFirstFillAfterShow) {
    ScriptedBannerController banner;
    banner.Initialize();
    EXPECT_THAT(banner.calls, ElementsAre("create")) << "the view exists, the SDK loads";
    EXPECT_TRUE(banner.events);
    EXPECT_EQ(banner.Blockers(), Blocker::ManualHide);
    EXPECT_TRUE(BottomArea::IsActive()) << "the area is reserved";
    EXPECT_FLOAT_EQ(BottomArea::RelativeBannerHeight(), 0) << "at zero size while hidden";
    EXPECT_THAT(banner.refreshRates, ElementsAre(10));
    EXPECT_TRUE(banner.AutoRefresh());

    ClearLog();
    // A Show before the first fill is refused in the log but not forgotten: the fill below puts
    // the view on screen without a second call.
    banner.Show();
    EXPECT_THAT(BannerLines(), ElementsAre("Couldn't invoke show. Reason: loaded(false)"));
    EXPECT_FALSE(banner.OnScreen());
    banner.Fill(2.0);
    EXPECT_THAT(banner.calls, ElementsAre("create", "show"));
    EXPECT_TRUE(banner.OnScreen());
    EXPECT_GT(BottomArea::RelativeBannerHeight(), 0);
    EXPECT_FALSE(banner.LoadPending()) << "the SDK refreshes by itself";
    EXPECT_EQ(Admin::SuperUser::BannerStats().ImpressionCount, 1);
    EXPECT_DOUBLE_EQ(banner.LoadedAdEcpm(), 0) << "banner revenue is not kept";

    // OnScreen turns true with the first show and survives a Hide; it does not tell whether the
    // banner can be seen. Losing the view does clear it, as the network test shows.
    banner.Hide();
    EXPECT_THAT(banner.calls, ElementsAre("create", "show", "hide"));
    EXPECT_TRUE(banner.OnScreen()) << "hiding keeps the view";
    EXPECT_TRUE(BottomArea::IsActive());
}

TEST_F(BaseBannerControllerTest, TheNetworkAndTheOrientationDestroyAndRecreateTheView) {
    ScriptedBannerController banner;
    banner.Initialize();
    banner.Show();
    banner.Fill();
    Online(false);
    EXPECT_FALSE(banner.viewExists);
    EXPECT_FALSE(banner.OnScreen());
    EXPECT_TRUE(BottomArea::IsActive()) << "only the network is missing: the area stays";
    // The recreated view gets no "show" yet, although the game's Show still stands, because it has
    // to be filled first.
    Online(true);
    EXPECT_THAT(banner.calls, ElementsAre("create", "show", "destroy", "create"));

    banner.OnOrientationChanged(ScreenOrientation::LandscapeLeft, {2000, 1000});
    EXPECT_FALSE(banner.viewExists);
    EXPECT_FALSE(BottomArea::IsActive());
    banner.OnOrientationChanged(ScreenOrientation::Portrait, {1000, 2000});
    EXPECT_TRUE(banner.viewExists);
    EXPECT_TRUE(BottomArea::IsActive());

    Remote("CRV_banner_config", R"({"destroy_on_rotate":false})");
    const std::size_t calls = banner.calls.size();
    banner.OnOrientationChanged(ScreenOrientation::LandscapeLeft, {2000, 1000});
    EXPECT_EQ(banner.calls.size(), calls) << "rotation ignored";
    EXPECT_EQ(banner.Blockers(), Blocker::None);
}

TEST_F(BaseBannerControllerTest, FailuresRetryOnlyUnderTheManualFlowWithTheBackOff) {
    {
        ScriptedBannerController automatic;
        automatic.Initialize();
        automatic.Fail();
        EXPECT_FALSE(automatic.LoadPending()) << "the SDK retries by itself";
    }
    ManualFlow();
    ScriptedBannerController banner;
    banner.Initialize();
    EXPECT_FALSE(banner.AutoRefresh());
    EXPECT_THAT(banner.manualFlow, ElementsAre(true));
    banner.Fail();  // the create's load
    // Seconds waited before each forced load. The create's own load is not counted as "load", so
    // the first retry brings the count to 1; the limit of 200 ends the loop if no retry comes.
    std::vector<int> waits;
    for (int failure = 1; failure <= 8; ++failure) {
        int waited = 0;
        while (banner.Count("load") < failure && waited < 200) {
            Wait(1);
            ++waited;
        }
        waits.push_back(waited);
        banner.Fail();
    }
    // The waits fit 5 + 2^n seconds with n held at 7: 5 + 2 = 7 for the first, 5 + 128 = 133 for
    // the seventh and again for the eighth.
    EXPECT_THAT(waits, ElementsAre(7, 9, 13, 21, 37, 69, 133, 133)) << "forced loads, hidden as it is";
    EXPECT_EQ(Admin::SuperUser::BannerStats().NoFillCount, 1 + 9);
}

TEST_F(BaseBannerControllerTest, ALoadInFlightRefusesAnotherAndARefreshWhileHiddenWaitsForShow) {
    Remote("CRV_banner_config", R"({"refresh_on_click":true,"timer":20})");
    ScriptedBannerController clicked;
    clicked.Initialize();
    ClearLog();
    clicked.OnBannerClicked("net", "placement", "creative", 0.001);
    EXPECT_THAT(BannerLines(), Contains("Couldn't invoke load. Reason: requesting(True) destroyed(False)"));
    EXPECT_THAT(clicked.manualFlow, ElementsAre(false, true, false)) << "the flow's own setting, then the click's";

    // This writes another key than the one above, so the timer of 20 still holds for the second
    // banner and becomes its remembered delay.
    ManualFlow();
    ScriptedBannerController banner;
    banner.Initialize();
    banner.Fill();  // while hidden: the next refresh waits
    EXPECT_FALSE(banner.LoadPending());
    ASSERT_TRUE(banner.PreloadWhileHidden().has_value());
    EXPECT_FLOAT_EQ(*banner.PreloadWhileHidden(), 20);
    // 30 s is longer than the 20 s delay, so the delay does not run while the banner is hidden.
    // Show starts it from zero: no load after 19 s, one after 20.5 s.
    Wait(30);
    EXPECT_EQ(banner.Count("load"), 0);
    ClearLog();
    banner.Show();
    EXPECT_THAT(banner.calls, ElementsAre("create", "show"));
    EXPECT_TRUE(banner.LoadPending());
    EXPECT_THAT(BannerLines(), ElementsAre("Invoking load in 20 seconds", "Invoked show"));
    Wait(19);
    EXPECT_EQ(banner.Count("load"), 0);
    Wait(1.5);
    EXPECT_EQ(banner.Count("load"), 1) << "the remembered delay, from the Show";
}

TEST_F(BaseBannerControllerTest, TheGamesWishesOutliveAPlaceholderPhase) {
    ScriptedBannerController banner;
    banner.Initialize();
    banner.Show();
    banner.Fill();
    banner.Destroy();
    EXPECT_FALSE(banner.viewExists);
    banner.Deactivate();
    EXPECT_FALSE(banner.events);
    {
        // The placeholder is gone before Activate runs, so its Hide has to be kept outside the
        // object for the real banner to pick up.
        BannerPlaceholder placeholder;  // stands in meanwhile: the game hides the banner
        placeholder.Hide();
    }
    ClearLog();
    banner.Activate();
    // 8 is ManualDestroy and 16 is ManualHide. The earlier Show is overruled by the placeholder's
    // later Hide, and the reason set by Deactivate is lifted again.
    EXPECT_EQ(banner.Blockers(), static_cast<Blocker>(8 | 16));
    EXPECT_THAT(BannerLines(), Contains("Couldn't invoke create. Reason: ManualDestroy, ManualHide"));
    EXPECT_FALSE(banner.viewExists) << "destroyed until Create";
    EXPECT_FALSE(BottomArea::IsActive());
    banner.Create();
    EXPECT_TRUE(banner.viewExists);
    banner.Fill();
    EXPECT_FALSE(banner.visible) << "the placeholder's Hide holds";
    EXPECT_FALSE(banner.OnScreen());

    // A hide before any real banner: it starts hidden too.
    BannerPlaceholder::ResetForTests();
    BannerPlaceholder().Show();
    BannerPlaceholder().Hide();
    ScriptedBannerController later;
    later.Initialize();
    later.Fill();
    EXPECT_THAT(later.calls, ElementsAre("create"));
}

TEST_F(BaseBannerControllerTest, BlockerRequestsTakeOnlyTheirOwnReasonsAndNameThemByOneRule) {
    ScriptedBannerController banner;
    banner.Initialize();
    banner.Show();
    banner.Fill();
    const std::vector<std::string> before = banner.calls;
    // None of these three may change anything: FullscreenAd is not a reason that Hide takes,
    // ManualHide is not one for Destroy, and Create can lift a reason only if it is set.
    banner.Hide(Blocker::FullscreenAd);
    banner.Destroy(Blocker::ManualHide);
    banner.Create(Blocker::Network);  // not set
    EXPECT_EQ(banner.calls, before);
    EXPECT_EQ(banner.Blockers(), Blocker::None);
    banner.Destroy(Blocker::Network);
    banner.Destroy(Blocker::Network);
    EXPECT_EQ(banner.Count("destroy"), 1);
    banner.Create(Blocker::Network);
    EXPECT_TRUE(banner.viewExists);
    banner.Hide(Blocker::Hide);
    EXPECT_FALSE(banner.visible);

    struct Case {
        std::uint32_t bits;
        const char* names;
    };
    // Single bits are Network 1, Orientation 2, Deactivate 4, ManualDestroy 8 and ManualHide 16. A
    // group name stands in when its whole set is present: 14 = 2 + 4 + 8 is NoSafeArea, 15 adds
    // Network and is Destroy, 31 leaves ManualHide beside it. 10 lacks Deactivate, so its bits are
    // named singly, and 64, without a name here, prints as its number.
    for (const Case& c : {Case{0, "None"}, Case{1, "Network"}, Case{20, "Deactivate, ManualHide"}, Case{14, "NoSafeArea"},
                          Case{15, "Destroy"}, Case{31, "Destroy, ManualHide"}, Case{10, "Orientation, ManualDestroy"},
                          Case{64, "64"}}) {
        EXPECT_EQ(BaseBannerController::BlockerNames(static_cast<Blocker>(c.bits)), c.names) << c.bits;
    }
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal
