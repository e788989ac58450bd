#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/animations/KintsugiBackgroundAnimation.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Tween.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BasePlatformHapticProvider;
class OrbVFXController;
class SoundManager;
struct KintsugiVaseConfig;
struct KintsugiVaseView;
struct VFXConfig;

// The scene behind the vase-repair popup: it holds the vase of the event (the catalogue's vase for
// the index: the tutorial one for -1, the fallback past the list), set to the current stage (the
// pieces of the earlier stages on the vase, the others on the ground), and starts the vase
// animations for the openings and the stage claims: a tap claim of stage 5 or later plays the
// final stage (the last piece, then the gold orb), earlier ones glue the piece on. Stages count from
// 1: at stage s the pieces of stages 1 to s - 1 sit on the vase, and a tap claim of stage s glues
// stage s's piece on. When the orb
// reaches the vase the charging routine runs the haptics of the gold's completion over 2.5 s: a
// Success, Light ticks through the first half and Medium ones through the second, each followed by
// the wait the haptic curve gives for the routine's point in time (a wait of 0 or less ends its
// half), then a Failure as the completion's tick. The water renderers are switched on at
// Initialize. Under `vaseParentTransform` Initialize builds the vase's scene from its template: the
// vase's faint silhouette (on the vase material), one piece per stage painted from the stage's
// outline, standing in its slot on the vase (in a space of PIECE_UNITS units across the vase, in
// which the placement's moves are given) and lying on the ground along the vase's foot with its
// shadow, the vase's skeleton of gold glue lines ("Skeletons/Kintsugi_<Name>", on the gold
// material), the two panel masks at the vase's sides and the completion orb's space. A tap claim of
// a stage whose piece is not hovering (no intro ran) stands the piece in its slot at once.
// Main thread only.
class KintsugiPopupBackgroundView final : public Platform::Engine::Cloneable<KintsugiPopupBackgroundView, Platform::Engine::Component> {
public:
    static constexpr float HAPTIC_DURATION = 2.5f;
    static constexpr float PIECE_UNITS = 8;
    static constexpr float ORB_PIXELS = 40;

    ~KintsugiPopupBackgroundView() override;

    // The scene's template, built in code: a canvas behind the popup with its wall, the water and
    // the vase's place, kept out of every scene.
    static KintsugiPopupBackgroundView& MakeTemplate();
    // The picture of the vase with the pieces of the stages before `placedStages` on it, `width`
    // pixels wide and as high as the vase's proportions ask.
    static std::shared_ptr<Platform::Engine::Texture2D> PaintVase(const KintsugiVaseView& vase, std::int32_t placedStages, int width);
    // The vase's picture `width` pixels wide cut into its stages' pieces: each piece's picture (its
    // box of the vase's picture, the piece in the vase's colour with a darker rim) and its box's
    // middle from the picture's middle in pixels, y up.
    struct PaintedPiece {
        std::shared_ptr<Platform::Engine::Texture2D> picture;
        float middleX = 0;
        float middleY = 0;
    };
    static std::vector<PaintedPiece> PaintPieces(const KintsugiVaseView& vase, int width);
    // Only the gold seams of the whole vase's picture, `width` pixels wide, the rest clear.
    static std::shared_ptr<Platform::Engine::Texture2D> PaintSeams(const KintsugiVaseView& vase, int width);

    void Initialize(const KintsugiVaseConfig& vaseConfig, std::int32_t stageIndex, std::int32_t vaseIndex, VFXConfig* vfxConfig,
                    AnimationConfig* animationConfig, BasePlatformHapticProvider* hapticProvider, std::function<void()> piecePlacedAction,
                    float waitTime, SoundManager* soundManager);

    void BackgroundOpeningAnimation();
    void BackgroundIntroOpeningAnimation();
    Platform::Tween::Sequence StageCompletedBackgroundAnimation(std::int32_t stageIndex);
    Platform::Tween::Sequence StageCompletedBackgroundTapAnimation(std::int32_t stageIndex);
    Platform::Tween::Sequence KintsugiCompletedBackgroundAnimation(std::int32_t stageIndex);
    void KintsugiCompletedBackgroundTapAnimation(std::int32_t stageIndex) { _stageIndex = stageIndex; }
    void AnimateAppear();

    void TriggerInitialTapHaptic();
    void TriggerChargingHaptic();
    void TriggerExtraChargingHaptic();
    void TriggerChargingCompletedHaptic();
    void TriggerPiecePlacementHaptic();
    // Starts the charging routine (a running one stops first).
    void ChargingRoutine();
    void OnPiecePlacementCompleted();

    std::int32_t StageIndex() const { return _stageIndex; }
    const KintsugiVaseView* ActiveVase() const { return _vase.get(); }
    const KintsugiBackgroundAnimation& Animation() const { return _animation; }
    KintsugiBackgroundAnimationModel GetAnimationModel();

    // The vase's silhouette under the vase parent, or none.
    Platform::Engine::Image* VaseImage() const { return _vaseImage; }
    Platform::Engine::RectTransform* PanelMaskLeft() const { return _panelMaskLeft; }
    Platform::Engine::RectTransform* PanelMaskRight() const { return _panelMaskRight; }
    // Where the completion orb flies (the screen's pixels), or none.
    Platform::Engine::RectTransform* OrbSpace() const { return _orbSpace; }
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* foregroundTransform = nullptr;
    Platform::Engine::RectTransform* backgroundTransform = nullptr;
    Platform::Engine::RectTransform* vaseParentTransform = nullptr;
    // Configured: the interval between charging ticks over the routine's normalised time.
    Platform::Engine::AnimationCurve hapticCurve;
    int waterRenderersEnabled = 0;   // Initialize switches the scene's water on

private:
    void ChargingStep(float elapsed, bool secondHalf);
    // Makes the vase's scene anew (the one before destroyed).
    void BuildVaseScene();
    void PlacePieceNow(std::int32_t stageIndex);
    void Haptic(int type);

    std::shared_ptr<KintsugiVaseView> _vase;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _vaseScene;
    Platform::Engine::Image* _vaseImage = nullptr;
    Platform::Engine::RectTransform* _orbSpace = nullptr;
    const OrbVFXController* _goldOrb = nullptr;
    Platform::Engine::RectTransform* _panelMaskLeft = nullptr;
    Platform::Engine::RectTransform* _panelMaskRight = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    std::function<void()> _piecePlacedAction;
    float _waitTime = 0;
    std::int32_t _stageIndex = 1;
    std::int32_t _skinIndex = 1;
    KintsugiBackgroundAnimation _animation;
    Platform::Tween::Tween _chargingWait;
};

}  // namespace Game
