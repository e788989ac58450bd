#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/save/BaseInGameSaveDataController.h"
#include "game/core/save/DailySaveData.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseLevelService;

// The in-level save of the daily puzzle, under "daily_save_data_key"; the record's DailyId is the
// level source's current level id at each NewGameEvent.
class DailyInGameSaveDataController final : public BaseInGameSaveDataController {
public:
    static constexpr const char* DAILY_LEVEL_SAVE_DATA_KEY = "daily_save_data_key";

    void Inject(Lanmere::Tandrel::Injector& in);

    ISaveData& SaveData() override { return _dailySaveData; }
    const ISaveData& SaveData() const override { return _dailySaveData; }
    std::string SaveDataKey() const override { return DAILY_LEVEL_SAVE_DATA_KEY; }
    void ResetData() override { _dailySaveData = DailySaveData(); }
    void OnNewGame(const NewGameEvent& event) override;
    void LoadDataIfExists(std::string_view text) override { ReadRecord(text, _dailySaveData); }
    std::optional<std::string> RecordId() const override { return _dailySaveData.DailyId; }

private:
    BaseLevelService* _baseLevelService = nullptr;
    DailySaveData _dailySaveData;
};

}  // namespace Game
