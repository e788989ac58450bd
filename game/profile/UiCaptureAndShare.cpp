/*
 * Renders the interface off-screen, cuts one rectangle out of the picture and hands the result to
 * the gallery saver or the share facade. CaptureRoutine waits for the end of the frame and calls
 * Capture, which gets the crop from ScreenRect and, for a scale other than 1, enlarges the whole
 * frame through Supersampled before CopyRect cuts it. Rectangles count y up from the bottom edge
 * until CopyRect turns them into texture rows, which run from the top. The geometry helpers clamp
 * their input so that even an empty or off-screen area gives a picture of at least one pixel.
 */
#include "game/profile/UiCaptureAndShare.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "game/profile/GallerySaverAndroid.h"
#include "platform/display/DrawTarget.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/SoftwareRaster.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemporaryCacheFolder.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/DateTime.h"
#include "sdk/device/SocialMediaManager.h"

namespace Game {

using Platform::Engine::Color32;
using Platform::Engine::LogConsole;
using Platform::Engine::RenderTexture;
using Platform::Engine::Screen;
using Platform::Engine::Texture2D;

namespace {

// Half to even, as the engine rounds: the default rounding mode of the floating-point unit.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// The camera the rectangle's corners go through, or none: the corners are screen pixels already.
const Platform::Engine::Camera* CaptureCamera(const Platform::Engine::RectTransform& rect, const Platform::Engine::Camera* uiCamera) {
    // An explicitly set camera wins even when the canvas is an overlay.
    if (uiCamera != nullptr) return uiCamera;
    auto* canvas = rect.GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
    // The root canvas decides, since the rectangle may sit under a nested one. Without a canvas
    // the corners are taken as screen pixels, as for an overlay.
    if (canvas == nullptr || canvas->RootCanvas().GetRenderMode() == Platform::Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return Platform::Engine::Camera::Main();
}

}  // namespace

bool UiCaptureAndShare::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: near 1 it is about 0.000001, near 1000 about
    // 0.001. The tiny floor is needed because the comparison is strict: two zeros would otherwise
    // have a tolerance of zero and count as different.
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::abs(b - a) < tolerance;
}

UiCaptureAndShare::PixelRect UiCaptureAndShare::ToPixelRect(float xMin, float yMin, float xMax, float yMax, int screenWidth,
                                                           int screenHeight) {
    // A screen of zero size would give std::clamp an upper bound below its lower one, which is
    // undefined.
    screenWidth = std::max(screenWidth, 1);
    screenHeight = std::max(screenHeight, 1);
    PixelRect rect;
    // The origin stops at the last pixel, which leaves room for a width of at least 1. On a screen
    // 1080 wide, bounds 10.5 to 20.5 round to 10 and 20, giving x 10 and width 10; bounds 1200 to
    // 1300 give x 1079 and width 1.
    rect.x = std::clamp(RoundToInt(xMin), 0, screenWidth - 1);
    rect.y = std::clamp(RoundToInt(yMin), 0, screenHeight - 1);
    // The size is measured from the clamped origin, so a part cut off at the left or bottom is not
    // added back on the other side. Crossed bounds give a negative difference, which becomes 1.
    rect.width = std::clamp(RoundToInt(xMax) - rect.x, 1, screenWidth - rect.x);
    rect.height = std::clamp(RoundToInt(yMax) - rect.y, 1, screenHeight - rect.y);
    return rect;
}

UiCaptureAndShare::PixelRect UiCaptureAndShare::ScreenRect() const {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (targetRect == nullptr) return {0, 0, std::max(width, 1), std::max(height, 1)};
    Platform::Engine::Vector2 corners[4];
    targetRect->GetWorldCorners(corners);
    const Platform::Engine::Camera* camera = CaptureCamera(*targetRect, uiCamera);
    // Seeded inside out so that the first corner replaces all four bounds.
    float xMin = std::numeric_limits<float>::max();
    float yMin = std::numeric_limits<float>::max();
    float xMax = std::numeric_limits<float>::lowest();
    float yMax = std::numeric_limits<float>::lowest();
    // All four corners are needed, because a rotated rectangle or a camera can make any of them
    // the extreme one.
    for (const Platform::Engine::Vector2& corner : corners) {
        Platform::Engine::Vector2 point = corner;
        if (camera != nullptr) {
            const Platform::Engine::Vector3 screen = camera->WorldToScreenPoint({corner.x, corner.y, 0});
            point = {screen.x, screen.y};
        }
        xMin = std::min(xMin, point.x);
        yMin = std::min(yMin, point.y);
        xMax = std::max(xMax, point.x);
        yMax = std::max(yMax, point.y);
    }
    // Intersects the box with the safe area. When the two do not overlap the bounds cross, for
    // example 50 to 40, and ToPixelRect reduces that side to one pixel.
    if (includeSafeAreaPadding) {
        const Platform::Engine::Rect safe = Screen::SafeArea();
        xMin = std::max(xMin, safe.x);
        yMin = std::max(yMin, safe.y);
        xMax = std::min(xMax, safe.x + safe.width);
        yMax = std::min(yMax, safe.y + safe.height);
    }
    return ToPixelRect(xMin, yMin, xMax, yMax, width, height);
}

std::shared_ptr<RenderTexture> UiCaptureAndShare::Supersampled(const std::shared_ptr<Texture2D>& screen, float supersample) {
    // A zero or negative scale ends as a target of 1 × 1.
    const int width = std::max(RoundToInt(supersample * static_cast<float>(screen->Width())), 1);
    const int height = std::max(RoundToInt(supersample * static_cast<float>(screen->Height())), 1);
    auto target = std::make_shared<RenderTexture>(width, height);
    // The screen's picture drawn over the whole render texture, as one rectangle of two triangles.
    Platform::Display::SoftwareRaster raster;
    raster.Begin(*target);
    raster.Clear({0, 0, 0, 0});
    // The filter belongs to the caller's texture, so it is changed only for this draw and put back
    // afterwards.
    const Platform::Engine::FilterMode filter = screen->Filter();
    screen->SetFilter(Platform::Engine::FilterMode::Bilinear);
    const Color32 white{255, 255, 255, 255};
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Each vertex holds a position in target pixels, a white tint that leaves the colours as they
    // are, and a texture coordinate from 0 to 1, so the whole source covers the whole target.
    const Platform::Display::Vertex corners[4] = {{0, 0, white, 0, 0}, {w, 0, white, 1, 0}, {w, h, white, 1, 1}, {0, h, white, 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    raster.Triangles(screen, corners, indices);
    screen->SetFilter(filter);
    return target;
}

std::shared_ptr<Texture2D> UiCaptureAndShare::CopyRect(const Texture2D& frame, const PixelRect& rect) {
    const int width = std::max(rect.width, 1);
    const int height = std::max(rect.height, 1);
    auto picture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    // The rectangle counts rows up from the bottom edge; textures keep rows from the top.
    const int firstRow = frame.Height() - rect.y - height;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            pixels[static_cast<std::size_t>(row) * width + column] = frame.GetPixel(rect.x + column, firstRow + row);
        }
    }
    picture->SetPixels(std::move(pixels));
    return picture;
}

std::shared_ptr<Texture2D> UiCaptureAndShare::Capture() const {
    // The display is a local object and frame refers to what its Render returns, so it has to stay
    // alive until the pixels are copied.
    Platform::Display::OffscreenDisplay display(std::max(Screen::Width(), 1), std::max(Screen::Height(), 1));
    const std::shared_ptr<RenderTexture>& frame = display.Render();
    const PixelRect rect = ScreenRect();
    // At scale 1 the frame is cropped directly, without a resampling pass that costs time and
    // memory.
    if (Approximately(supersample, 1)) return CopyRect(*frame, rect);
    const std::shared_ptr<RenderTexture> target = Supersampled(frame, supersample);
    // Origin and size are cut down to whole pixels, so their sum stays within the enlarged frame:
    // at 1.5, x 51 and width 50 become 76 and 75, ending at 151 in a frame 152 wide. A side that
    // drops to 0 is raised to 1 by CopyRect.
    const PixelRect scaled{static_cast<int>(supersample * static_cast<float>(rect.x)), static_cast<int>(supersample * static_cast<float>(rect.y)),
                           static_cast<int>(supersample * static_cast<float>(rect.width)),
                           static_cast<int>(supersample * static_cast<float>(rect.height))};
    return CopyRect(*target, scaled);
}

Platform::Engine::Routine UiCaptureAndShare::CaptureRoutine(bool justSave, std::function<void()> onSaveSuccess,
                                                            std::function<void(const std::string&)> onSaveError,
                                                            std::function<void()> onSaveDenied) {
    (void)onSaveDenied;
    // The component can be destroyed while the routine is suspended, so members may be touched
    // only after this reference has been checked again. The callbacks are parameters by value and
    // live in the coroutine itself.
    const Platform::Engine::ObjectRef<UiCaptureAndShare> self(this);
    co_await Platform::Engine::EndOfFrame{};
    if (!self) co_return;
    std::shared_ptr<Texture2D> picture = Capture();
    const std::vector<std::uint8_t> png = picture->EncodePng();
    const std::filesystem::path file = Platform::Engine::TemporaryCacheFolder::Path() /
                                       ("shared_ui_" + Platform::DateTime::Now().ToString(FILE_NAME_FORMAT) + ".png");
    // A failed write only logs a warning: the saver takes the picture and the share takes the PNG
    // bytes, so neither reads this file.
    if (const auto written = Platform::Engine::Files::WriteAllBytes(file, png); !written) {
        LogConsole::Warning("The captured picture cannot be written to " + file.string() + ": " + written.Error);
    }
    if (justSave) {
        if (auto* saver = GetGameObject().GetComponent<GallerySaverAndroid>()) {
            saver->SaveTexture(picture, std::move(onSaveSuccess), std::move(onSaveError));
        } else {
            LogConsole::Error("UiCaptureAndShare: no GallerySaverAndroid on " + Name());
            // Calling an empty std::function throws, hence the test; a caller without an error
            // handler gets only the log line.
            if (onSaveError) onSaveError("no gallery saver");
        }
    } else {
        Lanmere::Corvane::Tools::SocialMediaManager::Share(png, SHARE_IMAGE_NAME);
    }
}

void UiCaptureAndShare::OnScreenShotSaved() { LogConsole::Info("OnScreenShotSaved"); }

void UiCaptureAndShare::OnScreenShotSavedError(const std::string& message) { LogConsole::Warning("OnScreenShotSavedError: " + message); }

void UiCaptureAndShare::OnScreenShotSavedDenied() { LogConsole::Warning("OnScreenShotSavedDenied"); }

// After a clone, points the copy's references at the cloned objects the map knows, so that a
// copied interface does not go on using the original's rectangle.
void UiCaptureAndShare::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(targetRect);
    map.Remap(uiCamera);
}

}  // namespace Game
