#include "game/animations/AdBreakAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence AdBreakAnimation::AnimateFadeIn(const AdBreakAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("fade in");
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.fadePanel != nullptr) sequence.Append(model.fadePanel->AnimatePanelFadeIn(FADE_IN_SECONDS, Platform::Tween::Ease::OutQuad));
    return sequence;
}

Platform::Tween::Sequence AdBreakAnimation::AnimateAdBreakLoading(const AdBreakAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("loading");
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.loadingOrb == nullptr) return sequence;
    Platform::Engine::GameObject& orb = model.loadingOrb->GetGameObject();
    orb.SetActive(true);
    auto* rect = orb.GetComponent<Platform::Engine::RectTransform>();
    if (rect == nullptr) return sequence;
    rect->SetLocalScale({1, 1, 1});
    sequence.AppendInterval(model.delay);
    sequence.Append(PresentationTweens::LocalScale(rect, {ORB_PULSE_SCALE, ORB_PULSE_SCALE, 1}, ORB_PULSE_SECONDS)
                        .SetEase(Platform::Tween::Ease::InOutSine));
    sequence.SetLoops(-1, Platform::Tween::LoopType::Yoyo);
    return sequence;
}

void AdBreakAnimation::CloseOrbVFX(const AdBreakAnimationModel& model, Platform::Tween::Sequence& loading) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("close orb");
    loading.Kill();
    loading = {};
    if (model.loadingOrb != nullptr) model.loadingOrb->GetGameObject().SetActive(false);
}

}  // namespace Game
