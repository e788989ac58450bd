/*
 * Helpers for tests that place UI elements, draw a frame without a window and read its pixels.
 * Areas and pixel positions both count from the lower-left corner.
 */
#include "platform/tests/support/OffscreenFrame.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine::Tests {

std::shared_ptr<RenderTexture> RenderOffscreen(Color background) {
    return RenderOffscreen(Screen::Width(), Screen::Height(), background);
}

std::shared_ptr<RenderTexture> RenderOffscreen(int width, int height, Color background) {
    Display::OffscreenDisplay display(width, height);
    return display.Render(background);
}

// GetPixel counts rows from the top here, so y is flipped: in a frame 100 high, y = 0 reads row 99
// and y = 99 reads row 0.
Color32 ScreenPixel(const Texture2D& frame, int x, int y) { return frame.GetPixel(x, frame.Height() - 1 - y); }

GameObject& MakeUiObject(GameObject& parent, const Rect& area, const char* name) {
    GameObject& object = GameObject::Create(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    // With both anchors on one point the size delta is the size itself: an area {10, 20, 30, 40}
    // spans x 10 to 40 and y 20 to 60.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({area.x, area.y});
    rect.SetSizeDelta({area.width, area.height});
    return object;
}

Image& MakeImage(GameObject& parent, const Rect& area, Color color) {
    auto& image = MakeUiObject(parent, area, "Image").AddComponent<Image>();
    image.SetColor(color);
    return image;
}

}  // namespace Platform::Engine::Tests
