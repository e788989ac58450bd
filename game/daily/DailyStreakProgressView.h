#pragma once

#include <vector>

#include "game/daily/StreakPopupModel.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// One day of the streak popup's row: its weekday and a circle that is empty (to come), filled with
// a check (completed today or earlier) or crossed (missed).
class DailyStreakIndicator final : public Platform::Engine::Cloneable<DailyStreakIndicator, Platform::Engine::Component> {
public:
    static constexpr Platform::Engine::Color CROSS_COLOR{0.86f, 0.36f, 0.33f, 1};

    static DailyStreakIndicator& MakeTemplate();
    static const DailyStreakIndicator& Template();

    DailyStreakIndicator() = default;
    DailyStreakIndicator(const DailyStreakIndicator& other) = default;

    // Throws std::out_of_range for a state outside the four.
    void Initialize(const DailyStreakIndicatorModel& model);
    void SetCompletionState(bool completed);
    DailyStreakIndicatorState State() const { return _state; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* ParentRectTransform = nullptr;
    Platform::Engine::RectTransform* CircleParentRt = nullptr;
    Platform::Engine::RectTransform* OuterCircleRectTransform = nullptr;
    Platform::Engine::Image* CheckImage = nullptr;
    Platform::Engine::Image* CrossImage = nullptr;
    Platform::Engine::Image* OuterCircle = nullptr;
    Platform::Engine::Image* InnerCircle = nullptr;
    Platform::Engine::CanvasGroup* CanvasGroup = nullptr;
    Platform::Engine::Text* DayText = nullptr;

private:
    DailyStreakIndicatorState _state = DailyStreakIndicatorState::Incomplete;
};

// The streak popup's row of day indicators, made from the indicator template under its parent and
// shifted left by the model's offset.
class DailyStreakProgressView final : public Platform::Engine::Cloneable<DailyStreakProgressView, Platform::Engine::Component> {
public:
    DailyStreakProgressView() = default;
    DailyStreakProgressView(const DailyStreakProgressView& other) = default;

    void Initialize(const DailyStreakProgressViewModel& model);
    const std::vector<DailyStreakIndicator*>& DailyStreakIndicators() const { return _indicators; }
    Platform::Engine::RectTransform* IndicatorParentRectTransform() const { return indicatorsParent; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::RectTransform* indicatorsParent = nullptr;
    const DailyStreakIndicator* indicatorTemplate = nullptr;

private:
    std::vector<DailyStreakIndicator*> _indicators;
};

// The longest streak line, shown only when there is one.
class DailyStreakHighScoreView final : public Platform::Engine::Cloneable<DailyStreakHighScoreView, Platform::Engine::Component> {
public:
    DailyStreakHighScoreView() = default;
    DailyStreakHighScoreView(const DailyStreakHighScoreView& other) = default;

    void InitializeView(const DailyStreakHighScoreViewModel& model);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* highScoreText = nullptr;
    Platform::Engine::Text* dayCountText = nullptr;
};

}  // namespace Game
