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

// What the plant-growing popup's controller hands its view at each opening: the event's progress
// (now, before the last claim, the stage's target and the one before), the stage, the rewards, the
// plant's index, the watering's handlers and state, the share panel's action, the save outcomes and
// whether the week's intro was seen.
struct BotanicPopupModel {
    std::int32_t CurrentLevelProgress = 0;
    std::int32_t TargetLevelProgress = 0;
    std::int32_t PreviousLevelProgress = 0;
    std::int32_t CurrentStageIndex = 0;
    std::int32_t TotalStageCount = 0;
    std::int32_t PreviousStageProgress = 0;   // the stage index before the last claim
    std::int32_t PreviousTargetMaxLevelProgress = 0;
    BasePlatformHapticProvider* HapticProvider = nullptr;
    std::int32_t RewardCount = 0;
    std::int32_t VaseIndex = 0;   // the plant's index
    std::function<void()> TapButtonPressCallback;
    std::function<void()> TapButtonReleaseCallback;
    std::function<bool()> IsHoldComplete;
    std::function<float()> GetHoldRemainingDuration;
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
    std::function<void()> OnBotanicSaveSuccessAction;
    std::function<void(const std::string&)> OnBotanicSaveFailedAction;
    std::function<void()> OnBotanicSaveDeniedAction;
    bool IsWeeklyIntroSeen = false;
};

}  // namespace Game
