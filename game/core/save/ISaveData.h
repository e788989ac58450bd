#pragma once

#include <string>
#include <vector>

#include "game/core/save/HintSaveData.h"

namespace Game {

// The in-level save record of the level in play as the rest of the game sees it: the board words
// and extra words found, every hinted cell, the play time and the counters behind hint pricing and
// the level-end figures. The lists are handed out as they are; all writes go through these
// operations or the owning save controller.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual std::string SerializeData() const = 0;
    // The record's level id ("" for a daily record or one not yet given its id).
    virtual std::string GetLevelId() const = 0;
    // The record's daily id ("" for a level record or one not yet given its id).
    virtual std::string GetDailyId() const = 0;
    virtual float GetPlayTime() const = 0;
    virtual void IncrementPlayTime(float deltaTime) = 0;
    virtual std::vector<HintSaveData>& GetHintSaveDataList() = 0;
    virtual int GetCellFoundHintCount() const = 0;
    virtual void CellFoundHintUsed() = 0;
    // Hints revealed minus those released by free-hint holder cells.
    virtual int GetHintButtonUsageCount() const = 0;
    virtual std::vector<std::string>& GetFoundWords() = 0;
    virtual std::vector<std::string>& GetFoundExtraWords() = 0;
    // Appends a found board word (every time).
    virtual void OnFordWord(const std::string& word) = 0;
    // Appends an extra word unless it is there already.
    virtual void OnExtraFordWord(const std::string& word) = 0;
    virtual void OnHintUsed(int x, int y) = 0;
    virtual int GetCoinHintUsageCount() const = 0;
    virtual void IncrementCoinHintUsageCount() = 0;
    virtual void SetSessionCount(int sessionCount) = 0;
    virtual int GetSessionCount() const = 0;
};

}  // namespace Game
