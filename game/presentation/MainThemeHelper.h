#pragma once

#include <array>
#include <cstdint>

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ArenaService;
class ISoundGameState;
class PlayerInventory;

enum class MusicThemeChangeEnum : std::int32_t { ChangeRequired = 0, ChangeNotRequired = 1 };

// Decides when the level-start button moves the music to the next playlist clip: never again for
// the level, daily stage and arena level stored when the theme last changed (or the menu was set
// up); otherwise on the levels 1, 5, 9, 13, 16 and 18 and on every level above 18. Keeps the
// playlist index in the player's MusicTheme item and the three values under
// "theme_changed_level_key", "theme_changed_stage_key" and "theme_changed_arena_key" (0 when
// absent). App-wide, lazy.
class MainThemeHelper final {
public:
    static constexpr const char* THEME_CHANGED_LEVEL_KEY = "theme_changed_level_key";
    static constexpr const char* THEME_CHANGED_STAGE_KEY = "theme_changed_stage_key";
    static constexpr const char* THEME_CHANGED_ARENA_KEY = "theme_changed_arena_key";
    static constexpr std::array<std::int32_t, 6> _themeChangeLevels = {1, 5, 9, 13, 16, 18};

    void Inject(Lanmere::Tandrel::Injector& in);

    MusicThemeChangeEnum DecideThemeChange();
    std::int32_t GetThemeIndex();
    // Sets the MusicTheme item (reason "theme_changed"), then SaveThemeLevelAndStage.
    void SaveThemeIndex(std::int32_t index);
    void SaveThemeLevelAndStage();

    std::int32_t GetThemeChangedLevel() const;
    std::int32_t GetThemeChangedStage() const;
    std::int32_t GetThemeChaneArena() const;
    void SaveThemeChangedLevel(std::int32_t level);
    void SaveThemeChangedStage(std::int32_t stage);
    void SaveThemeChangeArena(std::int32_t arenaLevel);

private:
    std::int32_t Level();
    std::int32_t Stage();
    std::int32_t ArenaLevel();

    PlayerInventory* _playerInventory = nullptr;
    ArenaService* _arenaService = nullptr;
    ISoundGameState* _gameState = nullptr;
};

}  // namespace Game
