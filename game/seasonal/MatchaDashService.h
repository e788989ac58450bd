#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/seasonal/MatchaDashRuntimeData.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ItemType.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/parameters/MatchaDashParameters.h"
#include "game/shell/session/SessionRefreshService.h"
#include "platform/runtime/DateTime.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class AnimationInventory;
class PlayerInventory;
struct LastWordFoundEvent;

// The one-day dash: on the remote weekdays (Sunday 0) a player from the remote level on has a
// target of levels for the day; completed levels above that level count up to it, and reaching it
// earns the remote goods once, paid when the popup's animation ends, their bus events held until
// the popup closes. The target is the default plus an adaptive increment that grows after
// `IncreaseEveryXEvent` completed event days and shrinks (never below 0) after as many failed
// ones. The record "matchaDashRuntimeData" is saved after every change. App-wide, eager; Instance
// is the initialised one.
class MatchaDashService final : public ISessionRefreshable,
                                public Lanmere::Tandrel::IInitializable,
                                public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* MATCHA_DASH_RUNTIME_DATA_KEY = "matchaDashRuntimeData";
    static inline MatchaDashService* Instance = nullptr;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;
    void RefreshSession() override;

    bool IsActiveToday() const;
    bool IsDayActive(Platform::DateTime date) const;
    bool IsEventCompleted() const { return _record.TargetProgress >= 1 && _record.CurrentProgress >= _record.TargetProgress; }
    bool IsRewardClaimed() const { return _record.IsCompletionRewardClaimed; }
    bool ShouldForceOpen() const { return IsActiveToday() && !_record.HasEverForceOpened; }
    bool ShouldShowBadge() const;
    bool HasOpenedToday() const;
    bool HasCompletionPopupOpenedToday() const;
    bool HasEverOpenedPopup() const { return !_record.LastPopupOpenDate.empty(); }
    std::int32_t GetCurrentProgress() const { return _record.CurrentProgress; }
    std::int32_t GetPreviousProgress() const { return _record.PreviousProgress; }
    std::int32_t GetTargetProgress();
    std::int32_t GetRewardAmount() const;
    ItemType GetRewardType() const;
    static std::string GetRewardName(ItemType itemType);
    const MatchaDashParameters& GetConfig() const;
    const MatchaDashRuntimeData& Record() const { return _record; }

    void OnHolderProgressSeen();
    void OnPopupOpened();
    void ClaimCompletionRewards();
    void SendPendingVisualUpdates();
    void Save();

private:
    void Load();
    void EvaluateSchedule();
    void TryStartNewEvent(bool previousEventWasCompleted);
    void OnLevelCompleted(const LastWordFoundEvent& event);
    void OnTimeTravelled();
    std::int32_t PlayerLevel() const;
    static bool IsToday(const std::string& text);

    std::shared_ptr<MatchaDashParameters> _config;
    MatchaDashRuntimeData _record;
    std::vector<ConsumableItemChangedEvent> _pendingItemChanges;
    std::vector<UpdateConsumableItemVisuallyEvent> _pendingVisualUpdates;
    bool _following = false;

    SessionRefreshService* _sessionRefreshService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;
};

}  // namespace Game
