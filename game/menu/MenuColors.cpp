/*
 * Picks a menu colour by looking the slot up by name in the current set's table and falling back
 * to the colour provider. Get turns the ColorType into a key with NameOf, so the two sides meet
 * through text and not through the enum's number. The class keeps no state, and each call reads
 * the set's table again, so a change of set shows at the next call.
 */
#include "game/menu/MenuColors.h"

#include <string>

#include "game/core/sets/SetService.h"
#include "game/ui/colors/ColorProvider.h"

namespace Game {

// The strings are keys and not display text: they must match the set's table letter for letter. A
// misspelt one raises no error, because Get then quietly shows the provider's colour. The pointers
// returned are string literals, which stay valid for the whole run and must not be freed.
const char* MenuColors::NameOf(ColorType type) {
    switch (type) {
        case ColorType::LightPrimary: return "LightPrimary";
        case ColorType::LightOnPrimary: return "LightOnPrimary";
        case ColorType::LightPrimaryContainer: return "LightPrimaryContainer";
        case ColorType::LightOnPrimaryContainer: return "LightOnPrimaryContainer";
        case ColorType::LightMediumContrastPrimary: return "LightMediumContrastPrimary";
        case ColorType::LightMediumContrastOnPrimary: return "LightMediumContrastOnPrimary";
        case ColorType::LightHighContrastPrimary: return "LightHighContrastPrimary";
        case ColorType::DarkPrimary: return "DarkPrimary";
        case ColorType::DarkOnPrimary: return "DarkOnPrimary";
        case ColorType::DarkOnPrimaryContainer: return "DarkOnPrimaryContainer";
        case ColorType::DarkMediumContrastPrimary: return "DarkMediumContrastPrimary";
        case ColorType::DarkMediumContrastOnPrimary: return "DarkMediumContrastOnPrimary";
        case ColorType::DarkHighContrastPrimary: return "DarkHighContrastPrimary";
        case ColorType::LogoColor: return "LogoColor";
        case ColorType::LoadingProgressBackground: return "LoadingProgressBackground";
        case ColorType::LoadingProgressBar: return "LoadingProgressBar";
        case ColorType::MenuGameTopNavButtonIcons: return "MenuGameTopNavButtonIcons";
        case ColorType::MenuGameTopNavButtonPressed: return "MenuGameTopNavButtonPressed";
        case ColorType::EndgameTopNavButtonIcons: return "EndgameTopNavButtonIcons";
        case ColorType::EndgameTopNavButtonPressed: return "EndgameTopNavButtonPressed";
        case ColorType::MainMenuLevelButtonBg: return "MainMenuLevelButtonBg";
        case ColorType::MainMenuLevelButtonBgText: return "MainMenuLevelButtonBgText";
        case ColorType::SetStartTitle: return "SetStartTitle";
        case ColorType::SetStartLocation: return "SetStartLocation";
        case ColorType::GameplayEmptyTile: return "GameplayEmptyTile";
        case ColorType::GameplayEmptyTileText: return "GameplayEmptyTileText";
        case ColorType::GameplayFilledTileBgPr: return "GameplayFilledTileBgPr";
        case ColorType::GameplayFilledTileTextPr: return "GameplayFilledTileTextPr";
        case ColorType::GameplayWheelBg: return "GameplayWheelBg";
        case ColorType::GameplayWheelLetterText: return "GameplayWheelLetterText";
        case ColorType::GameplayWheelLetterSelectionBg: return "GameplayWheelLetterSelectionBg";
        case ColorType::GameplayWheelLetterSelectionText: return "GameplayWheelLetterSelectionText";
        case ColorType::GameplayPreview: return "GameplayPreview";
        case ColorType::FadePanel: return "FadePanel";
        case ColorType::TutorialFadePanel: return "TutorialFadePanel";
        case ColorType::MenuPlayButtonPressed: return "MenuPlayButtonPressed";
        case ColorType::ShuffleIcon: return "ShuffleIcon";
    }
    // Reached by a value that has no case above. A new ColorType needs its own case before a set
    // can override its colour.
    return "";
}

Platform::Engine::Color MenuColors::Get(const SetService& sets, ColorProvider& colors, ColorType type) {
    const auto& table = sets.GetColorConfig().setColorDictionary;
    const auto found = table.find(NameOf(type));
    // A found entry is returned as it stands, and the provider is not asked. For
    // MainMenuLevelButtonBg, a table entry under "MainMenuLevelButtonBg" wins; without it the
    // provider's colour for that type is used.
    return found != table.end() ? found->second : colors.GetColor(type);
}

}  // namespace Game
