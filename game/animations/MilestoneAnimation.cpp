#include "game/animations/MilestoneAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/Material.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

void SetAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    auto colour = graphic->GetColor();
    colour.a = alpha;
    graphic->SetColor(colour);
}

}  // namespace

void MilestoneAnimation::AnimateMilestoneGreetingsInitial(const MilestoneAnimationModel& model) {
    SetAlpha(model.descriptionText, 0);
    if (model.materialInstance != nullptr) {
        auto colour = model.materialInstance->GetColor("_Color");
        colour.a = 0;
        model.materialInstance->SetColor("_Color", colour);
    }
}

Platform::Tween::Sequence MilestoneAnimation::AnimateMilestoneGreetingsFadeIn(const MilestoneAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    const auto sound = model.appearSoundPlayAction;
    const auto reveal = model.animateTextFadeInAction;
    sequence.AppendCallback([sound, reveal] {
        if (sound) sound();
        if (reveal) reveal();
    });
    if (model.labelText != nullptr) sequence.Join(PresentationTweens::GraphicAlphaFrom(model.labelText, 0, FADE_IN_DURATION));
    if (model.iconImage != nullptr) sequence.Join(PresentationTweens::GraphicAlphaFrom(model.iconImage, 0, FADE_IN_DURATION));
    if (model.spotlightImage != nullptr) {
        sequence.Join(PresentationTweens::GraphicAlphaFrom(model.spotlightImage, 0, FADE_IN_DURATION));
    }
    if (model.materialInstance != nullptr) sequence.Join(Platform::Engine::TweenAlpha(model.materialInstance, 1, FADE_IN_DURATION));
    return sequence;
}

}  // namespace Game
