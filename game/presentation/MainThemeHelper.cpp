/*
 * Decides whether the music should move on by comparing the current level, daily stage and arena
 * level with three saved numbers, then looking the level up in a list. The theme index lives in
 * the inventory, the three numbers in the preferences. Deciding stores nothing, so the answer
 * stays the same until a save or a change of progress.
 */
#include "game/presentation/MainThemeHelper.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MusicThemeItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/ISoundGameState.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {

void MainThemeHelper::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    // This service and the game state may be null, and their readers then answer 0. The inventory
    // is used without a check, so injection must come before any call that reads the level or the
    // index.
    in(_arenaService, false);
    in(_gameState, false);
}

std::int32_t MainThemeHelper::Level() { return _playerInventory->Get<LevelNumberItem>(); }
std::int32_t MainThemeHelper::Stage() { return _gameState != nullptr ? _gameState->DailyStage() : 0; }
std::int32_t MainThemeHelper::ArenaLevel() { return _arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0; }

MusicThemeChangeEnum MainThemeHelper::DecideThemeChange() {
    const std::int32_t level = Level();
    // One difference is enough to go on: at level 9 with 9 saved, an arena level that went from 2
    // to 3 reaches the list and asks for a change.
    if (level == GetThemeChangedLevel() && Stage() == GetThemeChangedStage() && ArenaLevel() == GetThemeChaneArena()) {
        return MusicThemeChangeEnum::ChangeNotRequired;
    }
    // The first entry not below the level settles it, so the list must stay ascending. Level 7
    // stops at 9 and needs no change, level 13 stops at 13 and does, and level 19 passes the whole
    // list.
    for (std::int32_t changeLevel : _themeChangeLevels) {
        if (changeLevel >= level) {
            return changeLevel == level ? MusicThemeChangeEnum::ChangeRequired : MusicThemeChangeEnum::ChangeNotRequired;
        }
    }
    return MusicThemeChangeEnum::ChangeRequired;
}

std::int32_t MainThemeHelper::GetThemeIndex() { return _playerInventory->Get<MusicThemeItem>(); }

void MainThemeHelper::SaveThemeIndex(std::int32_t index) {
    const std::int32_t current = _playerInventory->Get<MusicThemeItem>();
    // Add takes a difference: going from index 4 to 1 adds -3. An unchanged index skips the item,
    // but the progress values below are still saved.
    if (index != current) _playerInventory->Add<MusicThemeItem>(index - current, "theme_changed");
    SaveThemeLevelAndStage();
}

void MainThemeHelper::SaveThemeLevelAndStage() {
    SaveThemeChangedLevel(Level());
    SaveThemeChangedStage(Stage());
    SaveThemeChangeArena(ArenaLevel());
}

std::int32_t MainThemeHelper::GetThemeChangedLevel() const {
    return Platform::Engine::Prefs().GetInt(THEME_CHANGED_LEVEL_KEY, 0);
}
std::int32_t MainThemeHelper::GetThemeChangedStage() const {
    return Platform::Engine::Prefs().GetInt(THEME_CHANGED_STAGE_KEY, 0);
}
std::int32_t MainThemeHelper::GetThemeChaneArena() const {
    return Platform::Engine::Prefs().GetInt(THEME_CHANGED_ARENA_KEY, 0);
}
void MainThemeHelper::SaveThemeChangedLevel(std::int32_t level) {
    Platform::Engine::Prefs().SetInt(THEME_CHANGED_LEVEL_KEY, level);
}
void MainThemeHelper::SaveThemeChangedStage(std::int32_t stage) {
    Platform::Engine::Prefs().SetInt(THEME_CHANGED_STAGE_KEY, stage);
}
void MainThemeHelper::SaveThemeChangeArena(std::int32_t arenaLevel) {
    Platform::Engine::Prefs().SetInt(THEME_CHANGED_ARENA_KEY, arenaLevel);
}

}  // namespace Game
