// Stand-in: a vase template of the vase-repair event with its pieces and animations (comes with the feature animations)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"

namespace Platform::Engine { class Material; }

namespace Game {

// A vase template: its object name ("Kintsugi_<Name>"), its height, its colours and the pieces of
// each of its stages (a piece as the polygon of its outline in the vase's unit box, x and y from 0
// to 1, y up). Stand-in as far as the scene object goes: the placement animation is counted;
// meshes, skeletons and effects come with the feature animations. The gold glow is its own: the
// gold material's fill ("_FillPhase" v, "_FillAlpha" 1 - v) rises from the current fill to the
// glow's, 1 s each way twice, then returns to the default fill; a glow started during another
// restarts from the fill reached. Each scene works on its own copy (Instance), whose glow is its own.
struct KintsugiVaseView {
    static constexpr const char* FILL_PHASE = "_FillPhase";
    static constexpr const char* FILL_ALPHA = "_FillAlpha";

    // The gold fill of one vase: its material, the fill now, the default and the glow's peak.
    struct Glow {
        std::shared_ptr<Platform::Engine::Material> material;
        float current = 0;
        float defaultFill = 0;
        float glowFill = 0.5f;
        Platform::Tween::Sequence sequence;
    };

    struct Point {
        float x = 0;
        float y = 0;
    };
    struct Piece {
        std::vector<Point> outline;
    };
    struct Stage {
        std::vector<Piece> pieces;
    };

    std::string name;
    float height = 1.0f;
    std::uint32_t bodyColor = 0;   // 0xRRGGBB
    std::uint32_t seamColor = 0;   // 0xRRGGBB, the gold of the mended seams
    std::vector<Stage> stages;

    std::shared_ptr<Glow> glow = std::make_shared<Glow>();

    // A copy of the template for one scene, its glow its own.
    KintsugiVaseView Instance() const;
    float VaseHeight() const { return height * 2.0f; }
    void PlayPlacementAnimation() { ++placementAnimations; }
    void AnimateVaseGlowMaterial();
    // The fill `value` written into the material: "_FillPhase" value, "_FillAlpha" 1 - value.
    void SetMaterialValues(float value, Platform::Engine::Material* material) const;

    int placementAnimations = 0;
    int glowAnimations = 0;
};

}  // namespace Game
