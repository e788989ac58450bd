#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/presentation/AnimationPreset.h"
#include "game/quest/MenuDailyQuestProgressViewData.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KoiRewardHolderView;
class RectProgressBarView;

// One row of the daily quest popup: the quest's description, a bar with "progress/maximum", the
// quest's rewards and a check icon once it is done; an exhausted row shows a "done" badge and a
// refresh button in place of the bar. The popup drives it: StartInitialAnimations counts up to the
// quest's progress, StartCompleteAnimations fills the bar and completes the quest (the row then asks
// the popup for its next quest, after letting the koi bar move with the quest's tokens), CompleteNext
// plays an already completed next quest the same way, SetFinalState leaves the row on its next quest,
// and SetRowExhausted / ClearRowExhausted switch the exhausted state. The counter shows the tweened
// value rounded half up. The running completion, next-quest and final-state sequences stop when the
// row is disabled. The parts are set by the template; the popup owns the callbacks' receivers and the
// haptic provider, which outlive the row. Main thread only.
class DailyQuestProgressView final : public Platform::Engine::Cloneable<DailyQuestProgressView> {
public:
    using Action = Lanmere::Tandrel::ListenerList<void()>;
    using QuestCompletedListener = Lanmere::Tandrel::ListenerList<void(DailyQuestProgressView*, Action)>;

    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 0.82f;
    static constexpr float REFRESH_BUTTON_SPACING = 5;
    static constexpr float REFRESH_BUTTON_PADDING = 12;
    static constexpr float DONE_BADGE_PADDING = 6;
    static constexpr const char* PROGRESS_COLOR_HEX = "#006876";
    static constexpr const char* BAR_BACKGROUND_HEX = "#64D9D6";
    static constexpr const char* BAR_FILL_HEX = "#006A67";
    static constexpr const char* DONE_TEXT_KEY = "KoiDone";
    static constexpr const char* REFRESH_TEXT_KEY = "KoiRefresh";

    // Where a label and its icon go inside a badge or button fitted to the label: the background's
    // width and the centre-anchored x of the label and of the icon.
    struct TextFit {
        float backgroundWidth = 0;
        float labelX = 0;
        float iconX = 0;
    };
    // The done badge: the label, a gap of 2, the check icon, DONE_BADGE_PADDING on either side.
    static TextFit DoneBadgeFit(float labelWidth, float iconWidth);
    // The refresh button: the icon, REFRESH_BUTTON_SPACING, the label, REFRESH_BUTTON_PADDING on
    // either side.
    static TextFit RefreshButtonFit(float labelWidth, float iconWidth);
    // The counter's text: "<cspace=-0.05em><b><color={hex}>{progress}/{max}</color></b></cspace>".
    static std::string ProgressText(const std::string& colorHex, std::int32_t progress, std::int32_t max);
    // The number the counter shows for a tweened value: the value plus a half, truncated.
    static std::int32_t ShownProgress(float value) { return static_cast<std::int32_t>(value + 0.5f); }

    // A 330 x 84 row template with three reward holders, the bar and its counter, the done badge
    // and the refresh button (both inactive), the all-completed background and gradient (inactive)
    // and an inactive reveal effect.
    static DailyQuestProgressView& MakeTemplate();

    DailyQuestProgressView() = default;
    // A copy keeps the parts and starts like a new row.
    DailyQuestProgressView(const DailyQuestProgressView& other);

    void Initialize(const MenuDailyQuestProgressViewData& data);
    void InitializeRewardHolders(const std::vector<RewardHolderData>& rewards);
    void SetProgressBar(std::int32_t progress, std::int32_t maxProgress, std::int32_t startingProgress);
    void ResetViewInstant(const DailyQuestProgressData& data, const std::vector<RewardHolderData>& rewardList);
    void FastForwardToLatestState(const DailyQuestProgressData& data, const std::vector<RewardHolderData>& rewardList);
    void ResetAfterRefresh(const DailyQuestProgressData& data, const std::vector<RewardHolderData>& rewardList);

    void StartInitialAnimations(float delay);
    void StartCompleteAnimations(int placement, float delay);
    void CompleteNext(const DailyQuestProgressData& nextQuest, const std::vector<RewardHolderData>& rewardList);
    void SetFinalState(const DailyQuestProgressData& nextQuest, const std::vector<RewardHolderData>& rewardList);
    Platform::Tween::Sequence AnimateRewardCheckIcon(float delay);
    Platform::Tween::Sequence AnimateRewardFadeOut();

    void ShowCheckIcon();
    void HideCheckIcon();
    void HideRewardHolders();
    void SetAllCompletedBackground(bool animated);
    void SetDefaultBackground(bool animated);
    void SetRowExhausted(Action onRefreshClicked, bool animated);
    void ClearRowExhausted();
    void SetEffectsVisibility(bool visible);
    void OnRefreshButtonClicked();

    KoiRewardHolderView* RewardHolders(int index) const;
    int RewardHolderCount() const { return static_cast<int>(rewardHolders.size()); }
    KoiRewardHolderView* GetRewardHolderForToken() const { return _tokenRewardHolder; }
    KoiRewardHolderView* GetRewardHolderForCoin() const { return _coinRewardHolder; }
    Platform::Engine::RectTransform* SelfRectTransform() const { return selfRectTransform; }
    Platform::Engine::CanvasGroup* SelfCanvasGroup() const { return selfCanvasGroup; }

    int QuestIndex() const { return _questIndex; }
    bool IsInitialAnimation() const { return _isInitialAnimation; }
    bool IsRowExhausted() const { return _isRowExhausted; }
    bool IsAllCompleted() const { return _isAllCompleted; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    RectProgressBarView* progressBarView = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* progressText = nullptr;
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    Platform::Engine::GameObject* cardRevealVFX = nullptr;
    std::vector<KoiRewardHolderView*> rewardHolders;
    Platform::Engine::Image* checkIcon = nullptr;
    Platform::Engine::GameObject* refreshButtonHolder = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* allCompletedBackground = nullptr;
    Platform::Engine::Image* allCompletedGradient = nullptr;
    Platform::Engine::GameObject* doneBadge = nullptr;
    Platform::Engine::Image* doneBadgeBackground = nullptr;
    Platform::Engine::Image* doneBadgeCheckIcon = nullptr;
    Platform::Engine::Text* doneBadgeText = nullptr;
    AnimationPreset checkAnimationPreset;
    Platform::Engine::Image* refreshButtonBackground = nullptr;
    Platform::Engine::Image* refreshButtonIcon = nullptr;
    Platform::Engine::Text* refreshButtonText = nullptr;

    // Listeners told when a quest of this row completes, with the continuation they must call.
    QuestCompletedListener OnQuestCompleted;

protected:
    void OnDisable() override;

private:
    Platform::Tween::Sequence Counter(std::int32_t from, std::int32_t to);
    Platform::Tween::Sequence BarMove(float fraction);
    Platform::Tween::Sequence CardFadeOut(Action onComplete);
    Platform::Tween::Sequence CardFadeIn(Action onComplete, Action onStart);
    Platform::Tween::Sequence BarFade(float alpha);
    Platform::Tween::Sequence ExhaustedAnimation();
    Platform::Tween::Sequence RefreshButtonAppear(float delay);
    Platform::Tween::Sequence RefreshButtonDisappear(float delay);
    Platform::Tween::Sequence RewardHolderFadeIn(KoiRewardHolderView* holder);
    void OnQuestComplete();
    void FitDoneBadge();
    void FitRefreshButton();
    void SetBarVisible(bool visible);
    float BarFraction(std::int32_t progress) const;

    int _placementIndex = 0;
    int _questIndex = 0;
    Lanmere::Tandrel::ListenerList<void(int, int)> _nextQuestRequest;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    std::int32_t _progressTextCurrentInteger = 0;
    std::int32_t _maxProgress = 0;
    std::int32_t _progressTextPreviousInteger = 0;
    std::int32_t _currentTokens = 0;
    std::string _currentProgressColorHex = PROGRESS_COLOR_HEX;
    Action _progressSound;
    Action _rewardSound;
    Action _tickSound;
    Lanmere::Tandrel::ListenerList<void(int, Action)> _updateMainProgressAction;
    Lanmere::Tandrel::ListenerList<void(int)> _animationCompleteAction;
    bool _isInitialAnimation = true;
    Platform::Tween::Sequence _completionTween;
    Platform::Tween::Sequence _nextTween;
    Platform::Tween::Sequence _finalStateTween;
    bool _isVisible = true;
    bool _isRowExhausted = false;
    bool _isAllCompleted = false;
    Action _onRefreshClicked;
    float _progressTextInitialAlpha = 1;
    KoiRewardHolderView* _tokenRewardHolder = nullptr;
    KoiRewardHolderView* _coinRewardHolder = nullptr;
    bool _isProgressBarInitialized = false;
    // The exhausted or refreshed row's animation, replaced by the next state change.
    Platform::Tween::Sequence _rowStateTween;
    Platform::Tween::Sequence _backgroundTween;
};

}  // namespace Game
