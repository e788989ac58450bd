// The primary mediation SDK's stand-in as the game's run uses it: the packaged inventory table, where
// its banners stand on the screen, and the player's presses on what it shows.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/services/MediationSdk.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Platform::Engine::Rect;
using Platform::Services::MediationBannerPosition;
using Platform::Services::MediationCallback;
using Platform::Services::MediationEvent;
using Platform::Services::MediationFormat;
using Platform::Services::MediationSdk;

class MediationStandInTest : public Tests::CorvaneFixture {
protected:
    MediationStandInTest() {
        MediationSdk::ResetForTests();
        Platform::Engine::Screen::SetResolution(1080, 1920);
        Step();
    }
    // The destructor's body runs before the members are destroyed, so the reset happens while the
    // vectors in notes_ that the callbacks write to still exist.
    ~MediationStandInTest() override { MediationSdk::ResetForTests(); }

    // The events of that format and kind, by ad unit, from now on.
    std::vector<std::string>& Note(MediationFormat format, MediationEvent event) {
        // The returned reference stays good for the whole test, so a test can call Note several
        // times and read the earlier lists afterwards.
        auto& seen = notes_.emplace_back();
        // Capturing the local reference by reference is sound: the lambda refers to the vector in
        // notes_ and not to the name, which ends with this call.
        MediationSdk::Subscribe(format, event, [&seen](const MediationCallback& callback) { seen.push_back(callback.adUnitId); });
        return seen;
    }
    void Press(float x, float yFromTop) {
        // The tests give y from the top, as the SDK's rectangles do, while the pointer's y counts
        // from the bottom: 1900 from the top becomes 1920 - 1900 = 20.
        const Platform::Engine::Vector2 at{x, 1920 - yFromTop};
        Platform::Engine::Input::PointerPressed(at);
        // The press and the release each get a frame of their own, so a whole click has been
        // handled when Press returns.
        Step();
        Platform::Engine::Input::PointerReleased(at);
        Step();
    }

    // A deque, because adding at its end leaves references to the existing elements valid. A
    // vector could move its elements when it grows and leave earlier callbacks and callers with
    // dangling references.
    std::deque<std::vector<std::string>> notes_;
};

// Slow stands before Rich although it pays less, so an order taken from the table instead of from
// the price would show. The text ends in a newline, which lets the broken sections below be
// appended as lines of their own.
constexpr const char* kTable = R"(# two units and the rest
[banner]
latency_ms 0
source Slow 0.2 1
source Rich 0.9 1
waterfall Banner Waterfall

[*]
latency_ms 250
display_seconds 3
test Variant B
source House 0.5 1
)";

TEST_F(MediationStandInTest, APackagedTableServesItsUnitsAndTheRestAndABrokenOneSetsNothing) {
    ASSERT_TRUE(MediationSdk::LoadInventories(kTable));
    const auto& loaded = Note(MediationFormat::Interstitial, MediationEvent::Loaded);
    std::vector<Platform::Services::MediationAdInfo> infos;
    MediationSdk::Subscribe(MediationFormat::Interstitial, MediationEvent::Loaded,
                            [&infos](const MediationCallback& callback) { infos.push_back(*callback.info); });
    // No section is named any-unit, so the settings of [*] apply to it.
    MediationSdk::LoadAd(MediationFormat::Interstitial, "any-unit");
    // Two frames of 0.1 s make 0.2 s, short of the 0.25 s latency. The five after them bring it to
    // 0.7 s, well past it.
    StepFrames(2, 0.1);
    ASSERT_TRUE(loaded.empty()) << "the default's latency of 250 ms";
    StepFrames(5, 0.1);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].networkName, "House");
    EXPECT_EQ(infos[0].waterfallTestName, "Variant B");
    // The table's 0.5 is reported as a thousandth of itself, 0.5 / 1000 = 0.0005.
    EXPECT_DOUBLE_EQ(infos[0].revenue, 0.0005);
    // An interstitial is asked for under the name banner: the section is found by the ad unit's
    // name, whatever the format. Its latency of 0 lets the two frames suffice.
    MediationSdk::LoadAd(MediationFormat::Interstitial, "banner");
    StepFrames(2, 0.1);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].networkName, "Rich") << "the best paying source first";
    EXPECT_EQ(infos[1].waterfallName, "Banner Waterfall");

    MediationSdk::ResetForTests();
    EXPECT_FALSE(MediationSdk::LoadInventories("latency_ms 5\n[x]\n")) << "a setting outside a unit";
    // Each piece goes after the complete, valid table, so a loader that kept what it had read
    // before the error would still have a [*] section to serve from. The load after the loop tells
    // the two apart.
    for (const char* broken : {"[*]\nsource House 0.5 1.5\n",         // a fill rate over 1
                               "[*]\nsource House cheap 1\n",         // not a number
                               "[*]\nsource House 0.5\n",             // no fill rate
                               "[*]\nlatency_ms -1\n",                // a negative latency
                               "[*]\ncolour blue\n",                  // an unknown key
                               "[*] extra\nsource House 0.5 1\n"}) {  // a unit line with more on it
        SCOPED_TRACE(broken);
        EXPECT_FALSE(MediationSdk::LoadInventories(std::string(kTable) + broken));
    }
    const auto& failed = Note(MediationFormat::Interstitial, MediationEvent::LoadFailed);
    MediationSdk::LoadAd(MediationFormat::Interstitial, "any-unit");
    StepFrames(2, 0.1);
    EXPECT_EQ(failed.size(), 1u) << "nothing of a refused table is kept";
}

TEST_F(MediationStandInTest, ShownBannersStandAtTheirPlaceInTheirSizeAtTheScreenDensity) {
    ASSERT_TRUE(MediationSdk::LoadInventories("[*]\nlatency_ms 0\nsource House 0.5 1\n"));
    // At density 2 one unit of the SDK's sizes and positions is two pixels.
    MediationSdk::SetScreen(2, false);
    MediationSdk::CreateBanner("bottom", MediationBannerPosition::BottomCenter);
    MediationSdk::CreateBanner("adaptive", MediationBannerPosition::TopCenter);
    MediationSdk::SetAdUnitExtraParameter(MediationFormat::Banner, "adaptive", "adaptive_banner", "true");
    // The width is set before the banner exists and must still hold once it is created: 300 units
    // become 600 pixels.
    MediationSdk::SetBannerWidth("placed", 300);
    MediationSdk::CreateBanner("placed", 10.5f, 800);
    MediationSdk::CreateBanner("hidden", MediationBannerPosition::BottomCenter);
    StepFrames(2);
    EXPECT_TRUE(MediationSdk::BannersOnScreen(1080, 1920).empty()) << "filled, not shown yet";
    for (const char* unit : {"bottom", "adaptive", "placed"}) MediationSdk::ShowBanner(unit);
    StepFrames(2);

    const auto shown = MediationSdk::BannersOnScreen(1080, 1920);
    // The order is that of the unit names, adaptive, bottom, placed, although bottom was created
    // first. The hidden banner has filled too but was not shown, so it is left out.
    ASSERT_EQ(shown.size(), 3u);  // in the order of their units
    EXPECT_EQ(shown[0].adUnitId, "adaptive");
    EXPECT_EQ(shown[0].rect, (Rect{0, 0, 1080, 100})) << "the screen's 540 units across, 50 high";
    // 320 by 50 units are 640 by 100 pixels, centred at (1080 - 640) / 2 = 220 with the top at
    // 1920 - 100 = 1820.
    EXPECT_EQ(shown[1].rect, (Rect{220, 1820, 640, 100}));
    // The position is scaled like the size: 10.5 * 2 = 21 and 800 * 2 = 1600.
    EXPECT_EQ(shown[2].rect, (Rect{21, 1600, 600, 100}));
    EXPECT_EQ(shown[1].networkName, "House");
    MediationSdk::SetScreen(2, true);
    // 728 by 90 units are 1456 by 180 pixels. That is wider than the screen, so centring gives a
    // negative left edge, (1080 - 1456) / 2 = -188.
    EXPECT_EQ(MediationSdk::BannersOnScreen(1080, 1920)[1].rect, (Rect{-188, 1740, 1456, 180})) << "a tablet's leaderboard";
    // FitScreen replaces both values set by hand: the density comes from the 800 and not the 1280,
    // about 2.22, and the tablet flag goes back to false.
    MediationSdk::FitScreen(1280, 800);
    EXPECT_FLOAT_EQ(MediationSdk::ScreenDensity(), 800.0f / 360);
    EXPECT_FALSE(MediationSdk::IsTablet());
}

TEST_F(MediationStandInTest, APressOnTheFullScreenAdClicksItAndOneOnItsCloseButtonClosesIt) {
    ASSERT_TRUE(MediationSdk::LoadInventories("[*]\nlatency_ms 0\ndisplay_seconds 30\nsource House 0.5 1\n"));
    MediationSdk::SetScreen(3, false);
    const auto& bannerClicks = Note(MediationFormat::Banner, MediationEvent::Clicked);
    const auto& clicks = Note(MediationFormat::Rewarded, MediationEvent::Clicked);
    const auto& hidden = Note(MediationFormat::Rewarded, MediationEvent::Hidden);
    MediationSdk::CreateBanner("banner", MediationBannerPosition::BottomCenter);
    MediationSdk::ShowBanner("banner");
    MediationSdk::LoadAd(MediationFormat::Rewarded, "rewarded");
    StepFrames(2);
    // At density 3 the banner covers 960 by 150 pixels, from y 1770 to 1920, so 1900 hits it and
    // the next press, at 100, misses.
    Press(540, 1900);
    Press(540, 100);
    EXPECT_EQ(bannerClicks, std::vector<std::string>{"banner"}) << "only the press on the banner";

    MediationSdk::ShowAd(MediationFormat::Rewarded, "rewarded", "", "");
    StepFrames(2);
    const Rect close = MediationSdk::CloseButtonRect(1080, 1920);
    // The margin of 36 and the side of 120 are 12 and 40 units at density 3, which puts the left
    // edge at 924.
    EXPECT_EQ(close, (Rect{1080 - 36 - 120, 36, 120, 120}));
    Press(540, 1900);  // over the banner: the full-screen ad takes it
    EXPECT_EQ(clicks, std::vector<std::string>{"rewarded"});
    EXPECT_EQ(bannerClicks.size(), 1u);
    EXPECT_TRUE(hidden.empty());
    // The point (1043, 37) lies one pixel inside the button's top right corner, so this checks the
    // edges of the hit area as well.
    Press(close.x + close.width - 1, close.y + 1);
    EXPECT_EQ(hidden, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(MediationSdk::FullscreenAdOnScreen().has_value());
}


// The full-screen ad is the view on top: neither its presses nor the back key reach the app under
// it (a back key there would otherwise open the app's own screens under the ad), and both are the
// app's again once it has closed.
TEST_F(MediationStandInTest, WhileAFullScreenAdShowsTheAppSeesNeitherPressesNorKeys) {
    using Platform::Engine::Input;
    using Platform::Engine::KeyCode;
    ASSERT_TRUE(MediationSdk::LoadInventories("[*]\nlatency_ms 0\ndisplay_seconds 30\nsource House 0.5 1\n"));
    MediationSdk::LoadAd(MediationFormat::Interstitial, "inter");
    StepFrames(2);
    MediationSdk::ShowAd(MediationFormat::Interstitial, "inter", "", "");
    StepFrames(2);
    ASSERT_TRUE(MediationSdk::FullscreenAdOnScreen().has_value());

    bool keySeen = false;
    bool pressSeen = false;
    Input::PressKey(KeyCode::Escape);
    Step();
    // Down and held are read while the key is pressed and up after its release, and any of them
    // that shows through stays recorded in keySeen.
    keySeen = keySeen || Input::GetKeyDown(KeyCode::Escape) || Input::GetKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
    Step();
    keySeen = keySeen || Input::GetKeyUp(KeyCode::Escape);
    Input::PointerPressed({540, 960});
    Step();
    pressSeen = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::TouchCount() > 0;
    Input::PointerReleased({540, 960});
    Step();
    EXPECT_FALSE(keySeen);
    EXPECT_FALSE(pressSeen);
    EXPECT_TRUE(MediationSdk::FullscreenAdOnScreen().has_value()) << "the back key closes no ad";

    // This test sets no density, so it asks for the button's rectangle instead of relying on fixed
    // numbers.
    const Rect close = MediationSdk::CloseButtonRect(1080, 1920);
    Press(close.x + close.width / 2, close.y + close.height / 2);
    ASSERT_FALSE(MediationSdk::FullscreenAdOnScreen().has_value());
    EXPECT_FALSE(Input::GetMouseButton(0)) << "nor is the closing press the app's";
    // The same key now gets through, which shows that the silence before came from the ad and not
    // from input that never arrives.
    Input::PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    Step();
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal
