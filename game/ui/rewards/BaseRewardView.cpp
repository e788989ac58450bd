/*
 * Holds what the reward views have in common: writing the amount, handing out the view's parts,
 * and moving or scaling them relative to where they stand. SetReward has to come before
 * AddCountMark, which builds on the text already there; writing a reward again drops the mark. The
 * part pointers of a copy must go through RemapReferences, or it would act on the parts of the
 * view it was copied from.
 */
#include "game/ui/rewards/BaseRewardView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void BaseRewardView::SetReward(const BaseRewardModel& model) {
    if (rewardAmountText != nullptr) rewardAmountText->SetText(model.RewardAmountText);
}

Platform::Engine::RectTransform* BaseRewardView::GetRewardParent() {
    return rewardImage != nullptr ? rewardImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

std::shared_ptr<BaseRewardViewAnimationModel> BaseRewardView::GetAnimationModel() {
    auto model = std::make_shared<BaseRewardViewAnimationModel>();
    model->rewardRt = selfRectTransform;
    model->rewardImage = rewardImage;
    model->rewardCountText = rewardAmountText;
    return model;
}

// With sizeDeltaTarget.x at 72 and a multiplier of 1, x = 10 shifts the view by 10 + 36 = 46 and x
// = -10 by -46; y gets no such extra.
void BaseRewardView::SetRectAnchoredPositionRelative(float x, float y, float centerMultiplier) {
    if (selfRectTransform == nullptr) return;
    const float sign = x >= 0 ? 1.0f : -1.0f;
    const Platform::Engine::Vector2 at = selfRectTransform->AnchoredPosition();
    selfRectTransform->SetAnchoredPosition(
        {at.x + x + sign * sizeDeltaTarget.x * centerMultiplier * 0.5f, at.y + y});
}

// Works on the current scale, so calls compound: 0.5 twice leaves a quarter.
void BaseRewardView::UpdateRewardScale(float m) {
    if (rewardRectTransform == nullptr) return;
    const Platform::Engine::Vector3 scale = rewardRectTransform->LocalScale();
    rewardRectTransform->SetLocalScale({scale.x * m, scale.y * m, scale.z * m});
}

void BaseRewardView::AddCountMark() {
    if (rewardAmountText != nullptr) rewardAmountText->SetText("x" + rewardAmountText->GetText());
}

void BaseRewardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(rewardImage);
    map.Remap(overlayGlow);
    map.Remap(rewardAmountText);
    map.Remap(selfRectTransform);
    map.Remap(rewardRectTransform);
}

}  // namespace Game
