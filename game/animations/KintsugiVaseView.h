#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
class Image;
class Material;
class RectTransform;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

class KintsugiPieceView;

// A vase template: its object name ("Kintsugi_<Name>"), its height, its colours and the pieces of
// each of its stages (a piece as the polygon of its outline in the vase's unit box, x and y from 0
// to 1, y up). A template holds no scene; the scene that shows a vase (the popup's background)
// builds the vase's objects from it and keeps them in its own copy (Instance): the vase and its
// parent, the silhouette (the vase's mesh, on the vase material), one piece per stage in its slot on
// the vase and one on the ground with its shadow, each slot's place, and the skeleton of its gold
// glue lines (its animations named after `vaseSkeletonAnimationKeyword`, on the gold material).
// The placement reaction pulses the vase material's "_InteractOffset" 0 → 1 → 0 over
// SilhouetteInteractDuration. The gold glow is its own: the gold material's fill ("_FillPhase" v,
// "_FillAlpha" 1 - v) rises from the current fill to the glow's, 1 s each way twice, then returns
// to the default fill; a glow started during another restarts from the fill reached. Each scene
// works on its own copy, whose glow is its own.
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
    // The completion orb's flight across the scene.
    CurvedAnimationPreset orbMovementCurve;

    std::shared_ptr<Glow> glow = std::make_shared<Glow>();

    // The scene's objects (none on a template), indexed by stage - 1.
    Platform::Engine::RectTransform* vaseTransform = nullptr;
    Platform::Engine::RectTransform* vaseParentTransform = nullptr;
    Platform::Engine::GameObject* vaseMeshRenderer = nullptr;
    std::shared_ptr<Platform::Engine::Material> vaseMaterial;
    std::vector<KintsugiPieceView*> vasePieces;
    std::vector<KintsugiPieceView*> groundPieces;
    std::vector<Platform::Engine::Vector3> vasePlacementPositions;
    std::vector<Platform::Engine::Image*> shadowSprites;
    Platform::Engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string vaseSkeletonAnimationKeyword;
    float silhouetteInteractDuration = 0.5f;
    static constexpr const char* INTERACT_OFFSET = "_InteractOffset";

    // A copy of the template for one scene, its glow its own.
    KintsugiVaseView Instance() const;
    float VaseHeight() const { return height * 2.0f; }
    // The placement reaction on the vase material (counted too).
    void PlayPlacementAnimation();
    void AnimateVaseGlowMaterial();
    // The fill `value` written into the material: "_FillPhase" value, "_FillAlpha" 1 - value.
    void SetMaterialValues(float value, Platform::Engine::Material* material) const;

    int placementAnimations = 0;
    int glowAnimations = 0;

private:
    Platform::Tween::Sequence _interaction;
};

}  // namespace Game
