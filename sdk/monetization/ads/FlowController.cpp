/*
 * Turns the fills, failed loads and pauses of one ad type into a floor and a ceiling eCPM, pushed
 * out through the setters given to the constructor. FlowConfig supplies the factors and time
 * limits, read at construction and again after remote fetches. OnAdLoaded prices from the best
 * fill still held and records the new one in the history, OnAdFailedToLoad steps the floor along
 * the factors, and OnAdShown drops an ad from the held fills. LoadLatestData and SaveLatestData
 * carry the history, the last fill's time and the ceiling reference across sessions.
 */
#include "sdk/monetization/ads/FlowController.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/WallClock.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonObject.h"
#include "sdk/core/logging/Log.h"

namespace Lanmere::Corvane::Monetization {
namespace {

using Platform::NumberText::ToString;

std::int64_t NowSeconds() {
    // Ticks are 100 ns long, hence 10,000,000 to the second; the integer division drops the
    // fraction.
    return (Platform::WallClock::UtcNow().Ticks() - Platform::DateTime::UnixEpochTicks) / 10'000'000;
}

Platform::Engine::PreferenceStore& FlowPrefs() { return Platform::Engine::Application::Current().Preferences(); }

// A JSON number (a numeric text is not taken: the record's numbers are numbers).
std::optional<double> Number(const Tools::JsonObject& value) {
    if (const std::int64_t* number = value.AsLong()) return static_cast<double>(*number);
    if (const double* number = value.AsDouble()) return *number;
    return std::nullopt;
}

// The fallback covers both a missing key and a value that is not a number; an explicit 0 is taken
// as given.
float NumberOr(const std::map<std::string, Tools::JsonObject>& record, std::string_view key, float fallback) {
    const auto found = record.find(std::string(key));
    if (found == record.end()) return fallback;
    const auto number = Number(found->second);
    return number ? static_cast<float>(*number) : fallback;
}

}  // namespace

std::string FlowConfig::RemoteKey(AdType adType) {
    std::string key = "CRV_flow_";
    // Lower-cases ASCII letters by hand, so the key does not depend on the process locale.
    for (const char c : AdTypeName(adType)) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

FlowConfig FlowConfig::ForAdType(AdType adType) {
    const auto record = GameData::RemoteConfigManager::GetJsonDictionary(RemoteKey(adType), {});
    FlowConfig config;
    if (record.empty()) return config;
    config._ceilingFactor = NumberOr(record, "ceiling_factor", DEFAULT_CEILING_FACTOR);
    config._minimumCeiling = NumberOr(record, "minimum_ceiling", DEFAULT_MINIMUM_CEILING);
    // Minutes become seconds here, defaults included: 120 gives 7200.
    config._outSessionTimeLimit = NumberOr(record, "out_session_time_limit", DEFAULT_OUT_SESSION_MINUTES) * 60.0f;
    config._inSessionTimeLimit = NumberOr(record, "in_session_time_limit", DEFAULT_IN_SESSION_MINUTES) * 60.0f;
    if (const auto caps = record.find("network_hard_caps"); caps != record.end()) {
        if (const Tools::JsonMap* map = caps->second.AsMap()) {
            for (const auto& member : *map) {
                if (const auto cap = Number(member.Value())) {
                    // The cast drops a fraction, so a cap of 2.7 is kept as 2.
                    config._networkHardCaps[std::string(member.Key())] = static_cast<std::int32_t>(*cap);
                }
            }
        }
    }
    if (const auto factors = record.find("floor_factors"); factors != record.end()) {
        if (const Tools::JsonList* list = factors->second.AsList()) {
            for (const Tools::JsonObject& entry : *list) {
                // An entry that is not a number is skipped and later ones move up: 0.75, "x", 0.5
                // leaves 0.5 at index 1, the factor for the first failure.
                if (const auto factor = Number(entry)) config._floorFactors.push_back(static_cast<float>(*factor));
            }
        }
    }
    return config;
}

std::int32_t FlowConfig::GetNetworkHardCapForNetwork(std::string_view network) const {
    const auto found = _networkHardCaps.find(std::string(network));
    return found == _networkHardCaps.end() ? 0 : found->second;
}

float FlowConfig::GetMinimumFloorFactorForIndex(std::int32_t index) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= _floorFactors.size()) return 0.0f;
    return _floorFactors[static_cast<std::size_t>(index)];
}

FlowController::FlowController(AdType adType, DoubleSetter ceilingSetter, DoubleSetter floorSetter,
                               BoolSetter manualFlowSetter)
    : _adType(adType),
      _logTag("ADS_FLOW_" + std::string(AdTypeName(adType))),
      _ecpmPrefKey(std::string(ECPM_PREF_PREFIX) + std::string(AdTypeName(adType))),
      _timePrefKey(std::string(TIME_PREF_PREFIX) + std::string(AdTypeName(adType))),
      _maxFillDataPrefKey(std::string(FILL_DATA_PREF_PREFIX) + std::string(AdTypeName(adType))),
      _ceilingSetter(std::move(ceilingSetter)),
      _floorSetter(std::move(floorSetter)),
      _manualFlowSetter(std::move(manualFlowSetter)) {
    // Must come before LoadLatestData, which needs the out-of-session limit and computes a ceiling
    // from the factors. The setters can therefore be called before the constructor returns, so
    // whatever they use has to exist already.
    SetFlowConfig();
    using GameData::RemoteConfigManager;
    if (!RemoteConfigManager::FetchStatus().has_value()) {
        _followsFirstFetch = true;
        RemoteConfigManager::AddFetchListener(CORVANE_LISTENER(this, &FlowController::OnFirstFetch));
    }
    RemoteConfigManager::AddPeriodicFetchListener(CORVANE_LISTENER(this, &FlowController::SetFlowConfig));
    LoadLatestData();
    Core::BaseMonoManager::AddPauseListener(CORVANE_LISTENER(this, &FlowController::OnPauseChanged));
}

// The listeners are bound to this object, so they have to be taken off before it goes; the
// first-fetch one only while it is still awaited.
FlowController::~FlowController() {
    using GameData::RemoteConfigManager;
    Core::BaseMonoManager::RemovePauseListener(CORVANE_LISTENER(this, &FlowController::OnPauseChanged));
    RemoteConfigManager::RemovePeriodicFetchListener(CORVANE_LISTENER(this, &FlowController::SetFlowConfig));
    if (_followsFirstFetch) RemoteConfigManager::RemoveFetchListener(CORVANE_LISTENER(this, &FlowController::OnFirstFetch));
}

// Replaces the whole config, but a floor and ceiling already sent stay as they are until the next
// SetFloor or SetCeiling.
void FlowController::SetFlowConfig() {
    _flowConfig = FlowConfig::ForAdType(_adType);
    if (!_manualFlowSetter.IsEmpty()) Tools::Internal::SafeInvoke(_manualFlowSetter, FloorStepIsActive());
}

void FlowController::OnFirstFetch(bool succeeded) {
    _followsFirstFetch = false;
    if (succeeded) SetFlowConfig();
}

bool FlowController::FloorStepIsActive() const { return _flowConfig.GetMinimumFloorFactorForIndex(0) > 0.0f; }

void FlowController::OnPauseChanged(bool paused) {
    if (paused) {
        SaveLatestData();
    } else {
        LoadLatestData();
    }
}

void FlowController::LoadLatestData() {
    const std::int64_t now = NowSeconds();
    Platform::Engine::PreferenceStore& prefs = FlowPrefs();
    const std::string stored = prefs.GetString(_maxFillDataPrefKey, "");
    _maxFillData.clear();
    std::size_t start = 0;
    // Splits at commas. For "2.5,4" the first pass takes "2.5" and moves start to 4; the second
    // finds no comma, so min gives the end, takes "4" and moves start to 6, past the size of 5,
    // which ends the loop. Empty or unreadable parts are skipped.
    while (!stored.empty() && start <= stored.size()) {
        const std::size_t comma = std::min(stored.find(',', start), stored.size());
        const std::string_view part = std::string_view(stored).substr(start, comma - start);
        if (!part.empty()) {
            if (const auto value = Platform::NumberText::TryParseDouble(part)) _maxFillData.push_back(*value);
        }
        start = comma + 1;
    }
    // The average is refreshed here alone: fills registered later change the history but not this
    // value until the next load. An empty history leaves it as it was, at first 1000.
    if (!_maxFillData.empty()) _averageMaxFillECPM = HistoryMean();

    // The stored time is that of the last fill, stamped by OnAdLoaded. A missing or unreadable one
    // counts as 0, which makes the absence decades long and so starts a new period.
    const std::int64_t saved = Platform::NumberText::TryParseInt64(prefs.GetString(_timePrefKey, "0")).value_or(0);
    const std::int64_t away = now - saved;
    if (static_cast<double>(_flowConfig.OutSessionTimeLimitSeconds()) > static_cast<double>(away)) {
        // Back within the limit: the period goes on.
        if (_ceilingReferenceECPM > 999) {
            SetCeiling(Platform::NumberText::TryParseDouble(prefs.GetString(_ecpmPrefKey, "1000")).value_or(CEILING_ECPM_RESET_VALUE));
            SetFloor(0, 0);
            _initTime = now;
        }
        // The next fill then competes with the last history entry instead of adding one.
        _firstFillRegistered = true;
    } else {
        _initTime = now;
        _firstFillRegistered = false;
        // A new period opens at the history's mean: fills of 2 and 4 with a ceiling factor of 5
        // give 3 × 5 = 15.
        SetCeiling(_averageMaxFillECPM);
        SetFloor(0, 0);
    }
    Core::Log::Info(_logTag, "Time passed after last impression: " + ToString(away / 60) + "mins");
    Core::Log::Info(_logTag, "Max fill ecpms loaded: " + stored + "(avg=" + ToString(_averageMaxFillECPM) + ")");
    Core::Log::Info(_logTag, "Highest fill ecpm loaded: " + ToString(_ceilingReferenceECPM));
}

void FlowController::SaveLatestData() {
    Platform::Engine::PreferenceStore& prefs = FlowPrefs();
    // An empty history does not overwrite the one in the store.
    if (!_maxFillData.empty()) prefs.SetString(_maxFillDataPrefKey, HistoryText());
    prefs.SetString(_timePrefKey, ToString(_timeStamp));
    prefs.SetString(_ecpmPrefKey, Platform::NumberText::RoundTrip(_ceilingReferenceECPM));
    Core::Log::Info(_logTag, "Latest impression data is saved.");
}

// Keeps the plain eCPM as the reference and sends the multiplied one, never below the minimum:
// with the defaults 4 gives 20, while 0.02 gives 0.1 and is raised to 0.25.
void FlowController::SetCeiling(double ecpm) {
    _ceilingReferenceECPM = ecpm;
    const double ceiling = std::max(static_cast<double>(_flowConfig.GetCeilingFactor()) * ecpm,
                                    static_cast<double>(_flowConfig.GetMinimumCeiling()));
    if (!_ceilingSetter.IsEmpty()) Tools::Internal::SafeInvoke(_ceilingSetter, ceiling);
    Core::Log::Info(_logTag, "ECPM ceiling is set to " + ToString(ceiling));
}

// Remembers the factor as well, because OnAdFailedToLoad judges by it whether the waterfall is
// spent. With factors 0.75 and 0.5 and an eCPM of 4, indices 0, 1 and 2 send 3, 2 and 0.
void FlowController::SetFloor(double ecpm, std::int32_t index) {
    _floorReferenceECPM = ecpm;
    _floorECPMFactor = _flowConfig.GetMinimumFloorFactorForIndex(index);
    const double floor = ecpm * _floorECPMFactor;
    if (!_floorSetter.IsEmpty()) Tools::Internal::SafeInvoke(_floorSetter, floor);
    Core::Log::Info(_logTag, "ECPM floor is set to " + ToString(floor));
}

void FlowController::OnAdLoaded(std::string_view adId, std::string_view network, double revenue) {
    const double ecpm = revenue * 1000.0;
    // A second load under the same ID replaces the first. The insertion also guarantees that the
    // search below finds a best fill.
    _filledAdData[std::string(adId)] = FlowFillData{std::string(adId), std::string(network), ecpm};
    const std::int64_t now = NowSeconds();
    _timeStamp = now;

    _networkRequestCounts.clear();
    for (const auto& [name, cap] : _flowConfig.GetNetworkHardCaps()) _networkRequestCounts[name] = 0;

    const FlowFillData* best = nullptr;
    for (const auto& [id, fill] : _filledAdData) {
        if (best == nullptr || fill.ECPM > best->ECPM) best = &fill;
    }
    // Index 0 puts the floor back at the top of the waterfall after earlier failures.
    SetFloor(best->ECPM, 0);

    double reference = best->ECPM;
    // Past the limit the reference goes back to 1000, so the ceiling opens wide again. This is
    // checked when a fill arrives, not by a timer, and the history entry of the period carries on.
    if (_flowConfig.GetInSessionTimeLimit() < now - _initTime) {
        _initTime = now;
        Core::Log::Info(_logTag, "Reset max ecpm limits due to in session time limit.");
        reference = CEILING_ECPM_RESET_VALUE;
    } else {
        Core::Log::Info(_logTag, "Filled max ecpm is: " + ToString(best->ECPM) + " (" + best->Network + ")");
    }
    SetCeiling(reference);
    RegisterFill(ecpm);
}

// Within a period the last entry holds the highest fill: with 2, 4 stored, a fill of 3 changes
// nothing and one of 5 makes it 2, 5. The first fill of a new period, or one meeting an empty
// history, is appended after the oldest entries make room.
void FlowController::RegisterFill(double ecpm) {
    if (_firstFillRegistered && !_maxFillData.empty()) {
        const double last = _maxFillData.back();
        if (ecpm < last) return;
        _maxFillData.back() = ecpm;
        Core::Log::Info(_logTag, "Updated latest max fill ecpm: " + ToString(ecpm) + " vs " + ToString(last));
        Core::Log::Info(_logTag, "New average ecpm of max fills: " + ToString(HistoryMean()));
        return;
    }
    _firstFillRegistered = true;
    while (_maxFillData.size() >= MAX_STORED_PERIODS) _maxFillData.erase(_maxFillData.begin());
    _maxFillData.push_back(ecpm);
    Core::Log::Info(_logTag, "Registered a new max fill ecpm: " + ToString(ecpm));
    Core::Log::Info(_logTag, "New max fill ecpm array length: " + ToString(static_cast<std::int32_t>(_maxFillData.size())));
    Core::Log::Info(_logTag, "New average ecpm of max fills: " + ToString(HistoryMean()));
}

// Tests the factor set before this failure, so the ceiling lifts one failure after the floor
// reaches 0. With factors 0.75 and 0.5, failures 1 and 2 move the floor to 0.5 and then 0 times
// the reference, and failure 3 lifts the ceiling. Without factors the first failure lifts it.
void FlowController::OnAdFailedToLoad(std::int32_t failCount) {
    // The floor waterfall is spent: lift the ceiling.
    if (!(_floorECPMFactor >= static_cast<double>(FLT_MIN))) SetCeiling(CEILING_ECPM_RESET_VALUE);
    SetFloor(_floorReferenceECPM, failCount);
}

void FlowController::OnAdShown(std::string_view adId) {
    // Floor and ceiling stay as they are; the removal counts at the next fill, when the best is
    // chosen among the ads still held.
    if (_filledAdData.erase(std::string(adId)) > 0) return;
    Core::Log::Error(_logTag, "An ad with unregistered ID is being shown: " + std::string(adId) +
                                  ". Registered ad data: " + Tools::CorvaneJson::Serialize(_filledAdData));
}

double FlowController::HistoryMean() const {
    // Avoids dividing 0 by 0.
    if (_maxFillData.empty()) return 0;
    double sum = 0;
    for (const double value : _maxFillData) sum += value;
    return sum / static_cast<double>(_maxFillData.size());
}

// Writes the comma-separated form that LoadLatestData splits, oldest period first.
std::string FlowController::HistoryText() const {
    std::string text;
    for (std::size_t i = 0; i < _maxFillData.size(); ++i) {
        if (i > 0) text += ',';
        text += Platform::NumberText::RoundTrip(_maxFillData[i]);
    }
    return text;
}

}  // namespace Lanmere::Corvane::Monetization
