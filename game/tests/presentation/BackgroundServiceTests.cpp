/*
 * Drives the background service through its sources of a picture (packaged file, SDK bundle
 * server, alternative server, fallback) and checks what arrives, in which order and how often.
 * LoadBackground calls back at once with the packaged or the fallback picture; a downloaded one
 * comes through the same callback in a later frame, so tests step frames and watch delivered_.
 * Solid colours tell the sources apart. The service's 5 s check runs on stepped game time while
 * downloads take real time, hence two kinds of stepping. Server answers and remote configuration
 * are set before the load that uses them. The last two tests call the alternative loader directly.
 */
#include "game/presentation/BackgroundService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/context/Context.h"
#include "game/presentation/AlternativeAssetBundleLoader.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/BundleDownload.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/tests/support/LoopbackServer.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/AssetBundleManager.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::AssetBundleManager;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Texture2D;
using Platform::Engine::Tests::LoopbackServer;

// One plain colour per source, so a single pixel tells where a picture came from and can be
// compared exactly.
const Color RED{1, 0, 0, 1};     // the fallback picture
const Color GREEN{0, 1, 0, 1};   // a packaged picture
const Color BLUE{0, 0, 1, 1};    // a downloaded picture

// A solid 4 by 8 picture as PNG bytes in a string, the form that both WritePicture and the
// loopback servers take.
std::string Png(Color color) {
    const auto bytes = Texture2D::Solid(4, 8, color)->EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

// A null picture gives a default colour, so the expectation compares colours instead of
// dereferencing null.
Color32 CentreOf(const BackgroundService::Picture& picture) {
    if (!picture) return {};
    return picture->Texture()->GetPixel(picture->Texture()->Width() / 2, picture->Texture()->Height() / 2);
}

// The background service over its own packaged pictures ("intro" red, "Packaged" green), with the
// two view handlers on a kept object under a main camera, the SDK's bundle server and the
// alternative server on loopback servers of their own.
class BackgroundServiceTest : public Tests::GameFixture {
protected:
    // WritePicture writes below the current content folder, so the test's own folder has to be in
    // use before the first call.
    BackgroundServiceTest() {
        UseOwnContent();
        WritePicture("intro", RED);
        WritePicture("Packaged", GREEN);
    }

    // Both handlers are made before the service is registered, because it receives the two
    // pointers as arguments. The same object carries the main camera, through which the off-screen
    // frames see the pictures.
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& holder = Platform::Engine::GameObject::Create("Backgrounds");
        holder.SurviveSceneLoads();
        holder.AddComponent<Platform::Engine::Camera>().SetMainCamera(true);
        main_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        facade_ = &BackgroundTemplates::MakeViewHandler<FacadeBackgroundViewHandler>(holder, "Facade", false);
        context.Register<BackgroundConfig>().FromNew();
        context.Register<BackgroundService>().FromNew().WithArguments(main_, facade_).NonLazy();
    }

    // The stream is a temporary: it is flushed and closed at the end of its statement, so the file
    // is complete when this returns. Binary mode keeps the PNG bytes from newline translation.
    void WritePicture(const std::string& name, Color color) {
        const auto file = App().Content().ContentFolder() / "Backgrounds" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << Png(color);
    }

    // Sets a remote value as if an earlier fetch had stored it, so no configuration request is
    // needed.
    static void Remote(std::string key, std::string value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key),
                                                                                            std::move(value));
    }
    // The base address goes into the JSON text unescaped, so it must hold no quotes or
    // backslashes. With active false and a base B the value reads
    // {"isActive":false,"alternativeAssetBundleURL":"B"}.
    void UseAlternative(const std::string& base, bool active = true) {
        Remote("alternative_asset_bundle_URL", std::string(R"({"isActive":)") + (active ? "true" : "false") +
                                                   R"(,"alternativeAssetBundleURL":")" + base + R"("})");
    }

    BackgroundService& Service() { return Resolve<BackgroundService>(); }

    // Steps frames until `done` holds, for at most ten seconds of real time (downloads run on
    // threads), each frame `step` seconds of game time.
    void StepUntil(const std::function<bool()>& done, double step = 0.01) {
        // The limit is real time on a steady clock, whereas the step size only moves game time.
        // The short sleep in the loop gives the download threads time to run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Step(step);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The condition is evaluated once more here, so it must be repeatable. A fatal failure
        // ends only this helper, not the test that called it.
        ASSERT_TRUE(done());
    }

    // Advances game time without waiting in real time. The small tolerance absorbs the rounding of
    // repeatedly adding 0.05: 4.8 s gives 96 frames, not a 97th because the sum ended a hair below
    // 4.8.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
    }

    // Counts entries that contain the text anywhere, not only at their start; an entry counts once
    // however often the text occurs in it.
    int LogCount(const std::string& prefix) const {
        const auto log = CaptureLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& entry) {
            return entry.Message.find(prefix) != std::string::npos;
        }));
    }

    // What LoadBackground delivers, in order.
    std::vector<BackgroundService::Picture> delivered_;
    // The callback records the picture and also hands it to the view handlers through the service,
    // so the recorded list and the screen advance together. It captures the fixture, which must
    // outlive any pending load.
    BackgroundService::OnLoaded Keep() {
        return [this](const BackgroundService::Picture& picture) {
            delivered_.push_back(picture);
            Service().SetViewHandlerBackground(picture);
        };
    }

    // Null until InstallProject has run. The components belong to the kept object; these are only
    // references to them.
    BackgroundViewHandler* main_ = nullptr;
    FacadeBackgroundViewHandler* facade_ = nullptr;
    LoopbackServer sdk_;
    LoopbackServer alternative_;
};

TEST_F(BackgroundServiceTest, APackagedPictureShowsAtOnceWithoutTheNetworkAndTheSameNameAgainRaisesNothing) {
    AssetBundleManager::SetServerUrl(sdk_.Url("/sdk"));
    UseAlternative(alternative_.Url());
    // Recording has to start before the load, since the status event is raised during the
    // LoadBackground call itself.
    const auto& events = RecordEvents<FallbackStatusUpdatedEvent>();
    Service().LoadBackground("Packaged", Keep());
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_EQ(CentreOf(delivered_[0]), (Color32{0, 255, 0, 255}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].IsFallback);
    // Shown on both renderers at once.
    EXPECT_EQ(main_->BackgroundSpriteRenderer()->GetSprite(), delivered_[0]);
    EXPECT_EQ(main_->backgroundSpriteRendererClone->GetSprite(), delivered_[0]);

    // Repeating the name still calls back, with the same picture, but raises no second event
    // because the status has not changed.
    Service().LoadBackground("Packaged", Keep());
    ASSERT_EQ(delivered_.size(), 2u);
    EXPECT_EQ(delivered_[1], delivered_[0]);
    EXPECT_EQ(events.size(), 1u);
    // Runs past the 5 s check, so a timeout started by mistake would show up as a request.
    StepFor(6.0);
    // The request paths differ by server: the SDK's keeps the case of the name, the alternative's
    // has it in lower case.
    EXPECT_EQ(sdk_.Hits("/sdk/Packaged"), 0);
    EXPECT_EQ(alternative_.Hits("/AssetBundles/android/packaged"), 0);
}

// The SDK's server answers after 6 s; the alternative one at once: the fallback shows first, the 5 s
// check starts the alternative download, whose picture replaces it, and the SDK's late answer is
// not delivered a second time.
TEST_F(BackgroundServiceTest, ASilentSdkFallsBackAndTheAlternativePictureArrivesOnce) {
    // Fixes the screen size so that the probe at 195, 422 is its centre, half of 390 by 844.
    Platform::Engine::Screen::SetResolution(390, 844);
    sdk_.Serve("/sdk/Garden", 200, Png(GREEN), 6.0);
    alternative_.Serve("/AssetBundles/android/garden", 200, Png(BLUE));
    // Both base addresses end in a slash here and have none in the other tests; either form must
    // lead to the same request path.
    AssetBundleManager::SetServerUrl(sdk_.Url("/sdk/"));
    UseAlternative(alternative_.Url("/"));
    const auto& events = RecordEvents<FallbackStatusUpdatedEvent>();

    Service().LoadBackground("Garden", Keep());
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_EQ(CentreOf(delivered_[0]), (Color32{255, 0, 0, 255}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].IsFallback);
    auto frame = Platform::Engine::Tests::RenderOffscreen(390, 844);
    EXPECT_EQ(Platform::Engine::Tests::ScreenPixel(*frame, 195, 422), (Color32{255, 0, 0, 255})) << "the fallback";

    // 96 frames of 0.05 s stop just short of the 5 s check, so the alternative server must not
    // have been asked yet. The finer 0.01 s steps that follow cross the limit.
    StepFor(4.8);
    EXPECT_EQ(alternative_.Hits("/AssetBundles/android/garden"), 0);
    StepUntil([&] { return delivered_.size() == 2; });
    EXPECT_EQ(CentreOf(delivered_[1]), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(LogCount("[BackgroundService] Timeout triggered alternative load for: Garden"), 1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].IsFallback);
    EXPECT_EQ(Service().CurrentBackground(), delivered_[1]);
    frame = Platform::Engine::Tests::RenderOffscreen(390, 844);
    EXPECT_EQ(Platform::Engine::Tests::ScreenPixel(*frame, 195, 422), (Color32{0, 0, 255, 255})) << "the download";

    // The SDK's answer comes late: noted, not delivered again.
    StepUntil([&] { return LogCount("[BackgroundService] Callback received - assetBundle is NOT NULL") == 1; }, 0.05);
    // Some more frames after the late answer, so that a second delivery would have had time to
    // arrive.
    StepFor(0.5);
    EXPECT_EQ(delivered_.size(), 2u);
    EXPECT_EQ(CentreOf(Service().CurrentBackground()), (Color32{0, 0, 255, 255}));
}

// The SDK does answer, but with bytes that are no picture. That answer itself must start the
// alternative download, and the 5 s check must then neither log a timeout nor start another one.
TEST_F(BackgroundServiceTest, AnSdkAnswerWithoutABundleStartsTheAlternativeOnceAndAtOnce) {
    sdk_.Serve("/sdk/Garden", 200, "not a picture", 1.0);
    alternative_.Serve("/AssetBundles/android/garden", 200, Png(BLUE));
    AssetBundleManager::SetServerUrl(sdk_.Url("/sdk"));
    UseAlternative(alternative_.Url());
    Service().LoadBackground("Garden", Keep());
    StepUntil([&] { return delivered_.size() == 2; });
    EXPECT_EQ(CentreOf(delivered_[1]), (Color32{0, 0, 255, 255}));
    // Takes game time past the 5 s check before the requests are counted.
    StepFor(6.0);
    EXPECT_EQ(alternative_.Hits("/AssetBundles/android/garden"), 1);
    EXPECT_EQ(LogCount("[AlternativeAssetBundleLoader] TryLoad for: Garden"), 1);
    EXPECT_EQ(LogCount("Timeout triggered"), 0);
    EXPECT_EQ(delivered_.size(), 2u);
}

// Every failing source ends in the fallback picture; no bundle file is kept for a refused answer.
struct FailingCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    int status;              // of the alternative's answer
    const char* body;        // empty: a picture
    bool active;             // alternative configured and on
    const char* base;        // alternative base address ("" for the loopback server)
};

// Joins the fixture with a parameter, so the cases run with the same servers, handlers and helpers
// as the plain tests.
class BackgroundFallbackTest : public BackgroundServiceTest, public testing::WithParamInterface<FailingCase> {};

// The SDK's unusable answer sends the service on to the alternative. The fallback is delivered
// twice, at once and again when the alternative has failed too, and the frames after that must
// bring no third delivery.
TEST_P(BackgroundFallbackTest, EndsInTheFallbackPicture) {
    const FailingCase& c = GetParam();
    sdk_.Serve("/sdk/Garden", 200, "not a picture");
    // An empty body serves the real blue picture. In the inactive case a good answer is therefore
    // waiting, and only the switch keeps it from being shown.
    alternative_.Serve("/AssetBundles/android/garden", c.status, *c.body ? std::string(c.body) : Png(BLUE));
    AssetBundleManager::SetServerUrl(sdk_.Url("/sdk"));
    UseAlternative(*c.base ? std::string(c.base) : alternative_.Url(), c.active);
    const auto& events = RecordEvents<FallbackStatusUpdatedEvent>();
    Service().LoadBackground("Garden", Keep());
    StepUntil([&] { return delivered_.size() == 2; });
    StepFor(6.0);
    ASSERT_EQ(delivered_.size(), 2u);
    EXPECT_EQ(CentreOf(delivered_[1]), (Color32{255, 0, 0, 255}));
    // Two deliveries but one event: the status was fallback the first time and stayed so.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].IsFallback);
    EXPECT_TRUE(Platform::Engine::Files::ListFiles(Platform::Engine::BundleDownload::CacheFolder()).empty());
}

// The cases fail at different points: the alternative is switched off, the server reports 404, the
// bytes only begin like a PNG, or the base address is plain http to a host that is not loopback.
INSTANTIATE_TEST_SUITE_P(
    Sources, BackgroundFallbackTest,
    testing::Values(FailingCase{"Inactive", 200, "", false, ""}, FailingCase{"Missing", 404, "gone", true, ""},
                    FailingCase{"NotAPicture", 200, "\x89PNG but not really", true, ""},
                    FailingCase{"PlainHttpElsewhere", 200, "", true, "http://example.invalid/base"}),
    [](const testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

TEST_F(BackgroundServiceTest, DownloadsAreCachedByAHashOfAddressAndVersionAndCappedInSize) {
    alternative_.Serve("/AssetBundles/android/garden", 200, Png(BLUE));
    UseAlternative(alternative_.Url());
    auto& loader = AlternativeAssetBundleLoader::Instance();
    EXPECT_FALSE(loader.IsBundleCachedOnDisk("Garden"));
    bool loaded = false;
    // The failure callback does nothing, so a failed download shows only when StepUntil runs out
    // of time.
    loader.TryLoadFromAlternativeUrl("Garden", [&](auto bundle) { loaded = bundle != nullptr; }, [] {});
    StepUntil([&] { return loaded; });
    // Loaded as "Garden" and found as "garden": the memory key ignores case.
    EXPECT_TRUE(loader.IsBundleCachedInMemory("garden"));
    EXPECT_TRUE(loader.IsBundleCachedOnDisk("Garden"));
    const auto files = Platform::Engine::Files::ListFiles(Platform::Engine::BundleDownload::CacheFolder());
    ASSERT_EQ(files.size(), 1u);
    // The file name is 64 characters plus the extension, and the readable bundle name must not
    // appear in it.
    EXPECT_EQ(files[0].filename().string().size(), 64u + std::string(".bundle").size());
    EXPECT_EQ(files[0].filename().string().find("garden"), std::string::npos);

    // A bundle in memory is answered without the network.
    loader.TryLoadFromAlternativeUrl("Garden", [&](auto bundle) { loaded = bundle != nullptr; }, [] {});
    EXPECT_EQ(alternative_.Hits("/AssetBundles/android/garden"), 1);

    // An answer above the cap is refused.
    std::optional<std::string> error;
    // Calls the download directly to pass a cap of 16 bytes, which any PNG exceeds with its
    // signature and header alone. The version text differs from garden_v1, to keep the request
    // apart from the file cached above. Success would set an empty error, so an unset one means no
    // answer yet.
    Lanmere::Corvane::Core::Internal::CoroutineManager::Invoke(Platform::Engine::BundleDownload::Load(
        alternative_.Url("/AssetBundles/android/garden"), "garden_v2", "garden",
        [&](auto bundle, const std::string& message) { error = bundle ? "" : message; }, 16));
    StepUntil([&] { return error.has_value(); });
    EXPECT_EQ(*error, "Bundle larger than 16 bytes");
}

// Runs without the fixture, as the functions checked here are static and work on text alone.
TEST(AlternativeAssetBundleLoader, AddressesKeysAndVersionTexts) {
    using Loader = AlternativeAssetBundleLoader;
    EXPECT_EQ(Loader::BuildAssetBundleUrl("https://cdn.test/base/", "Garden", ""), "https://cdn.test/base/AssetBundles/android/garden");
    EXPECT_EQ(Loader::GetBundleCacheKey("Garden", ""), "garden");
    EXPECT_EQ(Loader::GenerateBundleHash("Garden", "", 1), "garden_v1");
    // The slashes around the folder are trimmed and its case is kept in the address, while the
    // bundle name is lowered. The cache key below lowers both, and the hash text also turns the
    // separator into an underscore.
    EXPECT_EQ(Loader::BuildAssetBundleUrl("https://cdn.test/base/", "Garden", "/Season/"),
              "https://cdn.test/base/AssetBundles/android/Season/garden");
    EXPECT_EQ(Loader::GetBundleCacheKey("Garden", "/Season/"), "season/garden");
    EXPECT_EQ(Loader::GenerateBundleHash("Garden", "/Season/", 1), "season_garden_v1");
    // Names and folders that would leave the bundle folder are refused.
    for (const auto& [name, folder] : std::vector<std::pair<std::string, std::string>>{
             {"../garden", ""}, {"gar/den", ""}, {"garden", "a/../b"}, {"gar\\den", ""}, {"garden?x=1", ""}, {"", ""}}) {
        // No value comes back for a parent step in name or folder, a slash, backslash or question
        // mark in the name, or an empty name.
        EXPECT_FALSE(Loader::BuildAssetBundleUrl("https://cdn.test", name, folder).has_value()) << name << " in " << folder;
    }
    EXPECT_TRUE(Loader::IsAcceptedBaseUrl("https://cdn.test"));
    // Plain http is accepted for the loopback host, but refused for the other host below.
    EXPECT_TRUE(Loader::IsAcceptedBaseUrl("http://127.0.0.1:8080"));
    EXPECT_FALSE(Loader::IsAcceptedBaseUrl("http://cdn.test"));
    EXPECT_FALSE(Loader::IsAcceptedBaseUrl("ftp://cdn.test"));
    // A scheme without a host is refused as well.
    EXPECT_FALSE(Loader::IsAcceptedBaseUrl("https://"));
}

}  // namespace
}  // namespace Game
