#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/quest/DailyQuestProgressData.h"
#include "game/shell/events/ItemType.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;

// One reward a quest row shows: the popup makes one per quest reward and, when the quest gives koi
// tokens, a last one for them (the token sprite, the count, IsToken, white, KoiToken).
struct RewardHolderData {
    std::shared_ptr<Platform::Engine::Sprite> Sprite;
    std::string Value;
    bool IsToken = false;
    bool IsCoin = false;
    Platform::Engine::Color ImageColor{1, 1, 1, 1};
    ::Game::ItemType ItemType{};
};

// What the daily quest popup hands one of its three rows (DailyQuestProgressView::Initialize): the
// quest's progress, the row's place in the popup, and the popup's callbacks: the next quest of the
// row (placement, quest index), the end of the row's animation (placement), the koi bar's move with
// the row's tokens before the row goes on (tokens, continuation), and the sounds. The reward sound is
// kept by the row and not played by it.
struct MenuDailyQuestProgressViewData {
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    DailyQuestProgressData ProgressData;
    std::int32_t PlacementIndex = 0;
    Lanmere::Tandrel::ListenerList<void(int, int)> NextQuestRequest;
    Lanmere::Tandrel::ListenerList<void(int)> animationCompleteAction;
    Lanmere::Tandrel::ListenerList<void(int, Action)> updateMainProgressAction;
    Action playProgressSound;
    Action playRewardSound;
    Action playTickSound;
    BasePlatformHapticProvider* hapticProvider = nullptr;
    std::vector<RewardHolderData> RewardDataList;
};

}  // namespace Game
