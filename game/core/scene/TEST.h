#pragma once

#include "framework/context/Hooks.h"
#include "framework/views/Viewer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

// A scene component of the game UI context that points at the context's viewer (the canvas its
// screens open on), so that the viewer can be reached from the admin panels and tests. Bound as a
// service from its instance, eager: it takes the viewer by injection and, when initialised, puts its
// canvas on the sorting layer "UI" and, from the end of that frame, at plane distance 1, in the game
// and the tutorial-level scenes alike.
class TEST final : public Platform::Engine::Cloneable<TEST>, public Lanmere::Tandrel::IInitializable {
public:
    static constexpr const char* VIEWER_SORTING_LAYER = "UI";
    static constexpr float VIEWER_PLANE_DISTANCE = 1.0f;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override { map.Remap(viewer); }

    Lanmere::Tandrel::View::Viewer* viewer = nullptr;

private:
    Platform::Engine::Routine SetViewerPlaneDistance();
};

}  // namespace Game
