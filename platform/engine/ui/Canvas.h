#pragma once

#include <cstdint>

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {

class RectTransform;

// How a canvas is placed: over the whole screen, in front of a camera, or in the world.
enum class RenderMode : std::int32_t {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

// The root of a UI tree. A canvas object carries a RectTransform (added when it wakes, if missing);
// a root canvas in screen space is as large as the screen and follows every change of the screen's
// size (Screen::SetResolution), which reaches the components of its object as a change of their
// rectangle. Main thread.
class Canvas final : public Cloneable<Canvas> {
public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    std::int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }

    // No canvas above it in the hierarchy.
    bool IsRootCanvas() const;
    // The engine: a root screen-space canvas takes the screen's size; other canvases keep theirs.
    void FitToScreen();

protected:
    void Awake() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    std::int32_t sortingOrder_ = 0;
};

}  // namespace Platform::Engine
