#pragma once

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a scene context creator whose context template belongs to a loaded scene.
class SceneContextCreationException final : public TandrelException {
public:
    SceneContextCreationException();

    // Builds the exception and adds its data entries.
    static SceneContextCreationException Create();
};

}  // namespace Lanmere::Tandrel
