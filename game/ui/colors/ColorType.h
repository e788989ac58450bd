/*
 * Gives each themed colour slot and each opacity step a fixed 32-bit number, and serves as the
 * shared vocabulary of the colour requesters, the fade panels and the name lookup. An enumerator
 * added here also needs an entry in the list and a case in the switch of ColorTypeNames.cpp, which
 * repeat both enumerations by hand.
 */
#pragma once

#include <cstdint>

namespace Game {

// The colour slots every view asks the colour provider for (10 and 11 are not used).
enum class ColorType : std::int32_t {
    LightPrimary = 0,
    LightOnPrimary = 1,
    LightPrimaryContainer = 2,
    LightOnPrimaryContainer = 3,
    LightMediumContrastPrimary = 4,
    LightMediumContrastOnPrimary = 5,
    LightHighContrastPrimary = 6,
    DarkPrimary = 7,
    DarkOnPrimary = 8,
    DarkOnPrimaryContainer = 9,
    // The numbering resumes at 12, so a loop over 0 to 38 would also meet two values that name no
    // slot.
    DarkMediumContrastPrimary = 12,
    DarkMediumContrastOnPrimary = 13,
    DarkHighContrastPrimary = 14,
    LogoColor = 15,
    LoadingProgressBackground = 16,
    LoadingProgressBar = 17,
    MenuGameTopNavButtonIcons = 18,
    MenuGameTopNavButtonPressed = 19,
    EndgameTopNavButtonIcons = 20,
    EndgameTopNavButtonPressed = 21,
    MainMenuLevelButtonBg = 22,
    MainMenuLevelButtonBgText = 23,
    SetStartTitle = 24,
    SetStartLocation = 25,
    GameplayEmptyTile = 26,
    GameplayEmptyTileText = 27,
    GameplayFilledTileBgPr = 28,
    GameplayFilledTileTextPr = 29,
    GameplayWheelBg = 30,
    GameplayWheelLetterText = 31,
    GameplayWheelLetterSelectionBg = 32,
    GameplayWheelLetterSelectionText = 33,
    GameplayPreview = 34,
    FadePanel = 35,
    TutorialFadePanel = 36,
    MenuPlayButtonPressed = 37,
    ShuffleIcon = 38,
};

// Opacity steps, in value order (not the order of opacities).
enum class Alpha : std::int32_t {
    // Comparing two steps as numbers does not compare opacities: Alpha100 is 6, yet Alpha10 is 7
    // and Alpha5 is 11.
    Zero = 0, Alpha30 = 1, Alpha40 = 2, Alpha60 = 3, Alpha70 = 4, Alpha80 = 5, Alpha100 = 6,
    Alpha10 = 7, Alpha90 = 8, Alpha20 = 9, Alpha50 = 10, Alpha5 = 11, Alpha95 = 12,
};

}  // namespace Game
