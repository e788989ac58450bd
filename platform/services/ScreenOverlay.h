#pragma once

#include <string_view>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Services {

// What a native view draws itself with over the app's frame: the display's solid shapes and
// labels, in frame pixels from the top-left corner (y down).
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    virtual void SolidRect(const Engine::Rect& rect, Engine::Color32 colour) = 0;
    // A bar of `thickness` pixels from one point to another.
    virtual void SolidLine(Engine::Vector2 from, Engine::Vector2 to, float thickness, Engine::Color32 colour) = 0;
    // Text in the packaged font, centred in the box, at `size` pixels or smaller where it would not
    // fit.
    virtual void Label(std::string_view text, const Engine::Rect& box, int size, bool bold, Engine::Color32 colour) = 0;
};

// The hook through which a stand-in's native view is drawn over the app by the stand-in that owns
// it, so that the display knows nothing of what the view is: the owner adds its drawer (once; a
// drawer added again keeps its place), and the display, after its own native views (the consent
// form, the bottom blocker), calls every drawer in the order they were added, each frame, with
// its painter and the frame's size in pixels. A drawer draws nothing while its view is not shown.
// Process-wide; main thread only.
class ScreenOverlay {
public:
    using Drawer = void (*)(OverlayPainter& painter, int frameWidth, int frameHeight);

    ScreenOverlay() = delete;

    static void Add(Drawer drawer);
    static void DrawAll(OverlayPainter& painter, int frameWidth, int frameHeight);
};

}  // namespace Platform::Services
