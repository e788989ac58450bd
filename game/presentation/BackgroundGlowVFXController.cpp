/*
 * Passes the glow's part pointers through the clone map, after the base class has handled its own,
 * so that a copy refers to its own parts; a pointer added to the class needs a line here too.
 */
#include "game/presentation/BackgroundGlowVFXController.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void BackgroundGlowVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    VFXController::RemapReferences(map);
    map.Remap(parentRt);
    map.Remap(leftGlowRt);
    map.Remap(rightGlowRt);
    map.Remap(backGlowRt);
    map.Remap(leftGlowImage);
    map.Remap(rightGlowImage);
    map.Remap(backGlowImage);
}

}  // namespace Game
