#pragma once

#include <cstdint>
#include <string>

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseView;
class CanvasOrderHelper;
class FadeViewController;
struct SortingLayerData;
enum class SortingLayerType : std::int32_t;

// What the view controller base does with canvases, sorting layers and the fade panel's canvas, out
// of the template, so that the base's header needs neither the canvas, the sorting helper nor the
// fade's headers. A null helper or fade does nothing (the sorting order is then the defaults: fade
// at VIEW_FADE_ORDER_OFFSET, view at 0). Main thread only.
namespace ViewCanvasOrder {

// Injects the sorting helper, when there is one (throwIfNotFound false).
void InjectHelper(Lanmere::Tandrel::Injector& in, CanvasOrderHelper*& helper);
std::string LayerName(SortingLayerType layer);
SortingLayerData SortingOrder(const CanvasOrderHelper* helper, SortingLayerType layer);
// The view's own canvas (an overriding one at viewOrder on the layer, made when it has none) and a
// raycaster beside it, handed to the view.
void GiveCanvas(BaseView& view, std::int32_t viewOrder, const std::string& layerName);
void AddToLayer(CanvasOrderHelper* helper, SortingLayerType layer);
void RemoveFromLayer(CanvasOrderHelper* helper, SortingLayerType layer);
void ActivateFade(FadeViewController* fade, std::int32_t order, const std::string& layerName);
void RevertFade(FadeViewController* fade);

}  // namespace ViewCanvasOrder
}  // namespace Game
