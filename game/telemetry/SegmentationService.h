#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/context/Hooks.h"
#include "game/shell/parameters/SegmentationParameters.h"
#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The player's tier in the weekly event segmentation: Top 0, TopMid 1, Default 2, LowMid 3, Low 4.
enum class SegmentTier { Top = 0, TopMid = 1, Default = 2, LowMid = 3, Low = 4 };

inline const char* SegmentTierName(SegmentTier tier) {
    switch (tier) {
        case SegmentTier::Top: return "Top";
        case SegmentTier::TopMid: return "TopMid";
        case SegmentTier::Default: return "Default";
        case SegmentTier::LowMid: return "LowMid";
        case SegmentTier::Low: return "Low";
    }
    return "Default";
}

// The tier record, kept as JSON under "SegmentationData" in the "Default" domain. The koi fields
// are kept and initialised; nothing evaluates them.
struct SegmentationData {
    std::int32_t KintsugiSegment = static_cast<std::int32_t>(SegmentTier::Default);
    Platform::DateTime LastKintsugiCheckDate = Platform::DateTime::UnixEpoch;
    Platform::DateTime KintsugiWeekStartDate = Platform::DateTime::UnixEpoch;
    bool WasLastKintsugiCompleted = false;
    std::int32_t KoiSegment = static_cast<std::int32_t>(SegmentTier::Default);
    Platform::DateTime LastKoiCheckDate = Platform::DateTime::UnixEpoch;
    bool WasLastTimedKoiCompleted = false;
    // 0 when a record leaves them out (one written before they existed); a new record has -1.
    std::int32_t LastCompletedTimedKoiFishId = 0;
    std::int32_t LastEvaluatedTimedKoiFishId = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("KintsugiSegment", KintsugiSegment);
        v("LastKintsugiCheckDate", LastKintsugiCheckDate);
        v("KintsugiWeekStartDate", KintsugiWeekStartDate);
        v("WasLastKintsugiCompleted", WasLastKintsugiCompleted);
        v("KoiSegment", KoiSegment);
        v("LastKoiCheckDate", LastKoiCheckDate);
        v("WasLastTimedKoiCompleted", WasLastTimedKoiCompleted);
        v("LastCompletedTimedKoiFishId", LastCompletedTimedKoiFishId);
        v("LastEvaluatedTimedKoiFishId", LastEvaluatedTimedKoiFishId);
    }
};

// The weekly tier that the vase-repair and plant-growing events share. The first event run begun
// in a later week than the stored one moves the tier one step: up when an event was completed in
// the stored week, down when not (Top stays Top, Low stays Low), however many weeks passed; the
// completion mark is then cleared and the week moved on. The vase-repair stages take their level
// targets from the tier's config of "segmentation_paramaters" (read once at start) while its
// switch is on. An unreadable stored record starts afresh; a tier without its config leaves the
// event its own targets (FindKintsugiStageProgress answers none). The "[Segmentation]" log lines
// say what happened. App-wide, eager; published as Instance() while initialised; main thread.
class SegmentationService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* SEGMENTATION_DATA_KEY = "SegmentationData";
    static constexpr const char* STORAGE_DOMAIN = "Default";

    static SegmentationService* Instance();

    void Initialize() override;
    void Dismiss() override;

    bool IsKintsugiSegmentationActive() const { return _parameters != nullptr && _parameters->IsKintsugiSegmentationActive; }
    bool IsBotanicSegmentationActive() const { return IsKintsugiSegmentationActive(); }
    bool IsKoiSegmentationActive() const { return false; }

    void CheckKintsugiSegment();
    void CheckBotanicSegment() { CheckKintsugiSegment(); }
    void OnKintsugiEventCompleted();
    void OnBotanicEventCompleted() { OnKintsugiEventCompleted(); }

    // The levels a vase stage needs for the player's tier (stage 1 to 4 the second to fifth piece,
    // any other the first); 0 when the tier has no config.
    std::int32_t GetKintsugiStageProgress(std::int32_t stageIndex) const;
    // The same, none when the tier has no config.
    std::optional<std::int32_t> FindKintsugiStageProgress(std::int32_t stageIndex) const;
    std::int32_t GetKintsugiTotalProgress() const;
    std::int32_t GetBotanicStageProgress(std::int32_t stageIndex) const { return GetKintsugiStageProgress(stageIndex); }
    std::int32_t GetBotanicTotalProgress() const { return GetKintsugiTotalProgress(); }

    SegmentTier GetKintsugiSegment() const { return static_cast<SegmentTier>(_data.KintsugiSegment); }
    SegmentTier GetBotanicSegment() const { return GetKintsugiSegment(); }
    void SetKintsugiSegment(SegmentTier segment);
    void SetBotanicSegment(SegmentTier segment) { SetKintsugiSegment(segment); }
    void ResetSegmentation();

    std::int32_t GetKoiRequiredProgress() const { return 0; }
    void OnTimedKoiCompleted(std::int32_t /*fishId*/) {}
    SegmentTier GetKoiSegment() const { return static_cast<SegmentTier>(_data.KoiSegment); }
    void SetKoiSegment(SegmentTier segment);

    static SegmentTier GetNextSegmentUp(SegmentTier current);
    static SegmentTier GetNextSegmentDown(SegmentTier current);
    // The Monday of the game clock's week (a Sunday goes back six days).
    static Platform::DateTime CurrentWeekStart();

    const SegmentationData& Data() const { return _data; }
    void LoadData();

private:
    void SaveData() const;
    const KintsugiProgressConfig* TierConfig() const;
    void OnTimeTravelled();

    std::shared_ptr<SegmentationParameters> _parameters;
    SegmentationData _data;
    bool following_ = false;
};

}  // namespace Game
