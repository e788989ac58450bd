/*
 * Sizes root canvases to the screen and resolves camera and sorting through the hierarchy. Waking,
 * each frame's update and the mode and scale setters all lead to FitToScreen, which remembers its
 * last inputs and returns early when they are unchanged. Nested canvases walk up to the topmost
 * canvas for their answers.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SortingLayer.h"

namespace Platform::Engine {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // Forgets the last fit, so a return from world space refits even when screen and factor are
    // unchanged.
    fittedWidth_ = -1;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = std::max(factor, 0.0001f);
    FitToScreen();
}

std::string Canvas::SortingLayerName() const { return SortingLayer::IdToName(sortingLayerId_); }

void Canvas::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::NameToId(name); }

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (const GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        // Keeps overwriting, so the topmost canvas wins, not the nearest.
        if (auto* canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

Camera* Canvas::EventCamera() {
    Canvas& root = RootCanvas();
    if (root.renderMode_ != RenderMode::WorldSpace) return nullptr;
    Camera* camera = root.WorldCamera();
    return camera != nullptr ? camera : Camera::Main();
}

int Canvas::EffectiveSortingLayerValue() {
    // A nested canvas without its own override takes the topmost canvas's layer, even if a canvas
    // between them overrides sorting.
    Canvas& source = IsRootCanvas() || overrideSorting_ ? *this : RootCanvas();
    return SortingLayer::GetLayerValueFromId(source.sortingLayerId_);
}

int Canvas::EffectiveSortingOrder() {
    Canvas& source = IsRootCanvas() || overrideSorting_ ? *this : RootCanvas();
    return source.sortingOrder_;
}

RectTransform& Canvas::Rect() {
    GameObject& object = GetGameObject();
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

void Canvas::FitToScreen() {
    if (IsDestroyed() || GetGameObject().IsTemplate()) return;
    if (renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (width == fittedWidth_ && height == fittedHeight_ && scaleFactor_ == fittedScale_) return;
    fittedWidth_ = width;
    fittedHeight_ = height;
    fittedScale_ = scaleFactor_;
    RectTransform& rect = Rect();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({width / 2.0f, height / 2.0f});
    // At width 1920 and factor 2 the rectangle is 960 wide, and the scale of 2 brings it back to
    // 1920 pixels.
    rect.SetSizeDelta({width / scaleFactor_, height / scaleFactor_});
}

void Canvas::Awake() {
    (void)Rect();
    FitToScreen();
}

void Canvas::Update() { FitToScreen(); }

}  // namespace Platform::Engine
