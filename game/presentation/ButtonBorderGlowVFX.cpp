/*
 * Fits a glow image around a button and builds the one-shot sequence that flashes it and then
 * destroys the object. AnimatePlayButtonBorderVFX calls SetBorderGlowRect at once, while the
 * particles, flash and destruction wait in the returned sequence. Its callbacks hold object
 * references, because the effect may be gone before they run.
 */
#include "game/presentation/ButtonBorderGlowVFX.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"

namespace Game {

// The button is checked for null but not measured: the anchors stretch the image over its own
// parent, which therefore has to match the button.
void ButtonBorderGlowVFX::SetBorderGlowRect(Platform::Engine::RectTransform* buttonRt) {
    if (borderImage == nullptr || buttonRt == nullptr) return;
    auto* rect = borderImage->GetGameObject().GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({-7, -8});
    rect->SetOffsetMax({7, 6});
    // Read after the anchors and offsets are set, since they decide the height. The multiplier
    // falls as the height grows: 259 gives 2 and 518 gives 1. A height of zero or less would make
    // the division meaningless, so the multiplier is then left as it was.
    const float height = rect->GetRect().height;
    if (height > 0) borderImage->SetPixelsPerUnitMultiplier(GLOW_PPU_SCALING_CONSTANT / height);
}

Platform::Tween::Sequence ButtonBorderGlowVFX::AnimatePlayButtonBorderVFX(Platform::Engine::RectTransform* buttonRt,
                                                                         float delay) {
    namespace Tween = Platform::Tween;
    SetBorderGlowRect(buttonRt);
    Platform::Engine::ObjectRef<ButtonBorderGlowVFX> self(this);
    Platform::Engine::ObjectRef<Platform::Engine::Image> image(borderImage);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(delay);
    sequence.AppendCallback([self] {
        if (!self) return;
        for (auto* system : self.Get()->particleSystems) {
            if (system != nullptr) system->Play();
        }
    });
    // Two yoyo loops of 0.35 s take the alpha to 0.25 and back in 0.7 s. With the second that
    // follows, the object is destroyed 1.7 s after the delay ends.
    sequence.Append(Tween::To<float>([image] { return image ? image.Get()->GetColor().a : 0.0f; },
                                     [image](const float& a) {
                                         if (!image) return;
                                         auto c = image.Get()->GetColor();
                                         c.a = a;
                                         image.Get()->SetColor(c);
                                     },
                                     0.25f, 0.35f)
                        .SetEase(Tween::Ease::Linear)
                        .SetLoops(2, Tween::LoopType::Yoyo));
    sequence.AppendInterval(1);
    sequence.AppendCallback([self] {
        if (self) Platform::Engine::GameObject::Destroy(self.Get()->GetGameObject());
    });
    return sequence;
}

void ButtonBorderGlowVFX::RemapReferences(const Platform::Engine::CloneMap& map) {
    VFXController::RemapReferences(map);
    map.Remap(borderImage);
}

}  // namespace Game
