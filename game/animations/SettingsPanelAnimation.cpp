/*
 * Both openings pass the model's group to one helper that clears it and returns a single fade, so
 * a change in the helper shows in the settings screen and the language popup alike.
 */
#include "game/animations/SettingsPanelAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

Platform::Tween::Sequence FadePanelIn(Platform::Engine::CanvasGroup* group) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (group == nullptr) return sequence;
    // Cleared during the build, so the panel does not flash up before the fade's first step.
    group->SetAlpha(0);
    sequence.Append(PresentationTweens::GroupAlpha(group, 1, SettingsPanelAnimation::FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    return sequence;
}

}  // namespace

Platform::Tween::Sequence SettingsPanelAnimation::AnimateSettingsPanelIn(const SettingsPanelAnimationModel& model) {
    return FadePanelIn(model.panelCanvasGroup);
}

Platform::Tween::Sequence SettingsPanelAnimation::AnimateLanguageSelectionPopupIn(const SettingsPanelAnimationModel& model) {
    return FadePanelIn(model.panelCanvasGroup);
}

}  // namespace Game
