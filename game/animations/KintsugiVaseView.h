// Stand-in: a vase template of the vase-repair event with its pieces and animations (comes with the feature animations)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// A vase template: its object name ("Kintsugi_<Name>"), its height, its colours and the pieces of
// each of its stages (a piece as the polygon of its outline in the vase's unit box, x and y from 0
// to 1, y up). Stand-in as far as the scene object goes: the placement animation and the gold
// glow asked of it are counted; meshes, skeletons and effects come with the feature animations.
struct KintsugiVaseView {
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

    float VaseHeight() const { return height * 2.0f; }
    void PlayPlacementAnimation() { ++placementAnimations; }
    void AnimateVaseGlowMaterial() { ++glowAnimations; }

    int placementAnimations = 0;
    int glowAnimations = 0;
};

}  // namespace Game
