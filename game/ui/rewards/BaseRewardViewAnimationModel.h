#pragma once

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What a reward view hands to the screens that move it about: its rectangle, its icon and its amount
// text (parts of the view). The subtypes tell the kinds apart and add nothing.
struct BaseRewardViewAnimationModel {
    Platform::Engine::RectTransform* rewardRt = nullptr;
    Platform::Engine::Image* rewardImage = nullptr;
    Platform::Engine::Text* rewardCountText = nullptr;

    virtual ~BaseRewardViewAnimationModel() = default;
};

struct DailyProgressRewardViewAnimationModel : BaseRewardViewAnimationModel {};
struct HintRewardViewAnimationModel : BaseRewardViewAnimationModel {};
struct NoAdRewardViewAnimationModel : BaseRewardViewAnimationModel {};

}  // namespace Game
