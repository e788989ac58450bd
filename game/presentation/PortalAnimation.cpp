#include "game/presentation/PortalAnimation.h"

#include <utility>

#include "game/ui/colors/GraphicFade.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Image;
using Platform::Engine::ObjectRef;

Platform::Tween::Sequence PortalAnimation::AnimatePortalAppear(const PortalAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.portalAppearSound) sequence.AppendCallback(model.portalAppearSound);
    sequence.Append(GraphicFade::To(model.portalBackground, 1.0f, APPEAR_DURATION));
    sequence.Join(GraphicFade::To(model.portalMiddle, 1.0f, APPEAR_DURATION));
    return sequence;
}

Platform::Tween::Sequence PortalAnimation::AnimatePortalProgress(const PortalAnimationModel& model,
                                                                 std::function<void()> onUpdate) {
    ObjectRef<Image> fill(model.progressFill);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.progressSound) sequence.AppendCallback(model.progressSound);
    sequence.Append(Platform::Tween::Value<float>(model.currentProgress, model.targetProgress, PROGRESS_DURATION,
                                                  [fill](const float& value) {
                                                      if (fill) fill.Get()->SetFillAmount(value);
                                                  })
                        .OnUpdate(std::move(onUpdate)));
    return sequence;
}

Platform::Tween::Sequence PortalAnimation::AnimatePortalCompletedAnimation(const PortalAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(GraphicFade::To(model.glowCover, 1.0f, COMPLETED_DURATION / 2));
    sequence.Append(GraphicFade::To(model.glowCover, 0.0f, COMPLETED_DURATION / 2));
    return sequence;
}

Platform::Tween::Sequence PortalAnimation::AnimateSkippedPortalCompletedAnimation(const PortalAnimationModel& model) {
    ObjectRef<Image> fill(model.progressFill);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendCallback([fill] {
        if (fill) fill.Get()->SetFillAmount(1.0f);
    });
    sequence.Append(GraphicFade::To(model.glowCover, 0.0f, COMPLETED_DURATION / 4));
    return sequence;
}

Platform::Tween::Sequence PortalAnimation::AnimatePortalDisappear(const PortalAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(GraphicFade::To(model.portalBackground, 0.0f, DISAPPEAR_DURATION));
    sequence.Join(GraphicFade::To(model.portalMiddle, 0.0f, DISAPPEAR_DURATION));
    return sequence;
}

}  // namespace Game
