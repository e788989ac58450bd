/*
 * Drives the extra-words button: it turns progress events into bar fill, grants the configured
 * reward and plays its payout. Initialize hooks up the remote config and, when the feature is on,
 * the progress event; each event then runs through UpdateExtraWordsProgress. A full value adds the
 * reward to the inventory first, and PayOutReward follows when the bar completes, or at once
 * without a bar. PayOutReward sends the event for the on-screen part and empties the bar again,
 * while ReportChange waits for the coins or hints to arrive. The inventory must already hold the
 * reward by then, because ReportChange works out the old count from the new one.
 */
#include "game/ui/buttons/ExtraWordsButtonController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/economy/items/FoundExtraWordsNumberItem.h"
#include "game/shell/events/CoinGainedEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/shell/events/ExtraWordProgressUpdatedEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintGainedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/telemetry/types/AnalyticsItemType.h"
#include "game/ui/buttons/ExtraWordsButtonView.h"
#include "game/ui/buttons/IExtraWordsProgress.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/progress/ProgressBarView.h"
#include "platform/engine/GameObject.h"

namespace Game {
namespace {

// Finds the enumerator's name by walking the list that EnumMembers gives for the type; E{} serves
// only to select the overload. A value without a listed name gives an empty string.
template <class E>
std::string NameOf(E value) {
    for (const auto& [member, name] : EnumMembers(E{})) {
        if (member == value) return std::string(name);
    }
    return {};
}

// Guards both the grant and the report, so a reward type missing from the map is neither added to
// the inventory nor announced.
bool HasItemClass(ItemType type) { return GameConstants::ItemTypeMap().count(type) > 0; }

}  // namespace

void ExtraWordsButtonController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    in(_levelInfo);
    in(_extraWordsProgress);
}

void ExtraWordsButtonController::Initialize() {
    // Passing the listener also registers it for config updates, which is why Dismiss has to
    // unregister the same one.
    _extraWordsConfig =
        RemoteConfigController::GetExtraWordsConfig(TANDREL_LISTENER(this, &ExtraWordsButtonController::OnConfigUpdated));
    if (auto* progressive = dynamic_cast<ExtraWordsButtonView*>(_iconButtonView)) _progressBarView = progressive->ProgressBarView();
    if (_extraWordsConfig != nullptr && _extraWordsConfig->IsEnabled) {
        // Following comes before CheckHintReward below, so a progress event raised by that check
        // already reaches this controller.
        FollowEvent<ExtraWordProgressUpdatedEvent>(
            this, TANDREL_LISTENER(this, &ExtraWordsButtonController::OnProgressUpdated));
        _followsProgress = true;
        // Sets the stored fill directly instead of through UpdateExtraWordsProgress, so a stored
        // value at the threshold grants nothing on this line; that is left to CheckHintReward.
        if (_progressBarView != nullptr) _progressBarView->OverrideProgressBarFillAmount(_extraWordsProgress->ExtraWordProgress());
        _extraWordsProgress->CheckHintReward();
    }
    SetButtonStatus(TutorialInfo::GetTutorialDone(ExtraWordTutorialItem{}) ||
                    _playerInventory->Get<FoundExtraWordsNumberItem>() > 0);
}

void ExtraWordsButtonController::Dismiss() {
    RemoteConfigController::UnregisterCallback(TANDREL_LISTENER(this, &ExtraWordsButtonController::OnConfigUpdated));
    // Goes by the flag and not by IsEnabled, since OnConfigUpdated may have replaced the config
    // after Initialize made its choice.
    if (!_followsProgress) return;
    _followsProgress = false;
    UnfollowEvent<ExtraWordProgressUpdatedEvent>(this,
                                                 TANDREL_LISTENER(this, &ExtraWordsButtonController::OnProgressUpdated));
}

// Fetches without a listener, because the one from Initialize is still registered. Only the config
// pointer changes here: the event subscription and the button's visibility stay as Initialize left
// them.
void ExtraWordsButtonController::OnConfigUpdated() { _extraWordsConfig = RemoteConfigController::GetExtraWordsConfig(); }

void ExtraWordsButtonController::SetButtonStatus(bool status) {
    if (_view != nullptr) _view->GetGameObject().SetActive(status);
}

void ExtraWordsButtonController::ExtraWordsButtonShakeAnimation() {
    if (_iconButtonView != nullptr) _iconButtonView->IconButtonShakeAnimation();
}

void ExtraWordsButtonController::OnProgressUpdated(const ExtraWordProgressUpdatedEvent& event) {
    UpdateExtraWordsProgress(event.Progress, 1.0f);
}

// Moves the bar and handles the reward when it is full. With the 0.99 threshold, 0.98 just moves
// the bar, while 0.99 grants the reward and attaches the payout.
void ExtraWordsButtonController::UpdateExtraWordsProgress(float progress, float durationScaler) {
    // Stays null below the threshold, which is how the code further down tells an ordinary step
    // from a full bar.
    ProgressBarView::Action completion;
    if (progress >= FULL_PROGRESS) {
        if (_extraWordsConfig != nullptr && _extraWordsConfig->rewards.has_value()) {
            const ExtraWordReward& reward = *_extraWordsConfig->rewards;
            // The grant happens before any animation, so the player's balance does not depend on
            // the bar finishing.
            if (HasItemClass(reward.ItemType())) _playerInventory->AddByItemType(reward.ItemType(), reward.RewardCount, "extra_words");
        }
        // Attached even when no reward is configured, so that a full bar still runs back to empty.
        completion += TANDREL_LISTENER(this, &ExtraWordsButtonController::PayOutReward);
    }
    if (_progressBarView != nullptr) {
        _progressBarView->SetProgress(progress, durationScaler, completion);
    } else if (!completion.IsNull()) {
        PayOutReward();   // no bar to wait for
    }
}

void ExtraWordsButtonController::PayOutReward() {
    // Works on copies, so a config update arriving while the events below are handled cannot
    // change the reward halfway through.
    const ExtraWordsConfig config = _extraWordsConfig != nullptr ? *_extraWordsConfig : ExtraWordsConfig{};
    const ExtraWordReward reward = config.rewards.value_or(ExtraWordReward{});
    // Runs when the coins or hints arrive. The UseHint branch does not pass it on, so that path
    // sends no change report from here.
    auto onArrived = [this] { ReportChange(); };
    if (config.UseHint) {
        HintButtonPressedEvent pressed;
        pressed.HintButtonRectTransform = ViewRectTransform();
        pressed.Source = HintUsageSource::ExtraWordReward;
        SendEvent(this, pressed);
    } else if (reward.ItemType() == ItemType::Coin) {
        SendEvent(this, CoinGainedEvent{{}, reward.RewardCount, ViewRectTransform(), onArrived});
    } else if (reward.ItemType() == ItemType::Hint) {
        SendEvent(this, HintGainedEvent{{}, reward.RewardCount, ViewRectTransform(), onArrived});
    }
    // Re-enters with 0, which is below the threshold: no second grant or payout follows, and the
    // recursion ends there.
    UpdateExtraWordsProgress(0.0f, RESET_DURATION_SCALER);
}

void ExtraWordsButtonController::ReportChange() {
    const ExtraWordReward reward =
        _extraWordsConfig != nullptr ? _extraWordsConfig->rewards.value_or(ExtraWordReward{}) : ExtraWordReward{};
    const ItemType type = reward.ItemType();
    if (!HasItemClass(type)) return;
    const auto analytics = GameConstants::AnalyticsItemTypeMap().find(type);
    const std::string item = analytics != GameConstants::AnalyticsItemTypeMap().end() ? NameOf(analytics->second) : std::string();
    // The reward was added before the animation, so this is the count after the change and the old
    // one is derived. With a reward of 3 and 12 now held, the events report 9 to 12.
    const std::int32_t final = _playerInventory->GetByItemType(type);
    const std::int32_t count = reward.RewardCount;
    // Stays empty for modes other than the two below.
    std::string reasonId;
    switch (_levelInfo->GetSpecificGameMode()) {
        case SpecificGameMode::Arena: reasonId = "1"; break;
        case SpecificGameMode::TimedArena: reasonId = "2"; break;
        default: break;
    }
    SendEvent(this, ConsumableItemChangedEvent{{}, NameOf(LevelInfo::GetGameMode()), item, ConsumableSource::ExtraWord,
                                               final - count, final, reasonId, false});
    SendEvent(this, UpdateConsumableItemVisuallyEvent{{}, "Game", item, ConsumableSource::ExtraWord, final - count, final});
}

// This and the two getters below return null while there is no view, so callers have to check.
Platform::Engine::RectTransform* ExtraWordsButtonController::ViewRectTransform() const {
    return _view != nullptr ? _view->SelfRectTransform() : nullptr;
}
Platform::Engine::Image* ExtraWordsButtonController::ViewBGImage() const {
    return _view != nullptr ? _view->backgroundColorImage : nullptr;
}
Platform::Engine::Image* ExtraWordsButtonController::ViewIconImage() const {
    return _view != nullptr ? _view->iconImage : nullptr;
}

}  // namespace Game
