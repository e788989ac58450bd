#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "framework/context/Hooks.h"

namespace Platform::Engine {
class Canvas;
}  // namespace Platform::Engine

namespace Game {

struct SortingLayerData;
enum class SortingLayerType : std::int32_t;

// Hands out sorting orders per canvas sorting layer, so that each view opened is drawn above the
// views already open on its layer and its fade panel sits just below it. A layer keeps a base
// order: a view built reads ViewOrder = base + 10 and FadeOrder = base; once its canvas is enabled
// the layer's base rises by 100, and falls by 100 (never below 0) when the canvas is disabled. Two
// popups opened on Popup get 10/0 and 110/100; closing one brings the base from 200 to 100.
// Every scene-load request puts every layer back to 0. App-wide and eager. Main thread only.
class CanvasOrderHelper final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr int CANVAS_ORDER_OFFSET = 100;
    static constexpr int VIEW_FADE_ORDER_OFFSET = 10;
    static constexpr int CANVAS_ORDER_START = 0;

    CanvasOrderHelper();
    void Initialize() override;

    SortingLayerData GetSortingOrder(SortingLayerType layer) const;
    void AddToSortingLayer(SortingLayerType layer);
    void RemoveFromSortingLayer(SortingLayerType layer);
    void SetSortingOrder(SortingLayerType layer, int order);
    void ResetSortingLayer();

    // How a view's canvas takes its place: sorting override on, the layer's engine sorting layer,
    // the given order.
    static void ApplyToCanvas(Platform::Engine::Canvas& canvas, SortingLayerType layer, int order);
    // Adds the eight layers to the engine's sorting layers, bottom to top (known ones stay).
    static void AddEngineSortingLayers();
    static std::string_view LayerName(SortingLayerType layer);

private:
    int Base(SortingLayerType layer) const;
    void OnSceneLoadRequest();

    std::map<SortingLayerType, int> _sortingLayerOrderDict;
};

}  // namespace Game
