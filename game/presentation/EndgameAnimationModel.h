#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/presentation/BaseAnimationModel.h"
#include "platform/tween/Ease.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class ArenaPatternView;
class OrbVFXController;
class VFXController;

// What the daily screen's animations use of one reward view: its own rectangle, its icon, its
// amount text and whether it is a daily-progress reward (which gets the glowing reward orb). The
// daily view fills one per reward view (the reward views stand above the animations).
struct EndgameRewardViewParts {
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::Image* rewardImage = nullptr;
    Platform::Engine::Text* rewardAmountText = nullptr;
    bool isDailyProgressReward = false;
};

// What the level-end screens' animations are given by their views (normal, daily and arena): the
// level (play) button's parts and its pulse ring, the daily watch-ad button, the back button, the
// portal and no-ads buttons made clickable by the appear, the titles and tap text, the arena's
// pattern and side glows, the daily glow, rewards and reward orb, the presets and effect templates,
// the set's state and the callbacks. Absent parts are skipped. Nothing is owned: the parts belong to
// the screen, whose closing ends what they show.
struct EndgameAnimationModel : BaseUIAnimationModel {
    Platform::Engine::Image* levelButtonImage = nullptr;
    Platform::Engine::Image* levelButtonMaskImage = nullptr;
    Platform::Engine::Text* levelButtonText = nullptr;
    Platform::Engine::RectTransform* levelButtonRt = nullptr;
    Lanmere::Tandrel::View::Button* levelButton = nullptr;
    Platform::Engine::CanvasGroup* levelButtonCanvasGroup = nullptr;
    Platform::Engine::Image* secondaryButtonImage = nullptr;
    Platform::Engine::Image* secondaryButtonMaskImage = nullptr;
    Platform::Engine::Image* secondaryButtonLoadingImage = nullptr;
    Platform::Engine::Image* secondaryButtonAdsImage = nullptr;
    Platform::Engine::Text* secondaryButtonText = nullptr;
    Platform::Engine::RectTransform* secondaryButtonRt = nullptr;
    Platform::Engine::Image* backButtonImage = nullptr;
    Lanmere::Tandrel::View::Button* backButton = nullptr;
    Lanmere::Tandrel::View::Button* portalButton = nullptr;
    Lanmere::Tandrel::View::Button* noAdsButton = nullptr;
    Platform::Engine::Image* buttonPulseImage = nullptr;
    Platform::Engine::RectTransform* buttonPulseRt = nullptr;
    Platform::Engine::Image* nirvanaPatternImage = nullptr;
    Platform::Engine::Image* rightGlowImage = nullptr;
    Platform::Engine::Image* leftGlowImage = nullptr;
    Platform::Engine::Image* endgameGlowImage = nullptr;
    ArenaPatternView* arenaPatternView = nullptr;
    AnimationPreset levelButtonScaleInPreset;
    AnimationPreset levelButtonFadeInPreset;
    AnimationPreset rewardMoveInPreset;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* subTitleText = nullptr;
    Platform::Engine::Text* tapToSkipText = nullptr;
    const VFXController* scoreVFX = nullptr;
    const VFXController* tapPulseVFX = nullptr;
    std::function<void()> buttonAppearSound;
    bool isSetFinished = false;
    bool isLastLevel = false;
    std::function<void()> SetFinishedAction;
    std::shared_ptr<Platform::Engine::Material> portableMaskableMaterial;
    float dailyEndgameDelay = 0.3f;
    float arenaEndgameDelay = 2.0f;
    std::function<void(float alpha, float duration, Platform::Tween::Ease ease)> fadeNoAdsButtonAction;
    Platform::Engine::CanvasGroup* coinHolderCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* backgroundCg = nullptr;
    std::function<void()> phoenixSoundAction;
    std::vector<EndgameRewardViewParts> rewardViews;
    const OrbVFXController* dailyClaimOrb = nullptr;
};

}  // namespace Game
