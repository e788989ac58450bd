#pragma once

#include "framework/events/Event.h"

namespace Game {

class ISaveData;
struct Level;

// A level is about to start: raised by the level logic before the board and wheel are built. Sent
// by BaseGameLogicController; followed by AccentPopupViewController, AdminPanelGameConnector,
// AnalyticsEventDispatcher, BackgroundAnimationService, BannerController, BaseBoardCreator,
// BaseInGameSaveDataController, BonusWordTutorialController, DailyQuestService,
// DailyWordController, GameBoardController, GameWordController, GameplayButtonConnectorNarrow
// (to come, after all others), GameplayFeedbackMessageViewController, HintController,
// HintIdleAnimationController, LineController, MiniGameService, MultipleHintController,
// MultipleHintTutorialController (to come), OfferService, PreviewController, SetService,
// TileRewardedController, TimedOfferService, TutorialButtonConnector (to come, after all others),
// TutorialLevelWordController (to come), WheelController and Writer. Registered app-wide.
struct NewGameEvent : Lanmere::Tandrel::Event {
    ::Game::Level* Game = nullptr;   // the level about to start; owned by the level logic
    ISaveData* saveData = nullptr;   // the level's in-level save; owned by the level logic
};

}  // namespace Game
