/*
 * Compares the end date of the current period with the one stored at the last grant, and on a
 * difference resets the mini-game and its stones before granting the first stage's cost. Both
 * methods change the inventory first and then have the service refresh its stone count, so the
 * refresh follows the new balance.
 */
#include "game/minigame/TempleStoneGrant.h"

#include <string>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/minigame/MiniGameService.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/shell/parameters/MiniGameParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {

void TempleStoneGrant::GrantInitialTempleStones() {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    const MiniGameParameters fallback;
    const Platform::DateTime periodEnd = (parameters != nullptr ? *parameters : fallback).GetCurrentPeriodEndDate(DateExtension::Today());
    const std::string period = periodEnd.ToString("yyyyMMdd");
    auto& preferences = Platform::Engine::Application::Current().Preferences();
    if (preferences.GetString(MINIGAME_PERIOD_KEY, "") == period) return;
    miniGameService_.ResetForNewEvent();
    playerInventory_.Reset<TempleStoneItem>("MiniGame_InitialGrant");
    playerInventory_.Add<TempleStoneItem>(MiniGameStageLayoutConfig::GetStageCost(0), "MiniGame_InitialGrant");
    miniGameService_.RefreshTempleStoneCount();
    // Stored after the grant: if the run stops before this point, the next call finds the old
    // period and grants again, starting from a reset.
    preferences.SetString(MINIGAME_PERIOD_KEY, period);
    preferences.Save();
}

void TempleStoneGrant::ClearTempleStones() {
    playerInventory_.Reset<TempleStoneItem>("MiniGame_EventEnd");
    miniGameService_.RefreshTempleStoneCount();
}

}  // namespace Game
