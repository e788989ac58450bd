#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

// Marks the graphic of its object as a shape drawn on purpose (a disc, a rounded panel, a glow, a
// bar), not a stand-in where a picture of its own belongs: the checks that look for plain squares
// and discs on the screen let it pass. It changes nothing drawn. Main thread only.
class DrawnShape final : public Cloneable<DrawnShape> {
public:
    // Marks the graphic's object (once) and answers the graphic.
    template <class TGraphic>
    static TGraphic& Mark(TGraphic& graphic) {
        GameObject& object = graphic.GetGameObject();
        if (object.template GetComponent<DrawnShape>() == nullptr) object.template AddComponent<DrawnShape>();
        return graphic;
    }

    static bool Marked(const GameObject& object) { return object.GetComponent<DrawnShape>() != nullptr; }
};

}  // namespace Platform::Engine
