#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {

class RectTransform;

// How a canvas is placed: over the screen, in screen space through a camera, or in the world.
enum class RenderMode {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

// The root of a tree of UI objects, and the unit of their drawing order. A root canvas in screen
// space (overlay or camera) keeps its own rectangle the size of the screen divided by its scale
// factor, placed at the screen's centre and scaled by the factor, so that its world coordinates are
// screen pixels; it follows every change of the screen's size, which reaches the components of its
// object as a change of their rectangle. A world-space canvas keeps the rectangle
// it is given. The canvas adds a rectangle to its object when it wakes without one.
//
// Sorting: canvases are drawn by sorting layer (SortingLayer's order), then by sorting order, and
// objects inside a canvas in hierarchy order. A nested canvas uses its root's sorting unless it
// overrides it. The display draws, and the raycaster sorts hits, by these rules. Main thread only.
class Canvas final : public Cloneable<Canvas> {
public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // The camera of a camera-space or world-space canvas (may be missing).
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // How far in front of its camera a camera-space canvas stands (world units).
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // The camera the canvas's tree is seen through: for a world-space root, its world camera, else
    // the main camera (nullptr when there is none: the default view); nullptr for screen-space
    // canvases, whose world coordinates are screen pixels whichever mode. A nested canvas answers
    // for its root. The camera to hand to RectTransformUtility for points of this canvas.
    Camera* EventCamera();

    float ScaleFactor() const { return scaleFactor_; }
    // Factors below 0.0001 are taken as 0.0001.
    void SetScaleFactor(float factor);

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting) { overrideSorting_ = overrideSorting; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int SortingLayerId() const { return sortingLayerId_; }
    void SetSortingLayerId(int id) { sortingLayerId_ = id; }
    // By name, through SortingLayer; an unknown name selects Default.
    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    bool PixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool pixelPerfect) { pixelPerfect_ = pixelPerfect; }
    bool VertexColorAlwaysGammaSpace() const { return gammaVertexColors_; }
    void SetVertexColorAlwaysGammaSpace(bool gamma) { gammaVertexColors_ = gamma; }

    // No canvas above it in the hierarchy.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The layer's drawing place and the order that sort this canvas's objects among all canvases.
    int EffectiveSortingLayerValue();
    int EffectiveSortingOrder();

    // The canvas's rectangle (added when missing).
    RectTransform& Rect();
    // Fits a root screen-space canvas's rectangle to the screen (Screen::SetResolution does it for
    // every canvas at once, and each canvas checks again every frame).
    void FitToScreen();

protected:
    void Awake() override;
    void Update() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> worldCamera_;
    float scaleFactor_ = 1;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    int sortingLayerId_ = 0;
    bool pixelPerfect_ = false;
    bool gammaVertexColors_ = false;
    // What the rectangle was last fitted to.
    int fittedWidth_ = -1;
    int fittedHeight_ = -1;
    float fittedScale_ = 0;
};

}  // namespace Platform::Engine
