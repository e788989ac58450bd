#include "game/animations/HolderAnimations.h"

#include <cmath>
#include <string>

#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::ObjectRef;
namespace Tween = Platform::Tween;

int Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

Tween::Sequence HolderAnimations::AnimateProgress(const HolderProgressAnimationModel& model) {
    Progresses().push_back(model);
    const ObjectRef<Platform::Engine::Image> ring(model.progressImage);
    const ObjectRef<Platform::Engine::CanvasGroup> group(model.checkmarkCanvasGroup);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(model.delay);
    sequence.Append(Tween::To<float>([ring] { return ring ? ring.Get()->FillAmount() : 0.0f; },
                                     [ring](const float& fill) {
                                         if (ring) ring.Get()->SetFillAmount(fill);
                                     },
                                     model.fillAmount, FILL_SECONDS));
    sequence.AppendCallback([onComplete = model.onCompleteAction, check = model.isCheckmarkEnabled, group] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        if (check) AnimateCheck(group.Get());
    });
    return sequence;
}

Tween::Sequence HolderAnimations::AnimateProgressCount(const HolderProgressCountAnimationModel& model) {
    Counts().push_back(model);
    const ObjectRef<Platform::Engine::Text> text(model.stageText);
    const std::string target = model.targetProgressString;
    const int from = Number(model.previousProgressString);
    const int to = Number(model.currentProgressString);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::Value<float>(static_cast<float>(from), static_cast<float>(to), COUNT_SECONDS,
                                        [text, target](const float& value) {
                                            if (text)
                                                text.Get()->SetText(std::to_string(static_cast<int>(std::lround(value))) +
                                                                    "/" + target);
                                        }));
    sequence.AppendCallback([text, current = model.currentProgressString, target] {
        if (text) text.Get()->SetText(current + "/" + target);
    });
    return sequence;
}

Tween::Sequence HolderAnimations::AnimateCheck(Platform::Engine::CanvasGroup* group) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (group == nullptr) return sequence;
    const ObjectRef<Platform::Engine::CanvasGroup> groupRef(group);
    auto* rect = group->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    const ObjectRef<Platform::Engine::RectTransform> rectRef(rect);
    group->SetAlpha(0);
    if (rect != nullptr) rect->SetLocalScale({1.3f, 1.3f, 1});
    sequence.AppendInterval(0.1f);
    sequence.Append(Tween::Value<float>(1.3f, 1.0f, 0.42f, [rectRef](const float& scale) {
                        if (rectRef) rectRef.Get()->SetLocalScale({scale, scale, 1});
                    }).SetEase(Tween::Ease::OutBack));
    sequence.Join(Tween::Value<float>(0.0f, 1.0f, 0.22f, [groupRef](const float& alpha) {
        if (groupRef) groupRef.Get()->SetAlpha(alpha);
    }));
    return sequence;
}

}  // namespace Game
