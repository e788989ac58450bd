#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/events/ItemType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/buttons/TextButtonColorData.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class AvatarRenderTextureService;
class BasePlatformHapticProvider;

// What the dash popup's view shows: the button's text, actions and effects, the progress card's
// texts, sounds and haptics, the progress last seen, now and to reach, whether the goods are paid,
// the reward's icon and type, and what the card calls when its animation ends.
struct MatchaDashPopupViewModel {
    using Action = std::function<void()>;

    Action OnCloseCallback;
    Action OnPress;
    Action OnRelease;
    Action ProgressSoundAction;
    Action RewardSoundAction;
    ::Game::ButtonVFXData ButtonVFXData;
    std::optional<TextButtonColorData> ApproveButtonColorData;   // left empty by the controller
    BasePlatformHapticProvider* HapticProvider = nullptr;
    std::string ApproveButtonText;
    std::string ProgressDescription;
    std::string ProgressText;
    std::string RewardText;
    Action OnProgressAnimationComplete;
    std::int32_t PreviousProgress = 0;
    std::int32_t CurrentProgress = 0;
    std::int32_t TargetProgress = 0;
    ::Game::AvatarRenderTextureService* AvatarRenderTextureService = nullptr;
    bool IsRewardClaimed = false;
    std::shared_ptr<Platform::Engine::Sprite> RewardIconSprite;
    ItemType RewardType = ItemType::Coin;
};

}  // namespace Game
