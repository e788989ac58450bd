/*
 * Keeps one base order per sorting layer in a map and derives the orders of views from it.
 * GetSortingOrder only reads the base, so two reads with no AddToSortingLayer between them give
 * equal orders. RemoveFromSortingLayer undoes one raise, and a scene-load request drops all bases
 * to the start value. ApplyToCanvas is separate: it writes a given order to a canvas and leaves
 * the map alone.
 */
#include "game/shell/sorting/CanvasOrderHelper.h"

#include <algorithm>

#include "game/shell/scenes/SceneController.h"
#include "game/shell/sorting/SortingLayerData.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/SortingLayer.h"

namespace Game {

CanvasOrderHelper::CanvasOrderHelper() { ResetSortingLayer(); }

void CanvasOrderHelper::Initialize() {
    SceneController::OnSceneLoadRequest().Add(TANDREL_LISTENER(this, &CanvasOrderHelper::OnSceneLoadRequest));
}

// A layer without an entry counts as being at the start value, so lookups never fail.
int CanvasOrderHelper::Base(SortingLayerType layer) const {
    auto it = _sortingLayerOrderDict.find(layer);
    return it != _sortingLayerOrderDict.end() ? it->second : CANVAS_ORDER_START;
}

SortingLayerData CanvasOrderHelper::GetSortingOrder(SortingLayerType layer) const {
    const int base = Base(layer);
    return {base + VIEW_FADE_ORDER_OFFSET, base};
}

void CanvasOrderHelper::AddToSortingLayer(SortingLayerType layer) {
    _sortingLayerOrderDict[layer] = Base(layer) + CANVAS_ORDER_OFFSET;
}

// The floor matters after a reset: a canvas disabled once the base is back at 0 would otherwise
// bring it to -100.
void CanvasOrderHelper::RemoveFromSortingLayer(SortingLayerType layer) {
    _sortingLayerOrderDict[layer] = std::max(Base(layer) - CANVAS_ORDER_OFFSET, CANVAS_ORDER_START);
}

// Sets the layer's base, not the order of one view: after 250, the next view reads 260 and its
// fade panel 250.
void CanvasOrderHelper::SetSortingOrder(SortingLayerType layer, int order) { _sortingLayerOrderDict[layer] = order; }

void CanvasOrderHelper::ResetSortingLayer() {
    for (const auto& [layer, name] : EnumMembers(SortingLayerType{})) _sortingLayerOrderDict[layer] = CANVAS_ORDER_START;
}

void CanvasOrderHelper::OnSceneLoadRequest() { ResetSortingLayer(); }

void CanvasOrderHelper::ApplyToCanvas(Platform::Engine::Canvas& canvas, SortingLayerType layer, int order) {
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName(LayerName(layer));
    canvas.SetSortingOrder(order);
}

void CanvasOrderHelper::AddEngineSortingLayers() {
    // The backdrop layers (the set's picture and its effects) are drawn beneath every canvas, also
    // those left on Default.
    for (const auto& [layer, name] : EnumMembers(SortingLayerType{})) {
        if (layer == SortingLayerType::Background || layer == SortingLayerType::BackgroundEffect) {
            Platform::Engine::SortingLayer::AddBelowDefault(name);
        } else {
            Platform::Engine::SortingLayer::Add(name);
        }
    }
}

std::string_view CanvasOrderHelper::LayerName(SortingLayerType layer) {
    for (const auto& [value, name] : EnumMembers(SortingLayerType{})) {
        if (value == layer) return name;
    }
    // Reached only for a value that EnumMembers does not list, such as one cast from an integer.
    return "Default";
}

}  // namespace Game
