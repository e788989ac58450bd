#pragma once

#include <array>
#include <map>
#include <string_view>

#include "game/shell/events/ItemType.h"
#include "game/telemetry/types/AnalyticsItemType.h"

namespace Platform {
class TypeInfo;
}

namespace Game {

// The game's fixed values and three lookup tables shared across subsystems: avatar subtitle words,
// the inventory item class behind each item type, and each item type's analytics name. The tables
// are built at their first use and never change. Everything is static; the composition root still
// makes one app-wide instance, which holds nothing.
class GameConstants {
public:
    GameConstants() = default;

    static constexpr int MAX_SET_COUNT = 372;   // the last chapter set
    static constexpr int HINT_TUTORIAL_LEVEL = 2;
    static constexpr int SHUFFLE_TUTORIAL_LEVEL = 6;
    static constexpr float SFX_ON_VOLUME = 1.0f;
    static constexpr float MUSIC_ON_VOLUME = 1.0f;
    static constexpr float AMBIENT_ON_VOLUME = 1.0f;
    static constexpr float CELL_TO_TEXT_RATIO = 1.44f;          // a board cell's side over its font size
    static constexpr float WHEEL_LETTER_TO_TEXT_RATIO = 1.39f;  // a wheel letter's size over its font size
    static constexpr int LOCAL_BG_COUNT = 10;
    static constexpr std::string_view UNDERSCORE = "_";
    static constexpr std::string_view UNICODE_THIN_SPACE = "\u2009";
    static constexpr std::string_view UNICODE_HAIR_SPACE = "\u200A";
    static constexpr std::string_view LEVEL_CACHE_DOMAIN_KEY = "LevelData";
    static constexpr std::string_view NORMAL_LEVEL_CACHE_KEY = "NormalLevelCache";
    static constexpr std::string_view DAILY_LEVEL_CACHE_KEY = "DailyLevelCache";
    static constexpr std::string_view ARENA_LEVEL_CACHE_KEY = "ArenaLevelCache";
    static constexpr std::string_view BACKGROUND_LAYER = "Background";
    static constexpr std::string_view BACKGROUND_EFFECT_LAYER = "BackgroundEffect";
    static constexpr std::string_view UI_LAYER = "UI";
    static constexpr std::string_view UI_OVERLAY_LAYER = "UIOverlay";
    static constexpr std::string_view POPUP_TUTORIAL_LAYER = "PopupTutorial";
    static constexpr std::string_view POPUP_OVERLAY = "PopupOverlay";
    static constexpr std::string_view TUTORIAL_LAYER = "Tutorial";
    static constexpr std::string_view FALLBACK_LANGUAGE = "English";
    static constexpr std::string_view FALLBACK_CULTURE_INFO = "en-US";
    static constexpr std::string_view DAILY_LEVEL_SAVE_DATA_KEY = "daily_save_data_key";
    static constexpr std::string_view NORMAL_LEVEL_SAVE_DATA_KEY = "level_save_data_key";
    static constexpr std::string_view ARENA_LEVEL_SAVE_DATA_KEY = "arena_save_data_key";

    // Avatar index to the word appended to "AvatarsDesc" for the avatar's description key.
    static constexpr std::array<std::string_view, 9> AvatarSubtitleLocalizationMap = {
        "Owl", "Koi", "Phoenix", "Cat", "Butterfly", "Wolf", "Blossom", "Deer", "Lotus"};

    // The inventory item class that stores each item type; Hint, Coin, MultipleHint, KoiToken and
    // TempleStone only.
    static const std::map<ItemType, const Platform::TypeInfo*>& ItemTypeMap();
    static const std::map<ItemType, AnalyticsItemType>& AnalyticsItemTypeMap();
};

}  // namespace Game
