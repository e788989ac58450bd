// The set's background downloaded while the player is in the game scene, in off-screen frames of the
// running program: the set's picture is not packaged, the SDK's bundle server stays silent and the
// alternative bundle server answers only after 6 s, so the fallback picture shows first and the
// set's picture, with the set's animated layer, after the download.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "framework/context/RootContextCreator.h"
#include "framework/events/EventBus.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundAnimationVFXController.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/tests/support/LoopbackServer.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/device/AssetBundleManager.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using namespace Platform::Engine;
using Platform::Engine::Tests::LoopbackServer;
using Platform::Engine::Tests::RenderOffscreen;
using Platform::Engine::Tests::ScreenPixel;

constexpr double SERVER_DELAY = 6.0;

// A first launch into the tutorial level, played in a new player's set, set 1, whose pictures are
// not packaged: the content is a folder of links to the real content's files without them.
class BackgroundDownloadSceneTest : public Tests::PlayFixture {
protected:
    BackgroundDownloadSceneTest() {
        Lanmere::Corvane::Tools::DeviceClassifierPlaceholder::Current()->SetScore(90);   // idle animations on
        const fs::path real = fs::absolute(Resources::DefaultContentFolder());
        setPicture_ = SetPictureName(real);
        UseOwnContent();
        const fs::path own = App().Content().ContentFolder();
        for (const auto& entry : fs::directory_iterator(real)) {
            if (entry.path().filename() != "Backgrounds") fs::create_directory_symlink(entry.path(), own / entry.path().filename());
        }
        fs::create_directories(own / "Backgrounds");
        for (const auto& entry : fs::directory_iterator(real / "Backgrounds")) {
            const std::string stem = entry.path().stem().string();
            if (stem == setPicture_ || stem == setPicture_ + "lowres") continue;
            fs::create_symlink(entry.path(), own / "Backgrounds" / entry.path().filename());
        }
        // The pictures the screen is probed against, as the generator wrote them.
        fallbackTexture_ = Texture2D::LoadFile(real / (std::string(BackgroundConfig::FALLBACK_RESOURCE) + ".png"));
        setTexture_ = Texture2D::LoadFile(real / "Backgrounds" / (setPicture_ + ".png"));
        std::ifstream file(real / "Backgrounds" / (setPicture_ + ".png"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

        // The SDK's server has no bundle (a failed transfer, which the SDK never answers); the
        // alternative server has the picture and answers late. The remote configuration fetched by
        // an earlier run names the alternative server.
        alternative_.Serve(BundlePath(), 200, bytes, SERVER_DELAY);
        alternative_.Hold(BundlePath());   // and not before the test has seen the fallback
        {
            PreferenceStore prefs(DataFolder() / PreferenceStore::FileName);
            using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
            prefs.SetString(BaseRemoteConfigManager::LAST_FETCHED_KEY,
                            BaseRemoteConfigManager::SerializeValues(
                                {{"alternative_asset_bundle_URL",
                                  R"({"isActive":true,"alternativeAssetBundleURL":")" + alternative_.Url("/") + R"("})"}}));
            EXPECT_TRUE(prefs.Save());
        }
        StartGame();
        Lanmere::Corvane::Tools::AssetBundleManager::SetServerUrl(sdk_.Url("/bundles"));
        // What the project context sends while it starts is held until it is followed.
        Lanmere::Tandrel::EventBus::PauseSending();
        for (int i = 0; i < 600 && Lanmere::Tandrel::RootContextCreator::FindProjectContext() == nullptr; ++i) Step();
        events_ = &RecordEvents<FallbackStatusUpdatedEvent>();
        Lanmere::Tandrel::EventBus::UnpauseSending();
    }

    // The background of set 1, a new player's set (its high-resolution name: the top tier shows it).
    static std::string SetPictureName(const fs::path& content) {
        std::ifstream file(content / "Sets" / "English" / "English1.json");
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::smatch match;
        return std::regex_search(json, match, std::regex(R"re("background"\s*:\s*"([^"]+)")re")) ? match[1].str() : "";
    }
    std::string BundlePath() const {
        std::string lower = setPicture_;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return "/AssetBundles/android/" + lower;
    }

    // Of the probes of the top band of the screen (above the board), how many show the texel of
    // `texture` at that point, the picture placed as the background's renderer places its sprite.
    int Matching(const Texture2D& frame, const Texture2D& texture, int* probes) {
        const SpriteRenderer* renderer = Resolve<BackgroundService>().viewHandler->BackgroundSpriteRenderer();
        const Sprite& shown = *renderer->GetSprite();
        const float ppu = shown.PixelsPerUnit();
        const int width = Screen::Width();
        const int height = Screen::Height();
        int matching = 0;
        *probes = 0;
        for (int y = height - 400; y < height - 4; y += 6) {
            for (int x = 4; x < width - 4; x += 6) {
                ++*probes;
                const Vector3 world = Camera::Main()->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(y), 10});
                const Vector2 local = renderer->GetGameObject().InverseTransformPoint({world.x, world.y});
                const Color32 texel = texture.GetPixel(static_cast<int>(local.x * ppu + texture.Width() / 2.0f),
                                                       static_cast<int>(texture.Height() / 2.0f - local.y * ppu));
                const Color32 a = ScreenPixel(frame, x, y);
                matching += std::abs(a.r - texel.r) + std::abs(a.g - texel.g) + std::abs(a.b - texel.b) <= 24 ? 1 : 0;
            }
        }
        return matching;
    }

    // Frames of 1/60 s until `done` holds, for at most `seconds` of real time (the download runs on
    // a thread of its own).
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    int LogCount(const std::string& text) const {
        int count = 0;
        for (const auto& entry : CaptureLog()) count += entry.Message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    const std::vector<FallbackStatusUpdatedEvent>* events_ = nullptr;
    std::string setPicture_;
    std::shared_ptr<Texture2D> fallbackTexture_;
    std::shared_ptr<Texture2D> setTexture_;
    LoopbackServer sdk_;
    LoopbackServer alternative_;
};

TEST_F(BackgroundDownloadSceneTest, TheFallbackShowsFirstAndTheSetsPictureWithItsLayerAfterTheDownload) {
    ASSERT_FALSE(setPicture_.empty());
    ASSERT_NE(fallbackTexture_, nullptr);
    ASSERT_NE(setTexture_, nullptr);
    ASSERT_NE(WaitForLevel(), nullptr);
    StepFrames(60);
    auto& service = Resolve<BackgroundService>();
    auto& animations = Resolve<BackgroundAnimationService>();
    ASSERT_EQ(service.CurrentBackgroundName(), setPicture_);

    // The level over the fallback picture and the fallback layer.
    ASSERT_EQ(events_->size(), 1u);
    EXPECT_TRUE(events_->back().IsFallback);
    int probes = 0;
    auto frame = RenderOffscreen();
    EXPECT_GT(Matching(*frame, *fallbackTexture_, &probes), probes * 3 / 4) << "the fallback picture shows";
    EXPECT_LT(Matching(*frame, *setTexture_, &probes), probes / 4) << "the two pictures differ";
    ASSERT_TRUE(animations.IsFallbackAnimation());
    const ObjectRef<VFXController> fallbackLayer = animations.CurrentAnimation();

    // The SDK stays silent for 5 s (game time): the alternative download starts; it answers 6 s later.
    ASSERT_TRUE(StepUntil([&] { return alternative_.Hits(BundlePath()) == 1; }, 60.0));
    EXPECT_EQ(LogCount("[BackgroundService] Timeout triggered alternative load for: " + setPicture_), 1);
    alternative_.Release(BundlePath());
    ASSERT_TRUE(StepUntil([&] { return events_->size() > 1; }, 60.0)) << "the download never ended";
    ASSERT_EQ(events_->size(), 2u);
    EXPECT_FALSE(events_->back().IsFallback);

    // In a level the fallback layer fades out for 0.25 s before the set's layer takes its place.
    StepFrames(6);   // 0.1 s
    EXPECT_EQ(animations.CurrentAnimation(), fallbackLayer.Get()) << "the fallback layer is fading out";
    StepFrames(18);   // 0.4 s
    EXPECT_FALSE(fallbackLayer) << "the fallback layer is gone";
    ASSERT_NE(animations.CurrentAnimation(), nullptr);
    EXPECT_FALSE(animations.IsFallbackAnimation());
    EXPECT_EQ(FindObjectsOfType<BackgroundAnimationVFXController>(true).size(), 1u) << "one layer only";

    StepFrames(150);   // the set's layer fades in
    frame = RenderOffscreen();
    EXPECT_GT(Matching(*frame, *setTexture_, &probes), probes * 3 / 4) << "the set's picture shows";
    EXPECT_EQ(service.CurrentBackgroundName(), setPicture_);
    EXPECT_FALSE(service.IsFallback());
    EXPECT_EQ(events_->size(), 2u);
    EXPECT_EQ(alternative_.Hits(BundlePath()), 1);
}

}  // namespace
}  // namespace Game
