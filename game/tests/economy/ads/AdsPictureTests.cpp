#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/Word.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/OutsideServices.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/monetization/ads/BottomArea.h"

namespace Game::Tests {
namespace {

using Platform::Engine::Color32;
using Platform::Engine::Rect;
using Platform::Services::MediationSdk;

constexpr int kWidth = 390;
constexpr int kHeight = 844;

// The program as it starts with the packaged remote defaults and the packaged inventory served by
// the primary mediation SDK's stand-in, the outside services recording into the data folder, the
// screen 390 x 844 as a phone of 360 units across.
class AdsPictureTest : public PlayFixture {
protected:
    AdsPictureTest() { Platform::Services::OutsideServices::InstallAll(DataFolder()); }
    ~AdsPictureTest() override {
        StopProgram();
        Platform::Services::OutsideServices::UninstallAll();  // the stand-ins forget the inventory too
    }

    void Start() {
        StartGame();
        // As in a release build, whose events reach the analytics client.
        Lanmere::Corvane::Core::Internal::BuildFlags::IsDebug = false;
        Platform::Engine::Screen::SetResolution(kWidth, kHeight);
        MediationSdk::FitScreen(kWidth, kHeight);
        const auto inventory = App().Content().LoadText("MediationInventory");
        ASSERT_TRUE(inventory.has_value());
        ASSERT_TRUE(MediationSdk::LoadInventories(*inventory));
    }

    std::shared_ptr<Platform::Engine::RenderTexture> Render(const std::string& name) {
        auto frame = Platform::Engine::Tests::RenderOffscreen();
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) {
            frame->SavePng(std::string(folder) + "/ads-" + name + "-" + std::to_string(kWidth) + "x" +
                           std::to_string(kHeight) + ".png");
        }
        return frame;
    }
    // A pixel by its place from the top left, as the SDK places its views.
    static Color32 At(const Platform::Engine::Texture2D& frame, float x, float y) {
        return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    }
    static bool Is(Color32 pixel, Color32 colour, int tolerance = 2) {
        return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
               std::abs(pixel.b - colour.b) <= tolerance;
    }
    // The pixels of an area (from the top left) within `tolerance` of the colour.
    static int CountIn(const Platform::Engine::Texture2D& frame, const Rect& area, Color32 colour, int tolerance) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                count += Is(At(frame, static_cast<float>(x), static_cast<float>(y)), colour, tolerance);
            }
        }
        return count;
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) Step(1.0 / 30);
        return done();
    }
    // The player presses and releases the pointer at a place from the top left.
    void Press(float x, float y) {
        const Platform::Engine::Vector2 at{x, static_cast<float>(kHeight) - y};
        Platform::Engine::Input::PointerPressed(at);
        Step();
        Platform::Engine::Input::PointerReleased(at);
        Step();
    }
    static long CountRevenue(std::string_view format) {
        const auto lines = Platform::Services::AnalyticsClient::Record().Lines();
        return std::count_if(lines.begin(), lines.end(), [format](const std::string& line) {
            return line.find("\"Ad_Revenue\"") != std::string::npos &&
                   line.find("\"" + std::string(format) + "\"") != std::string::npos;
        });
    }
};

TEST_F(AdsPictureTest, ALevelShowsTheBannerInItsAreaAndAnInterstitialCoversTheFrameUntilItsCloseIsPressed) {
    // Ads from level 1 on, as the configuration an earlier run fetched may choose (the packaged one
    // waits for level 10).
    {
        using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
        Platform::Engine::PreferenceStore prefs(DataFolder() / Platform::Engine::PreferenceStore::FileName);
        prefs.SetString(BaseRemoteConfigManager::LAST_FETCHED_KEY,
                        BaseRemoteConfigManager::SerializeValues(
                            {{"CRV_inter_config", "{}"}, {"CRV_banner_config", R"({"bannerMinLevel":1})"}}));
        ASSERT_TRUE(prefs.Save());
    }
    Start();
    ASSERT_EQ(PlayLevels(1, 1.0 / 30).stall, "") << "the tutorial level, below the banner's minimum level";
    EXPECT_TRUE(MediationSdk::BannersOnScreen(kWidth, kHeight).empty());
    ASSERT_NE(WaitForLevel(), nullptr);

    // Level 1: the banner fills and shows across the bottom, inside the area reserved for it.
    ASSERT_TRUE(StepUntil([] { return !MediationSdk::BannersOnScreen(kWidth, kHeight).empty(); }));
    StepFrames(2);
    const Rect band = MediationSdk::BannersOnScreen(kWidth, kHeight).front().rect;
    EXPECT_FLOAT_EQ(band.y + band.height, kHeight);
    EXPECT_FLOAT_EQ(band.width, kWidth) << "an adaptive banner spans the screen";
    EXPECT_LE(band.height, Lanmere::Corvane::Tools::BottomArea::RelativeBannerHeight() * kHeight + 1);
    const auto withBanner = Render("banner");
    EXPECT_TRUE(Is(At(*withBanner, kWidth / 2.0f, band.y + band.height * 0.12f), MediationSdk::BANNER_AD_COLOUR));
    EXPECT_TRUE(Is(At(*withBanner, kWidth - 6.0f, band.y + band.height / 2), MediationSdk::BANNER_AD_COLOUR));
    EXPECT_FALSE(Is(At(*withBanner, kWidth / 2.0f, band.y - 3), MediationSdk::BANNER_AD_COLOUR)) << "the level above it";
    // It is labelled as a test ad: the green tag at its left, the dark line of text after it.
    EXPECT_TRUE(Is(At(*withBanner, band.x + band.height * 0.25f, band.y + band.height * 0.34f), MediationSdk::TEST_AD_TAG_COLOUR));
    EXPECT_GT(CountIn(*withBanner, {band.x + band.width * 0.35f, band.y, band.width * 0.6f, band.height}, MediationSdk::TEST_AD_TEXT_COLOUR, 60),
              30)
        << "the banner's text";
    EXPECT_GE(CountRevenue("Banner"), 1);

    // Level 1's end asks for an interstitial: it covers the whole frame, the banner too.
    for (int tries = 0; tries < 12 && !Logic()->IsLevelEnded(); ++tries) {
        const auto& words = Logic()->CurrentLevel()->Words;
        const auto next = std::find_if(words.begin(), words.end(), [](const Word& word) { return !word.Found; });
        if (next == words.end()) break;
        const auto path = WordPath(*Wheel(), next->V);
        finger.Press(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) finger.MoveTo(path[i], 2);
        finger.Release();
        StepFrames(20, 1.0 / 30);
    }
    ASSERT_TRUE(StepUntil([] { return MediationSdk::FullscreenAdOnScreen().has_value(); }, 300));
    StepFrames(2);
    const auto ad = Render("interstitial");
    const Rect close = MediationSdk::CloseButtonRect(kWidth, kHeight);
    EXPECT_TRUE(Is(At(*ad, 4, 4), MediationSdk::FULLSCREEN_AD_COLOUR));
    EXPECT_TRUE(Is(At(*ad, 4, band.y + band.height / 2), MediationSdk::FULLSCREEN_AD_COLOUR)) << "over the banner";
    EXPECT_TRUE(Is(At(*ad, kWidth / 2.0f, kHeight * 0.7f), MediationSdk::FULLSCREEN_AD_CARD_COLOUR));
    EXPECT_GT(CountIn(*ad, {kWidth * 0.1f, kHeight * 0.25f, kWidth * 0.8f, kHeight * 0.5f}, MediationSdk::TEST_AD_TEXT_COLOUR, 60), 100)
        << "the card names the format and the network";
    EXPECT_GT(CountIn(*ad, {kWidth * 0.1f, kHeight * 0.25f, kWidth * 0.8f, kHeight * 0.1f}, MediationSdk::TEST_AD_TAG_COLOUR, 2), 100)
        << "the test ad's tag";
    EXPECT_TRUE(Is(At(*ad, close.x + close.width / 2, close.y + 2), MediationSdk::CLOSE_BUTTON_COLOUR));
    EXPECT_TRUE(Is(At(*ad, close.x + close.width / 2, close.y + close.height / 2), MediationSdk::CLOSE_MARK_COLOUR));
    StepFrames(30);
    EXPECT_TRUE(MediationSdk::FullscreenAdOnScreen().has_value()) << "a second later it is still up";

    // A press beside the close button is a click on the ad; the press on it closes the ad.
    Press(kWidth / 2.0f, kHeight / 2.0f);
    EXPECT_TRUE(MediationSdk::FullscreenAdOnScreen().has_value());
    Press(close.x + close.width / 2, close.y + close.height / 2);
    ASSERT_TRUE(StepUntil([] { return !MediationSdk::FullscreenAdOnScreen().has_value(); }, 30));
    StepFrames(60);
    const auto back = Render("after");
    EXPECT_FALSE(Is(At(*back, 4, 4), MediationSdk::FULLSCREEN_AD_COLOUR)) << "the game frame again";
    EXPECT_FALSE(Is(At(*back, kWidth / 2.0f, kHeight / 2.0f), MediationSdk::FULLSCREEN_AD_CARD_COLOUR));
    EXPECT_EQ(CountRevenue("Fullscreen"), 1);
}

// With the banner across the bottom the level's wheel and every button that shows lie above its
// band, where the banner (a view over the app) would otherwise hide them and take their taps.
TEST_F(AdsPictureTest, ALevelKeepsItsWheelAndButtonsAboveTheBanner) {
    {
        using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
        Platform::Engine::PreferenceStore prefs(DataFolder() / Platform::Engine::PreferenceStore::FileName);
        prefs.SetString(BaseRemoteConfigManager::LAST_FETCHED_KEY,
                        BaseRemoteConfigManager::SerializeValues({{"CRV_banner_config", R"({"bannerMinLevel":1})"}}));
        ASSERT_TRUE(prefs.Save());
    }
    Start();
    ASSERT_EQ(PlayLevels(1, 1.0 / 30).stall, "");
    ASSERT_NE(WaitForLevel(), nullptr);
    ASSERT_TRUE(StepUntil([] { return !MediationSdk::BannersOnScreen(kWidth, kHeight).empty(); }));
    StepFrames(30);
    const Rect band = MediationSdk::BannersOnScreen(kWidth, kHeight).front().rect;
    const float bandTop = static_cast<float>(kHeight) - band.y;   // y up, as the canvas counts
    // The lowest point of an object's rectangle on the screen, y up.
    auto bottom = [](const Platform::Engine::GameObject& object) {
        Platform::Engine::Vector2 corners[4];
        object.GetComponent<Platform::Engine::RectTransform>()->GetWorldCorners(corners);
        return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    ASSERT_NE(Wheel(), nullptr);
    EXPECT_GE(bottom(Wheel()->GetGameObject()), bandTop - 0.5f) << "the wheel";
    int buttons = 0;
    for (auto* button : Platform::Engine::FindObjectsOfType<Lanmere::Tandrel::View::Button>()) {
        const auto& object = button->GetGameObject();
        if (!object.ActiveInHierarchy() || object.GetComponent<Platform::Engine::RectTransform>() == nullptr) continue;
        ++buttons;
        EXPECT_GE(bottom(object), bandTop - 0.5f) << object.Name();
    }
    EXPECT_GT(buttons, 0);
    Render("banner-level");
}

}  // namespace
}  // namespace Game::Tests
