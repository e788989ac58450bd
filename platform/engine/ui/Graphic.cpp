/*
 * Looks up the rectangle among the object's components on each call, without caching it.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

RectTransform* Graphic::GetRectTransform() const { return GetGameObject().GetComponent<RectTransform>(); }

}  // namespace Platform::Engine
