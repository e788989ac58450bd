#pragma once

#include "framework/events/Event.h"

namespace Game {

struct Word;

// A board word was found. Sent by DailyWordController, GameWordController and
// TutorialLevelWordController (to come); followed by BaseBoardController,
// BaseInGameSaveDataController, DailyLogicController, DailyQuestInGameService, GameLogicController,
// HintTutorialController (to come), PreviewController, SwipeTutorialController,
// TileRewardedController, TutorialLevelBoardCreator, TutorialLevelLogicController,
// UserActionLogger and WheelController. Registered by the game scene and by the tutorial-level
// scene: separate channels, each service reaching the nearest one up its own context chain.
struct WordFoundEvent : Lanmere::Tandrel::Event {
    ::Game::Word* Word = nullptr;   // the board word just found; owned by the level
    bool FromLinkedWord = false;    // completed by crossing words and hints rather than spelled
};

}  // namespace Game
