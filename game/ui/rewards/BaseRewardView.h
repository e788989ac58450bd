#pragma once

#include <memory>

#include "game/ui/rewards/BaseRewardModel.h"
#include "game/ui/rewards/BaseRewardViewAnimationModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The base of the reward views: one granted good with its icon, amount and glow, and that good's
// appearance. Screens that hand out rewards copy the template RewardPrefabConfig gives for the good's
// kind into their reward container, fill a BaseRewardModel and call SetReward, then AnimateReward or
// AnimateRewardNoTextDelay. The base writes the amount and animates nothing; each kind of good has a
// subclass. A view lives as long as the screen that copied it; its parts are set in its template.
// Main thread only.
class BaseRewardView : public Platform::Engine::Component {
public:
    virtual void SetReward(const BaseRewardModel& model);
    virtual void AnimateReward() {}
    virtual void AnimateRewardNoTextDelay() {}
    // Where the screens put what flies out of the reward: the icon's rectangle.
    virtual Platform::Engine::RectTransform* GetRewardParent();
    virtual std::shared_ptr<BaseRewardViewAnimationModel> GetAnimationModel();

    // Moves the view's rectangle by (x + s x sizeDeltaTarget.x x centerMultiplier / 2, y), s the
    // sign of x (+1 for 0).
    void SetRectAnchoredPositionRelative(float x, float y, float centerMultiplier);
    // Multiplies the icon's scale by m on all three axes.
    void UpdateRewardScale(float m);

    Platform::Engine::Image* RewardImage() const { return rewardImage; }
    Platform::Engine::Text* RewardAmountText() const { return rewardAmountText; }
    Platform::Engine::RectTransform* SelfRectTransform() const { return selfRectTransform; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* rewardImage = nullptr;
    Platform::Engine::Image* overlayGlow = nullptr;
    Platform::Engine::Text* rewardAmountText = nullptr;
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::RectTransform* rewardRectTransform = nullptr;
    Platform::Engine::Vector2 sizeDeltaTarget{72, 72};
    Platform::Tween::EaseFunction rewardGlowAnimationCurve;

protected:
    BaseRewardView() = default;
    BaseRewardView(const BaseRewardView& other) = default;

    // The amount text prefixed with "x" (once more at every call).
    void AddCountMark();
};

}  // namespace Game
