#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/shell/parameters/WelcomeBackParameters.h"
#include "game/shell/session/SessionRefreshService.h"
#include "platform/runtime/DateTime.h"

namespace Game {

class AnalyticsEventDispatcher;
class LootChestInventory;
class MonoActionService;

// The welcome-back reward for a player back after days away. It keeps the last day the menu was
// reached ("WelcomeBackLastLogin", round-trip text of that midnight; without one, today on the first
// session ever, else the end of the previous subsession). Each time the menu hub asks
// (CheckForRewards) it counts the whole days since then, stores today and takes the tier of
// "welcome_back" with the largest RequiredDays not above them (the first of equals) as pending;
// ShowPendingReward then puts the tier's goods into the loot chest ("welcome_back") and opens the
// claim popup over the faded menu, once, and the pending reward ends when that popup closes. A
// missing "welcome_back" record (no tiers) gives no reward. Session-bound: a new session reads the
// record and the stored day again. App-wide, eager; main thread.
class WelcomeBackService final : public ISessionRefreshable,
                                 public Lanmere::Tandrel::IInitializable,
                                 public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* LAST_LOGIN_KEY = "WelcomeBackLastLogin";
    static constexpr const char* CLAIM_REASON = "welcome_back";
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr std::int32_t CLAIM_ORDER = 105;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;
    void RefreshSession() override;

    void CheckForRewards();
    // The tier for that many days away, or null (also without a remote record).
    const WelcomeBackTier* GetMatchingTier(std::int32_t daysSinceLastLogin) const;
    void ShowPendingReward(std::function<void()> onClosed);
    // The claim popup has closed.
    void OnClaimClosed();

    std::int32_t DaysSinceLastLogin() const { return _daysSinceLastLogin; }
    Platform::DateTime LastLoginDate() const { return _lastLoginDate; }

    // True from a matching CheckForRewards until the reward's claim popup closes.
    bool HasPendingReward = false;

private:
    void LoadLastLoginDate();
    void SaveLastLoginDate();
    void ShowWelcomeBackPopup(const std::vector<WelcomeBackReward>& rewards);

    SessionRefreshService* _sessionRefreshService = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    MonoActionService* _monoActionService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;

    Platform::DateTime _lastLoginDate;
    std::shared_ptr<WelcomeBackParameters> _config;
    std::optional<std::vector<WelcomeBackReward>> _pendingRewards;
    std::int32_t _daysSinceLastLogin = 0;
    std::function<void()> _onClaimClosedCallback;
    bool registered_ = false;
};

}  // namespace Game
