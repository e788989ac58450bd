/*
 * Configures the canvas that views are drawn on and decides when each operator opens. A forced
 * open goes straight to the operator, while a queued one becomes a step on the context's
 * ViewStream, which is played if idle. That step stays unfinished until the operator's
 * ResetViewAction ends it, and this is what keeps queued views from overlapping. Initialize needs
 * ViewerProperties in the context, plus a Camera unless the render space is Overlay.
 */
#include "framework/views/Viewer.h"

#include "framework/context/ContextExtensions.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/views/ViewOperator.h"
#include "framework/views/ViewerProperties.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {
namespace {

// Reuses a component already on the object, such as the canvas and scaler that ViewerSetup adds,
// and adds one only when it is absent.
template <class T>
T& Require(Platform::Engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

Platform::Engine::RenderMode RenderModeOf(RenderSpace space) {
    switch (space) {
        case RenderSpace::Overlay: return Platform::Engine::RenderMode::ScreenSpaceOverlay;
        case RenderSpace::World: return Platform::Engine::RenderMode::WorldSpace;
        case RenderSpace::Camera: break;
    }
    // Reached by Camera and by any value outside the enum.
    return Platform::Engine::RenderMode::ScreenSpaceCamera;
}

}  // namespace

Viewer::Viewer() : _stream(std::make_shared<ViewStream>()) {}

// A copy has a queue of its own.
Viewer::Viewer(const Viewer& other)
    : Cloneable<Viewer>(other), IInitializable(other), _stream(std::make_shared<ViewStream>()) {}

void Viewer::Initialize() {
    using namespace Platform::Engine;
    auto* properties = Resolve<ViewerProperties>(this);
    GameObject& object = GetGameObject();
    Canvas& surface = Require<Canvas>(object);
    surface.SetRenderMode(RenderModeOf(properties->renderSpace));
    if (properties->renderSpace != RenderSpace::Overlay) surface.SetWorldCamera(Resolve<Camera>(this));

    // With an id of 0 and an empty name, the canvas keeps the sorting layer it has.
    if (properties->sortingLayerId != 0) {
        surface.SetSortingLayerId(properties->sortingLayerId);
    } else if (!properties->sortingLayerName.empty()) {
        surface.SetSortingLayerName(properties->sortingLayerName);
    }
    surface.SetOverrideSorting(properties->overrideSorting);
    surface.SetSortingOrder(properties->sortingOrder);
    surface.SetPixelPerfect(properties->pixelPerfect);
    surface.SetVertexColorAlwaysGammaSpace(properties->forceGammaColorSpace);

    CanvasScaler& scaler = Require<CanvasScaler>(object);
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler.SetReferenceResolution(properties->ReferenceResolution());
    scaler.Handle();  // sized now, so that the first views are laid out on the right canvas

    if (properties->hasRaycaster) object.AddComponent<GraphicRaycaster>();
    canvas_ = &surface;
    rect_ = &surface.Rect();
}

void Viewer::Open(std::shared_ptr<ViewOperator> viewOperator, bool forceOpen, std::int32_t queuePriority) {
    if (forceOpen) {
        viewOperator->Open(*this);
    } else {
        auto step = Listener<void(ViewStream&)>::FromCallable(
            [this, viewOperator](ViewStream& stream) { Open(viewOperator, stream); }, "Open");
        // The step's callable holds the operator by shared pointer, so it stays alive while it
        // waits for its turn.
        FollowStream<ViewStream>(this, step, queuePriority);
    }
    // A stream in any other state is left to reach the new step by itself; a finished one has to
    // be played again.
    const StreamState state = _stream->State;
    if (state == StreamState::PendingPlay || state == StreamState::Finished) PlayStream(this, _stream);
}

void Viewer::Open(std::shared_ptr<ViewOperator> viewOperator, ViewStream&) {
    viewOperator->Open(*this);
    // A listener may close the view during the call above. ResetViewAction has then already been
    // emptied, so an End added to it now would not run for that close, and the queue would stay on
    // this step.
    if (viewOperator->State() == ViewState::Closed) {
        _stream->End();  // closed again while it opened: its turn is over already
        return;
    }
    // Joins whatever reset the operator already has; animated and immediate closes both run it
    // through CompleteClosing. The callable shares ownership of the stream.
    viewOperator->ResetViewAction += Listener<void()>::FromCallable([stream = _stream] { stream->End(); }, "End");
}

Platform::Engine::RectTransform& Viewer::rect() const {
    // Without a cached rectangle, as before Initialize, the canvas is found or added on each call
    // and the result is not cached.
    if (rect_ == nullptr) return Require<Platform::Engine::Canvas>(GetGameObject()).Rect();
    return *rect_;
}

Platform::Engine::Canvas& Viewer::canvas() const {
    if (canvas_ == nullptr) return Require<Platform::Engine::Canvas>(GetGameObject());
    return *canvas_;
}

}  // namespace Lanmere::Tandrel::View
