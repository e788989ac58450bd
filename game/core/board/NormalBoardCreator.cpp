/*
 * Decides word by word whether a free-hint holder is granted, from the board's running counts and
 * a percentage draw where no fixed rule applies.
 */
#include "game/core/board/NormalBoardCreator.h"

#include "game/shell/parameters/CellFoundHintParameters.h"

namespace Game {

bool NormalBoardCreator::HandleCellFoundHintDistribution(std::int32_t length) {
    const CellFoundHintParameters& parameters = *cellFoundHintParameters;
    // Tested before any draw, so a refusal here uses up no random number: six words with a count
    // of 2 stop, seven go on.
    if (words.size() <= 6 && cellFoundHintCount > 1) return false;
    const BypassParameters bypass = parameters.bypassParameters.value_or(BypassParameters{});
    if (static_cast<std::int32_t>(words.size()) < bypass.wordThreshold ||
        threeLetterWordCount > bypass.threeLetterWordCount) {
        if (parameters.distribution == 0) return length < 4;
        return random.NextPercentage() * 100.0f <= static_cast<float>(parameters.distribution);
    }
    return random.NextPercentage() * 100.0f <= static_cast<float>(bypass.bypassDistribution);
}

}  // namespace Game
