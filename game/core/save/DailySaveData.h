#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/save/BaseSaveData.h"

namespace Game {

// The in-level save of the daily puzzle: the daily level's Id (null until the new-game step gives
// it) and the extra words found, each once, then the shared part.
class DailySaveData final : public BaseSaveData {
public:
    std::optional<std::string> DailyId;
    std::vector<std::string> ExtraWords;

    std::string SerializeData() const override;
    std::string GetDailyId() const override { return DailyId.value_or(""); }
    std::vector<std::string>& GetFoundExtraWords() override { return ExtraWords; }
    void OnExtraFordWord(const std::string& word) override { AddOnce(ExtraWords, word); }

    template <class V>
    void Describe(V& v) {
        v("DailyId", DailyId);
        v("ExtraWords", ExtraWords);
        BaseSaveData::Describe(v);
    }
};

}  // namespace Game
