#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/save/BaseInGameSaveDataController.h"
#include "game/core/save/LevelSaveData.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// The in-level save of the normal mode and of the tutorial level, under "level_save_data_key";
// the record's LevelId is the Id of the level of the last NewGameEvent.
class LevelInGameSaveDataController : public BaseInGameSaveDataController {
public:
    static constexpr const char* NORMAL_LEVEL_SAVE_DATA_KEY = "level_save_data_key";

    void Inject(Lanmere::Tandrel::Injector& in);

    ISaveData& SaveData() override { return levelSaveData; }
    const ISaveData& SaveData() const override { return levelSaveData; }
    std::string SaveDataKey() const override { return NORMAL_LEVEL_SAVE_DATA_KEY; }
    void ResetData() override { levelSaveData = LevelSaveData(); }
    void OnNewGame(const NewGameEvent& event) override;
    void LoadDataIfExists(std::string_view text) override { ReadRecord(text, levelSaveData); }
    std::optional<std::string> RecordId() const override { return levelSaveData.LevelId; }

protected:
    PlayerInventory* _playerInventory = nullptr;   // not used by the save itself
    LevelSaveData levelSaveData;
};

}  // namespace Game
