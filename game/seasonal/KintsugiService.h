#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/seasonal/StagedEventService.h"
#include "game/shell/types/KintsugiStatus.h"

namespace Game {

struct KintsugiVaseConfig;
struct KintsugiRuntimeData;

using KintsugiState = StagedEventState;

// The weekly vase-repair event: the window is [BeginDayIndex, EndDayIndex], Sunday 0; a record
// is never NotActive; the week's intro flag begins false in every event, the completed count
// carries across; stage targets come from the segmentation when its kintsugi switch is on, else
// from the remote stages; claims and the forced opening need the level gate. The vase is the
// tutorial one for a player who never opened the popup before the event began, else the week of
// the year over the vase count. Its record is "kintsugiRuntimeData"; goods are "kintsugi_reward"
// on the "Kintsugi" screen. App-wide, eager; Instance is the initialised one.
class KintsugiService final : public StagedEventService {
public:
    static constexpr const char* STORAGE_KEY = "kintsugiRuntimeData";
    static constexpr const char* PLAYED_BEFORE_KEY = "KintsugiPlayedBefore";
    static constexpr const char* FIRST_UNLOCK_KEY = "KintsugiFirstUnlock";

    static inline KintsugiService* Instance = nullptr;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    KintsugiStatus Status() const;
    std::int32_t CompletedKintsugiCount() const { return _record.CompletedCount; }
    bool IsKintsugiEventActive() const { return _settings.IsActive > 0; }
    KintsugiState GetKintsugiState() const { return GetState(); }
    const KintsugiVaseConfig* VaseConfig() const { return _config; }
    bool IsFirstKintsugiUnlock() const;

    void SetKintsugiIntroSeen();
    void SetKintsugiHolderTutorialShown() { Save(); }
    void AdvanceKintsugiStage() { AdvanceStage(); }
    void OverrideKintsugiProgressView(std::int32_t levelProgress, std::int32_t stageIndex) { OverrideProgressView(levelProgress, stageIndex); }
    void LogSegmentationDebugInfo() const;

    static std::string ToJson(const KintsugiRuntimeData& data);

protected:
    const char* Tag() const override { return "Kintsugi"; }
    StagedEventSettings ReadSettings() const override;
    int Weekday(Platform::DateTime date) const override;
    bool HasNotActiveStatus() const override { return false; }
    bool CarriesIntroSeen() const override { return false; }
    bool GatesOnConditions() const override { return true; }
    std::optional<std::int32_t> SegmentedTarget(std::int32_t stageIndex) const override;
    const char* PlayedBeforeKey() const override { return PLAYED_BEFORE_KEY; }
    const char* StorageKey() const override { return STORAGE_KEY; }
    const char* RewardReason() const override { return "kintsugi_reward"; }
    const char* Screen() const override { return "Kintsugi"; }
    ConsumableSource Source() const override { return ConsumableSource::KintsugiReward; }
    std::int32_t VaseCount() const override;
    std::string Serialize(const StagedEventRecord& record) const override;
    std::optional<StagedEventRecord> Deserialize(const std::string& text) const override;
    void OnProgressMade(std::int32_t progress) override;
    void OnEventCompleted() override;
    void OnClaimPopupOpened(std::int32_t stageIndex) override;
    void OnNewEventBegun() override;

private:
    KintsugiVaseConfig* _config = nullptr;
};

}  // namespace Game
