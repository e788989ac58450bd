/*
 * Builds the tween sequences that raise the moon, sweep a highlight over it and fade it away. Rise
 * is the shared part: the normal version adds a fade-out at its end, while the tutorial version
 * leaves the moon showing until a separate fade-away sequence is asked for. The sequences are
 * returned to the caller, but the lowered starting pose and the canvas layer are applied during
 * the call itself.
 */
#include "game/presentation/MoonVFXController.h"

#include <memory>

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr float RISE_DISTANCE = 20;
constexpr float RISE_TURN = -8;
constexpr const char* SPECULAR_OFFSET = "_Specular_Offset";

// The moon image's own material instance, made on first use.
std::shared_ptr<Platform::Engine::Material> OwnMaterial(Platform::Engine::Image& image) {
    // Each call makes a new instance from the image's current material and puts it on the image,
    // so animating the highlight does not alter a material that other images may share.
    auto material = image.GetMaterial();
    auto own = material != nullptr ? Platform::Engine::Material::Instance(*material)
                                   : std::make_shared<Platform::Engine::Material>("Moon");
    image.SetMaterial(own);
    return own;
}

}  // namespace

Tween::Sequence MoonVFXController::Rise() {
    Tween::Sequence sequence = Tween::NewSequence();
    if (moonRt != nullptr) {
        // The pose found on entry becomes the target, so it must be read before the moon is
        // lowered, and the moon must be at rest when a rise begins. A rest height of 100 starts at
        // 80 and returns to 100.
        const float restY = moonRt->AnchoredPosition().y;
        const float restZ = moonRt->LocalRotationZ();
        moonRt->SetAnchoredPosition({moonRt->AnchoredPosition().x, restY - RISE_DISTANCE});
        moonRt->SetLocalRotationZ(RISE_TURN);
        sequence.Append(PT::AnchoredY(moonRt, restY, 0.75f).SetEase(moonDisplacementCurve.AsEase()));
        // The turn lasts 1.2 seconds against 0.75 for the climb, so the moon is still settling
        // once it has reached its height.
        sequence.Join(PT::LocalRotationZ(moonRt, restZ, 1.2f).SetEase(moonRotationCurve.AsEase()));
    }
    sequence.Join(PT::GraphicAlpha(moonImage, 1, 0.5f).SetEase(Tween::Ease::OutQuad));
    sequence.Join(PT::GraphicAlpha(moonGlow, 1, 0.5f).SetEase(Tween::Ease::OutQuad).SetDelay(0.75f));
    if (moonImage != nullptr) {
        auto material = OwnMaterial(*moonImage);
        // Insert counts from the start of the sequence, so the highlight sweeps from 0.35 to 1.6
        // seconds.
        sequence.Insert(0.35f, Platform::Engine::TweenFloat(material, SPECULAR_OFFSET, 1.5f, -1.5f, 1.25f)
                                   .SetEase(glowCurve.AsEase()));
    } else {
        // The empty callback takes the highlight's place at the same time, so the Join below
        // follows an entry at 0.35 seconds with or without an image.
        sequence.InsertCallback(0.35f, [] {});
    }
    sequence.Join(PT::GraphicAlpha(moonGlow, 0, 0.5f).SetEase(Tween::Ease::OutQuad).SetDelay(1.25f));
    return sequence;
}

Tween::Sequence MoonVFXController::AnimateMoonRise() {
    Tween::Sequence sequence = Rise();
    Platform::Engine::ObjectRef<Platform::Engine::Image> fade(moonFadeImage);
    // Appended, so touches stop landing on the fade image after the rise has played. The image may
    // be gone by then, hence the checked reference.
    sequence.AppendCallback([fade] {
        if (fade) fade.Get()->SetRaycastTarget(false);
    });
    sequence.Join(PT::GraphicAlpha(moonImage, 0, 0.6f).SetEase(Tween::Ease::OutQuad).SetDelay(0.35f));
    return sequence;
}

Tween::Sequence MoonVFXController::AnimateMoonRiseTutorial() {
    if (moonCanvas != nullptr) moonCanvas->SetSortingLayerName(TUTORIAL_SORTING_LAYER);
    return Rise();
}

Tween::Sequence MoonVFXController::AnimateMoonFadeAwayTutorial() {
    // Position and rotation are left alone, so a later rise finds the same rest pose.
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(PT::GraphicAlpha(moonImage, 0, 0.5f).SetEase(Tween::Ease::OutQuad));
    sequence.Join(PT::GraphicAlpha(moonGlow, 0, 0.5f).SetEase(Tween::Ease::OutQuad));
    return sequence;
}

void MoonVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    VFXController::RemapReferences(map);
    map.Remap(highlight1);
    map.Remap(highlight2);
    map.Remap(moonHintBg);
    map.Remap(moonImage);
    map.Remap(moonGlow);
    map.Remap(moonFadeImage);
    map.Remap(moonAnimationParent);
    map.Remap(moonCanvas);
    map.Remap(moonRt);
}

}  // namespace Game
