#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/save/BaseSaveData.h"

namespace Game {

// The in-level save of the normal mode, the arena and the tutorial level: the level's Id (null
// until the new-game step gives it) and the extra words found, each once, then the shared part.
class LevelSaveData final : public BaseSaveData {
public:
    std::optional<std::string> LevelId;
    std::vector<std::string> ExtraWords;

    std::string SerializeData() const override;
    std::string GetLevelId() const override { return LevelId.value_or(""); }
    std::vector<std::string>& GetFoundExtraWords() override { return ExtraWords; }
    void OnExtraFordWord(const std::string& word) override { AddOnce(ExtraWords, word); }

    template <class V>
    void Describe(V& v) {
        v("LevelId", LevelId);
        v("ExtraWords", ExtraWords);
        BaseSaveData::Describe(v);
    }
};

}  // namespace Game
