#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class LanguageService;
class PlayerInventory;
struct AccuracySegmentationParametersV2;
struct LastWordFoundEvent;

// A difficulty grade of the lifecycle segmentation (the level and the economy grade alike).
enum class LifecycleLevelDifficulty : std::int32_t { Easy = 0, Mid = 1, Hard = 2 };

// The stored record of the lifecycle segmentation: both grades and the last fifteen normal levels.
struct LifecycleSegmentationData {
    // One finished normal level.
    struct LevelMetric {
        std::int32_t levelIndex = 0;    // the level-end record's level index
        float accuracy = 0.0f;          // 0 to 1
        float durationSeconds = 0.0f;   // the level's play time

        template <class V>
        void Describe(V& v) {
            v(Lanmere::Corvane::Tools::JsonSerializable());
            v("levelIndex", levelIndex);
            v("accuracy", accuracy);
            v("durationSeconds", durationSeconds);
        }
    };

    std::int32_t level_difficulty = 1;     // 0..2
    std::int32_t economy_difficulty = 1;   // 0..2
    std::vector<LevelMetric> lastMetrics;  // oldest first, at most 15

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("level_difficulty", level_difficulty);
        v("economy_difficulty", economy_difficulty);
        v("lastMetrics", lastMetrics);
    }
};

// The player's level and economy difficulty grades, each Easy 0, Mid 1 or Hard 2 (1 and 1 for a new
// player). It measures normal levels only, and only when the remote record
// "accuracy_segmentation_parameters_v2" is switched on and lists the current language's two-letter
// code (decided once per process start): once after level 10 against fixed bounds of the mean
// accuracy and duration of levels 1 to 10, then after every level beyond 25 against the percentile
// thresholds of the fifteen levels up to it, which ship with the segmented level assets
// ("AccuracySegmentedLevels/<language>/<level><Regular|Easy|Hard>"). The level grade picks the
// "Easy" or "Regular" variant of the next normal levels, the economy grade the coin multiplier; both,
// with the rolling averages, go with the level analytics and the level diary.
//
// The record lives under "LifecycleSegmentationData" of the persistent-data domain "Default" and is
// written after each recorded level; an absent or unreadable record starts at (1, 1, no metrics).
// Every step is logged under "[LifecycleSegmentation]". App-wide, eager; main thread only.
class LifecycleSegmentationService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* STORAGE_KEY = "LifecycleSegmentationData";
    static constexpr const char* STORAGE_DOMAIN = "Default";
    static constexpr const char* LOG_TAG = "[LifecycleSegmentation]";
    static constexpr const char* LEVEL_ASSET_FOLDER = "AccuracySegmentedLevels/";
    static constexpr int ROLLING_WINDOW = 15;
    static constexpr int PHASE1_LEVEL = 10;
    static constexpr float STRUGGLING_ACCURACY_MAX = 0.75f;
    static constexpr float STRUGGLING_DURATION_MIN = 35.0f;
    static constexpr float EXPERT_ACCURACY_MIN = 0.95f;
    static constexpr float EXPERT_DURATION_MAX = 15.0f;

    LifecycleSegmentationService();
    ~LifecycleSegmentationService() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    bool IsActive() const;
    int GetLevelDifficulty() const;
    int GetEconomyDifficulty() const;
    double GetRollingAverageAccuracy() const;
    double GetRollingAverageDuration() const;
    // "Easy" for level grade 0, else "Regular".
    std::string GetLevelSuffix();
    // Active, and the player is past level 10.
    bool ShouldUseSegmentedLevelsForCurrentLevel();
    // The first two letters of the current culture's name in upper case ("EN"); "" when shorter.
    std::string GetCurrentLanguageCode() const;
    // The coin multiplier of the economy grade when active (grade 2 Low, 1 Mid, 0 High of the remote
    // multipliers), else 1.
    float GetEconomyMultiplier() const;

    // The level end (normal levels only): records the metric, runs a phase when due and stores.
    void OnLevelCompleted(const LastWordFoundEvent& e);

    const LifecycleSegmentationData& Data() const { return _data; }
    // Tests: grades to start from, and the switch without the remote record.
    LifecycleSegmentationData& MutableDataForTests() { return _data; }
    void SetActiveForTests(std::optional<bool> active) { _activeForTests = active; }

    int suffixQuestions = 0;   // GetLevelSuffix calls

private:
    struct Thresholds {
        float durationP33 = 0.0f;
        float durationP66 = 0.0f;
        float accuracyP33 = 0.0f;
        float accuracyP66 = 0.0f;
    };

    void ReadRemote();
    void LoadData();
    void SaveData() const;
    void RunPhase1();
    void RunPhase2(std::int32_t completedLevel);
    bool TryGetAverageThresholds(std::int32_t from, std::int32_t to, Thresholds& out) const;
    bool TryGetThresholdsForLevel(std::int32_t level, Thresholds& out) const;
    std::optional<Thresholds> LoadThresholds(std::int32_t level, const char* suffix) const;
    // Moves a grade by `action` (-1, 0, +1); at its limit the other grade moves instead.
    static void ApplyWithOverflow(std::int32_t& moved, std::int32_t& other, int action);
    std::string LanguageName() const;

    PlayerInventory* _playerInventory = nullptr;
    LanguageService* _languageService = nullptr;
    LifecycleSegmentationData _data;
    std::shared_ptr<AccuracySegmentationParametersV2> _parameters;
    std::optional<bool> _activeForTests;
    bool _subscribed = false;
};

}  // namespace Game
