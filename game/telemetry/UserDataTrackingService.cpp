#include "game/telemetry/UserDataTrackingService.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/shell/events/LastWordFoundEvent.h"

namespace Game {

void UserDataTrackingService::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory, false); }

void UserDataTrackingService::Initialize() {
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &UserDataTrackingService::OnLastWordFound));
    following_ = true;
}

void UserDataTrackingService::Dismiss() {
    if (!following_) return;
    following_ = false;
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &UserDataTrackingService::OnLastWordFound));
}

std::int32_t UserDataTrackingService::CompletedLevelCount() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

std::int32_t UserDataTrackingService::CompletedSetCount() const {
    return _playerInventory != nullptr ? _playerInventory->Get<SetNumberItem>() : 0;
}

std::int32_t UserDataTrackingService::TotalFoundWords() const {
    return _playerInventory != nullptr ? _playerInventory->Get<TotalFoundWordsNumberItem>() : 0;
}

void UserDataTrackingService::OnLastWordFound(const LastWordFoundEvent& payload) {
    if (payload.GameMode == GameMode::Game) ++completedLevelCountInCurrentSession;
}

}  // namespace Game
