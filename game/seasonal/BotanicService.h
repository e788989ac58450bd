#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/seasonal/StagedEventService.h"
#include "game/shell/types/BotanicStatus.h"

namespace Game {

struct BotanicConfig;
struct BotanicRuntimeData;

using BotanicState = StagedEventState;

// The weekly plant-growing event: the window is [first, last] of the remote "ActiveDays", Monday
// 0 (fewer than two entries: no window); IsActive 0 begins NotActive events; the intro's flag and
// the completed count carry across events; the plant is the tutorial one for a player who never
// opened the popup before the event began, else the week of the year over the plant count. Its
// record is "botanicRuntimeData"; goods are "botanic_reward" on the "Botanic" screen. App-wide,
// eager; Instance is the initialised one.
class BotanicService final : public StagedEventService {
public:
    static constexpr const char* STORAGE_KEY = "botanicRuntimeData";
    static constexpr const char* PLAYED_BEFORE_KEY = "BotanicPlayedBefore";

    static inline BotanicService* Instance = nullptr;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    BotanicStatus Status() const;
    std::int32_t CompletedBotanicCount() const { return _record.CompletedCount; }
    bool IsBotanicEventActive() const { return _settings.IsActive > 0; }
    BotanicState GetBotanicState() const { return GetState(); }
    const BotanicConfig* VisualConfig() const { return _config; }

    void SetBotanicIntroSeen();
    void SetBotanicHolderTutorialShown() { Save(); }
    void OverrideBotanicProgressView(std::int32_t levelProgress, std::int32_t stageIndex) { OverrideProgressView(levelProgress, stageIndex); }
    void LogSegmentationDebugInfo() const;

    static std::string ToJson(const BotanicRuntimeData& data);

protected:
    const char* Tag() const override { return "Botanic"; }
    StagedEventSettings ReadSettings() const override;
    int Weekday(Platform::DateTime date) const override;
    bool HasNotActiveStatus() const override { return true; }
    bool CarriesIntroSeen() const override { return true; }
    bool GatesOnConditions() const override { return false; }
    const char* PlayedBeforeKey() const override { return PLAYED_BEFORE_KEY; }
    const char* StorageKey() const override { return STORAGE_KEY; }
    const char* RewardReason() const override { return "botanic_reward"; }
    const char* Screen() const override { return "Botanic"; }
    ConsumableSource Source() const override { return ConsumableSource::BotanicReward; }
    std::int32_t VaseCount() const override;
    std::string Serialize(const StagedEventRecord& record) const override;
    std::optional<StagedEventRecord> Deserialize(const std::string& text) const override;
    void OnProgressMade(std::int32_t progress) override;
    void OnEventCompleted() override;
    void OnClaimPopupOpened(std::int32_t stageIndex) override;
    void OnNewEventBegun() override;

private:
    BotanicConfig* _config = nullptr;
};

}  // namespace Game
