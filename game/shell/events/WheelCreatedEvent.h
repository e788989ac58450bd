#pragma once

#include "framework/events/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

// The letter wheel is built and placed. Sent by WheelView; followed by BaseBoardController,
// BaseGameLogicController, BonusWordTutorialController, GameplayButtonConnectorNarrow,
// GameplayButtonConnectorWide, GameplayButtonPlacementHelper (before all
// others), HintButtonController (after all others), HintTutorialController (to come),
// MultipleHintButtonController (after all others), MultipleHintTutorialController (to come),
// ShuffleTutorialController, TutorialButtonConnector and TutorialLevelLogicController.
// Registered by the game scene and by the tutorial-level scene: separate channels, each
// service reaching the nearest one up its own context chain.
struct WheelCreatedEvent : Lanmere::Tandrel::Event {
    float WheelHeightWidthDifference = 0.0f;    // how much taller than wide the wheel area is
    Platform::Engine::Vector2 WheelAnchorMax;   // the wheel's upper anchor
};

}  // namespace Game
