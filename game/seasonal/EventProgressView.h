#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/shell/events/ItemType.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class RectProgressBarView;
class UIAlphaAdjuster;

// The progress card of a timed meta event (the kintsugi and matcha dash popups' KintsugiProgressView,
// the botanic popup's BotanicProgressView): a description, a bar with "levels done/levels needed"
// of the current stage, the stage's reward icon and amount, and a check image once the stage is
// complete. AnimateProgress counts and fills from one value to another; AnimateProgressCompletion
// fills the bar, lifts and fades the reward, pops the check with a light haptic and only then calls
// back. The bar takes its colours the first time the card is initialised. The running sequences
// stop when the card is disabled. The parts are set by the card's template; the haptic provider
// outlives the card. Main thread only.
class EventProgressView : public Platform::Engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 0.82f;
    static constexpr const char* BAR_BACKGROUND_HEX = "#D7C4A7";
    static constexpr const char* BAR_FILL_HEX = "#584A37";

    // Builds the card's parts on the view's (template) object: a 320 x 110 card with the
    // description at the top, the bar and its counter below, the reward icon and amount at the
    // right with the check image over the icon, an inactive reveal effect and the alpha adjuster
    // over every image and text.
    static void BuildParts(EventProgressView& view);

    // "<cspace=-0.05em><b>progress/max</b></cspace>".
    static std::string ProgressText(std::int32_t progress, std::int32_t max);

    void Initialize(BasePlatformHapticProvider* haptics, Action playProgressSound, Action playRewardSound);
    void SetTexts(const std::string& description, const std::string& progress, const std::string& reward);
    void SetRewardIcon(std::shared_ptr<Platform::Engine::Sprite> sprite, ItemType type);

    void UpdateProgressBar(std::int32_t current, std::int32_t max);
    void SetProgressBar(std::int32_t progress, std::int32_t max, std::int32_t startingProgress);
    void ShowCompletedState(std::int32_t max);
    void ResetRewardVisuals();

    void AnimateProgress(std::int32_t from, std::int32_t to, std::int32_t max, Action onComplete);
    void AnimateProgressCompletion(std::int32_t from, std::int32_t max, Action onComplete);
    void AnimateFadeIn(Action onComplete);
    void AnimateFadeOut(Action onComplete);
    void SetEffectsVisibility(bool visible);

    Platform::Engine::RectTransform* SelfRectTransform() const { return rectTransform; }
    UIAlphaAdjuster* AlphaAdjuster() const { return alphaAdjuster; }
    const Platform::Tween::Sequence& CompletionSequence() const { return _completionSequence; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    RectProgressBarView* progressBarView = nullptr;
    Platform::Engine::Image* rewardImage = nullptr;
    Platform::Engine::Image* checkImage = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* patternImage = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* progressText = nullptr;
    Platform::Engine::Text* rewardText = nullptr;
    Platform::Engine::RectTransform* rectTransform = nullptr;
    Platform::Engine::GameObject* cardRevealVFX = nullptr;
    UIAlphaAdjuster* alphaAdjuster = nullptr;

protected:
    EventProgressView() = default;
    // A copy keeps the parts and starts like a new card.
    EventProgressView(const EventProgressView& other);

    void OnDisable() override;

private:
    Platform::Tween::Sequence Counter();
    Platform::Tween::Sequence RewardFadeOut();
    Platform::Tween::Sequence CheckAnimation();
    void ShowCheck(bool shown);

    BasePlatformHapticProvider* _hapticProvider = nullptr;
    std::int32_t _progressTextCurrentInteger = 0;
    std::int32_t _maxProgress = 0;
    std::int32_t _progressTextPreviousInteger = 0;
    Action _progressSound;
    Action _rewardSound;
    Platform::Engine::Vector2 _rewardTextPosition;
    Platform::Engine::Vector2 _rewardImagePosition;
    Action _animationCompleteAction;
    Platform::Tween::Sequence _completionSequence;
    Platform::Tween::Sequence _fadeInSequence;
    Platform::Tween::Sequence _fadeOutSequence;
    bool _isVisible = true;
    bool _isProgressBarInitialized = false;
};

}  // namespace Game
