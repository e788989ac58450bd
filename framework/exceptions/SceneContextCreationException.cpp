/*
 * Reports a scene context creator used with something other than a prefab, through a fixed
 * message.
 */
#include "framework/exceptions/SceneContextCreationException.h"

namespace Lanmere::Tandrel {

SceneContextCreationException::SceneContextCreationException()
    : TandrelException(std::string("SceneContextCreator can only be used with prefabs")) {}

// The result carries no data entries.
SceneContextCreationException SceneContextCreationException::Create() {
    SceneContextCreationException exception;
    return exception;
}

}  // namespace Lanmere::Tandrel
