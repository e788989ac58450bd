/*
 * Fades a graphic by a getter and setter pair handed to the tween library, both holding an
 * ObjectRef so that the tween can outlive the graphic.
 */
#include "game/ui/colors/GraphicFade.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Tweener GraphicFade::To(Platform::Engine::Graphic* graphic, float alpha, float duration) {
    Platform::Engine::ObjectRef<Platform::Engine::Graphic> ref(graphic);
    return Platform::Tween::To<float>(
        [ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
        [ref](const float& value) {
            if (!ref) return;
            // The colour is read again at each step, so a change of red, green or blue made during
            // the fade survives.
            auto color = ref.Get()->GetColor();
            color.a = value;
            ref.Get()->SetColor(color);
        },
        alpha, duration);
}

}  // namespace Game
