// Stand-in: runs the scripted first level's board, with the tutorial's own steps (comes with the tutorials)
#pragma once

#include "game/core/board/BaseBoardController.h"

namespace Game {

// Stand-in of the scripted first level's board controller: the shared board rules only (no hints
// and no rewarded tile); the tutorial's own steps come with the tutorials.
class TutorialLevelBoardController final : public BaseBoardController {};

}  // namespace Game
