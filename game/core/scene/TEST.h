#pragma once

#include "framework/views/Viewer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"

namespace Game {

// A scene component of the game UI context that only points at the scene's viewer; it is bound
// as a service from its instance, so that the viewer can be reached from the admin panels and tests.
class TEST final : public Platform::Engine::Cloneable<TEST> {
public:
    void RemapReferences(const Platform::Engine::CloneMap& map) override { map.Remap(viewer); }

    Lanmere::Tandrel::View::Viewer* viewer = nullptr;
};

}  // namespace Game
