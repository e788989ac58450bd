#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class Camera;
class RectTransform;
class RenderTexture;
class Routine;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

// Takes a picture of one interface rectangle (targetRect) out of the finished frame, at the screen's
// resolution or `supersample` times it, writes it as "shared_ui_yyyyMMdd_HHmmss.png" (local time) into
// the temporary cache folder, and then either saves it to the gallery through the GallerySaverAndroid
// on the same object (justSave) or shares its PNG bytes through the SDK's share facade under the name
// "Check out my Kintsugi progress!". The cache files are never removed: each capture adds one.
// The frame is the running application's canvases drawn off-screen at the screen's size, as the
// display shows them. Overlay canvases are in screen pixels already; other canvases go through
// uiCamera, else the main camera. Callers start CaptureRoutine on MonoActionService as a scene-local
// routine; the routine ends quietly when this component is destroyed before the frame ends.
// Main thread.
class UiCaptureAndShare final : public Platform::Engine::Cloneable<UiCaptureAndShare> {
public:
    static constexpr const char* SHARE_IMAGE_NAME = "Check out my Kintsugi progress!";
    static constexpr const char* FILE_NAME_FORMAT = "yyyyMMdd_HHmmss";

    // A pixel rectangle of the screen, y up from the bottom edge.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const PixelRect&) const = default;
    };

    Platform::Engine::RectTransform* targetRect = nullptr;   // the area to capture
    Platform::Engine::Camera* uiCamera = nullptr;            // the camera that renders that interface, if any
    bool includeSafeAreaPadding = false;                     // clip the area to the screen's safe area
    float supersample = 1;                                   // scale of the picture relative to the screen

    // Waits for the end of the frame, takes the picture and saves or shares it. `onSaveSuccess` and
    // `onSaveError` reach the gallery saver; `onSaveDenied` is accepted for the callers and never called
    // (the gallery has no refused answer: a refused permission reaches onSaveError).
    Platform::Engine::Routine CaptureRoutine(bool justSave, std::function<void()> onSaveSuccess,
                                             std::function<void(const std::string&)> onSaveError,
                                             std::function<void()> onSaveDenied);
    // The picture of targetRect in the frame as it is drawn now (the whole screen without a rectangle).
    std::shared_ptr<Platform::Engine::Texture2D> Capture() const;

    // The handlers of the component's own answers: they only log.
    void OnScreenShotSaved();
    void OnScreenShotSavedError(const std::string& message);
    void OnScreenShotSavedDenied();

    // The box of screen points (x-min, y-min, x-max, y-max) as whole pixels inside a screen of
    // `screenWidth` × `screenHeight`: bounds rounded half to even, at least 1 × 1 pixel.
    static PixelRect ToPixelRect(float xMin, float yMin, float xMax, float yMax, int screenWidth, int screenHeight);
    // The screen's frame drawn over a whole render texture of round(supersample × size) (at least
    // 1 × 1), filtered bilinearly.
    static std::shared_ptr<Platform::Engine::RenderTexture> Supersampled(const std::shared_ptr<Platform::Engine::Texture2D>& screen,
                                                                         float supersample);
    // `rect` (y up from the bottom edge) of `frame` as a new picture of `width` × `height` pixels.
    static std::shared_ptr<Platform::Engine::Texture2D> CopyRect(const Platform::Engine::Texture2D& frame, const PixelRect& rect);
    // Whether the engine's float comparison takes the two as equal.
    static bool Approximately(float a, float b);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    PixelRect ScreenRect() const;
};

}  // namespace Game
