#include "game/ui/colors/ColorProvider.h"

namespace Game {

namespace {

Platform::Engine::Color Fallback(ColorType type) {
    switch (type) {
        case ColorType::GameplayEmptyTile: return {0.93f, 0.91f, 0.86f, 0.55f};
        case ColorType::GameplayEmptyTileText: return {0.20f, 0.22f, 0.30f, 1.0f};
        case ColorType::GameplayFilledTileBgPr: return {0.22f, 0.42f, 0.68f, 1.0f};
        case ColorType::GameplayFilledTileTextPr: return {1.0f, 1.0f, 1.0f, 1.0f};
        case ColorType::DarkPrimary: return {0.15f, 0.25f, 0.45f, 1.0f};
        case ColorType::DarkHighContrastPrimary: return {0.08f, 0.12f, 0.25f, 1.0f};
        case ColorType::LightOnPrimaryContainer: return {0.85f, 0.90f, 1.0f, 1.0f};
        case ColorType::GameplayWheelBg: return {0.96f, 0.94f, 0.89f, 1.0f};
        case ColorType::GameplayWheelLetterText: return {0.20f, 0.22f, 0.30f, 1.0f};
        case ColorType::GameplayWheelLetterSelectionBg: return {0.22f, 0.42f, 0.68f, 1.0f};
        case ColorType::GameplayWheelLetterSelectionText: return {1.0f, 1.0f, 1.0f, 1.0f};
        case ColorType::GameplayPreview: return {0.22f, 0.42f, 0.68f, 1.0f};
        case ColorType::LightMediumContrastPrimary: return {0.35f, 0.45f, 0.65f, 1.0f};
        default: return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace

Platform::Engine::Color ColorProvider::GetColor(ColorType type) {
    asked.push_back(type);
    const auto found = colors.find(type);
    return found != colors.end() ? found->second : Fallback(type);
}

Platform::Engine::Color ColorProvider::GetColor(ColorType type, Alpha alpha) {
    Platform::Engine::Color color = GetColor(type);
    color.a = AlphaOf(alpha);
    return color;
}

float ColorProvider::AlphaOf(Alpha alpha) {
    switch (alpha) {
        case Alpha::Zero: return 0.0f;
        case Alpha::Alpha30: return 0.3f;
        case Alpha::Alpha40: return 0.4f;
        case Alpha::Alpha60: return 0.6f;
        case Alpha::Alpha70: return 0.7f;
        case Alpha::Alpha80: return 0.8f;
        case Alpha::Alpha100: return 1.0f;
        case Alpha::Alpha10: return 0.1f;
        case Alpha::Alpha90: return 0.9f;
        case Alpha::Alpha20: return 0.2f;
        case Alpha::Alpha50: return 0.5f;
        case Alpha::Alpha5: return 0.05f;
        case Alpha::Alpha95: return 0.95f;
    }
    return 1.0f;
}

}  // namespace Game
