/*
 * Grades the player on two scales from 0 to 2, using the accuracy and duration of finished levels,
 * and turns the grades into a level variant and a coin multiplier. Initialize reads the remote
 * parameters, then the stored record, and only then decides whether to follow level ends. Each
 * followed level end reaches OnLevelCompleted, which adds a metric to the rolling window, runs a
 * phase when one is due and saves. Phase 1 compares means with fixed bounds, while phase 2
 * compares them with thresholds averaged from level assets. The phases, the getters and the
 * storage methods all work on the one record in _data.
 */
#include "game/telemetry/LifecycleSegmentationService.h"

#include <algorithm>
#include <exception>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/levels/SegmentedLevelAsset.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/parameters/AccuracySegmentationEconomyMultipliersParameters.h"
#include "game/shell/parameters/AccuracySegmentationParametersV2.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "platform/engine/Application.h"
#include "platform/engine/CultureInfo.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Resources.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {
namespace {

using Platform::Engine::LogConsole;

// Formats through the current culture, so the text can differ between devices. It serves log lines
// only and should not be parsed or used in a path.
std::string LifecycleFixed(double value, int decimals) { return Platform::Engine::CultureInfo::Current().FormatFixed(value, decimals); }

// Any value other than 0 and 2 reads as "Mid", so the log text alone does not prove that a grade
// is exactly 1.
const char* LifecycleGradeName(std::int32_t grade) {
    switch (grade) {
        case 0: return "Easy";
        case 2: return "Hard";
        default: return "Mid";
    }
}

// Level 12 with accuracy 0.834 and 41.2 seconds becomes "L12(acc:0.83,dur:41s)" in a culture with
// a decimal point.
std::string LifecycleMetricText(const LifecycleSegmentationData::LevelMetric& metric) {
    return "L" + std::to_string(metric.levelIndex) + "(acc:" + LifecycleFixed(metric.accuracy, 2) +
           ",dur:" + LifecycleFixed(metric.durationSeconds, 0) + "s)";
}

// The pointer to member lets one function average either field. The sum is kept in double, so
// float metrics lose no further precision while adding up.
template <class T>
double LifecycleMean(const std::vector<LifecycleSegmentationData::LevelMetric>& metrics, T LifecycleSegmentationData::LevelMetric::*field) {
    // Without this an empty list would divide by zero. The rolling getters rely on it before the
    // first level is recorded.
    if (metrics.empty()) return 0.0;
    double sum = 0.0;
    for (const auto& metric : metrics) sum += metric.*field;
    return sum / static_cast<double>(metrics.size());
}

// Level action by accuracy segment; economy action by accuracy segment and duration segment
// (slow 0, mid 1, fast 2).
constexpr int LEVEL_ACTIONS[3] = {-1, 0, 1};
// Rows are accuracy, columns are duration. Low accuracy lowers the economy grade when slow (-1)
// but raises it when fast (+1); the last row raises it at any speed.
constexpr int ECONOMY_ACTIONS[3][3] = {{-1, 0, 1}, {0, 0, 1}, {1, 1, 1}};

}  // namespace

LifecycleSegmentationService::LifecycleSegmentationService() = default;
LifecycleSegmentationService::~LifecycleSegmentationService() = default;

// The code that uses these two pointers tests them for null: without the language service the
// fallback language and culture apply, and without the inventory segmented levels are not used.
void LifecycleSegmentationService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_languageService, false);
}

// The order matters: IsActive needs the parameters that ReadRemote fetches, and the record must be
// loaded before the first level end can append to it.
void LifecycleSegmentationService::Initialize() {
    LogConsole::Info("[LifecycleSegmentation] Initialize ba\u015flad\u0131.");
    ReadRemote();
    LoadData();
    LogConsole::Info(std::string(LOG_TAG) + " Y\u00fcklendi: level_difficulty=" + std::to_string(_data.level_difficulty) +
                     ", economy_difficulty=" + std::to_string(_data.economy_difficulty) +
                     ", lastMetrics.Count=" + std::to_string(_data.lastMetrics.size()));
    // Only this call decides about the subscription. A later ReadRemote can change what IsActive
    // answers, but it does not start or stop the event following.
    if (IsActive()) {
        FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &LifecycleSegmentationService::OnLevelCompleted));
        _subscribed = true;
        LogConsole::Info("[LifecycleSegmentation] Aktif, event takibi a\u00e7\u0131ld\u0131.");
    } else {
        LogConsole::Info(
            "[LifecycleSegmentation] Servis aktif de\u011fil (RC veya dil desteklenmiyor), event takibi yap\u0131lm\u0131yor.");
    }
}

// The remote callback is removed before the early return because ReadRemote hands it over even
// when the service is inactive. The event is unfollowed only if Initialize followed it.
void LifecycleSegmentationService::Dismiss() {
    RemoteConfigController::UnregisterCallback(TANDREL_LISTENER(this, &LifecycleSegmentationService::ReadRemote));
    if (!_subscribed) return;
    _subscribed = false;
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &LifecycleSegmentationService::OnLevelCompleted));
}

// Passes itself as the callback, so a call from the remote controller replaces _parameters.
// Dismiss has to unregister this same listener.
void LifecycleSegmentationService::ReadRemote() {
    _parameters = RemoteConfigController::GetAccuracySegmentationParametersV2(
        TANDREL_LISTENER(this, &LifecycleSegmentationService::ReadRemote));
}

// A culture named "en-US" gives "EN". The upper case matters because IsActive compares the code
// exactly with the remote list.
std::string LifecycleSegmentationService::GetCurrentLanguageCode() const {
    const std::string name = _languageService != nullptr ? _languageService->GetCultureInfo().Name : LanguageService::FALLBACK_CULTURE;
    if (name.size() < 2) return {};
    return Platform::Engine::ToUpperAscii(name.substr(0, 2));
}

// The test switch wins over everything else. Otherwise missing parameters, a switched-off record
// or an empty language list each mean inactive; an empty list does not mean all languages.
bool LifecycleSegmentationService::IsActive() const {
    if (_activeForTests.has_value()) return *_activeForTests;
    if (_parameters == nullptr || !_parameters->isActive || _parameters->supported_languages.empty()) return false;
    const std::string code = GetCurrentLanguageCode();
    return std::find(_parameters->supported_languages.begin(), _parameters->supported_languages.end(), code) !=
           _parameters->supported_languages.end();
}

// Loading already limits the grades, but MutableDataForTests can write any number, so both getters
// clamp again.
int LifecycleSegmentationService::GetLevelDifficulty() const { return std::clamp(_data.level_difficulty, 0, 2); }

int LifecycleSegmentationService::GetEconomyDifficulty() const { return std::clamp(_data.economy_difficulty, 0, 2); }

// Averages whatever the window holds, from one metric up to fifteen, whereas the phases demand a
// full set. The result is 0 when nothing is recorded.
double LifecycleSegmentationService::GetRollingAverageAccuracy() const {
    return LifecycleMean(_data.lastMetrics, &LifecycleSegmentationData::LevelMetric::accuracy);
}

double LifecycleSegmentationService::GetRollingAverageDuration() const {
    return LifecycleMean(_data.lastMetrics, &LifecycleSegmentationData::LevelMetric::durationSeconds);
}

// Grades 1 and 2 both give "Regular"; a "Hard" suffix occurs only when thresholds are looked up.
// The call counter is the reason this method is not const.
std::string LifecycleSegmentationService::GetLevelSuffix() {
    ++suffixQuestions;
    return GetLevelDifficulty() == 0 ? "Easy" : "Regular";
}

// The comparison is strict: a level number of 10 answers false and 11 can answer true, so phase 1
// has had its chance to run after level 10.
bool LifecycleSegmentationService::ShouldUseSegmentedLevelsForCurrentLevel() {
    return IsActive() && _playerInventory != nullptr && _playerInventory->Get<LevelNumberItem>() > 10;
}

// The scale runs backwards: the higher the economy grade, the lower the multiplier picked. While
// inactive the stored grade is ignored and the result is 1.
float LifecycleSegmentationService::GetEconomyMultiplier() const {
    if (!IsActive()) return 1.0f;
    const auto multipliers = RemoteConfigController::GetAccuracySegmentationEconomyMultipliersParameters();
    const AccuracySegmentationEconomyMultipliersParameters defaults;
    // The reference binds to the remote multipliers or to the default-built ones. Both are locals
    // of this method, so it stays valid until the return.
    const AccuracySegmentationEconomyMultipliersParameters& m = multipliers != nullptr ? *multipliers : defaults;
    switch (GetEconomyDifficulty()) {
        case 2: return m.Low;
        case 1: return m.Mid;
        default: return m.High;
    }
}

// Leaves _data usable on every path: a fresh record for missing or unreadable text, otherwise the
// stored one with its grades limited.
void LifecycleSegmentationService::LoadData() {
    using Lanmere::Corvane::Core::PersistentData;
    const std::string text = PersistentData::Get<std::string>(STORAGE_KEY, std::string(), STORAGE_DOMAIN);
    if (text.empty()) {
        LogConsole::Info("[LifecycleSegmentation] LoadData: Depoda veri yok, yeni data (Mid) olu\u015fturuldu.");
        _data = LifecycleSegmentationData{};
        return;
    }
    try {
        _data = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<LifecycleSegmentationData>(text);
    } catch (const std::exception& error) {
        // Nothing is written back here, so the unreadable text stays in storage until the next
        // SaveData replaces it.
        LogConsole::Warning(std::string("[LifecycleSegmentation] LoadData: Parse hatas\u0131, varsay\u0131lan (Mid) kullan\u0131l\u0131yor. ") +
                            error.what());
        _data = LifecycleSegmentationData{};
        return;
    }
    // ApplyWithOverflow expects grades within 0 to 2. A stored 5 becomes 2 and a stored -1 becomes
    // 0.
    _data.level_difficulty = std::clamp(_data.level_difficulty, 0, 2);
    _data.economy_difficulty = std::clamp(_data.economy_difficulty, 0, 2);
    LogConsole::Info(std::string(LOG_TAG) + " LoadData: Okundu. level_difficulty=" + std::to_string(_data.level_difficulty) +
                     ", economy_difficulty=" + std::to_string(_data.economy_difficulty) + ", lastMetrics=" +
                     std::to_string(_data.lastMetrics.size()) + " adet.");
}

// Writes the whole record as one JSON text, so the grades and the metrics are always replaced
// together.
void LifecycleSegmentationService::SaveData() const {
    Lanmere::Corvane::Core::PersistentData::Set(STORAGE_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(_data), STORAGE_DOMAIN);
}

void LifecycleSegmentationService::OnLevelCompleted(const LastWordFoundEvent& e) {
    if (e.GameMode != GameMode::Game) return;
    LogConsole::Info(std::string(LOG_TAG) + " OnLevelCompleted: Level=" + std::to_string(e.LevelIndex) +
                     ", Accuracy=" + LifecycleFixed(e.Accuracy, 2) + ", Duration=" + LifecycleFixed(e.LevelDuration, 1) +
                     "s. Mevcut lastMetrics.Count=" + std::to_string(_data.lastMetrics.size()));
    // The metric goes in before any phase runs, so the level just finished counts in its own
    // evaluation. The loop then drops the oldest entries, and also shortens a loaded list that is
    // longer than the window.
    _data.lastMetrics.push_back({e.LevelIndex, e.Accuracy, e.LevelDuration});
    while (_data.lastMetrics.size() > static_cast<std::size_t>(ROLLING_WINDOW)) _data.lastMetrics.erase(_data.lastMetrics.begin());
    // Level 10 runs phase 1 and levels from 26 on run phase 2. Levels 1 to 9 and 11 to 25 are only
    // recorded.
    if (e.LevelIndex == PHASE1_LEVEL) {
        LogConsole::Info("[LifecycleSegmentation] Phase 1 kontrol\u00fc tetikleniyor (Level 10 tamamland\u0131).");
        RunPhase1();
    } else if (e.LevelIndex > 25) {
        LogConsole::Info(std::string(LOG_TAG) + " Phase 2 kontrol\u00fc tetikleniyor (Level " + std::to_string(e.LevelIndex) +
                         " tamamland\u0131).");
        RunPhase2(e.LevelIndex);
    }
    // Saves even when no phase ran or a phase was skipped; otherwise the metrics gathered so far
    // would be lost on a restart.
    SaveData();
}

// Makes the first grading from levels 1 to 10. With fewer than ten matching metrics it returns and
// both grades keep their values.
void LifecycleSegmentationService::RunPhase1() {
    std::vector<LifecycleSegmentationData::LevelMetric> firstTen;
    for (const auto& metric : _data.lastMetrics) {
        if (metric.levelIndex >= 1 && metric.levelIndex <= PHASE1_LEVEL) firstTen.push_back(metric);
    }
    LogConsole::Info(std::string(LOG_TAG) + " Phase1: L1-10 aras\u0131 metrik say\u0131s\u0131=" + std::to_string(firstTen.size()));
    if (firstTen.size() < static_cast<std::size_t>(PHASE1_LEVEL)) {
        LogConsole::Info("[LifecycleSegmentation] Phase1: 10 metrik yok, atlan\u0131yor.");
        return;
    }
    const double meanAcc = LifecycleMean(firstTen, &LifecycleSegmentationData::LevelMetric::accuracy);
    const double meanDur = LifecycleMean(firstTen, &LifecycleSegmentationData::LevelMetric::durationSeconds);
    std::string metrics;
    for (const auto& metric : firstTen) metrics += (metrics.empty() ? "" : ", ") + LifecycleMetricText(metric);
    LogConsole::Info(std::string(LOG_TAG) + " Phase1: Ortalama Acc=" + LifecycleFixed(meanAcc, 2) + ", Dur=" + LifecycleFixed(meanDur, 1) +
                     "s. Eski level=" + std::to_string(_data.level_difficulty) + ", economy=" +
                     std::to_string(_data.economy_difficulty) + ". Metrikler: [" + metrics + "]");
    // Both conditions of a branch must hold, and the bounds themselves do not count. From grades
    // (1, 1), means of 0.70 and 40 s give (0, 1), and 0.97 and 12 s give (2, 2). Means of 0.70 and
    // 30 s change nothing. A struggling player's economy grade is left alone.
    if (meanAcc < STRUGGLING_ACCURACY_MAX && meanDur > STRUGGLING_DURATION_MIN) {
        _data.level_difficulty = std::max(0, _data.level_difficulty - 1);
    } else if (meanAcc > EXPERT_ACCURACY_MIN && meanDur < EXPERT_DURATION_MAX) {
        _data.level_difficulty = std::min(2, _data.level_difficulty + 1);
        _data.economy_difficulty = std::min(2, _data.economy_difficulty + 1);
    }
    LogConsole::Info(std::string(LOG_TAG) + " Phase1: Yeni level_difficulty=" + std::to_string(_data.level_difficulty) + " (" +
                     LifecycleGradeName(_data.level_difficulty) + "), economy_difficulty=" + std::to_string(_data.economy_difficulty) +
                     " (" + LifecycleGradeName(_data.economy_difficulty) + ").");
}

// Compares the means of the last fifteen levels with the thresholds of those same levels, then
// moves the grades by the action tables. Each early return leaves the grades unchanged, and the
// caller still saves the new metric.
void LifecycleSegmentationService::RunPhase2(std::int32_t completedLevel) {
    // Both ends are included, so completing level 40 gives 26 to 40, fifteen levels.
    const std::int32_t from = completedLevel - (ROLLING_WINDOW - 1);
    std::vector<LifecycleSegmentationData::LevelMetric> window;
    for (const auto& metric : _data.lastMetrics) {
        if (metric.levelIndex >= from && metric.levelIndex <= completedLevel) window.push_back(metric);
    }
    LogConsole::Info(std::string(LOG_TAG) + " Phase2: Tamamlanan level=" + std::to_string(completedLevel) + ", rolling aral\u0131\u011f\u0131 L" +
                     std::to_string(from) + "-L" + std::to_string(completedLevel) +
                     ". Kay\u0131tl\u0131 15 level metrik say\u0131s\u0131=" + std::to_string(window.size()));
    // Built ahead because two exits log it: the one for an empty window and the one after a
    // partial window has been listed.
    const std::string skip = std::string(LOG_TAG) + " Phase2: 15 metrik yok (" + std::to_string(window.size()) + "<" +
                             std::to_string(ROLLING_WINDOW) + "), atlan\u0131yor.";
    if (window.empty()) {
        LogConsole::Info(skip);
        return;
    }
    // Sorting only puts the log listing in level order; the means do not depend on it.
    std::sort(window.begin(), window.end(), [](const auto& a, const auto& b) { return a.levelIndex < b.levelIndex; });
    std::string records;
    for (const auto& metric : window) records += LifecycleMetricText(metric) + " ";
    LogConsole::Info("[LifecycleSegmentation] Phase2 \u2014 15 level kay\u0131tlar\u0131: " + records);
    if (window.size() < static_cast<std::size_t>(ROLLING_WINDOW)) {
        LogConsole::Info(skip);
        return;
    }
    const double userAcc = LifecycleMean(window, &LifecycleSegmentationData::LevelMetric::accuracy);
    const double userDur = LifecycleMean(window, &LifecycleSegmentationData::LevelMetric::durationSeconds);
    LogConsole::Info(std::string(LOG_TAG) + " Phase2: Kullan\u0131c\u0131 ortalamalar\u0131 \u2014 userAcc=" + LifecycleFixed(userAcc, 2) +
                     ", userDur=" + LifecycleFixed(userDur, 1) + "s");
    Thresholds thresholds;
    // This fails only when none of the fifteen levels has readable thresholds. A few missing ones
    // merely shrink the average.
    if (!TryGetAverageThresholds(from, completedLevel, thresholds)) {
        LogConsole::Warning(std::string(LOG_TAG) + " Phase2: Threshold bulunamad\u0131 (dil=" + LanguageName() + ", L" + std::to_string(from) +
                            "-L" + std::to_string(completedLevel) + "), atlan\u0131yor.");
        return;
    }
    LogConsole::Info(std::string(LOG_TAG) + " Phase2: Thresholdlar (L" + std::to_string(from) + "-" + std::to_string(completedLevel) +
                     " ort.) \u2014 accP33=" + LifecycleFixed(thresholds.accuracyP33, 2) + ", accP66=" +
                     LifecycleFixed(thresholds.accuracyP66, 2) + ", durP33=" + LifecycleFixed(thresholds.durationP33, 1) +
                     "s, durP66=" + LifecycleFixed(thresholds.durationP66, 1) + "s");
    // Values equal to a threshold fall in the middle. With thresholds 0.80 and 0.90, a mean of
    // 0.75 gives 0, 0.90 gives 1 and 0.93 gives 2.
    const int accSeg = userAcc < thresholds.accuracyP33 ? 0 : (userAcc > thresholds.accuracyP66 ? 2 : 1);
    // The comparison is turned round because a longer time is worse. With thresholds 20 s and 40
    // s, a mean of 45 s gives 0, 20 s gives 1 and 15 s gives 2.
    const int durSeg = userDur > thresholds.durationP66 ? 0 : (userDur < thresholds.durationP33 ? 2 : 1);
    LogConsole::Info(std::string(LOG_TAG) + " Phase2: Segmentler \u2014 accSeg=" + std::to_string(accSeg) +
                     " (0=Low,1=Mid,2=High), durSeg=" + std::to_string(durSeg) + " (0=slow,1=Mid,2=fast)");
    const int levelAction = LEVEL_ACTIONS[accSeg];
    const int economyAction = ECONOMY_ACTIONS[accSeg][durSeg];
    // Kept for the log, since the two calls below change the grades in place.
    const std::int32_t oldLevel = _data.level_difficulty;
    const std::int32_t oldEconomy = _data.economy_difficulty;
    // The level action goes first, and its overflow can change the economy grade that the second
    // call starts from. From (0, 0) with low accuracy and fast play, -1 changes nothing and +1
    // then gives (0, 1); the reverse order would end at (0, 0).
    ApplyWithOverflow(_data.level_difficulty, _data.economy_difficulty, levelAction);
    ApplyWithOverflow(_data.economy_difficulty, _data.level_difficulty, economyAction);
    LogConsole::Info(std::string(LOG_TAG) + " Phase2: L action=" + std::to_string(levelAction) + ", E action=" +
                     std::to_string(economyAction) + ". level_difficulty " + std::to_string(oldLevel) + " -> " +
                     std::to_string(_data.level_difficulty) + " (" + LifecycleGradeName(_data.level_difficulty) +
                     "), economy_difficulty " + std::to_string(oldEconomy) + " -> " + std::to_string(_data.economy_difficulty) +
                     " (" + LifecycleGradeName(_data.economy_difficulty) + ").");
}

// Only the sign of the action counts, and the step is always one. With moved 0, other 2 and action
// -1, other becomes 1. If both grades are already at the limit, nothing changes.
void LifecycleSegmentationService::ApplyWithOverflow(std::int32_t& moved, std::int32_t& other, int action) {
    if (action < 0) {
        if (moved > 0) {
            --moved;
        } else {
            other = std::max(0, other - 1);
        }
    } else if (action > 0) {
        if (moved < 2) {
            ++moved;
        } else {
            other = std::min(2, other + 1);
        }
    }
}

// Averages over the levels that have thresholds, not over the whole range: with 12 of 15 found,
// the sums are divided by 12. When it returns false, out is untouched.
bool LifecycleSegmentationService::TryGetAverageThresholds(std::int32_t from, std::int32_t to, Thresholds& out) const {
    Thresholds sum;
    int count = 0;
    for (std::int32_t level = from; level <= to; ++level) {
        Thresholds one;
        if (!TryGetThresholdsForLevel(level, one)) continue;
        sum.durationP33 += one.durationP33;
        sum.durationP66 += one.durationP66;
        sum.accuracyP33 += one.accuracyP33;
        sum.accuracyP66 += one.accuracyP66;
        ++count;
    }
    if (count == 0) return false;
    const auto n = static_cast<float>(count);
    // The values follow the member order of Thresholds, durations before accuracies; a swap would
    // still compile.
    out = {sum.durationP33 / n, sum.durationP66 / n, sum.accuracyP33 / n, sum.accuracyP66 / n};
    return true;
}

// Prefers the "Regular" asset and reads the other two only when it is unavailable. Easy 0.70 and
// Hard 0.80 then give 0.75, and a lone variant is taken as it is.
bool LifecycleSegmentationService::TryGetThresholdsForLevel(std::int32_t level, Thresholds& out) const {
    if (auto regular = LoadThresholds(level, "Regular")) {
        out = *regular;
        return true;
    }
    const auto easy = LoadThresholds(level, "Easy");
    const auto hard = LoadThresholds(level, "Hard");
    if (easy.has_value() && hard.has_value()) {
        out = {(easy->durationP33 + hard->durationP33) / 2, (easy->durationP66 + hard->durationP66) / 2,
               (easy->accuracyP33 + hard->accuracyP33) / 2, (easy->accuracyP66 + hard->accuracyP66) / 2};
        return true;
    }
    if (easy.has_value() || hard.has_value()) {
        out = easy.has_value() ? *easy : *hard;
        return true;
    }
    return false;
}

// Reads one asset on each call without caching, so a phase 2 run that reaches the thresholds calls
// this between 15 and 45 times.
std::optional<LifecycleSegmentationService::Thresholds> LifecycleSegmentationService::LoadThresholds(std::int32_t level,
                                                                                                     const char* suffix) const {
    auto* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr) return std::nullopt;
    const std::string path = std::string(LEVEL_ASSET_FOLDER) + LanguageName() + "/" + std::to_string(level) + suffix;
    const auto text = app->Content().LoadText(path);
    // An absent asset is a normal case and stays silent, while one that cannot be parsed is logged
    // below. The caller treats both alike and tries the next variant.
    if (!text.has_value()) return std::nullopt;
    try {
        const SegmentedLevelAsset asset = Lanmere::Corvane::Tools::CorvaneJson::ConvertTo<SegmentedLevelAsset>(
            Lanmere::Corvane::Tools::CorvaneJson::Deserialize(*text));
        return Thresholds{asset.duration_p33, asset.duration_p66, asset.accuracy_p33, asset.accuracy_p66};
    } catch (const std::exception& error) {
        LogConsole::Warning(std::string(LOG_TAG) + " " + path + " cannot be read: " + error.what());
        return std::nullopt;
    }
}

// Names the asset folder, unlike GetCurrentLanguageCode, whose two letters are only compared with
// the remote list.
std::string LifecycleSegmentationService::LanguageName() const {
    return _languageService != nullptr ? _languageService->GetLanguageName() : LanguageService::FALLBACK_LANGUAGE;
}

}  // namespace Game
