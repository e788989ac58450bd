#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The models of the reward appearances, filled by the reward views from their parts (which belong
// to the view; each tween stops touching its part once that part is gone). The common part: the
// reward's rectangle, its amount text with its rectangle (carried, not read), the move-in preset
// whose curve eases the moves and fades, the icon and the overlay glow.
struct BaseRewardAnimationModel : BaseUIAnimationModel {
    Platform::Engine::RectTransform* rewardRt = nullptr;
    Platform::Engine::RectTransform* rewardCountTextRt = nullptr;
    Platform::Engine::Text* rewardCountText = nullptr;
    AnimationPreset rewardMoveInPreset;
    Platform::Engine::Image* rewardImage = nullptr;
    Platform::Engine::Image* overlayGlowImage = nullptr;
};

// The coin's: the icon's rectangle, the animated glow, the canvas group and the glow's curve.
struct CoinRewardAnimationModel : BaseRewardAnimationModel {
    Platform::Engine::RectTransform* rewardImageRt = nullptr;
    Platform::Engine::RectTransform* animatedGlowRt = nullptr;
    Platform::Engine::CanvasGroup* rewardCg = nullptr;
    Platform::Engine::Image* animatedGlowImage = nullptr;
    Platform::Tween::EaseFunction glowCurve;
};

// The hint's: its animated glow.
struct HintRewardAnimationModel : BaseRewardAnimationModel {
    Platform::Engine::Image* animatedGlowImage = nullptr;
};

// The multiple hint's: its canvas group and the icon's rectangle.
struct MultipleHintRewardAnimationModel : BaseRewardAnimationModel {
    Platform::Engine::CanvasGroup* rewardCanvasGroup = nullptr;
    Platform::Engine::RectTransform* rewardRectTransform = nullptr;
};

// The no-ads reward's: its background and halo, and whether it shows its text.
struct NoAdsRewardAnimationModel : BaseRewardAnimationModel {
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* haloImage = nullptr;
    bool hasText = false;
};

// The second no-ads reward's: its canvas group, its description and whether it shows it.
struct NoAdsV2RewardAnimationModel : BaseRewardAnimationModel {
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    bool hasText = false;
};

}  // namespace Game
