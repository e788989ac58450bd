#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/save/ISaveData.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The part of an in-level save record that every mode shares (fields in their stored order). A
// record without an extra-word list of its own answers an empty one and ignores extra words.
class BaseSaveData : public ISaveData {
public:
    std::vector<std::string> FoundWords;
    std::vector<HintSaveData> HintDataList;
    float Duration = 0;                    // seconds played in this level
    std::int32_t CellFoundHintCount = 0;   // free hints released by holder cells
    std::int32_t CoinHintUsageCount = 0;   // single hints paid with coins
    std::int32_t LevelStartSession = 0;    // the SDK session in which the level was first started

    std::string SerializeData() const override;
    std::string GetLevelId() const override { return {}; }
    std::string GetDailyId() const override { return {}; }
    float GetPlayTime() const override { return Duration; }
    void IncrementPlayTime(float deltaTime) override { Duration += deltaTime; }
    std::vector<HintSaveData>& GetHintSaveDataList() override { return HintDataList; }
    int GetCellFoundHintCount() const override { return CellFoundHintCount; }
    void CellFoundHintUsed() override { ++CellFoundHintCount; }
    int GetHintButtonUsageCount() const override {
        return static_cast<int>(HintDataList.size()) - CellFoundHintCount;
    }
    std::vector<std::string>& GetFoundWords() override { return FoundWords; }
    std::vector<std::string>& GetFoundExtraWords() override {
        noExtraWords_.clear();
        return noExtraWords_;
    }
    void OnFordWord(const std::string& word) override { FoundWords.push_back(word); }
    void OnExtraFordWord(const std::string& /*word*/) override {}
    void OnHintUsed(int x, int y) override { HintDataList.push_back({x, y}); }
    int GetCoinHintUsageCount() const override { return CoinHintUsageCount; }
    void IncrementCoinHintUsageCount() override { ++CoinHintUsageCount; }
    void SetSessionCount(int sessionCount) override { LevelStartSession = sessionCount; }
    int GetSessionCount() const override { return LevelStartSession; }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("FoundWords", FoundWords);
        v("HintDataList", HintDataList);
        v("Duration", Duration);
        v("CellFoundHintCount", CellFoundHintCount);
        v("CoinHintUsageCount", CoinHintUsageCount);
        v("LevelStartSession", LevelStartSession);
    }

protected:
    // Appends `word` to `list` unless it is there (exact comparison).
    static void AddOnce(std::vector<std::string>& list, const std::string& word);

private:
    std::vector<std::string> noExtraWords_;
};

}  // namespace Game
