/*
 * Follows a picture from the screen to the gallery or the share sheet: a rectangle becomes whole
 * pixels, the frame is read, and a file is written to the cache folder and handed to a platform
 * service. That service answers later, by message to a named object, so the tests step frames
 * before they look at a result. One fixture builds the scene, fixes the clock and counts the
 * answers in saved_, errors_ and denied_. A second one derives from it and runs the other
 * platform's saver over the same scene.
 */
#include "game/profile/UiCaptureAndShare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/GallerySaver.h"
#include "game/profile/GallerySaverAndroid.h"
#include "game/shell/MonoActionService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/AndroidPermission.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemporaryCacheFolder.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WallClock.h"
#include "platform/services/AndroidJava.h"
#include "platform/services/GalleryPlugin.h"
#include "platform/services/PhotoLibrary.h"
#include "platform/services/ShareSheet.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Engine::AndroidPermission;
using Platform::Engine::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Engine::Screen;
using Platform::Engine::Texture2D;
using PixelRect = UiCaptureAndShare::PixelRect;

// The input is two corners, while the expected result is a corner with a width and height: (100,
// 200) to (600, 600) becomes {100, 200, 500, 400}.
struct RectCase {
    const char* name;
    float xMin, yMin, xMax, yMax;
    PixelRect expected;
};

class PixelRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(PixelRectTest, BoundsAreRoundedHalfToEvenAndKeptOnTheScreen) {
    const RectCase& c = GetParam();
    EXPECT_EQ(UiCaptureAndShare::ToPixelRect(c.xMin, c.yMin, c.xMax, c.yMax, 1080, 1920), c.expected);
}

// Edges are rounded before the size is taken: 11.5 goes to 12 and 30.5 to 30, so the height is 18
// and not 19. A rectangle wholly outside lands on the last pixel, (1079, 1919), and an upside-down
// one keeps its corner. Both come out as 1 x 1, so a picture is not left without pixels.
INSTANTIATE_TEST_SUITE_P(
    Rects, PixelRectTest,
    ::testing::Values(RectCase{"inside", 100, 200, 600, 600, {100, 200, 500, 400}},
                      // The 10 pixels left of the screen are lost from the width.
                      RectCase{"left_edge_outside", -10, 200, 490, 600, {0, 200, 490, 400}},
                      RectCase{"halves_to_even", 10.5f, 11.5f, 20.5f, 30.5f, {10, 12, 10, 18}},
                      RectCase{"past_the_top_right", 1000, 1900, 1200, 2000, {1000, 1900, 80, 20}},
                      RectCase{"off_the_screen", 2000, 3000, 2100, 3100, {1079, 1919, 1, 1}},
                      RectCase{"upside_down", 300, 300, 100, 100, {300, 300, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiCaptureAndShareMath, OnlyAScaleOfOneWithinTheEnginesToleranceSkipsTheRenderTexture) {
    EXPECT_TRUE(UiCaptureAndShare::Approximately(1, 1));
    // Together with the next check this brackets the tolerance: a difference near 1e-7 counts as
    // equal and one near 1e-5 does not.
    EXPECT_TRUE(UiCaptureAndShare::Approximately(1.0000001f, 1));
    EXPECT_FALSE(UiCaptureAndShare::Approximately(1.00001f, 1));
    EXPECT_FALSE(UiCaptureAndShare::Approximately(2, 1));
}

// A 1080 × 1920 screen with an overlay canvas: a red area of 500 × 400 at (100, 200) with a blue
// square in its lower-left quarter, captured by a component on its own object with a gallery saver.
class UiCaptureAndShareTest : public GameFixture {
protected:
    UiCaptureAndShareTest() {
        // The clock reads now_ on each call, so a test moves time by assigning to it. The names of
        // the captured files are stamped from it.
        Platform::WallClock::Set([this] { return now_; });
        Screen::SetResolution(1080, 1920);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::Canvas>();
        area_ = &Platform::Engine::Tests::MakeImage(canvas, {100, 200, 500, 400}, {1, 0, 0, 1});
        // The square is a child of the red area, so its position is relative to that area and its
        // corner lies at (100, 200) on the screen.
        square_ = &Platform::Engine::Tests::MakeImage(area_->GetGameObject(), {0, 0, 250, 200}, {0, 0, 1, 1});
        GameObject& sharer = GameObject::Create("SharePicture");
        capture_ = &sharer.AddComponent<UiCaptureAndShare>();
        capture_->targetRect = area_->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
        // The saver shares the object with the capture component, so its answers are addressed to
        // "SharePicture".
        saver_ = &sharer.AddComponent<GallerySaverAndroid>();
        // Run starts its coroutines through this instance, so it has to exist before a capture.
        GameObject::Create("MonoActionService").AddComponent<MonoActionService>();
        Step(0.0);
    }
    // The installed clock refers to this fixture and must not outlive it.
    ~UiCaptureAndShareTest() override { Platform::WallClock::Reset(); }

    // Runs one capture to its answer. True sends the picture to the gallery saver, false to the
    // share sheet. The coroutine first waits for the end of the frame, which is why a single step
    // is not enough.
    void Run(bool justSave) {
        MonoActionService::Instance()->AddCoroutine(
            capture_->CaptureRoutine(justSave, [this] { ++saved_; }, [this](const std::string& message) { errors_.push_back(message); },
                                     [this] { ++denied_; }),
            true);
        Step(0.0);   // the picture, at the end of the frame
        Step(0.0);   // the gallery's answer
    }
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Platform::Engine::TemporaryCacheFolder::Path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    DateTime now_{2026, 1, 5, 12, 0, 0, DateTimeKind::Local};
    Platform::Engine::Image* area_ = nullptr;
    Platform::Engine::Image* square_ = nullptr;
    UiCaptureAndShare* capture_ = nullptr;
    GallerySaverAndroid* saver_ = nullptr;
    int saved_ = 0;
    int denied_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(UiCaptureAndShareTest, ThePictureIsTheRectangleAtTheScreensResolutionOrSupersampled) {
    const auto picture = capture_->Capture();
    ASSERT_EQ(picture->Width(), 500);
    ASSERT_EQ(picture->Height(), 400);
    // Pixel rows count from the top, while the layout counts from the bottom. In a 400-pixel-high
    // picture the 200-pixel-high square at the bottom therefore covers rows 200 to 399, and row
    // 100 is red.
    EXPECT_EQ(picture->GetPixel(400, 100), (Color32{255, 0, 0, 255})) << "the red area's upper right";
    EXPECT_EQ(picture->GetPixel(100, 300), (Color32{0, 0, 255, 255})) << "the blue square at the bottom left";

    // A factor of 2 doubles both sides, so the same points of the scene are found at doubled
    // coordinates: (400, 100) becomes (800, 200).
    capture_->supersample = 2;
    const auto large = capture_->Capture();
    ASSERT_EQ(large->Width(), 1000);
    ASSERT_EQ(large->Height(), 800);
    EXPECT_EQ(large->GetPixel(800, 200), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(large->GetPixel(200, 600), (Color32{0, 0, 255, 255}));

    // The enlarged target covers the whole screen, not just the captured area: 1080 x 1920 becomes
    // 2160 x 3840.
    const auto target = UiCaptureAndShare::Supersampled(std::make_shared<Texture2D>(1080, 1920), 2);
    EXPECT_EQ(target->Width(), 2160);
    EXPECT_EQ(target->Height(), 3840);
}

TEST_F(UiCaptureAndShareTest, AnAreaHangingOffTheLeftEdgeIsCutAtTheEdge) {
    area_->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->SetAnchoredPosition({-10, 200});
    // A frame has to pass after the move so that the capture sees the area in its new place.
    Step(0.0);
    const auto picture = capture_->Capture();
    EXPECT_EQ(picture->Width(), 490);
    EXPECT_EQ(picture->GetPixel(0, 300), (Color32{0, 0, 255, 255})) << "starts at the screen's x 0";
    // The blue square is 250 wide and loses 10 pixels at the edge, so it ends at column 239 and
    // red starts at 240. A capture that shifted the area instead of cutting it would put the
    // border at 250.
    EXPECT_EQ(picture->GetPixel(239, 300), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(picture->GetPixel(240, 300), (Color32{255, 0, 0, 255}));
}

TEST_F(UiCaptureAndShareTest, SavingTwiceOverwritesTheSavedFileAndEachCaptureAddsItsOwn) {
    // Matches the log type and the complete message, so a change of wording in the saver fails
    // these checks.
    auto logs = [this](LogType type, const std::string& text) {
        const auto entries = CaptureLog();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.Type == type && e.Message == text; });
    };
    EXPECT_TRUE(logs(LogType::Info, "GallerySaver: Initialized with callback object name: SharePicture (original: SharePicture)"));
    EXPECT_EQ(saver_->callbackObjectName, "SharePicture");

    Run(true);
    // The second capture differs in colour and in time. The colour tells which picture a file
    // holds, and the seven seconds give the second file a name of its own.
    square_->SetColor({0, 1, 0, 1});
    now_ = DateTime(2026, 1, 5, 12, 0, 7, DateTimeKind::Local);
    Run(true);
    EXPECT_EQ(saved_, 2);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(denied_, 0);
    EXPECT_TRUE(logs(LogType::Info, "📸 Android: Kaydetme başarılı!"));
    // Two captures leave three files: one stamped file each, and saved.png, which both of them
    // wrote.
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"saved.png", "shared_ui_20260105_120000.png", "shared_ui_20260105_120007.png"}));
    const auto saved = Texture2D::LoadFile(GallerySaverAndroid::SavedFile());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetPixel(100, 300), (Color32{0, 255, 0, 255})) << "the second picture";
    const auto first = Texture2D::LoadFile(Platform::Engine::TemporaryCacheFolder::Path() / "shared_ui_20260105_120000.png");
    ASSERT_NE(first, nullptr);
    // Still blue: the second run must not touch the first run's stamped file.
    EXPECT_EQ(first->GetPixel(100, 300), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(AndroidPermission::RequestCount(AndroidPermission::ExternalStorageWrite), 0) << "granted here";
    const auto lines = Platform::Services::GalleryPlugin::Record().Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The plugin gets the object and its two methods by name, so renaming one of them has to be
    // matched on both sides.
    EXPECT_NE(lines[1].find(R"("object":"SharePicture","success":"OnSaveSuccess","error":"OnSaveError")"), std::string::npos);
}

TEST_F(UiCaptureAndShareTest, ARefusedPermissionIsAskedForAndTheGalleryAnswersTheFailure) {
    // Set before the run, because the saver looks at the permission while it saves.
    AndroidPermission::SetRefusedForTests(AndroidPermission::ExternalStorageWrite, true);
    Run(true);
    EXPECT_EQ(AndroidPermission::RequestCount(AndroidPermission::ExternalStorageWrite), 1);
    const auto entries = CaptureLog();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.Message == "WRITE_EXTERNAL_STORAGE izni istendi."; }));
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& e) {
        return e.Type == LogType::Error && e.Message == "📸 Android: Kaydetme hatası: Permission denied";
    }));
    EXPECT_TRUE(std::filesystem::is_regular_file(GallerySaverAndroid::SavedFile())) << "the save goes on without the answer";
    // With this saver a refusal arrives through the error action, with its text. The other saver,
    // tested further down, has a separate action for it.
    EXPECT_EQ(errors_, std::vector<std::string>{"Permission denied"});
    EXPECT_EQ(saved_, 0);
    EXPECT_EQ(denied_, 0) << "the gallery has no refused answer";
}

TEST_F(UiCaptureAndShareTest, AShareHandsThePictureToTheShareSheetUnderItsName) {
    Run(false);
    const auto lines = Platform::Services::ShareSheet::Record().Lines();
    // One share writes two lines: the first carries the title, the second the chooser and the type
    // of the file.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("title":"Check out my Kintsugi progress!")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("chooser":"Share Image","type":"image/png")"), std::string::npos) << lines[1];
    EXPECT_FALSE(std::filesystem::exists(GallerySaverAndroid::SavedFile())) << "nothing goes to the gallery saver";
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"shared_ui_20260105_120000.png"});
    // Reads back the share sheet's own copy, which shows that a complete picture arrived and not
    // just a file name.
    const auto shared = Texture2D::LoadFile(DataFolder() / "Gallery" / "shared_1.png");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Width(), 500);
}

TEST_F(UiCaptureAndShareTest, TheSaverAnswersNothingWithoutAPictureAndThrowsWithoutItsPlugin) {
    // A null picture ends the save before a file is written, and neither action is called, so a
    // caller cannot wait for an answer here.
    saver_->SaveTexture(nullptr, [this] { ++saved_; }, [this](const std::string& message) { errors_.push_back(message); });
    Step(0.0);
    EXPECT_FALSE(std::filesystem::exists(GallerySaverAndroid::SavedFile()));
    EXPECT_EQ(saved_, 0);
    EXPECT_TRUE(errors_.empty());
    // Takes the Java bridge away, so the plugin call inside SaveTexture throws to the caller
    // instead of reporting through the error action.
    Platform::Services::AndroidJava::ResetForTests();
    EXPECT_THROW(saver_->SaveTexture(capture_->Capture(), {}, {}), Platform::Services::AndroidJavaException);
    // Puts the plugin back after the reset, so the teardown and later tests find it installed.
    Platform::Services::GalleryPlugin::Install(DataFolder());
}

TEST_F(UiCaptureAndShareTest, ACaptureWhoseComponentIsGoneBeforeTheFrameEndsTakesNoPicture) {
    MonoActionService::Instance()->AddCoroutine(capture_->CaptureRoutine(true, [this] { ++saved_; }, {}, {}), true);
    // The coroutine belongs to MonoActionService and so outlives the captured component. It has to
    // notice by itself that the component is gone before it reads the frame.
    GameObject::DestroyImmediate(capture_->GetGameObject());
    Step(0.0);
    Step(0.0);
    EXPECT_EQ(saved_, 0);
    EXPECT_TRUE(CacheFiles().empty());
}

// The other platform's saver on an object of its own name, over the same picture; its photo library
// answers by message.
class GallerySaverTest : public UiCaptureAndShareTest {
protected:
    GallerySaverTest() {
        Platform::Services::PhotoLibrary::Install(DataFolder());
        // The object's name becomes the address for the photo library's answers, so it must match
        // the name used when the library is called directly.
        photos_ = &GameObject::Create("KintsugiSaver").AddComponent<GallerySaver>();
    }
    ~GallerySaverTest() override { Platform::Services::PhotoLibrary::Uninstall(); }

    // Takes the picture at once, without the coroutine, so a single step for the answer is enough.
    // The three actions stay with the saver until the next save replaces them.
    void Save() {
        photos_->SaveTexture(capture_->Capture(), [this] { ++saved_; }, [this](const std::string& message) { errors_.push_back(message); },
                             [this](const std::string& message) { refusals_.push_back(message); });
        Step(0.0);   // the photo library's answer
    }
    bool Logged(LogType type, const std::string& message) const {
        const auto entries = CaptureLog();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.Type == type && e.Message == message; });
    }

    GallerySaver* photos_ = nullptr;
    std::vector<std::string> refusals_;
};

TEST_F(GallerySaverTest, ThePhotoLibraryAnswersEachSaveToItsKeptActionByTheObjectsName) {
    EXPECT_EQ(photos_->callbackObjectName, "KintsugiSaver");
    EXPECT_FALSE(photos_->Enabled()) << "no per-frame updates";
    Save();
    EXPECT_EQ(saved_, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder() / "Photos" / "photo_1.png"));
    const auto saved = Texture2D::LoadFile(GallerySaver::SavedFile());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Width(), 500);
    const auto size = std::filesystem::file_size(GallerySaver::SavedFile());
    // The logged size must equal the size on disk, so it has to be taken after the file is
    // completely written.
    EXPECT_TRUE(Logged(LogType::Info, "GallerySaver: File size: " + std::to_string(size) + " bytes"));
    EXPECT_TRUE(Logged(LogType::Info, "GallerySaver: Success callback invoked successfully"));

    // A refusal reaches the denied action; a missing file the error action; neither the other.
    AndroidPermission::SetRefusedForTests(AndroidPermission::ExternalStorageWrite, true);
    Save();
    EXPECT_EQ(refusals_, std::vector<std::string>{"Photo library access denied"});
    EXPECT_TRUE(errors_.empty());
    // The refusal is lifted again, so the next failure can come only from the missing file.
    AndroidPermission::SetRefusedForTests(AndroidPermission::ExternalStorageWrite, false);
    // Calls the library directly, without the saver. The answer still finds the object by its name
    // and runs the error action kept from the last Save.
    Platform::Services::PhotoLibrary::SaveImage(DataFolder() / "missing.png", "KintsugiSaver");
    Step(0.0);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].rfind("File not found: ", 0), 0u) << errors_[0];
    EXPECT_EQ(saved_, 1);
    // Two saves and the direct call make three lines, so the refused save and the missing file are
    // recorded as well.
    EXPECT_EQ(Platform::Services::PhotoLibrary::Record().Lines().size(), 3u);
}

TEST_F(GallerySaverTest, WithoutAPictureOnlyTheErrorIsLoggedAndAnAnswerWithoutAnActionIsSaidSo) {
    photos_->SaveTexture(nullptr, [this] { ++saved_; }, {}, {});
    Step(0.0);
    EXPECT_TRUE(Logged(LogType::Error, "GallerySaver: Texture is null!"));
    EXPECT_FALSE(std::filesystem::exists(GallerySaver::SavedFile()));
    // No denied action was given, so the saver must check before calling: invoking an empty
    // std::function would throw.
    photos_->OnSaveDenied("no");
    EXPECT_TRUE(Logged(LogType::Warning, "GallerySaver: Denied callback is null, nothing to invoke"));
    EXPECT_EQ(saved_, 0);
}

TEST_F(GallerySaverTest, InsideAnEditorTheSuccessIsSimulatedAtOnce) {
    // Has to be set before the save, because the saver decides during the call whether to use the
    // photo library.
    App().Settings().IsEditor = true;
    photos_->SaveTexture(capture_->Capture(), [this] { ++saved_; }, {}, {});
    // Checked without a step in between: in the editor the success action runs inside SaveTexture
    // itself.
    EXPECT_EQ(saved_, 1);
    EXPECT_TRUE(Logged(LogType::Info, "GallerySaver: Simulating success in editor"));
    EXPECT_TRUE(Platform::Services::PhotoLibrary::Record().Lines().empty());
}

}  // namespace
}  // namespace Game::Tests
