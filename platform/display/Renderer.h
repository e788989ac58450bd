#pragma once

#include <memory>

#include "platform/display/DrawTarget.h"
#include "platform/engine/math/Color.h"

struct SDL_Renderer;

namespace Platform::Display {

// Draws what the running application's canvases show, as triangles handed to a draw target: a
// window's SDL2 2D renderer, or pixels in memory (SoftwareRaster, what OffscreenDisplay uses); the
// target is not owned and must outlive this object.
// A frame: the target is cleared to the background colour, then every active, enabled root canvas
// and every nested canvas that overrides sorting is drawn by sorting layer, then sorting order, then
// the order in which they were found; inside a canvas, objects in hierarchy order (parents before
// children, siblings in order). Images, raw images and texts are drawn with their colour times the
// canvas groups' alpha, turned and scaled as their rectangles are; masks clip what lies below them
// to their rectangle's screen box. Screen-space canvases are in screen pixels; a world-space canvas
// is seen through its camera (or the main camera), orthographic. A camera with a target texture
// gets its world-space canvases drawn into that texture, in memory, before the frame (and they are
// not drawn on the screen). On an SDL renderer, textures (font atlases too) are uploaded once per
// version and kept while the texture lives. Over all of it lie the native views of the platform's
// stand-ins: the consent form SDK's shown form, the bottom screen blocker, and then whatever the
// stand-ins draw themselves through the ScreenOverlay hook (the ad SDK's test ads), with this
// renderer as their painter. Main thread only.
class Renderer final {
public:
    explicit Renderer(SDL_Renderer* target);
    // Draws into a target of the caller's (not owned; it must outlive this object).
    explicit Renderer(DrawTarget& target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame of `width` × `height` pixels (does not present it): DrawApplication, then
    // DrawNativeViews.
    void DrawFrame(int width, int height, Engine::Color background = {0, 0, 0, 1});
    // The two halves of a frame, for a display that draws the application at another scale than
    // the native views over it: the target cleared and the canvases drawn (the consent form's
    // stand-in left out), and then the native views (the consent form, the bottom blocker, the
    // overlays the stand-ins draw).
    void DrawApplication(int width, int height, Engine::Color background = {0, 0, 0, 1});
    void DrawNativeViews(int width, int height);

    // Draw calls made by the last frame (one per image, one per text and atlas page; those into
    // cameras' textures too).
    int DrawCalls() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Display
