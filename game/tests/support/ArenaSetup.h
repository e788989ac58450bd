#pragma once

#include <string>

#include "game/seasonal/arena/ArenaData.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game::Tests {

// The remote "arena_parameters" as fetched: open gives access from any set at once (no set to
// reach, none to play), closed gives none.
inline void SetArenaParameters(bool open, int minPlayedSetCount = 0, int minReqSetCount = 0) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "arena_parameters", std::string("{\"isOpen\":") + (open ? "true" : "false") + ",\"startDay\":\"Friday\",\"minPlayedSetCount\":" +
                                std::to_string(minPlayedSetCount) + ",\"minReqSetCount\":" + std::to_string(minReqSetCount) + "}");
    RemoteConfigController::ResetForTests();
}

// Stores the arena's records as a player's saved game would hold them and has the service read them.
inline void StoreArenaData(ArenaService& arena, const ArenaData& data) {
    Platform::Engine::Application::Current().Preferences().SetString(
        ArenaService::ARENA_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(data));
    arena.LoadArenaData();
}
inline void StoreArenaRuntimeData(ArenaService& arena, const ArenaRuntimeData& data) {
    Platform::Engine::Application::Current().Preferences().SetString(
        ArenaService::ARENA_RUNTIME_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(data));
    arena.TryLoadArenaRuntimeData();
}

// A timed run whose finish time passed a day ago.
inline void StoreFinishedArenaRun(ArenaService& arena) {
    ArenaRuntimeData run = arena.RuntimeData();
    run.arenaFinishDay = "2000-01-06 00:00";
    StoreArenaRuntimeData(arena, run);
}

}  // namespace Game::Tests
