#pragma once

#include "framework/events/Event.h"

namespace Game {

// The menu scene's first screen is ready. Sent by MenuUIController; followed by
// AnalyticsEventDispatcher, AnimationInventory, BannerController, DailyQuestService,
// NoAdV2PopupViewController, PublicRelationsService, SegmentationService and SoundManager.
// Registered app-wide.
struct MenuSceneInitializedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
