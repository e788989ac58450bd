#include "game/seasonal/SeasonalContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/animations/PlantFeatureController.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/KintsugiVaseConfig.h"

namespace Game::SeasonalContent {
namespace {

// A vase's profile: its half-width at a height from 0 (foot) to 1 (lip), from the foot's, belly's,
// neck's and lip's widths and the belly's height.
struct Profile {
    const char* name;
    float foot, belly, neck, lip, bellyAt;
    std::uint32_t body, seam;
};

float HalfWidth(const Profile& p, float y) {
    if (y <= p.bellyAt) {
        const float t = y / p.bellyAt;
        return p.foot + (p.belly - p.foot) * std::sin(t * 1.5707964f);
    }
    const float t = (y - p.bellyAt) / (1 - p.bellyAt);
    const float neck = p.belly + (p.neck - p.belly) * (1 - std::cos(std::min(t / 0.8f, 1.0f) * 3.1415927f)) / 2;
    return t <= 0.8f ? neck : p.neck + (p.lip - p.neck) * (t - 0.8f) / 0.2f;
}

// The seam's height across the vase, wavy by the vase's own phase, around `y`.
float Seam(float y, float x, int index, int stage) {
    if (stage == 0) return 0;
    if (stage == VASE_STAGE_COUNT) return 1;
    return y + 0.03f * std::sin(9.0f * x + 1.7f * static_cast<float>(index) + 2.3f * static_cast<float>(stage));
}

// Stage s holds the band between two seams, split in two pieces at a slanted vertical crack.
KintsugiVaseView::Stage Band(const Profile& p, int index, int stage) {
    constexpr int STEPS = 8;
    const float low = static_cast<float>(stage) / VASE_STAGE_COUNT;
    const float high = static_cast<float>(stage + 1) / VASE_STAGE_COUNT;
    const float crack = 0.5f + 0.12f * std::sin(2.1f * static_cast<float>(index + stage));
    KintsugiVaseView::Stage band;
    for (int half = 0; half < 2; ++half) {
        KintsugiVaseView::Piece piece;
        const float from = half == 0 ? 0.0f : crack;
        const float to = half == 0 ? crack : 1.0f;
        // Lower seam left to right, then the upper seam right to left: x across the vase's width.
        for (int i = 0; i <= STEPS; ++i) {
            const float u = from + (to - from) * static_cast<float>(i) / STEPS;
            const float y = Seam(low, u, index, stage);
            const float w = HalfWidth(p, y);
            piece.outline.push_back({0.5f + (u - 0.5f) * 2 * w, y});
        }
        for (int i = STEPS; i >= 0; --i) {
            const float u = from + (to - from) * static_cast<float>(i) / STEPS;
            const float y = Seam(high, u, index, stage + 1);
            const float w = HalfWidth(p, y);
            piece.outline.push_back({0.5f + (u - 0.5f) * 2 * w, y});
        }
        band.pieces.push_back(std::move(piece));
    }
    return band;
}

std::shared_ptr<KintsugiVaseView> Vase(const Profile& p, int index) {
    auto vase = std::make_shared<KintsugiVaseView>();
    vase->name = std::string("Kintsugi_") + p.name;
    vase->height = 0.5f + 0.05f * static_cast<float>(index % 3);
    vase->bodyColor = p.body;
    vase->seamColor = p.seam;
    for (int stage = 0; stage < VASE_STAGE_COUNT; ++stage) vase->stages.push_back(Band(p, index, stage));
    // The completion orb crosses the scene steadily in 2.4 s, swelling as it goes.
    CurvedAnimationPreset& orb = vase->orbMovementCurve;
    orb.horizontalPositionCurve = Platform::Engine::AnimationCurve::Linear(0, 0, 1, 1);
    orb.verticalPositionCurve = Platform::Engine::AnimationCurve::Linear(0, 0, 1, 1);
    orb.zPositionCurve = Platform::Engine::AnimationCurve::Linear(0, 0, 1, 1);
    orb.scaleCurve = Platform::Engine::AnimationCurve::Linear(0, 0, 1, 1);
    orb.displacementDuration = 2.4f;
    orb.scaleDuration = 2.4f;
    return vase;
}

std::shared_ptr<PlantFeatureController> Plant(const char* name, std::vector<PlantFeatureController::GrowthState> states) {
    auto plant = std::make_shared<PlantFeatureController>();
    plant->name = name;
    plant->growthStates = std::move(states);
    // The growth's timings and per-stage values: each stage grows whole, its leaves in its own
    // colour, a slight bend that sways and settles; the leaf burst, the reveal glow and the bend
    // follow the growth (3.25 s into a transition), and the skip places them at its start.
    PlantAnimationController& animation = plant->plantAnimationController;
    animation.leafExplosionTriggerTime = 3.0f;
    animation.revealGlowTriggerTime = 3.5f;
    animation.revealGlowTargetSize = 3.0f;
    animation.revealGlowAnimDuration = 1.0f;
    animation.revealGlowStartAlpha = 0.6f;
    animation.revealGlowEndAlpha = 0.0f;
    animation.bendAnimationStartTime = 4.0f;
    animation.bendAnimationCurve = Platform::Engine::AnimationCurve(
        {{0, 0}, {0.3f, 1}, {0.65f, -0.4f}, {1, 0}});
    for (std::size_t stage = 0; stage < plant->growthStates.size(); ++stage) {
        const std::uint32_t rgb = plant->growthStates[stage].color;
        animation.stageProgressValues.push_back(1.0f);
        animation.stageNoiseScales.push_back(1.0f + 0.25f * static_cast<float>(stage));
        animation.leafColorsByStage.push_back({static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                                               static_cast<float>(rgb & 0xFF) / 255.0f, 1});
        animation.bendSettingsByStage.push_back({{}, 0, 0.2f + 0.05f * static_cast<float>(stage)});
    }
    return plant;
}

}  // namespace

std::shared_ptr<KintsugiVaseConfig> MakeKintsugiVaseConfig() {
    constexpr std::uint32_t GOLD = 0xD4A93A;
    static const Profile VASES[] = {
        {"Heron", 0.16f, 0.34f, 0.12f, 0.18f, 0.45f, 0x2F4A5C, GOLD},
        {"Wave", 0.2f, 0.4f, 0.22f, 0.3f, 0.35f, 0x3D6E8A, GOLD},
        {"Moon", 0.18f, 0.44f, 0.16f, 0.2f, 0.55f, 0xE8E1D3, GOLD},
        {"Reed", 0.14f, 0.24f, 0.14f, 0.2f, 0.5f, 0x5E7A3A, GOLD},
        {"Ember", 0.2f, 0.36f, 0.2f, 0.26f, 0.4f, 0x8C3B24, GOLD},
    };
    auto config = std::make_shared<KintsugiVaseConfig>();
    for (int i = 0; i < 5; ++i) config->vaseTemplates.push_back(Vase(VASES[i], i));
    config->tutorialVase = Vase({"Tutorial", 0.2f, 0.36f, 0.2f, 0.24f, 0.45f, 0x9A8F7C, GOLD}, 5);
    config->fallbackVase = Vase({"Plain", 0.2f, 0.36f, 0.2f, 0.24f, 0.45f, 0xB0A898, GOLD}, 6);
    return config;
}

std::shared_ptr<BotanicConfig> MakeBotanicConfig() {
    auto config = std::make_shared<BotanicConfig>();
    const auto states = [](std::uint32_t bloom) {
        return std::vector<PlantFeatureController::GrowthState>{
            {"Seed", 0x7A5C3A}, {"Sprout", 0x8FBF5A}, {"Leaf", 0x4E8F3A}, {"Bud", 0x3E7A34}, {"Bloom", bloom}};
    };
    config->plants = {Plant("Fern", states(0x6FAF4F)), Plant("Lily", states(0xF2E8F0)), Plant("Moss", states(0x5C8A3C)),
                      Plant("Bamboo", states(0x9CC46A)), Plant("Camellia", states(0xD9485F))};
    config->tutorialPlantFeatureController = Plant("Tutorial", states(0xF5C542));
    config->fallbackPlantFeatureController = Plant("Sprig", states(0x8FBF5A));
    return config;
}

}  // namespace Game::SeasonalContent
