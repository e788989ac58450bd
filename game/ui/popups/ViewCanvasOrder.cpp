/*
 * Gives a view controller null-tolerant access to canvases, sorting layers and the fade's canvas.
 * A view gets its order and layer name through GiveCanvas, while the layer and fade calls are
 * passed on to the helper or the fade, and do nothing without one.
 */
#include "game/ui/popups/ViewCanvasOrder.h"

#include "framework/injection/Injector.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/sorting/SortingLayerData.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/popups/BaseView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace Game::ViewCanvasOrder {

// Fills the caller's own pointer through the reference; this namespace keeps no state between
// calls.
void InjectHelper(Lanmere::Tandrel::Injector& in, CanvasOrderHelper*& helper) { in(helper, false); }

std::string LayerName(SortingLayerType layer) { return std::string(CanvasOrderHelper::LayerName(layer)); }

SortingLayerData SortingOrder(const CanvasOrderHelper* helper, SortingLayerType layer) {
    return helper != nullptr ? helper->GetSortingOrder(layer) : SortingLayerData{CanvasOrderHelper::VIEW_FADE_ORDER_OFFSET, 0};
}

void GiveCanvas(BaseView& view, std::int32_t viewOrder, const std::string& layerName) {
    Platform::Engine::GameObject& object = view.GetGameObject();
    auto* canvas = object.GetComponent<Platform::Engine::Canvas>();
    // Order and layer are applied only to a canvas made here. A view that already carries one at
    // order 5 stays at 5 even when viewOrder is 20.
    if (canvas == nullptr) {
        canvas = &object.AddComponent<Platform::Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(viewOrder);
        canvas->SetSortingLayerName(layerName);
    }
    // Added whether the canvas was found or just made, so that the view's graphics can receive
    // pointer input on their own canvas.
    object.AddComponent<Platform::Engine::GraphicRaycaster>();
    view.SetCanvas(canvas);
}

void AddToLayer(CanvasOrderHelper* helper, SortingLayerType layer) {
    if (helper != nullptr) helper->AddToSortingLayer(layer);
}

void RemoveFromLayer(CanvasOrderHelper* helper, SortingLayerType layer) {
    if (helper != nullptr) helper->RemoveFromSortingLayer(layer);
}

void ActivateFade(FadeViewController* fade, std::int32_t order, const std::string& layerName) {
    if (fade != nullptr) fade->ActivateCanvas(order, layerName);
}

void RevertFade(FadeViewController* fade) {
    if (fade != nullptr) fade->RevertFadeSortingOrder();
}

}  // namespace Game::ViewCanvasOrder
