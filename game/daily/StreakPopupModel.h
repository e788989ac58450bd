#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Game {

// A day indicator's state: a day still to come or not yet played, the day just completed, an
// earlier streak day, a missed day.
enum class DailyStreakIndicatorState : std::int32_t { Incomplete = 0, Complete = 1, CompletedPreviously = 2, Missed = 3 };

struct DailyStreakIndicatorColorData {
    Platform::Engine::Color DefaultCircleColor;
    Platform::Engine::Color DefaultTextColor;
    Platform::Engine::Color CompletedColor;
    Platform::Engine::Color CompletedIconColor;
};

struct DailyStreakIndicatorModel {
    DailyStreakIndicatorState State = DailyStreakIndicatorState::Incomplete;
    DailyStreakIndicatorColorData ColorData;
    std::string DayText;
    float Offset = 0;   // the indicator's horizontal place in the row
};

struct DailyStreakProgressViewModel {
    std::vector<DailyStreakIndicatorModel> DailyStreakIndicatorModels;
    Platform::Engine::Color BackgroundColor;
    float IndicatorParentOffset = 0;   // the row moves left by this much
};

struct DailyStreakHighScoreViewModel {
    std::string HighScoreText;
    std::string dayCountText;
    bool isEnabled = false;
    Platform::Engine::Color TextColor;
    Platform::Engine::Color DayCountTextColor;
};

struct StreakPopupColorData {
    Platform::Engine::Color DayIndicatorCompletedTargetColor;
    Platform::Engine::Color TapToContinueTextColor;
    Platform::Engine::Color DailyStreakTextColor;
    Platform::Engine::Color DescriptionTextColor;
    Platform::Engine::Color StreakCountTextColor;
    Platform::Engine::Color FlameColor;
};

struct StreakPopupModel {
    std::int32_t CurrentStreak = 0;
    std::string DescriptionText;
    std::string HeaderText;
    ::Game::DailyStreakProgressViewModel DailyStreakProgressViewModel;
    std::function<void()> CloseAction;
    std::function<void()> OpeningSoundAction;
    std::function<void()> TickSoundAction;
    bool IsMenu = false;
    bool IsRevive = false;
    std::int32_t ReviveTodayIndicatorIndex = -1;
    StreakPopupColorData ColorData;
    ::Game::DailyStreakHighScoreViewModel DailyStreakHighScoreViewModel;
};

// The streak popup's coin counter: the player's coins as text in its colours.
struct StreakCoinCounterModel {
    std::string CoinText;
    Platform::Engine::Color TextColor;
    Platform::Engine::Color IconColor;
};

}  // namespace Game
