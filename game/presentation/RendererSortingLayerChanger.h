#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Game {

// A settings-only component of effect templates: whether a renderer's sorting layer is to change,
// and to which. Nothing reads the two settings yet.
class RendererSortingLayerChanger final : public Platform::Engine::Cloneable<RendererSortingLayerChanger> {
public:
    bool doIt = false;
    std::string sortingLayerName = "UI";
};

}  // namespace Game
