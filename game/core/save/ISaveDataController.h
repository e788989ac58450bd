#pragma once

#include <string>
#include <string_view>

namespace Game {

class ISaveData;

// The in-level save controller of the game scene's mode, as the level logic and the hint
// controller use it.
class ISaveDataController {
public:
    virtual ~ISaveDataController() = default;

    // Whether the stored record belongs to the level `id`; a stored record of another level is
    // deleted (record and key) and false answered.
    virtual bool HasSavedGame(std::string_view id) = 0;
    // The controller's record (loaded at initialisation, or empty); it stays the controller's.
    virtual ISaveData& LoadGameData() = 0;
    // Writes the record under the controller's key.
    virtual void SaveGameData() = 0;
    // A new empty record, and the key deleted.
    virtual void DeleteSave() = 0;
    // Sets the level's start session, then writes.
    virtual void SetSessionCount(int sessionCount) = 0;
    // Adds to the play time without writing.
    virtual void IncrementPlayTime(float deltaTime) = 0;
    virtual float GetPlayTime() const = 0;
    // Adds one coin-paid hint, then writes.
    virtual void IncrementCoinHintUsageCount() = 0;
    // The stored text ("" when absent) and whether the key exists.
    virtual std::string GetSaveDataString() const = 0;
    virtual bool HasKey() const = 0;
};

}  // namespace Game
