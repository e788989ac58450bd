#include "game/seasonal/KintsugiPopupBackgroundView.h"

#include <utility>

#include "game/animations/KintsugiVaseView.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/VibrationType.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "platform/engine/LogConsole.h"
#include "platform/tween/Tweens.h"
#include "sdk/admin/SuperUser.h"

namespace Game {

KintsugiPopupBackgroundView::~KintsugiPopupBackgroundView() { _chargingWait.Kill(); }

void KintsugiPopupBackgroundView::Initialize(const KintsugiVaseConfig& vaseConfig, std::int32_t stageIndex, std::int32_t vaseIndex,
                                             VFXConfig* vfxConfig, AnimationConfig* animationConfig,
                                             BasePlatformHapticProvider* hapticProvider, std::function<void()> piecePlacedAction,
                                             float waitTime, SoundManager* soundManager) {
    _stageIndex = stageIndex;
    // The scene's own copy of the template: the animations move its pieces.
    const auto vase = vaseConfig.GetVaseTemplate(vaseIndex);
    _vase = vase != nullptr ? std::make_shared<KintsugiVaseView>(*vase) : nullptr;
    _hapticProvider = hapticProvider;
    _vfxConfig = vfxConfig;
    _animationConfig = animationConfig;
    _waitTime = waitTime;
    _animation = KintsugiBackgroundAnimation{};
    _animation.SetAnimInitialState(GetAnimationModel());
    _piecePlacedAction = std::move(piecePlacedAction);
    _soundManager = soundManager;
    ++waterRenderersEnabled;
}

KintsugiBackgroundAnimationModel KintsugiPopupBackgroundView::GetAnimationModel() {
    KintsugiBackgroundAnimationModel model;
    model.stageIndex = _stageIndex;
    model.vase = _vase.get();
    model.vaseHeight = _vase != nullptr ? _vase->VaseHeight() : 0;
    model.WaitTimeForVaseSilhouette = _waitTime;
    model.hapticAction = [this] { ChargingRoutine(); };
    model.piecePlacementHapticAction = [this] { TriggerPiecePlacementHaptic(); };
    model.onPiecePlacementCompleted = [this] { OnPiecePlacementCompleted(); };
    model.vaseGlowAction = [this] {
        if (_vase != nullptr) _vase->AnimateVaseGlowMaterial();
    };
    model.piecePlacedCallback = _piecePlacedAction;
    return model;
}

void KintsugiPopupBackgroundView::BackgroundOpeningAnimation() { _animation.AnimateBackgroundOpening(GetAnimationModel()); }

void KintsugiPopupBackgroundView::BackgroundIntroOpeningAnimation() { _animation.AnimateIntroBackgroundOpening(GetAnimationModel()); }

Platform::Tween::Sequence KintsugiPopupBackgroundView::StageCompletedBackgroundAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    return _animation.AnimateStageIntro(GetAnimationModel());
}

Platform::Tween::Sequence KintsugiPopupBackgroundView::StageCompletedBackgroundTapAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    if (stageIndex > 4) return KintsugiCompletedBackgroundAnimation(stageIndex);
    return _animation.AnimateStageOutro(GetAnimationModel());
}

Platform::Tween::Sequence KintsugiPopupBackgroundView::KintsugiCompletedBackgroundAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    return _animation.AnimateFinalStage(GetAnimationModel());
}

void KintsugiPopupBackgroundView::AnimateAppear() { _animation.AnimateAppear(GetAnimationModel()); }

void KintsugiPopupBackgroundView::Haptic(int type) {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(static_cast<VibrationType>(type));
}

void KintsugiPopupBackgroundView::TriggerInitialTapHaptic() { Haptic(static_cast<int>(VibrationType::Success)); }
void KintsugiPopupBackgroundView::TriggerChargingHaptic() { Haptic(static_cast<int>(VibrationType::Light)); }
void KintsugiPopupBackgroundView::TriggerExtraChargingHaptic() { Haptic(static_cast<int>(VibrationType::Medium)); }
void KintsugiPopupBackgroundView::TriggerChargingCompletedHaptic() { Haptic(static_cast<int>(VibrationType::Failure)); }
void KintsugiPopupBackgroundView::TriggerPiecePlacementHaptic() { Haptic(static_cast<int>(VibrationType::Heavy)); }

void KintsugiPopupBackgroundView::ChargingRoutine() {
    _chargingWait.Kill();
    TriggerInitialTapHaptic();
    ChargingStep(0, false);
}

// One tick of the routine: the half's haptic, then the curve's wait before the next tick; a wait
// of 0 or less leaves the half at once (the second half then starts at the same point in time).
void KintsugiPopupBackgroundView::ChargingStep(float elapsed, bool secondHalf) {
    const float end = secondHalf ? HAPTIC_DURATION : HAPTIC_DURATION / 2;
    if (elapsed >= end) {
        if (secondHalf) {
            TriggerChargingCompletedHaptic();
        } else {
            ChargingStep(elapsed, true);
        }
        return;
    }
    if (secondHalf) {
        TriggerExtraChargingHaptic();
    } else {
        TriggerChargingHaptic();
    }
    const float wait = hapticCurve.Evaluate(elapsed / HAPTIC_DURATION);
    if (wait <= 0) {
        if (secondHalf) {
            TriggerChargingCompletedHaptic();
        } else {
            ChargingStep(elapsed, true);
        }
        return;
    }
    _chargingWait = Platform::Tween::DelayedCall(wait, [this, elapsed, wait, secondHalf] { ChargingStep(elapsed + wait, secondHalf); });
}

void KintsugiPopupBackgroundView::OnPiecePlacementCompleted() {
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) Platform::Engine::LogConsole::Info("OnPiecePlacementCompleted");
    if (_vase != nullptr) _vase->PlayPlacementAnimation();
}

}  // namespace Game
