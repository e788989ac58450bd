#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/listeners/Listener.h"
#include "game/ui/progress/RectProgressBarData.h"
#include "platform/engine/math/Color.h"

namespace Game {

struct AnimationConfig;
struct VFXConfig;

// The daily popup's colours, from the colour provider.
struct DailyPopupColorModel {
    Platform::Engine::Color LightPrimary;
    Platform::Engine::Color LightPrimaryContainer;
    Platform::Engine::Color LightOnPrimary;
    Platform::Engine::Color LightMediumContrastPrimary;
    Platform::Engine::Color DarkPrimary;
    Platform::Engine::Color DarkHighContrastPrimary;
};

// The numbers the popup's progress animation counts: from CurrentProgress by PendingProgress
// toward TargetProgress; GetNextTargetProgress gives the target of the card after it.
struct ProgressBarDataModel {
    std::int32_t CurrentProgress = 0;
    std::int32_t TargetProgress = 0;
    std::int32_t PendingProgress = 0;
    std::function<std::int32_t()> GetNextTargetProgress;
};

// The daily popup's five texts.
struct DailyPopupTextModel {
    std::string DayText;
    std::string DateText;
    std::string DescriptionText;
    std::string BottomHeaderText;
    std::string ProgressText;
};

// What the daily popup's controller hands its view at each opening.
struct DailyPopupModel {
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    DailyPopupColorModel ColorModel;
    RectProgressBarData ProgressBarData;
    bool WithTransition = false;
    Action OnOpeningAnimationEnd;
    Action ProgressOrbSound;
    ::Game::ProgressBarDataModel ProgressBarDataModel;
    // The progress text for a counted value and the target.
    std::function<std::string(std::int32_t, std::int32_t)> GetAnimationProgressText;
    bool hasUnseenCard = false;
    bool isClaim = false;
    Action OnProgressUpdate;
    // What the orbs fly with: the effect and preset catalogues, the camera's moves onto the owl, up
    // with a claimed card and back down, and the haptic of their touches.
    ::Game::VFXConfig* VfxConfig = nullptr;
    ::Game::AnimationConfig* AnimationConfig = nullptr;
    Action CameraOwlFocusAction;
    Action CameraClaimAscendAction;
    Action CameraClaimDescendAction;
    Action HapticAction;
};

}  // namespace Game
