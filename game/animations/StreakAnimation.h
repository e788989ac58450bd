#pragma once

#include <memory>
#include <vector>

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the animation reads of one day indicator of the row (the daily popup's DailyStreakIndicator
// hands its parts over; any may be missing).
struct StreakIndicatorParts {
    Platform::Engine::RectTransform* positionRt = nullptr;
    Platform::Engine::RectTransform* circleGroupRt = nullptr;
    Platform::Engine::RectTransform* outerCircleRt = nullptr;
    Platform::Engine::Text* dayText = nullptr;
    Platform::Engine::Image* completedIcon = nullptr;
    Platform::Engine::Image* outerCircle = nullptr;
    Platform::Engine::Image* innerCircle = nullptr;
    Platform::Engine::Image* crossIcon = nullptr;
    Platform::Engine::CanvasGroup* group = nullptr;
};

// One revive-panel button as the streak animation moves it in.
struct StreakTextButton {
    Platform::Engine::RectTransform* rect = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* backgroundColorImage = nullptr;
    Platform::Engine::Text* text = nullptr;
};

// What the streak popup's animations work on (filled afresh by the popup for each call).
struct StreakAnimationModel : BaseUIAnimationModel {
    Platform::Engine::Text* streakText = nullptr;
    Platform::Engine::Image* streakImage = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToContinueText = nullptr;
    Platform::Engine::Text* previousStreakText = nullptr;
    Platform::Engine::Text* longestStreakText = nullptr;
    Platform::Engine::Text* longestStreakValueText = nullptr;
    StreakIndicatorParts dailyStreakIndicator;
    std::vector<StreakIndicatorParts> dailyStreakIndicatorList;   // the row, at least five
    Platform::Engine::RectTransform* dailyStreakProgressRt = nullptr;
    Platform::Engine::CanvasGroup* dailyStreakProgressCg = nullptr;
    Platform::Engine::CanvasGroup* revivePanelCg = nullptr;
    Action popupOpenSound;
    Action checkSound;
    AnimationPreset animationPreset;
    int currentStreak = 0;
    bool isMenu = false;
    bool isRevive = false;
    Platform::Engine::Color targetColor{1, 1, 1, 1};
    Platform::Engine::RectTransform* indicatorParentRt = nullptr;
    StreakTextButton reviveButton;
    StreakTextButton closeReviveButton;
    Platform::Engine::Animator* streakFlameAnimator = nullptr;
    Platform::Engine::GameObject* closePanelObject = nullptr;
    std::function<void()> onRevivePanelOutComplete;
    bool isStreakJustThree = false;
};

// The streak popup's animations: the openings from the menu and after a level (the count rolls in,
// today's indicator is checked, the row of days shifts for long streaks and, on the third day, the
// first three days slide back while the fourth and fifth rise in), the revive and the loss, and the
// flame's states on its animator ("FlameOpening", "FlameIdle", "ShutIdle", "FlameShut"), each
// played after a short wait on the unscaled clock. Made anew for each call; the set-up of every
// step it builds applies at the call. Sounds go through the framework's safe invoke.
class StreakAnimation final : public BaseUIAnimation {
public:
    static constexpr int DAY_THRESHOLD = 5;
    static constexpr int MINIMIZED_VIEW_THRESHOLD = 3;
    static constexpr float ROW_STEP = 56;   // anchored x of the row per day past the threshold

    StreakAnimationModel* streakAnimationModel() const { return dynamic_cast<StreakAnimationModel*>(_model.get()); }

    Platform::Tween::Sequence AnimateStreakPopupEndgameOpening(std::shared_ptr<StreakAnimationModel> model);
    Platform::Tween::Sequence AnimateStreakPopupMenuOpening(std::shared_ptr<StreakAnimationModel> model);
    void AnimateStageRevive(std::shared_ptr<StreakAnimationModel> model);
    void AnimateStageLost(std::shared_ptr<StreakAnimationModel> model);

    Platform::Tween::Sequence AnimateStreakCount(const StreakAnimationModel& model);
    Platform::Tween::Sequence AnimateStreakCountDown(const StreakAnimationModel& model);
    Platform::Tween::Sequence AnimateStreakCountUp(const StreakAnimationModel& model);
    Platform::Tween::Sequence AnimateCheckMark(const StreakAnimationModel& model);
    Platform::Tween::Sequence AnimateCheckMarkRestore(const StreakAnimationModel& model, const StreakIndicatorParts& indicator);
    Platform::Tween::Sequence AnimateDailyStreakProgressView(const StreakAnimationModel& model);
    Platform::Tween::Sequence AnimateTapToClaimText(const StreakAnimationModel& model);
    Platform::Tween::Sequence AnimateCloseButton(std::shared_ptr<StreakAnimationModel> model);
    Platform::Tween::Sequence AnimateRevivePanelOut(std::shared_ptr<StreakAnimationModel> model);
    Platform::Tween::Sequence AnimateReviveButtonsIn(const StreakAnimationModel& model);
    Platform::Tween::Sequence AnimateReviveButtonIn(const StreakAnimationModel& model, const StreakTextButton& button);
    Platform::Tween::Tweener AnimateHeaderText(const StreakAnimationModel& model);
    void AnimateDayIncrease(const StreakAnimationModel& model);
    void SetOffset(const StreakAnimationModel& model, bool animate);
    void StreakAnimationOnStartCallback(const StreakAnimationModel& model);
    void SetFirstThreeIndicatorsForIncrease(const StreakAnimationModel& model);
    void SetReviveButtonInitialValues(const StreakAnimationModel& model);

    float distanceBetweenIndicators = 0;
    float delayForIncrease = 0;

    // Plays since the process started, by kind: menu opening, endgame opening, revive, lost.
    static int& Plays(int kind);
};

}  // namespace Game
