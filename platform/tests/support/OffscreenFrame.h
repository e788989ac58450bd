#pragma once

#include <memory>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
}

namespace Platform::Engine::Tests {

// Draws the running application's canvases off-screen at the screen's size (or the one given) and
// returns the frame's pixels.
std::shared_ptr<RenderTexture> RenderOffscreen(Color background = {0, 0, 0, 1});
std::shared_ptr<RenderTexture> RenderOffscreen(int width, int height, Color background = {0, 0, 0, 1});

// A pixel of a frame by screen position: x from the left, y up from the bottom edge.
Color32 ScreenPixel(const Texture2D& frame, int x, int y);

// A UI object under `parent` whose rectangle is `area` of the parent's rectangle (from its lower-left
// corner), pivot and anchors at the lower-left.
GameObject& MakeUiObject(GameObject& parent, const Rect& area, const char* name = "Element");
// The same with an image of that colour.
Image& MakeImage(GameObject& parent, const Rect& area, Color color);

}  // namespace Platform::Engine::Tests
