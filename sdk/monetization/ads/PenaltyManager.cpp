#include "sdk/monetization/ads/PenaltyManager.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Subscription.h"
#include "platform/runtime/NumberText.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/json/JsonObject.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/PenaltyHooks.h"

namespace Lanmere::Corvane::Tools {
namespace {

constexpr std::int32_t kDefaultSessionLimit = 10;
constexpr std::int32_t kDefaultMinimumProgress = 50;
constexpr float kDefaultThresholds[] = {0.10f, 0.25f, 0.50f, 0.75f};
// The number of Penalty levels above None.
constexpr std::size_t kMaxThresholds = 4;

struct PenaltyState {
    Penalty status = Penalty::None;
    Penalty forcedStatus = Penalty::None;
    bool dataChanged = false;
    bool initialized = false;
    std::int32_t sessionCount = 0;
    std::int32_t minimumProgress = kDefaultMinimumProgress;
    std::vector<float> thresholds;
    std::vector<std::int32_t> missed;
    std::vector<std::int32_t> watched;
    Internal::ListenerPair<void(Penalty)> onStatusChanged;
    Platform::Engine::Subscription sceneUnloaded;
};

PenaltyState& ThePenaltyState() {
    static PenaltyState state;
    return state;
}

Platform::Engine::PreferenceStore& PenaltyPrefs() { return Platform::Engine::Application::Current().Preferences(); }

std::vector<std::int32_t> LoadCounts(std::string_view key) {
    std::vector<std::int32_t> counts;
    const std::string text = PenaltyPrefs().GetString(key, "");
    if (text.empty()) return counts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        // An unreadable part counts 0, so that the two lists keep their sessions aligned.
        counts.push_back(Platform::NumberText::TryParseInt32(std::string_view(text).substr(start, comma - start)).value_or(0));
        start = comma + 1;
    }
    return counts;
}

void StoreCounts(std::string_view key, const std::vector<std::int32_t>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += ',';
        text += Platform::NumberText::ToString(counts[i]);
    }
    PenaltyPrefs().SetString(key, text);
}

// Drops the oldest entries beyond the kept session count.
void TrimToSessionCount(std::vector<std::int32_t>& list) {
    const auto limit = static_cast<std::size_t>(std::max(ThePenaltyState().sessionCount, 0));
    if (list.size() > limit) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - limit));
}

void AddSessionSlot() {
    PenaltyState& state = ThePenaltyState();
    for (std::vector<std::int32_t>* list : {&state.missed, &state.watched}) {
        list->push_back(0);
        TrimToSessionCount(*list);
    }
    state.dataChanged = true;
}

void SetPenaltyStatus(Penalty status) {
    PenaltyState& state = ThePenaltyState();
    if (status == state.status) return;
    state.status = status;
    state.onStatusChanged.Invoke(status);
}

void EvaluatePenalty() {
    if (Core::ConnectionListener::Reachable()) return;
    const PenaltyState& state = ThePenaltyState();
    if (state.forcedStatus != Penalty::None) {
        SetPenaltyStatus(state.forcedStatus);
        return;
    }
    if (state.thresholds.empty() || static_cast<std::int64_t>(state.missed.size()) < state.sessionCount ||
        Core::UserData::GetProgress() < state.minimumProgress) {
        return;
    }
    const float ratio = PenaltyManager::GetWatchedInterstitialRatio();
    const auto below = std::count_if(state.thresholds.begin(), state.thresholds.end(), [ratio](float t) { return ratio < t; });
    SetPenaltyStatus(static_cast<Penalty>(below));
}

void HandleResume() {
    const PenaltyState& state = ThePenaltyState();
    if (Core::SessionTracker::IsNewSession() || state.missed.empty() || state.watched.empty()) AddSessionSlot();
}

void OnPauseChanged(bool paused) {
    if (!paused) {
        HandleResume();
        return;
    }
    const PenaltyState& state = ThePenaltyState();
    if (!state.dataChanged) return;
    StoreCounts(PenaltyManager::MISSED_INTERSTITIAL_DATA_KEY, state.missed);
    StoreCounts(PenaltyManager::WATCHED_INTERSTITIAL_DATA_KEY, state.watched);
}

void OnConnectionChanged(bool reachable) {
    if (reachable) {
        SetPenaltyStatus(Penalty::None);
    } else {
        EvaluatePenalty();
    }
}

void RegisterOccasion(std::vector<std::int32_t> PenaltyState::*list) {
    PenaltyState& state = ThePenaltyState();
    if (state.sessionCount == 0) return;
    if ((state.*list).empty()) AddSessionSlot();
    ++(state.*list).back();
    state.dataChanged = true;
    EvaluatePenalty();
}

std::optional<std::int64_t> WholeNumber(const JsonObject& value) {
    if (const std::int64_t* number = value.AsLong()) return *number;
    if (const double* number = value.AsDouble()) return static_cast<std::int64_t>(*number);
    return Platform::NumberText::TryParseInt64(value.StringValue());
}

// The remote record: a present record gives session_limit (0 when absent, which turns counting off);
// minimum_progress and thresholds keep their defaults when the record lacks them, so that a partial
// record cannot switch the penalty off by accident.
void ReadPenaltyRecord() {
    PenaltyState& state = ThePenaltyState();
    const auto record = GameData::RemoteConfigManager::GetJsonDictionary(PenaltyManager::RC_KEY, {});
    std::vector<float> thresholds(std::begin(kDefaultThresholds), std::end(kDefaultThresholds));
    if (record.empty()) {
        state.sessionCount = kDefaultSessionLimit;
        state.minimumProgress = kDefaultMinimumProgress;
    } else {
        const auto limit = record.find("session_limit");
        state.sessionCount = limit != record.end() ? static_cast<std::int32_t>(WholeNumber(limit->second).value_or(0)) : 0;
        const auto progress = record.find("minimum_progress");
        state.minimumProgress = progress != record.end()
                                    ? static_cast<std::int32_t>(WholeNumber(progress->second).value_or(kDefaultMinimumProgress))
                                    : kDefaultMinimumProgress;
        const auto listed = record.find("thresholds");
        if (listed != record.end() && listed->second.AsList() != nullptr) {
            thresholds.clear();
            for (const JsonObject& entry : *listed->second.AsList()) {
                if (const auto percent = WholeNumber(entry)) thresholds.push_back(static_cast<float>(*percent) / 100.0f);
            }
        }
    }
    if (thresholds.size() > kMaxThresholds) thresholds.resize(kMaxThresholds);
    state.thresholds = std::move(thresholds);
}

}  // namespace

void PenaltyManager::Init() {
    Core::Internal::EntryPoints::Record<PenaltyManager>("Init");
    PenaltyState& state = ThePenaltyState();
    if (state.initialized) return;
    state.initialized = true;
    const float purchased = PenaltyHooks::PurchaseRevenue != nullptr ? PenaltyHooks::PurchaseRevenue() : 0.0f;
    if (purchased > 0) {
        RegisterInAppPurchase();
        state.sessionCount = 0;
    } else {
        ReadPenaltyRecord();
        state.missed = LoadCounts(MISSED_INTERSTITIAL_DATA_KEY);
        state.watched = LoadCounts(WATCHED_INTERSTITIAL_DATA_KEY);
        // A session limit lowered since the data was stored (0: counting off) keeps only the newest.
        TrimToSessionCount(state.missed);
        TrimToSessionCount(state.watched);
        HandleResume();
        Core::BaseMonoManager::AddPauseListener(Platform::MakeListener(&OnPauseChanged, "OnPauseChanged"));
        Core::ConnectionListener::AddPersistentListener(Platform::MakeListener(&OnConnectionChanged, "OnConnectionChanged"));
        EvaluatePenalty();
    }
    state.sceneUnloaded = Internal::OnEverySceneUnload([] { ThePenaltyState().onStatusChanged.ClearOrdinary(); });
}

Penalty PenaltyManager::Status() { return ThePenaltyState().status; }

void PenaltyManager::RegisterInterstitialWatched() { RegisterOccasion(&PenaltyState::watched); }
void PenaltyManager::RegisterInterstitialMissed() { RegisterOccasion(&PenaltyState::missed); }

void PenaltyManager::RegisterInAppPurchase() {
    ThePenaltyState().thresholds.clear();
    SetPenaltyStatus(Penalty::None);
}

float PenaltyManager::GetWatchedInterstitialRatio() {
    const PenaltyState& state = ThePenaltyState();
    std::int64_t missed = 0;
    std::int64_t watched = 0;
    for (const std::int32_t count : state.missed) missed += count;
    for (const std::int32_t count : state.watched) watched += count;
    if (missed == 0) return 1.0f;
    return static_cast<float>(static_cast<double>(watched) / static_cast<double>(missed + watched));
}

void PenaltyManager::ForcePenaltyStatus(Penalty status) {
    ThePenaltyState().forcedStatus = status;
    SetPenaltyStatus(status);
}

void PenaltyManager::AddListener(const StatusListener& listener) { ThePenaltyState().onStatusChanged.Add(listener); }
void PenaltyManager::RemoveListener(const StatusListener& listener) { ThePenaltyState().onStatusChanged.Remove(listener); }
void PenaltyManager::AddPersistentListener(const StatusListener& listener) {
    ThePenaltyState().onStatusChanged.AddPersistent(listener);
}
void PenaltyManager::RemovePersistentListener(const StatusListener& listener) {
    ThePenaltyState().onStatusChanged.RemovePersistent(listener);
}

std::int32_t PenaltyManager::SessionCount() { return ThePenaltyState().sessionCount; }
const std::vector<std::int32_t>& PenaltyManager::MissedInterstitialData() { return ThePenaltyState().missed; }
const std::vector<std::int32_t>& PenaltyManager::WatchedInterstitialData() { return ThePenaltyState().watched; }

// The pause and connectivity lists are emptied by their own services' test resets.
void PenaltyManager::ResetForTests() { ThePenaltyState() = PenaltyState{}; }

}  // namespace Lanmere::Corvane::Tools
