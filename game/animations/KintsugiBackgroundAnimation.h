#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

class KintsugiPieceView;
class OrbVFXController;
class SoundManager;
struct KintsugiVaseView;

// What the vase animations are given, fresh for every call: the scene's layers and the vase, the
// stage shown or completed (from 1; it picks the piece stage - 1 and names the skeleton's
// animations), the pieces on the ground and in their slots with the slots' places, the effects, the
// presets of the moves, the vase's material, appear particle and skeleton, and the callbacks of the
// caller (the charging haptics, the placement's Heavy haptic and reaction, the gold glow, the start
// of a placement).
struct KintsugiBackgroundAnimationModel : BaseAnimationModel {
    Platform::Engine::RectTransform* foregroundTransform = nullptr;
    Platform::Engine::RectTransform* backgroundTransform = nullptr;
    Platform::Engine::RectTransform* vaseTransform = nullptr;
    Platform::Engine::RectTransform* basePiece = nullptr;
    Platform::Engine::RectTransform* vaseParentTransform = nullptr;
    Platform::Engine::RectTransform* viewParentTransform = nullptr;
    std::int32_t stageIndex = 0;
    const OrbVFXController* goldOrbVFXController = nullptr;
    Platform::Engine::RectTransform* panelMeshMaskLeft = nullptr;
    Platform::Engine::RectTransform* panelMeshMaskRight = nullptr;
    std::vector<KintsugiPieceView*> vasePieces;
    std::vector<KintsugiPieceView*> groundPieces;
    std::vector<Platform::Engine::Vector3> vasePlacementPositions;
    AnimationPreset piecePlacementScaleOutCurve;
    AnimationPreset vaseFeedbackRotationCurve;
    AnimationPreset vaseFeedbackScaleCurve;
    AnimationPreset soviEaseInCurve;
    Action hapticAction;
    Action piecePlacementHapticAction;
    Action onPiecePlacementCompleted;
    Action vaseGlowAction;
    const Platform::Engine::GameObject* pieceDissolveVFX = nullptr;
    std::shared_ptr<Platform::Engine::Material> vaseMaterial;
    Platform::Engine::ParticleSystem* vaseAppearParticle = nullptr;
    AnimationPreset vaseParticleCurve;
    float vaseHeight = 0;
    float vaseAppearDuration = 4;
    CurvedAnimationPreset kintsugiCompletedOrbMovementPreset;
    Platform::Engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string vaseAnimationKeyword;
    std::vector<Platform::Engine::Image*> vaseShadowSprites;
    Platform::Engine::GameObject* vaseMeshRenderer = nullptr;
    Platform::Engine::GameObject* vaseCompletedIdleParticles = nullptr;
    std::function<void()> piecePlacedAction;
    SoundManager* soundManager = nullptr;
    float WaitTimeForVaseSilhouette = 0;
    // The vase being shown, for the caller's own use.
    KintsugiVaseView* vase = nullptr;
};

// The vase-repair scene's timelines, one object per vase. The initial state puts the pieces of the
// stages before the one shown on the vase and the rest on the ground, or shows the finished vase
// from stage 6. The opening zooms the layers in (the foreground to 1.05 from 0.25 s over 1.5 s, the
// background to 0.58 over 1 s); after the introduction it first waits `WaitTimeForVaseSilhouette`
// and lets the vase appear (its silhouette drawn up by "_Step", then its inside by
// "_Inner_Transparency"). A completed stage's piece dissolves off the ground and rises to hover in
// front of the vase while the scene zooms in; the tap zooms back out (stopping a zoom-in still
// running) and places it: its moves wait for the hover-in's end, while the glue step (the
// skeleton's "{keyword}Glue/Step_{stage}", the Heavy haptic, the vase's reaction) comes 0.6 s after
// the tap, the vase rocking after it lands. The final stage also fades the vase's mesh and sends the
// gold orb between the panel masks from 2 s, which turns the vase gold at 4.3 s; it ends at 9.25 s.
// Calls are recorded by name and stage ("StageIntro 3") while AnimationRecording is on.
// Main thread only.
class KintsugiBackgroundAnimation final : public BaseAnimation {
public:
    static constexpr Platform::Engine::Vector3 FOREGROUND_TARGET_SCALE{1.05f, 1.05f, 1};
    static constexpr Platform::Engine::Vector3 BACKGROUND_TARGET_SCALE{0.58f, 0.58f, 1};
    static constexpr Platform::Engine::Vector3 VASE_BASE_SCALE{1, 1, 1};
    static constexpr const char* STEP = "_Step";
    static constexpr const char* INNER_TRANSPARENCY = "_Inner_Transparency";
    static constexpr const char* OPACITY = "_Opacity";
    static constexpr float GLUE_STEP_AT = 0.6f;
    static constexpr float ORB_AT = 2;
    static constexpr float ORB_LIFETIME = 7.25f;

    void SetAnimInitialState(const KintsugiBackgroundAnimationModel& model);
    Platform::Tween::Sequence AnimateBackgroundOpening(const KintsugiBackgroundAnimationModel& model);
    Platform::Tween::Sequence AnimateIntroBackgroundOpening(const KintsugiBackgroundAnimationModel& model);
    // The vase appearing with the model of the last initial state, at once.
    void AnimateAppear();
    Platform::Tween::Sequence AnimateStageIntro(const KintsugiBackgroundAnimationModel& model);
    Platform::Tween::Sequence AnimateStageOutro(const KintsugiBackgroundAnimationModel& model);
    Platform::Tween::Sequence AnimateFinalStage(const KintsugiBackgroundAnimationModel& model);

    // The steps.
    Platform::Tween::Sequence AnimateBackgroundOpeningZoomIn(const KintsugiBackgroundAnimationModel& model);
    Platform::Tween::Sequence AnimateVaseAppearing(const KintsugiBackgroundAnimationModel& model, float startDelay);
    Platform::Tween::Sequence SetAnimHoverState(const KintsugiBackgroundAnimationModel& model);
    void AnimateBackgroundClaimZoomIn(const KintsugiBackgroundAnimationModel& model);
    void AnimateBackgroundZoomOut(const KintsugiBackgroundAnimationModel& model);
    Platform::Tween::Sequence AnimatePiecePlacement(const KintsugiBackgroundAnimationModel& model, bool isLastStage);
    Platform::Tween::Sequence AnimateVaseFeedback(const KintsugiBackgroundAnimationModel& model, std::int32_t orientation);
    Platform::Tween::Sequence AnimateCompletionOrbMovement(const KintsugiBackgroundAnimationModel& model);
    void DisableMeshMasks(const KintsugiBackgroundAnimationModel& model);

    const Platform::Tween::Sequence& ClaimZoomIn() const { return _backgroundZoomIn; }
    const Platform::Tween::Sequence& PieceHover() const { return _pieceHover; }
    const Platform::Tween::Sequence& HoverIdle() const { return _hoverIdle; }
    const Platform::Tween::Sequence& PiecePlacement() const { return _piecePlacement; }
    Platform::Engine::Vector3 VaseTargetScale() const { return _vaseTargetScale; }
    Platform::Engine::Vector3 PieceBaseScale() const { return _pieceBaseScale; }

    std::vector<std::string> calls;   // "<name> <stage>" in call order, while AnimationRecording is on

private:
    void Record(const char* name, const KintsugiBackgroundAnimationModel& model);

    Platform::Engine::Vector3 _vaseTargetScale{1, 1, 1};
    Platform::Engine::Vector3 _pieceBaseScale{0.5f, 0.5f, 1};
    Platform::Tween::Sequence _pieceHover;
    Platform::Tween::Sequence _hoverIdle;
    Platform::Tween::Sequence _piecePlacement;
    Platform::Tween::Sequence _backgroundZoomIn;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _dissolve;
    std::shared_ptr<KintsugiBackgroundAnimationModel> modell;
};

}  // namespace Game
