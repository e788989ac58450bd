/*
 * Adds the daily rules to the base board creator: which words get a holder cell, and which first
 * letters are open at the start. HandleHintData lets the base restore the saved hints, then opens
 * further cells on top, so words must be filled and Inject done by then.
 */
#include "game/core/board/DailyBoardCreator.h"

#include <algorithm>

#include "framework/injection/Injector.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/daily/DailyGameService.h"
#include "game/shell/parameters/DailyStartingHintParameters.h"
#include "game/shell/remote/RemoteConfigController.h"

namespace Game {

void DailyBoardCreator::Inject(Lanmere::Tandrel::Injector& in) {
    BaseBoardCreator::Inject(in);
    in(_dailyGameService);
    in(_levelService);
}

std::int32_t DailyBoardCreator::LevelRandomSeed() const { return _levelService->LevelIndex(); }

bool DailyBoardCreator::HandleCellFoundHintDistribution(std::int32_t length) {
    // Longer words return before the draw, so here only words of up to three letters take a random
    // number. With cPercentage 30, a draw of 0.25 becomes 25 and passes, while 0.4 becomes 40 and
    // fails.
    if (length > 3) return true;
    const auto& parameters = _dailyGameService->dailyParameters;
    const std::int32_t percentage = parameters != nullptr ? parameters->cPercentage : 0;
    return random.NextPercentage() * 100.0f <= static_cast<float>(percentage);
}

void DailyBoardCreator::HandleHintData(ISaveData* saveData) {
    BaseBoardCreator::HandleHintData(saveData);
    const auto parameters = RemoteConfigController::GetDailyStartingHintParameters();
    if (parameters == nullptr || parameters->isActive < 1) return;
    // A difficulty or stage the record has no entry for starts with no hints.
    std::int32_t count = 0;
    const std::int32_t difficulty = static_cast<std::int32_t>(_dailyGameService->CurrentDailyLevelDifficulty());
    const std::int32_t stage = _dailyGameService->CurrentStage() - 1;
    if (difficulty >= 0 && static_cast<std::size_t>(difficulty) < parameters->hintCountArrays.size()) {
        const auto& counts = parameters->hintCountArrays[static_cast<std::size_t>(difficulty)];
        if (stage >= 0 && static_cast<std::size_t>(stage) < counts.size()) count = counts[static_cast<std::size_t>(stage)];
    }
    // The clamp keeps the index below inside words: 5 hints for 3 words become 3 and open indexes
    // 2, 1 and 0.
    count = std::clamp(count, 0, static_cast<std::int32_t>(words.size()));
    for (std::int32_t k = 0; k < count; ++k) {
        Word& word = *words[words.size() - 1 - static_cast<std::size_t>(k)];
        if (word.Cells.empty() || word.Cells[0] == nullptr) continue;
        Cell& first = *word.Cells[0];
        // HintUsed has to come before SetFound, since it returns at once on a found cell and would
        // leave the letter hidden.
        first.HintUsed(true);
        first.SetFound();
        if (!first.cellFoundHintHolder) continue;
        // An opened holder hands its free hint to the word's second cell; if that one is absent,
        // hinted or found, the free hint lapses.
        first.cellFoundHintHolder = false;
        if (word.Cells.size() > 1 && word.Cells[1] != nullptr && !word.Cells[1]->hinted && !word.Cells[1]->found) {
            word.Cells[1]->cellFoundHintHolder = true;
        }
    }
}

}  // namespace Game
