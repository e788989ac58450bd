#pragma once

#include <cstdint>
#include <memory>

#include "framework/context/Hooks.h"
#include "framework/views/ViewStream.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {
class Canvas;
class RectTransform;
}  // namespace Platform::Engine

namespace Lanmere::Tandrel::View {

class ViewOperator;

// The canvas of a context's views (a service of the context, on the "Viewer" object under it, with
// a canvas and a canvas scaler). Initialize sets the canvas up from the context's ViewerProperties:
// render mode (and, for Camera and World, the context's camera service), sorting, the scaler
// (scale with the screen, the smaller of the two screen-to-reference ratios) and a raycaster when
// asked. It hosts the view operators' animation routines and opens operators at once or through
// its view queue: a ViewStream on the context whose steps run one at a time in ascending queue
// priority (equal priorities in queuing order); a queued view's step ends when it has closed, which
// opens the next. A queue that is idle is played as soon as a view is queued.
class Viewer final : public Platform::Engine::Cloneable<Viewer>, public IInitializable {
public:
    Viewer();
    Viewer(const Viewer& other);

    void Initialize() override;

    // Opens the operator now (forceOpen) or queues it with the priority.
    void Open(std::shared_ptr<ViewOperator> viewOperator, bool forceOpen, std::int32_t queuePriority);
    // The queued step: opens the operator now and ends the step when it has completed closing.
    void Open(std::shared_ptr<ViewOperator> viewOperator, ViewStream& stream);

    // The rectangle views are spawned under, and the canvas.
    Platform::Engine::RectTransform& rect() const;
    Platform::Engine::Canvas& canvas() const;
    const ViewStream& Stream() const { return *_stream; }

private:
    std::shared_ptr<ViewStream> _stream;
    Platform::Engine::ObjectRef<Platform::Engine::RectTransform> rect_;
    Platform::Engine::ObjectRef<Platform::Engine::Canvas> canvas_;
};

}  // namespace Lanmere::Tandrel::View
