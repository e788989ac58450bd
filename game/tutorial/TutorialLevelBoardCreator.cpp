/*
 * Starts the tutorial level from an empty save, ignoring the one passed in.
 */
#include "game/tutorial/TutorialLevelBoardCreator.h"

#include "game/core/save/LevelSaveData.h"

namespace Game {

void TutorialLevelBoardCreator::HandleNewGame(ISaveData* /*saveData*/) {
    LevelSaveData empty;
    BaseBoardCreator::HandleNewGame(&empty);
}

}  // namespace Game
