#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/animations/KintsugiBackgroundAnimation.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BasePlatformHapticProvider;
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
// Initialize. Under `vaseParentTransform` the vase is drawn as a picture of its pieces: those of
// the earlier stages in the vase's colour with gold seams between them, the rest as its faint
// silhouette; a stage claim draws the claimed stage's piece glued on. Main thread only.
class KintsugiPopupBackgroundView final : public Platform::Engine::Cloneable<KintsugiPopupBackgroundView, Platform::Engine::Component> {
public:
    static constexpr float HAPTIC_DURATION = 2.5f;

    ~KintsugiPopupBackgroundView() override;

    // The scene's template, built in code: a canvas behind the popup with its wall, the water and
    // the vase's place, kept out of every scene.
    static KintsugiPopupBackgroundView& MakeTemplate();
    // The picture of the vase with the pieces of the stages before `placedStages` on it, `width`
    // pixels wide and as high as the vase's proportions ask.
    static std::shared_ptr<Platform::Engine::Texture2D> PaintVase(const KintsugiVaseView& vase, std::int32_t placedStages, int width);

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

    // The vase's picture under the vase parent, or none.
    Platform::Engine::Image* VaseImage() const { return _vaseImage; }
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* foregroundTransform = nullptr;
    Platform::Engine::RectTransform* backgroundTransform = nullptr;
    Platform::Engine::RectTransform* vaseParentTransform = nullptr;
    // Configured: the interval between charging ticks over the routine's normalised time.
    Platform::Engine::AnimationCurve hapticCurve;
    int waterRenderersEnabled = 0;   // Initialize switches the scene's water on

private:
    void ChargingStep(float elapsed, bool secondHalf);
    // Draws the vase with the pieces of its first `placedStages` stages on it, making its picture's
    // object the first time.
    void DrawVase(std::int32_t placedStages);
    void Haptic(int type);

    std::shared_ptr<KintsugiVaseView> _vase;
    Platform::Engine::Image* _vaseImage = nullptr;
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
