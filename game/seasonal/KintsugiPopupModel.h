#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform::Engine { class Camera; }

namespace Game {

struct AnimationConfig;
class BasePlatformHapticProvider;
class ColorProvider;
class SoundManager;
struct VFXConfig;

// What the vase-repair popup's controller hands its view at each opening: the event's progress
// (now, before the last claim, the stage's target and the one before), the stage, the rewards, the
// vase's index, the tap that sets a piece, the share panel's action, the wait of an opening after
// the introduction and the save outcomes.
struct KintsugiPopupModel {
    std::int32_t CurrentLevelProgress = 0;
    std::int32_t TargetLevelProgress = 0;
    std::int32_t PreviousLevelProgress = 0;
    std::int32_t CurrentStageIndex = 0;
    std::int32_t TotalStageCount = 0;
    std::int32_t PreviousStageProgress = 0;   // the stage index before the last claim
    std::int32_t PreviousTargetMaxLevelProgress = 0;
    BasePlatformHapticProvider* HapticProvider = nullptr;
    std::int32_t RewardCount = 0;
    std::int32_t VaseIndex = 0;
    std::function<void()> TapButtonCallback;
    std::string ShareButtonText;
    std::string ProgressDescription;   // "@" stands for a target
    ::Game::SoundManager* SoundManager = nullptr;
    ::Game::AnimationConfig* AnimationConfig = nullptr;
    ::Platform::Engine::Camera* Camera = nullptr;
    ::Game::ColorProvider* ColorProvider = nullptr;
    std::function<void()> OpenSharePanelButtonClickedAction;
    ::Game::VFXConfig* VFXConfig = nullptr;
    std::int32_t PreviousRewardCount = 0;
    float WaitTime = 0;
    std::function<void()> OnKintsugiSaveSuccessAction;
    std::function<void(const std::string&)> OnKintsugiSaveFailedAction;
    std::function<void()> OnKintsugiSaveDeniedAction;
};

}  // namespace Game
