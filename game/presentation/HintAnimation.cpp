#include "game/presentation/HintAnimation.h"

#include "game/core/levels/Cell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

void HintAnimation::AnimateTileRewardedHintAnimation(const HintAnimationModel& model) {
    reveal_ = Platform::Tween::DelayedCall(REVEAL_SECONDS, [model] {
        if (model.tileRewardedButton != nullptr) {
            model.tileRewardedButton->GetGameObject().SetActive(false);
            model.tileRewardedButton->SetLocalScale({1, 1, 1});
        }
        if (model.onComplete) model.onComplete();
        if (model.hintCell != nullptr) model.hintCell->HintUsed(false);
    });
}

}  // namespace Game
