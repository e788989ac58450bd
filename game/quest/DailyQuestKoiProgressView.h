#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/quest/DailyQuestKoiProgressViewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class GlowRectProgressBarView;
class KoiBubbleVFXController;
class RewardBoxView;
class VFXController;

// The daily quest popup's koi bar: the koi tokens of completed quests fill it towards the current
// koi, with gift boxes (RewardBoxView) standing at fixed fractions of it. UpdateProgressBar moves
// the bar to a fraction and stops at every unclaimed step it passes on the way: the box opens, the
// step listener is called half a second later with the step and a continuation, and only the
// continuation moves the bar on; without a listener the bar goes on at once. A call while the bar
// moves waits, and a later call replaces a waiting one. The view also shows the koi's name, the
// running token total, the koi's bubble and a check mark once the koi is complete. The parts and
// templates are set by the popup's template; the model's record belongs to the popup. Main thread.
class DailyQuestKoiProgressView final : public Platform::Engine::Cloneable<DailyQuestKoiProgressView> {
public:
    using Action = std::function<void()>;

    static constexpr float progressBarMaximumWidth = 260;
    static constexpr float progressBarHorizontalWorldPosition = -162;
    static constexpr float STEP_LISTENER_DELAY = 0.5f;
    static constexpr float BAR_MOVE_SECONDS = 1.0f;
    static constexpr const char* BAR_BACKGROUND_HEX = "#003B4D";
    static constexpr const char* BAR_FILL_HEX = "#D5FF9A";
    static constexpr const char* COMPLETED_TEXT_KEY = "KoiRewardTotalProgressCompletedText";

    DailyQuestKoiProgressView() = default;
    // A copy keeps the parts and starts idle, without a model.
    DailyQuestKoiProgressView(const DailyQuestKoiProgressView& other);

    // A step's point value: position x MaxProgress rounded half to even.
    static int StepPoints(float position, int maxProgress);

    void Initialize(const DailyQuestKoiProgressViewModel& model);
    void UpdateProgressBar(float targetProgress, Action onAnimationComplete, int targetQuestCount, Action onLastProgressMade);
    void OnIntroPopupClosed();
    void OnClaimPopupClosed();
    void AccumulateTokens(int tokens);
    void MarkGiftBoxStepsClaimed(const std::vector<int>& stepIndices);
    void FadeRewardParticles(bool fadeIn);
    void SetCompleted();
    Platform::Tween::Sequence AnimateCheckImage(Platform::Engine::Image* image);
    void AnimateReflection();
    void AnimateLockedStateShake(Platform::Engine::RectTransform* transform);
    void OnBubbleClicked() {}

    bool IsAnimating() const { return _isSegmentedAnimationActive; }
    bool HasQueuedUpdate() const { return _hasQueuedUpdate; }
    const std::vector<bool>& ClaimedSteps() const { return _claimedSteps; }
    VFXController* CardVFX() const { return cardVFX; }
    Platform::Engine::RectTransform* SelfRectTransform() const { return selfRectTransform; }
    Platform::Engine::CanvasGroup* SelfCanvasGroup() const { return selfCanvasGroup; }
    Platform::Engine::GameObject* ProgressTipVFXObject() const;
    Platform::Engine::Image* TokenImage() const { return tokenImage; }
    // None once the bubble is gone: a koi claim popup that took it away destroys it with itself.
    KoiBubbleVFXController* BubbleVFXController() const { return _currentBubble.Get(); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    GlowRectProgressBarView* progressBarView = nullptr;
    Platform::Engine::Text* koiNameText = nullptr;
    Platform::Engine::Text* remainingTimeText = nullptr;
    Platform::Engine::Text* totalProgressText = nullptr;
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::RectTransform* bubbleHolder = nullptr;
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* glowCanvasGroup = nullptr;
    VFXController* progressTipVFX = nullptr;
    Platform::Engine::Image* checkMarkImage = nullptr;
    Platform::Engine::Image* patternImage = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* tokenImage = nullptr;
    const KoiBubbleVFXController* bubbleVFXTemplate = nullptr;
    std::vector<RewardBoxView*> rewardSteps;
    Platform::Engine::RectTransform* progressBarRect = nullptr;
    VFXController* cardVFX = nullptr;
    Platform::Engine::ParticleSystem* tokenGlowParticles = nullptr;
    AnimationPreset reflectionPreset;
    VFXController* haloVFX = nullptr;

protected:
    void OnDestroy() override;

private:
    struct QueuedUpdate {
        float target = 0;
        Action onAnimationComplete;
        Action onLastProgressMade;
    };

    void LayOutSteps(int maxProgress);
    void CheckSteps(float target, Action onLastProgressMade, Action onComplete);
    void AnimateStep(std::vector<int> steps, std::size_t k, float target, Action onLastProgressMade, Action onComplete);
    void MoveBar(float fraction, Action onArrived);
    void StartUpdate(float target, Action onAnimationComplete, Action onLastProgressMade);
    int MaxProgress() const;
    int PreviousProgress() const;

    const DailyQuestKoiProgressData* _data = nullptr;
    std::vector<float> _positions;
    std::vector<bool> _claimedSteps;
    DailyQuestKoiProgressViewModel::StepListener _stepListener;
    std::vector<std::vector<TooltipRewardData>> _rewards;
    Platform::Engine::ObjectRef<KoiBubbleVFXController> _currentBubble;
    Platform::Tween::Sequence _progressSequence;
    Platform::Tween::Sequence _patternGlowSequence;
    Platform::Tween::Sequence _shakeSequence;
    Platform::Tween::Sequence _reflectionSequence;
    Platform::Tween::Sequence _stepDelay;
    bool _isSegmentedAnimationActive = false;
    bool _hasQueuedUpdate = false;
    QueuedUpdate _queued;
};

}  // namespace Game
