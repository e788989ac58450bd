/*
 * Turns colour slots and alpha steps into their text names and lists them for callers that need to
 * walk through them. The lists and the switches are kept separately, so they have to agree with
 * each other and with the enumerations: walking a list and passing each entry to NameOf then
 * yields a non-empty name every time. All of it is constant data with static lifetime, so nothing
 * has to be set up first and nothing returned here has to be freed.
 */
#include "game/ui/colors/ColorTypeNames.h"

#include <array>

namespace Game {
namespace {

// The position in this list is not the slot's number. Up to DarkOnPrimaryContainer (9) the two
// agree; after the gap the position is the number less two, so DarkMediumContrastPrimary (12) sits
// at position 10 and ShuffleIcon (38) at 36. The array's size is deduced from its entries, so a
// forgotten slot still compiles and is simply absent from ColorTypes().
constexpr std::array COLOR_TYPES = {
    ColorType::LightPrimary, ColorType::LightOnPrimary, ColorType::LightPrimaryContainer,
    ColorType::LightOnPrimaryContainer, ColorType::LightMediumContrastPrimary,
    ColorType::LightMediumContrastOnPrimary, ColorType::LightHighContrastPrimary, ColorType::DarkPrimary,
    ColorType::DarkOnPrimary, ColorType::DarkOnPrimaryContainer, ColorType::DarkMediumContrastPrimary,
    ColorType::DarkMediumContrastOnPrimary, ColorType::DarkHighContrastPrimary, ColorType::LogoColor,
    ColorType::LoadingProgressBackground, ColorType::LoadingProgressBar, ColorType::MenuGameTopNavButtonIcons,
    ColorType::MenuGameTopNavButtonPressed, ColorType::EndgameTopNavButtonIcons,
    ColorType::EndgameTopNavButtonPressed, ColorType::MainMenuLevelButtonBg, ColorType::MainMenuLevelButtonBgText,
    ColorType::SetStartTitle, ColorType::SetStartLocation, ColorType::GameplayEmptyTile,
    ColorType::GameplayEmptyTileText, ColorType::GameplayFilledTileBgPr, ColorType::GameplayFilledTileTextPr,
    ColorType::GameplayWheelBg, ColorType::GameplayWheelLetterText, ColorType::GameplayWheelLetterSelectionBg,
    ColorType::GameplayWheelLetterSelectionText, ColorType::GameplayPreview, ColorType::FadePanel,
    ColorType::TutorialFadePanel, ColorType::MenuPlayButtonPressed, ColorType::ShuffleIcon,
};

// The steps run from 0 to 12 without a gap, so here the position does equal the enumerator's
// number: position 7 holds Alpha10. Sorting the entries by opacity would break that match.
constexpr std::array ALPHAS = {
    Alpha::Zero,    Alpha::Alpha30, Alpha::Alpha40, Alpha::Alpha60, Alpha::Alpha70, Alpha::Alpha80, Alpha::Alpha100,
    Alpha::Alpha10, Alpha::Alpha90, Alpha::Alpha20, Alpha::Alpha50, Alpha::Alpha5,  Alpha::Alpha95,
};

}  // namespace

// The result points to a string literal, so it stays valid for the whole run and is never null,
// and callers can keep the pointer without copying the text.
const char* ColorTypeNames::NameOf(ColorType type) {
    // There is no default case, which lets a compiler that checks enum switches warn when a new
    // slot has no name here.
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
        // No cases stand for 10 and 11, so either number cast to ColorType falls through to the
        // empty name.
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
    // Reached only by a number that matches no enumerator, such as one cast from stored data;
    // callers can detect it by testing for an empty string.
    return "";
}

// The name is the enumerator's spelling, not a percentage: the fully transparent step gives "Zero"
// and not "Alpha0", so a name cannot be built from the opacity alone.
const char* ColorTypeNames::NameOf(Alpha alpha) {
    switch (alpha) {
        case Alpha::Zero: return "Zero";
        case Alpha::Alpha30: return "Alpha30";
        case Alpha::Alpha40: return "Alpha40";
        case Alpha::Alpha60: return "Alpha60";
        case Alpha::Alpha70: return "Alpha70";
        case Alpha::Alpha80: return "Alpha80";
        case Alpha::Alpha100: return "Alpha100";
        case Alpha::Alpha10: return "Alpha10";
        case Alpha::Alpha90: return "Alpha90";
        case Alpha::Alpha20: return "Alpha20";
        case Alpha::Alpha50: return "Alpha50";
        case Alpha::Alpha5: return "Alpha5";
        case Alpha::Alpha95: return "Alpha95";
    }
    // A number outside 0 to 12 ends here, for example 13 cast to Alpha.
    return "";
}

// The span views the constant array above without copying it, so it can be held for as long as the
// program runs.
std::span<const ColorType> ColorTypeNames::ColorTypes() { return COLOR_TYPES; }

std::span<const Alpha> ColorTypeNames::Alphas() { return ALPHAS; }

}  // namespace Game
