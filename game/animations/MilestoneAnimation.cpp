/*
 * Builds the two greeting sequences from a model of optional parts. Each builder first makes its
 * elements transparent, then inserts fades and callbacks at absolute times, so a missing part
 * leaves the timing of the others unchanged, and finally links the sequence to the description's
 * object. Neither builder touches the title text.
 */
#include "game/animations/MilestoneAnimation.h"

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

// Only the alpha changes, so the later fade brings back the graphic's own colour.
void MilestoneClear(Platform::Engine::Graphic* graphic) {
    if (graphic == nullptr) return;
    auto colour = graphic->GetColor();
    colour.a = 0;
    graphic->SetColor(colour);
}

// The material counterpart works through the `_Color` property, where the alpha is part of the
// colour value.
void MilestoneClear(const std::shared_ptr<Platform::Engine::Material>& material) {
    if (material == nullptr) return;
    auto colour = material->GetColor("_Color");
    colour.a = 0;
    material->SetColor("_Color", colour);
}

// A graphic's alpha to `to` over `seconds`, inserted at `at` (with the tween library's default ease
// unless one is given).
void MilestoneFade(Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float to, float seconds,
                   const Tween::Ease* ease = nullptr, float startDelay = 0) {
    // Nothing is inserted for a missing graphic, so callers pass the model's pointers unchecked.
    if (graphic == nullptr) return;
    Tween::Tweener fade = PT::GraphicAlpha(graphic, to, seconds);
    if (ease != nullptr) fade.SetEase(*ease);
    // The delay belongs to the tween and adds to its insert time: inserted at 0.6 with a delay of
    // 0.5, the fade starts at 1.1 s.
    if (startDelay > 0) fade.SetDelay(startDelay);
    sequence.Insert(at, fade);
}

// The sequence stops with the greeting (its description's object).
void MilestoneTie(Tween::Sequence& sequence, const MilestoneAnimationModel& model) {
    // Without a description there is nothing to follow, and the sequence runs unlinked.
    if (model.descriptionText == nullptr) return;
    const Platform::Engine::ObjectRef<Platform::Engine::Text> description(model.descriptionText);
    sequence.SetLink([description] { return description != nullptr; });
}

// A named constant because MilestoneFade takes the ease by pointer, where null means the default.
constexpr Tween::Ease LINEAR = Tween::Ease::Linear;

}  // namespace

Tween::Sequence MilestoneAnimation::AnimateMilestoneGreetingsInitial(const MilestoneAnimationModel& model) {
    MilestoneClear(model.descriptionText);
    MilestoneClear(model.labelText);
    MilestoneClear(model.iconImage);
    MilestoneClear(model.spotlightImage);
    MilestoneClear(model.materialInstance);
    Tween::Sequence sequence = Tween::NewSequence();
    // The function is copied into the callback, so the sequence does not depend on the caller's
    // model staying alive.
    if (const auto sound = model.appearSoundPlayAction) sequence.InsertCallback(0.25f, [sound] { sound(); });
    if (const auto reveal = model.animateTextFadeInAction) sequence.InsertCallback(0.6f, [reveal] { reveal(); });
    if (model.iconImage != nullptr && !model.iconSprites.empty()) {
        const Platform::Engine::ObjectRef<Platform::Engine::Image> icon(model.iconImage);
        // The sprite list is copied for the same reason, and the icon is tested again because it
        // may be gone by 0.6 s.
        sequence.InsertCallback(0.6f, [icon, sprites = model.iconSprites, host = model.monoActionService] {
            if (icon) BaseAnimation::AnimateSprites(icon.Get(), sprites, 1.0f, host, Platform::Engine::AnimationCurve{});
        });
    }
    MilestoneFade(sequence, 0.6f, model.labelText, 1, 1.0f);
    MilestoneFade(sequence, 0.6f, model.iconImage, 1, 0.25f, &LINEAR);
    MilestoneFade(sequence, 0.6f, model.spotlightImage, SPOTLIGHT_ALPHA, 0.7f, &LINEAR, 0.5f);
    if (model.materialInstance != nullptr) {
        sequence.Insert(0.6f, Platform::Engine::TweenAlpha(model.materialInstance, 1, 0.7f).SetEase(LINEAR));
    }
    MilestoneTie(sequence, model);
    return sequence;
}

// Here the description fades in like the label, and the model's sound, text action and icon
// sprites are not used. The sequence lasts until the spotlight ends at 0.25 + 0.25 + 1 = 1.5 s.
Tween::Sequence MilestoneAnimation::AnimateMilestoneGreetingsFadeIn(const MilestoneAnimationModel& model) {
    MilestoneClear(model.labelText);
    MilestoneClear(model.descriptionText);
    MilestoneClear(model.iconImage);
    MilestoneClear(model.spotlightImage);
    MilestoneClear(model.materialInstance);
    Tween::Sequence sequence = Tween::NewSequence();
    MilestoneFade(sequence, 0.25f, model.labelText, 1, 0.5f);
    MilestoneFade(sequence, 0.25f, model.descriptionText, 1, 0.5f);
    MilestoneFade(sequence, 0.25f, model.iconImage, 1, 0.5f, &LINEAR);
    MilestoneFade(sequence, 0.25f, model.spotlightImage, SPOTLIGHT_ALPHA, 1.0f, &LINEAR, 0.25f);
    if (model.materialInstance != nullptr) {
        sequence.Insert(0.25f, Platform::Engine::TweenAlpha(model.materialInstance, 1, 1.0f).SetEase(LINEAR));
    }
    MilestoneTie(sequence, model);
    return sequence;
}

}  // namespace Game
