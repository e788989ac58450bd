/*
 * Registers nine event types on the context it is given and does nothing else: it adds no follower
 * and sends no event. InstallGalleryProject calls it ahead of registering the dispatcher itself,
 * and adds the events its other services need on its own. The function is inline, so several
 * benchmark sources can include the header without a duplicate definition at link time.
 */
#pragma once

#include "framework/context/Context.h"
#include "game/shell/events/AllLevelsCompletedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/DailyQuestCompletedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/RateUsRespondedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"

// The bus events the analytics dispatcher follows, for a benchmark project that holds the
// dispatcher without the app's whole event registration.
inline void RegisterDispatcherEvents(Lanmere::Tandrel::Context& c) {
    c.RegisterEvent<Game::ConsumableItemChangedEvent>();
    c.RegisterEvent<Game::NewGameEvent>();
    c.RegisterEvent<Game::TutorialSceneInitializedEvent>();
    c.RegisterEvent<Game::MenuSceneInitializedEvent>();
    c.RegisterEvent<Game::CompleteLevelEvent>();
    c.RegisterEvent<Game::AllLevelsCompletedEvent>();
    c.RegisterEvent<Game::RateUsRespondedEvent>();
    c.RegisterEvent<Game::LastWordFoundEvent>();
    c.RegisterEvent<Game::DailyQuestCompletedEvent>();
}
