/*
 * Counts the days between the last visit and today and turns a matching reward tier into goods and
 * a claim popup. Initialize loads the tiers and the last day, which CheckForRewards then needs;
 * that call fills the pending rewards, ShowPendingReward spends them, and OnClaimClosed runs the
 * caller's callback. _pendingRewards is emptied as soon as the popup is asked for, while
 * HasPendingReward holds until it closes.
 */
#include "game/daily/WelcomeBackService.h"

#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {

void WelcomeBackService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_sessionRefreshService, false);
    in(_lootChestInventory, false);
    in(_monoActionService, false);
    in(_analyticsEventDispatcher, false);
}

void WelcomeBackService::Initialize() {
    _config = RemoteConfigController::GetWelcomeBackParameters();
    LoadLastLoginDate();
    if (_sessionRefreshService != nullptr && !registered_) {
        _sessionRefreshService->Register(this);
        registered_ = true;
    }
}

void WelcomeBackService::Dismiss() {
    // registered_ is set only after registering through a non-null service, so past this test the
    // pointer needs no check of its own.
    if (!registered_) return;
    registered_ = false;
    _sessionRefreshService->Unregister(this);
}

void WelcomeBackService::RefreshSession() {
    Dismiss();
    Initialize();
}

void WelcomeBackService::LoadLastLoginDate() {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    const std::string text = preferences != nullptr ? preferences->GetString(LAST_LOGIN_KEY, "") : std::string();
    if (!text.empty()) {
        // Text that does not parse takes the same fallback as a missing value.
        if (auto parsed = Platform::DateTime::ParseExact(text, "o", Platform::DateTimeStyles::RoundtripKind)) {
            _lastLoginDate = *parsed;
            return;
        }
    }
    // Without a stored day: today on the first session ever, else the end of the previous subsession
    // (today too while the tracker knows none, rather than counting from the year 1).
    const Platform::DateTime previousEnd = Lanmere::Corvane::Core::SessionTracker::PreviousSubsessionEnd();
    _lastLoginDate = Lanmere::Corvane::Core::SessionTracker::IsFirstSessionEver() || previousEnd.Ticks() == 0
                         ? DateExtension::Today()
                         : previousEnd.ToLocalTime();
}

void WelcomeBackService::SaveLastLoginDate() {
    _lastLoginDate = DateExtension::Today();
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    if (preferences != nullptr) preferences->SetString(LAST_LOGIN_KEY, DateExtension::SerializeDateTime(_lastLoginDate));
}

void WelcomeBackService::CheckForRewards() {
    const Platform::DateTime today = DateExtension::Today();
    // Today is a local day, so a UTC value is converted before the subtraction. A stored midnight
    // of 1 March gives 3 on 4 March; a fallback of 1 March 18:00 gives 2, as only 2 days and 6
    // hours have passed by that midnight.
    const Platform::DateTime last = _lastLoginDate.Kind() == Platform::DateTimeKind::Utc ? _lastLoginDate.ToLocalTime() : _lastLoginDate;
    _daysSinceLastLogin = (today - last).Days();
    // Must follow the count, since saving overwrites _lastLoginDate with today. It runs whether or
    // not a tier matches, so a second check on the same day counts 0 days.
    SaveLastLoginDate();
    if (const WelcomeBackTier* tier = GetMatchingTier(_daysSinceLastLogin)) {
        _pendingRewards = tier->Rewards;
        HasPendingReward = true;
    }
}

const WelcomeBackTier* WelcomeBackService::GetMatchingTier(std::int32_t daysSinceLastLogin) const {
    if (_config == nullptr) return nullptr;
    return _config->GetMatchingTier(daysSinceLastLogin);
}

void WelcomeBackService::ShowPendingReward(std::function<void()> onClosed) {
    // The second test stops a repeat call while the popup is still open, when the flag is true but
    // the list has been taken. onClosed is then dropped without being run.
    if (!HasPendingReward || !_pendingRewards.has_value()) return;
    _onClaimClosedCallback = std::move(onClosed);
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnWelcomeBackShown(_daysSinceLastLogin);
    const std::vector<WelcomeBackReward> rewards = std::move(*_pendingRewards);
    // Moving the list out leaves the optional filled, so it needs this reset for the test above to
    // work.
    _pendingRewards.reset();
    ShowWelcomeBackPopup(rewards);
}

void WelcomeBackService::ShowWelcomeBackPopup(const std::vector<WelcomeBackReward>& rewards) {
    ClaimPopupOpenEvent claim;
    const auto& classes = GameConstants::ItemTypeMap();
    for (const WelcomeBackReward& reward : rewards) {
        const auto type = static_cast<ItemType>(reward.Type);
        // The goods are added here, before the popup opens; closing it grants nothing more.
        if (const auto found = classes.find(type); found != classes.end() && _lootChestInventory != nullptr) {
            _lootChestInventory->Add(*found->second, reward.Amount, CLAIM_REASON);
        }
        claim.ItemList.emplace_back(type, reward.Amount);
    }
    claim.OnClose = [this] { OnClaimClosed(); };
    claim.TitleTextKey = "WelcomeBackTitle";
    claim.ConsumableSource = ConsumableSource::WelcomeBack;
    claim.ClaimReasonId = CLAIM_REASON;
    claim.Screen = "menu";
    claim.HasFade = true;
    claim.FadeColor = {0, 0, 0, 0};
    claim.FadePanelColor = {0, 0, 0, 0};
    claim.FadeGame = true;
    claim.OnTop = false;
    claim.Order = CLAIM_ORDER;
    claim.IsAfterIntro = false;
    claim.PreviousFadeColor = {0, 0, 0, 0};
    claim.DescriptionTextKey = "WelcomeBackDesc";
    claim.DescriptionColor = {0.78f, 0.75f, 1.0f, 1.0f};
    ::SendEvent(this, claim);
    FadeUIEvent fade;
    fade.fade = 0;
    fade.duration = FADE_SECONDS;
    fade.from = 1;
    fade.withBg = false;
    ::SendEvent(this, fade);
}

void WelcomeBackService::OnClaimClosed() {
    HasPendingReward = false;
    // The callback is taken out and the field cleared before the call, so a callback that shows
    // another reward can store its own without losing it here.
    auto callback = std::move(_onClaimClosedCallback);
    _onClaimClosedCallback = nullptr;
    if (callback) callback();
}

}  // namespace Game
